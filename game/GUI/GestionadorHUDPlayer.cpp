/*
 * Start completes the references that were not set beforehand, and Update then polls the car each
 * frame, compares its three condition values with the thresholds and switches icons or asks for a
 * central panel. The two central warnings each pair a shown flag with a re-arm moment on the game
 * clock, and Update lets Rearmar clear the flags before it tests anything. Tyres, fuel and engine
 * share the one hand icon, so raising it and hiding it are separate steps, with hiding last.
 */
#include "game/GUI/GestionadorHUDPlayer.hpp"

#include "engine/core/Engine.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "game/ControlVehiculos/ControlCoche.hpp"
#include "game/ControlVehiculos/DepositoGasolina.hpp"
#include "game/ControlVehiculos/Neumaticos.hpp"
#include "game/ControlVehiculos/TiposCarrera.hpp"
#include "game/GUI/IluminacionPeriodicaGUITexture.hpp"
#include "game/GUI/MensajeCentralInformacion.hpp"
#include "game/Principales/DatosPersistentes/DatosGenerales.hpp"
#include "game/Principales/GameLogic.hpp"
#include "game/Principales/InstanciadorPlayers.hpp"

// The car has to be found first because its tank, contact volume and, failing the list, its tyre
// set are taken from it. References already set are kept. Entry 0 must exist in both lists when
// this runs.
void GestionadorHUDPlayer::Start() {
  if (script_instanciador_players) {
    if (!script_coche_player) script_coche_player = script_instanciador_players->GetScriptsCochesPlayers()[0];
    if (!script_neumaticos_player)
      script_neumaticos_player = script_instanciador_players->GetScriptsNeumaticosPlayers()[0];
  }
  if (script_coche_player) {
    if (!script_neumaticos_player) script_neumaticos_player = script_coche_player->GetComponent<Neumaticos>();
    if (!script_deposito_gasolina) script_deposito_gasolina = script_coche_player->GetComponent<DepositoGasolina>();
    if (!colider_player) colider_player = script_coche_player->colider;
  }
}

void GestionadorHUDPlayer::Update() {
  if (!script_coche_player) return;
  // A car without a tyre set or a tank runs as if both were fresh.
  const float neumaticos = script_neumaticos_player ? script_neumaticos_player->estado_neumaticos : 100.0f;
  const float gasolina = script_deposito_gasolina ? script_deposito_gasolina->GetEstadoDepositoGasolina() : 100.0f;
  const float motor = script_coche_player->estado_motor;
  // Re-arming comes before the tests so an overdue warning can return in the same frame: shown at
  // 100 s with the default 40 s wait, its flag clears at 140 s and the panel reopens if the value
  // is still low.
  Rearmar(mensaje_central_neumaticos_gastados_ya_mostrado, rearme_neumaticos_gastados_);
  Rearmar(mensaje_central_fallo_motor_ya_mostrado, rearme_fallo_motor_);

  if (neumaticos < umbral_neumaticos) {
    MostrarManoBoxesSiProcede();
    if (!mensaje_central_neumaticos_gastados_ya_mostrado && AvisoPermitido()) {
      mensaje_central_neumaticos_gastados_ya_mostrado = true;
      if (script_mensaje_central) {
        script_mensaje_central->ActivarMensajeCentralAviso(MensajeCentralInformacion::panel_neumaticos_gastados);
      }
      rearme_neumaticos_gastados_ = engine().time().now() + tiempo_aparicion_mensajes;
    }
  }

  if (gasolina < umbral_gasolina) {
    ActivarParpadeo(script_parpadeo_icono_falta_gasolina, true);
    if (!ManoVisible()) MostrarManoBoxesSiProcede();
  } else {
    ActivarParpadeo(script_parpadeo_icono_falta_gasolina, false);
  }

  // At 7 the engine panel needs the hardest driving style, and the engine icon does not pulse. At
  // 3 both engine blocks can call AvisoMotor; the flag set by the first call makes the second
  // return.
  if (motor < umbral_motor_forzado &&
      DatosGenerales::conduccion_seleccionada == static_cast<int>(TipoConduccion::apretar)) {
    AvisoMotor();
  }

  if (motor < umbral_motor_fallando) {
    ActivarParpadeo(script_parpadeo_icono_fallo_motor, true);
    AvisoMotor();
    MostrarManoBoxesSiProcede();
  } else {
    ActivarParpadeo(script_parpadeo_icono_fallo_motor, false);
  }

  // At exactly 5 the engine neither raises the hand nor lets this line hide it, as both
  // comparisons are strict.
  const bool todo_en_orden =
      gasolina >= umbral_gasolina && neumaticos >= umbral_neumaticos && motor > umbral_motor_fallando;
  if (todo_en_orden && ManoVisible()) icono_mano_boxes->SetActive(false);
  // In the pit lane the car's contact volume is off: the stop is under way.
  if (colider_player && !colider_player->enabled() && ManoVisible()) icono_mano_boxes->SetActive(false);
}

void GestionadorHUDPlayer::AvisoMotor() {
  if (mensaje_central_fallo_motor_ya_mostrado || !AvisoPermitido()) return;
  mensaje_central_fallo_motor_ya_mostrado = true;
  if (script_mensaje_central)
    script_mensaje_central->ActivarMensajeCentralAviso(MensajeCentralInformacion::panel_fallo_motor);
  rearme_fallo_motor_ = engine().time().now() + tiempo_aparicion_mensajes;
}

// Relies on Update having checked the car pointer. It can only raise the hand; hiding it is left
// to Update.
void GestionadorHUDPlayer::MostrarManoBoxesSiProcede() {
  if (!icono_mano_boxes || script_coche_player->ir_a_boxes || script_coche_player->carril_actual == carril_pitlane)
    return;
  if (!icono_mano_boxes->activeSelf()) icono_mano_boxes->SetActive(true);
}

void GestionadorHUDPlayer::ActivarParpadeo(IluminacionPeriodicaGUITexture* parpadeo, bool activo) {
  // Acts only on a change of state, so a steady condition does not switch the behaviour again
  // every frame.
  if (parpadeo && parpadeo->enabled() != activo) parpadeo->SetEnabled(activo);
}

bool GestionadorHUDPlayer::CarreraTerminada() const { return script_gamelogic && script_gamelogic->final_carrera; }

bool GestionadorHUDPlayer::AvisoPermitido() const {
  return !CarreraTerminada() && engine().time().timeScale() > 0.0f;
}

bool GestionadorHUDPlayer::ManoVisible() const { return icono_mano_boxes && icono_mano_boxes->activeSelf(); }

void GestionadorHUDPlayer::Rearmar(bool& ya_mostrado, double rearme) const {
  if (ya_mostrado && engine().time().now() >= rearme) ya_mostrado = false;
}
