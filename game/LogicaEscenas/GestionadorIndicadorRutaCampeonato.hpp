#pragma once
// A guide mark that points a new player the way through the championship (the main menu's
// championship button, the preparation screen's start button): it shows until the player has
// once pressed what it points at in a championship, and then never again. In training it keeps
// showing, as the championship road is still to be taken.

#include "engine/core/Component.hpp"

class GestionadorIndicadorRutaCampeonato : public engine::Component {
 public:
  void Start() override;

  // Bound to the button the mark points at: remembers that the player took this step, while the
  // game mode is the championship.
  void IndicadorMostrado();

  int indice_indicador = 0;  // (scene) which step of the road
};
