#pragma once
// The captions of the names editor: its title and the label before each name, "Driver PLAYER:"
// for the team's driver and "Driver IA 01:" … "Driver IA 19:" for the computer drivers.

#include <array>
#include <string>

#include "engine/core/Component.hpp"

namespace engine::ui {
class Label;
}

class TextoMenuEditorNombres : public engine::Component {
 public:
  static constexpr int numero_nombres = 20;

  void Start() override;

  // Writes every linked label in the current language.
  void EstablecerTexto();

  // The caption of name label `indice`: 0 the team's driver, i ≥ 1 computer driver i (two digits).
  static std::string TextoEtiqueta(int indice);

  engine::ui::Label* guitext_titulo = nullptr;
  std::array<engine::ui::Label*, numero_nombres> array_etiquetas_nombres{};
};
