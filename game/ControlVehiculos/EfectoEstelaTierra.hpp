#pragma once
// The dirt trail a car would leave behind it and throw out sideways. The race does not use it:
// before the first frame it hides both effects and switches itself off, and nothing switches it
// on again. It stays on the car templates so that the trail objects are never seen.

#include "engine/core/Component.hpp"

namespace engine {
class Object;
}

class ControlCoche;

class EfectoEstelaTierra : public engine::Component {
 public:
  void Awake() override;
  void Start() override;

  ControlCoche* script_coche = nullptr;
  engine::Object* particulas_estela_tierra = nullptr;  // the trail behind the car (scene)
  engine::Object* particulas_laterales = nullptr;      // the dirt thrown sideways (scene)
};
