#pragma once
// A summary list of the results screen whose items appear one after another, `retardo` seconds
// apart; once the last one is shown the money display, when one is attached, refreshes and starts
// counting toward the new balance.

#include <vector>

#include "engine/core/Component.hpp"

namespace engine::ui {
class Image;
}

class HUDDinero;

class ListadoResumenCarrera : public engine::Component {
 public:
  void Start() override;

  std::vector<engine::ui::Image*> array_lista_elementos;  // (scene)
  float retardo = 0.4f;                                   // seconds between two items (scene)
  HUDDinero* script_hud_dinero = nullptr;                 // optional (scene)

 private:
  engine::Routine MostrarElementos();
  // The money display, when attached, shows the new balance with its cash-register animation.
  void ActualizarHUDDinero();
};
