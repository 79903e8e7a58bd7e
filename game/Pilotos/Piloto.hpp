#pragma once
// The driver of one car in a race. Race messages name a car's driver by it, for instance when a
// computer car enters the pit lane. The name is the roster's default name for the car object
// ("Player" the hired driver, "PlayerIA_" + k computer driver k), taken before the first frame.

#include <string>

#include "engine/core/Component.hpp"

class Piloto : public engine::Component {
 public:
  std::string nombre_piloto;

  void Start() override;

  const std::string& GetNombrePiloto() const { return nombre_piloto; }
};
