#pragma once
// The trophy room ("EscenaTrofeos"): one trophy on the shelf for every championship the class
// being played has won, in display order; the rest of the shelf stays empty.

#include <vector>

#include "engine/core/Component.hpp"

namespace engine {
class Object;
}

class GestionadorTrofeosConseguidos : public engine::Component {
 public:
  // Reads the class and hides every trophy.
  void Awake() override;
  // Shows the first n trophies, n the championships won by the class.
  void Start() override;

  std::vector<engine::Object*> array_trofeos;  // in display order (scene)
  int coche_seleccionado = 0;
};
