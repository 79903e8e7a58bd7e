/*
 * Turns the length of a pit stop into a fill rate and adds frame time to it until the gauge passes
 * its limit. Iniciar must run first for each stop: it resets the counters, works out the rate and
 * clears progreso_finalizado, which starts out true and keeps Update idle. Update then moves the
 * gauge and the clock together and deactivates the whole object at the end. The label texts are
 * built in Awake and afterwards only looked up by tenths of a second.
 */
#include "game/ControlVehiculos/IndicadorProgresoCambioRuedas.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "game/ControlVehiculos/ControlCoche.hpp"
#include "game/GUI/GUICarrera.hpp"
#include "game/Principales/InstanciadorPlayers.hpp"
#include "game/Principales/Referencias.hpp"

void IndicadorProgresoCambioRuedas::Awake() {
  // The index is the time in tenths, so 2.5 s is entry 25, and the last entry is included.
  for (int d = 0; d <= decimas_maximas; ++d) textos_tiempo_[static_cast<std::size_t>(d)] = TextoTiempo(d);
  // The label takes its first text now, so that no stop in the race has to make room for one.
  if (texto_tiempo) texto_tiempo->SetText(textos_tiempo_[0]);
}

std::string IndicadorProgresoCambioRuedas::TextoTiempo(int decimas) {
  std::string texto = std::to_string(decimas / decimas_por_segundo);
  // Whole seconds carry no decimal part: 40 tenths give "4", 41 give "4.1".
  if (decimas % decimas_por_segundo != 0) texto += "." + std::to_string(decimas % decimas_por_segundo);
  return texto + sufijo_segundos;
}

int IndicadorProgresoCambioRuedas::Decimas(float segundos) {
  // The default rounding mode takes a half to the even neighbour.
  return static_cast<int>(std::nearbyint(segundos * static_cast<float>(decimas_por_segundo)));
}

void IndicadorProgresoCambioRuedas::Iniciar() {
  if (!script_coche_player) {
    if (const InstanciadorPlayers* campo = Referencias::script_instanciador_players) {
      script_coche_player = campo->GetScriptsCochesPlayers()[0];
    }
  }
  progreso = 0.0f;
  tiempo_progreso = 0.0f;
  progreso_finalizado = false;
  tiempo_parada = script_coche_player ? script_coche_player->GetTiempoParada() : tiempo_parada_sin_player;
  // A stop of 8 s gives 12.5 percent per second, so the gauge passes 101 at about 8.08 s.
  velocidad_progreso = progreso_completo / tiempo_parada;
}

void IndicadorProgresoCambioRuedas::Update() {
  if (progreso_finalizado) return;
  const float dt = engine().time().delta();
  progreso += dt * velocidad_progreso;
  if (progreso <= progreso_maximo) {
    MostrarProgreso(static_cast<int>(std::floor(progreso)));
  } else {
    progreso_finalizado = true;
    DesactivarHUDProgreso();
  }
  tiempo_progreso += dt;
  if (texto_tiempo) {
    // A stop longer than the table keeps showing its last text.
    const int d = std::clamp(Decimas(tiempo_progreso), 0, decimas_maximas);
    texto_tiempo->SetText(textos_tiempo_[static_cast<std::size_t>(d)]);
  }
}

void IndicadorProgresoCambioRuedas::DesactivarHUDProgreso() { object().SetActive(false); }

void IndicadorProgresoCambioRuedas::MostrarProgreso(int numero) {
  if (!guitexture_progreso) return;
  // The HUD's tyre-wear pictures; without them the picture fills to the share of the stop done.
  const std::shared_ptr<engine::Sprite>& dibujo =
      script_gui_carrera ? script_gui_carrera->GetArrayTexturasDesgaste(numero) : sin_dibujo_;
  if (dibujo) {
    guitexture_progreso->sprite = dibujo;
  } else {
    // The percentage can reach 101 before the gauge hides, so it is capped to keep the fill at 1.
    guitexture_progreso->SetFillAmount(std::min(static_cast<float>(numero), progreso_completo) / progreso_completo);
  }
}
