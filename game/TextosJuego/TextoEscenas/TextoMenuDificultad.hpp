#pragma once
// The captions of the difficulty choice: the three buttons and what each difficulty means.

#include <array>

#include "engine/core/Component.hpp"

namespace engine::ui {
class Label;
}

class TextoMenuDificultad : public engine::Component {
 public:
  static constexpr int numero_dificultades = 3;

  void Start() override;

  // Writes every linked label in the current language.
  void EstablecerTexto();

  std::array<engine::ui::Label*, numero_dificultades> array_titulos_botones{};  // amateur, advanced, professional
  std::array<engine::ui::Label*, numero_dificultades> array_descripciones{};
};
