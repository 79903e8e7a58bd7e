#pragma once
// The captions of the tutorial panel: the five tab titles and the five pages, from the tutorial
// text table.

#include <array>

#include "engine/core/Component.hpp"

namespace engine::ui {
class Label;
}

class TextoMenuTutorial : public engine::Component {
 public:
  static constexpr int numero_temas = 5;  // tyres, car setup, drivers, upgrades, maintenance

  void Start() override;

  // Writes every linked label in the current language.
  void EstablecerTexto();

  std::array<engine::ui::Label*, numero_temas> array_titulos_pestanas{};
  std::array<engine::ui::Label*, numero_temas> array_textos_paginas{};
};
