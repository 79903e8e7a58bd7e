#pragma once
// The consent request. When its scene starts it asks the consent service to refresh the consent
// information and to show the consent form if one is required (the first time, until the player
// answers). The game keeps no consent state of its own; failures are only logged, and
// advertisements are requested all the same.

#include "engine/core/Component.hpp"

class GestionGDPR : public engine::Component {
 public:
  void Start() override;
};
