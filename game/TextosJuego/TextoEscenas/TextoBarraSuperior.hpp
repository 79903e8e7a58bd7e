#pragma once
// The captions of the menu screens' top bar: its back and home buttons, and those of its shop.

#include <array>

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
  // The shop: its title, the three championships and its way to the game mode.
  engine::ui::Label* guitext_titulo_tienda = nullptr;
  std::array<engine::ui::Label*, 3> array_titulos_clases_tienda{};
  engine::ui::Label* guitext_boton_modo_juego_tienda = nullptr;
};
