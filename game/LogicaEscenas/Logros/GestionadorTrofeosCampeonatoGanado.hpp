#pragma once
// The championship trophy of the race-result screen's end-of-championship panel: it appears only
// when the season that has just ended was won in this run of the game.

#include "engine/core/Component.hpp"

namespace engine {
class Object;
}

class GestionadorTrofeosCampeonatoGanado : public engine::Component {
 public:
  void Start() override;

  engine::Object* trofeo = nullptr;  // (scene)
};
