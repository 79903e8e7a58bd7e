#pragma once
// The captions of the main menu and its panels: the three championships and their summary, the
// buttons, the information boxes, the two language buttons (always "Spanish" and "English") and
// the finance panel. Written before the first frame and again when the language changes, when it
// also has the menu's controller rewrite what it composes (the next race, the championship).

#include <array>

#include "engine/core/Component.hpp"

namespace engine::ui {
class Label;
}

class LogicaEscenaMenuInicio;

class TextoEscenaMenuPrincipal : public engine::Component {
 public:
  inline static const char* const texto_boton_espanol = "Spanish";
  inline static const char* const texto_boton_ingles = "English";

  void Start() override;

  // Writes every linked label in the current language.
  void EstablecerTexto();

  // Class titles: STANDARD, ENDURANCE, HIGH SPEED.
  std::array<engine::ui::Label*, 3> array_titulos_clases{};
  // Class summary captions.
  engine::ui::Label* guitext_velocidad_maxima = nullptr;
  engine::ui::Label* guitext_vueltas = nullptr;
  engine::ui::Label* guitext_desgaste_neumaticos = nullptr;
  // Buttons.
  engine::ui::Label* guitext_boton_entrenamiento = nullptr;
  engine::ui::Label* guitext_boton_modo_juego = nullptr;
  engine::ui::Label* guitext_boton_continuar_mundial = nullptr;
  engine::ui::Label* guitext_boton_finanzas = nullptr;
  engine::ui::Label* guitext_boton_pilotos = nullptr;
  engine::ui::Label* guitext_boton_desarrollo_coche = nullptr;
  engine::ui::Label* guitext_boton_desarrollo_sede = nullptr;
  engine::ui::Label* guitext_boton_clasificacion_mundial = nullptr;
  engine::ui::Label* guitext_boton_patrocinadores = nullptr;
  engine::ui::Label* guitext_boton_opciones = nullptr;
  engine::ui::Label* guitext_boton_logros = nullptr;
  engine::ui::Label* guitext_boton_trofeos = nullptr;
  engine::ui::Label* guitext_boton_configuracion_parrilla = nullptr;
  // Information boxes.
  engine::ui::Label* guitext_info_panel_pilotos = nullptr;
  engine::ui::Label* guitext_info_panel_entrenamiento = nullptr;
  std::array<engine::ui::Label*, 2> array_progreso{};  // the car's and the team's box
  engine::ui::Label* guitext_informacion_menu_principal = nullptr;
  // Language buttons.
  engine::ui::Label* guitext_boton_espanol = nullptr;
  engine::ui::Label* guitext_boton_ingles = nullptr;
  // Finance panel.
  engine::ui::Label* guitext_informacion_finanzas = nullptr;
  engine::ui::Label* guitext_dinero_etapa_completada = nullptr;
  engine::ui::Label* guitext_dinero_objetivo_patrocinador = nullptr;
  engine::ui::Label* guitext_dinero_etapa_por_posicion = nullptr;
  engine::ui::Label* guitext_gastos_equipo = nullptr;
  engine::ui::Label* guitext_gastos_piloto = nullptr;
  engine::ui::Label* guitext_balance = nullptr;
  engine::ui::Label* guitext_titulo_ingresos_por_carrera = nullptr;
  engine::ui::Label* guitext_titulo_gastos_por_carrera = nullptr;
  engine::ui::Label* guitext_titulo_balance = nullptr;

  LogicaEscenaMenuInicio* script_logica_escena_menu_inicio = nullptr;
};
