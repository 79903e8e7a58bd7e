#pragma once
// The captions of the menu screens' top bar: its back and home buttons.

#include "engine/core/Component.hpp"

namespace engine::ui {
class Label;
}

class TextoBarraSuperior : public engine::Component {
 public:
  void Start() override;

  // Writes every linked label in the current language.
  void EstablecerTexto();

  engine::ui::Label* guitext_boton_atras = nullptr;
  engine::ui::Label* guitext_boton_menu_principal = nullptr;
};
