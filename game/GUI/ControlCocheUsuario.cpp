#include "game/GUI/ControlCocheUsuario.hpp"

#include <initializer_list>

#include "engine/audio/AudioSource.hpp"
#include "engine/core/Engine.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "game/ControlVehiculos/ControlCoche.hpp"
#include "game/Principales/DatosPersistentes/DatosCoches.hpp"
#include "game/Principales/InstanciadorPlayers.hpp"
#include "game/Utilidades/Utilidades.hpp"

void ControlCocheUsuario::Awake() {
  if (engine::Object* sonido = scene().Find(nombre_sonido_pulsacion)) {
    sonido_boton = sonido->GetComponent<engine::AudioSource>();
  }
  temporizador_cambio_carril_ = TemporizadorAcumulado(duracion_cambio_carril);
}

void ControlCocheUsuario::Start() {
  if (script_instanciador_players) {
    array_coches_carrera = script_instanciador_players->GetPlayers();
    script_coche_player = script_instanciador_players->GetScriptsCochesPlayers()[0];
  }
  MostrarIcono(icono_pitstop, false);
  ActualizarInteractividadBotones();
}

void ControlCocheUsuario::OnEnable() { ActualizarInteractividadBotones(); }
void ControlCocheUsuario::OnDisable() { ActualizarInteractividadBotones(); }

void ControlCocheUsuario::Update() {
  // Keys do nothing while the race is paused: the menu or warning on screen covers the buttons.
  engine::Engine& motor = engine();
  if (motor.time().timeScale() > 0.0f) {
    const engine::Input& entrada = motor.input();
    // Left to right on the keyboard as on the screen: the inner lane is on the driver's left.
    if (entrada.KeyPressed(engine::Key::Digit1)) PulsarTecla(boton_interior, &ControlCocheUsuario::BotonInterior);
    if (entrada.KeyPressed(engine::Key::Digit2)) PulsarTecla(boton_central, &ControlCocheUsuario::BotonCentral);
    if (entrada.KeyPressed(engine::Key::Digit3)) PulsarTecla(boton_exterior, &ControlCocheUsuario::BotonExterior);
    if (entrada.KeyPressed(engine::Key::P)) PulsarTecla(boton_boxes, &ControlCocheUsuario::BotonPararEnBoxes);
  }

  // The user's lane change holds the race-wide flag for 3 s of game time from the first press.
  if (adelantando && temporizador_cambio_carril_.Transcurrido(motor.time().delta())) {
    adelantando = false;
    DatosCoches::coche_adelantando = false;
  }
}

void ControlCocheUsuario::PulsarTecla(engine::ui::Button* boton, void (ControlCocheUsuario::*accion)()) {
  if (boton) {
    boton->Press();
  } else {
    (this->*accion)();
  }
}

bool ControlCocheUsuario::BotonesDisponibles() const { return enabled() && !desactivar_botones_carriles; }

void ControlCocheUsuario::CambiarCarril(int carril) {
  if (!BotonesDisponibles()) return;
  Click();
  // Also before the release: the car then starts in that lane. Pressing the lane the car is
  // already in still counts as a lane change.
  if (script_coche_player) script_coche_player->SetCarrilActual(carril);
  adelantando = true;
  DatosCoches::coche_adelantando = true;
  ++numero_cambios_carril;
  MostrarObjeto(icono_mano_botones_carriles, false);
}

void ControlCocheUsuario::BotonPararEnBoxes() {
  if (!BotonesDisponibles()) return;
  boton_ir_a_boxes_activado = !boton_ir_a_boxes_activado;
  Click();
  if (script_coche_player) script_coche_player->SetIrABoxes(boton_ir_a_boxes_activado);
  MostrarIcono(icono_pitstop, boton_ir_a_boxes_activado);
  // The hint has done its job once the user has found the button.
  if (boton_ir_a_boxes_activado) MostrarObjeto(icono_mano_boxes, false);
}

void ControlCocheUsuario::EstablecerIconoBotones(int c) {
  if (c == indice_icono_boton_actual) return;
  for (engine::ui::Image* icono : array_iconos_player) MostrarIcono(icono, false);
  if (c >= 0 && c < carril_pitlane) MostrarIcono(array_iconos_player[static_cast<std::size_t>(c)], true);
  indice_icono_boton_actual = c;
}

void ControlCocheUsuario::DesactivarBotonesCarrilesEntradaPitlane() {
  desactivar_botones_carriles = true;
  // The request has been taken: the car is in the pit lane. The car clears its own flag when
  // the stop ends.
  boton_ir_a_boxes_activado = false;
  MostrarIcono(icono_pitstop, false);
  ActualizarInteractividadBotones();
}

void ControlCocheUsuario::ActivarBotonesCarriles() {
  desactivar_botones_carriles = false;
  MostrarObjeto(icono_mano_botones_carriles, true);
  ActualizarInteractividadBotones();
}

void ControlCocheUsuario::ActualizarInteractividadBotones() {
  const bool disponibles = BotonesDisponibles();
  for (engine::ui::Button* boton : {boton_exterior, boton_central, boton_interior, boton_boxes}) {
    if (boton) boton->interactable = disponibles;
  }
}

void ControlCocheUsuario::MostrarIcono(engine::ui::Image* icono, bool visible) {
  if (icono && icono->object().activeSelf() != visible) icono->object().SetActive(visible);
}

void ControlCocheUsuario::MostrarObjeto(engine::Object* objeto, bool visible) {
  if (objeto && objeto->activeSelf() != visible) objeto->SetActive(visible);
}

void ControlCocheUsuario::Click() {
  if (sonido_boton) Utilidades::ActivarSonido(*sonido_boton);
}
