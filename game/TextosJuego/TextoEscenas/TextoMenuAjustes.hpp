#pragma once
// The captions of the car-setup menu: its four area tabs, and the column headings of the four
// area tables, grouped by the effect each heads (top speed, acceleration, grip, tyre wear,
// braking). Written once, before the menu's first frame.

#include <array>
#include <vector>

#include "engine/core/Component.hpp"

namespace engine::ui {
class Label;
}

class TextoMenuAjustes : public engine::Component {
 public:
  void Start() override;

  // Engine, transmission, suspension, aerodynamics.
  std::array<engine::ui::Label*, 4> array_textos_botones_paneles{};
  std::vector<engine::ui::Label*> array_textos_velocidad_maxima;
  std::vector<engine::ui::Label*> array_textos_aceleracion;
  std::vector<engine::ui::Label*> array_textos_agarre;
  std::vector<engine::ui::Label*> array_textos_desgaste_neumaticos;
  std::vector<engine::ui::Label*> array_textos_frenada;
};
