#pragma once
// The car on show in the menus: one model per class on a turntable, of which exactly the class
// being played is shown. The game-mode panel switches it when the player picks another class.

#include <array>

#include "engine/core/Component.hpp"

namespace engine {
class Object;
}

class GestionadorCocheMenu : public engine::Component {
 public:
  static constexpr int numero_clases = 3;

  // Shows the class being played.
  void Start() override;

  // Shows the model of class `indice_coche` and hides the others; another value changes nothing.
  void MostrarCoche(int indice_coche);
  // The class whose model is shown (−1 before any).
  int coche_mostrado() const { return coche_mostrado_; }

  std::array<engine::Object*, numero_clases> array_modelos_coches{};  // (scene)

 private:
  int coche_mostrado_ = -1;
};
