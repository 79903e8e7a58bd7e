#pragma once
// Keeps the minimap markers of the computer cars apart: the marker a car carries is raised by the
// car's number (k units for "PlayerIA_" + k), so two cars side by side never draw their markers
// at one height and flicker through each other. The user's marker stays where the template puts
// it. Done once, before the first frame; the marker then rides with its car.

#include <string_view>

#include "engine/core/Component.hpp"

namespace engine {
class Object;
}

class PosicionadorIndicadorMinimap : public engine::Component {
 public:
  static constexpr std::string_view tag_coche_ia = "PlayerIA";
  static constexpr std::string_view prefijo_nombre_ia = "PlayerIA_";
  static constexpr int numero_indices = 20;         // k is looked for in 0..19
  static constexpr float altura_por_indice = 1.0f;  // units per k

  void Start() override;

  engine::Object* indicador = nullptr;  // the car's minimap marker (scene)
};
