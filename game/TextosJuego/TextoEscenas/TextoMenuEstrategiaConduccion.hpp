#pragma once
// The captions of the driving-style menu: for each style (conservative, balanced, push) its title,
// its description, and the headings of its performance and tyre-wear ratings. Written once, before
// the menu's first frame.

#include <array>

#include "engine/core/Component.hpp"
#include "game/ControlVehiculos/TiposCarrera.hpp"

namespace engine::ui {
class Label;
}

class TextoMenuEstrategiaConduccion : public engine::Component {
 public:
  void Start() override;

  // By style, in TipoConduccion order.
  std::array<engine::ui::Label*, numero_tipos_conduccion> array_titulos{};
  std::array<engine::ui::Label*, numero_tipos_conduccion> array_descripciones{};
  std::array<engine::ui::Label*, numero_tipos_conduccion> array_textos_rendimiento{};
  std::array<engine::ui::Label*, numero_tipos_conduccion> array_textos_desgaste_neumaticos{};
};
