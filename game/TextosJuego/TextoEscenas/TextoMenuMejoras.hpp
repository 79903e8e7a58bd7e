#pragma once
// The captions of the garage's upgrades panel: its eight area tabs (aerodynamics, engine, tyres,
// suspension, transmission, brakes, fuel, exhaust) and the title of each area's own panel. Written
// once, before the panel's first frame.

#include <array>

#include "engine/core/Component.hpp"

namespace engine::ui {
class Label;
}

class TextoMenuMejoras : public engine::Component {
 public:
  void Start() override;
  void EstablecerTexto();

  // In area order.
  std::array<engine::ui::Label*, 8> array_textos_botones_areas{};
  std::array<engine::ui::Label*, 8> array_titulos_areas{};
};
