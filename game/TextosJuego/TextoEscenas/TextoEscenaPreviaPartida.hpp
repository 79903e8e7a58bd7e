#pragma once
// The captions of the race-preparation screen: its buttons, the heading of the chosen setup, and
// the chosen driving style and compound in yellow, which the strategy menus refresh on their own
// as the player changes them.

#include "engine/core/Component.hpp"

namespace engine::ui {
class Label;
}

class TextoEscenaPreviaPartida : public engine::Component {
 public:
  inline static const char* const marca_amarilla = "<color=#ffff00>";
  inline static const char* const fin_marca = "</color>";

  void Start() override;

  void EstablecerTexto();
  // The style and the compound held by the stores; a value outside its range leaves its caption
  // as it was.
  void EstablecerHUDConduccionSeleccionada();
  void EstablecerHUDNeumaticosSeleccionados();

  engine::ui::Label* guitext_boton_continuar = nullptr;
  engine::ui::Label* guitext_boton_menu_dificultad = nullptr;  // also "continue"
  engine::ui::Label* guitext_boton_iniciar_carrera = nullptr;
  engine::ui::Label* guitext_boton_estrategia = nullptr;
  engine::ui::Label* guitext_boton_conduccion = nullptr;
  engine::ui::Label* guitext_titulo_configuracion_seleccionada = nullptr;
  engine::ui::Label* guitext_conduccion_seleccionada = nullptr;
  engine::ui::Label* guitext_neumaticos_seleccionados = nullptr;
};
