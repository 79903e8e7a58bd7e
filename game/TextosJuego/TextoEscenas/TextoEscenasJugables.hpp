#pragma once
// The fixed captions of the race scenes: the drafting indicators, the weather box, the training
// and standings titles, the pause menu's buttons, the lap clock and the best lap (during the race
// and on the final panel), the three driving-style descriptions and the two race information
// panels (engine strain, worn tyres). The labels belong to the HUD, the lists and the menus; the
// scene links them here.

#include "engine/core/Component.hpp"

namespace engine::ui {
class Label;
}

class TextoEscenasJugables : public engine::Component {
 public:
  void Start() override;

  // Writes every linked label in the current language.
  void EstablecerTexto();

  engine::ui::Label* guitext_rebufo = nullptr;
  engine::ui::Label* guitext_potencia_extra_rebufo = nullptr;
  engine::ui::Label* guitext_info_condiciones_climaticas_actuales = nullptr;
  engine::ui::Label* guitext_boton_entrenamiento = nullptr;
  engine::ui::Label* guitext_tabla_de_posiciones = nullptr;
  engine::ui::Label* guitext_boton_continuar = nullptr;
  engine::ui::Label* guitext_boton_abandonar = nullptr;
  engine::ui::Label* guitext_tiempo_actual_crono = nullptr;
  // The best-lap caption of the race HUD and the one of the final panel.
  engine::ui::Label* guitext_mejor_tiempo_vuelta_carrera = nullptr;
  engine::ui::Label* guitext_mejor_tiempo_vuelta_final = nullptr;
  engine::ui::Label* guitext_descripcion_mapa_motor_conservador = nullptr;
  engine::ui::Label* guitext_descripcion_mapa_motor_equilibrado = nullptr;
  engine::ui::Label* guitext_descripcion_mapa_motor_agresivo = nullptr;
  engine::ui::Label* guitext_info_panel_informacion_carrera_1 = nullptr;  // engine strain
  engine::ui::Label* guitext_info_panel_informacion_carrera_2 = nullptr;  // worn tyres
};
