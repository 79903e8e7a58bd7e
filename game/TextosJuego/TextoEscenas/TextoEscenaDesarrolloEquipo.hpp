#pragma once
// The captions of the headquarters screen: each area's title with its level in yellow, the car
// performance the team development gives, the pit-stop time, and the two lines that explain what
// adds up to each. It reads the screen's controller for the figures, so the screen has it write
// again after every purchase.

#include <array>
#include <string>

#include "engine/core/Component.hpp"

namespace engine::ui {
class Label;
}

class LogicaEscenaDesarrolloEquipo;

class TextoEscenaDesarrolloEquipo : public engine::Component {
 public:
  inline static const std::string inicio_amarillo = "<color=#ffff00>";
  inline static const std::string fin_color = "</color>";
  // Development level points per percent of car performance shown.
  static constexpr double porcentaje_por_nivel = 0.1;

  void Start() override;
  void EstablecerTexto();

  // Engineering, aerodynamics, engineer training, mechanic training.
  std::array<engine::ui::Label*, 4> array_titulos_niveles{};
  engine::ui::Label* guitext_nivel_mejora_rendimiento_coche = nullptr;
  engine::ui::Label* guitext_tiempo_parada_boxes = nullptr;
  engine::ui::Label* guitext_informacion_nivel_mejora_rendimiento_coche = nullptr;
  engine::ui::Label* guitext_informacion_tiempo_parada_boxes = nullptr;
  LogicaEscenaDesarrolloEquipo* script_logica_escena_desarrollo_equipo = nullptr;
};
