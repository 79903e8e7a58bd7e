#pragma once
// The bodies of the show cars, one per class: before the first frame each class's body material
// takes the livery of the user's team in that class — its picture as the decal and its colour
// from the body-colour table — so the showroom shows the user's own cars. Materials are shared,
// so every body using one is repainted.

#include <array>
#include <memory>
#include <string_view>

#include "engine/core/Component.hpp"

namespace engine {
class Material;
}

class MaterialesCoche : public engine::Component {
 public:
  static constexpr int numero_clases_coche = 3;
  static constexpr int equipo_player = 0;  // the user's team record of each class
  static constexpr std::string_view propiedad_textura_calcomania = "_DecTex";
  static constexpr std::string_view propiedad_color = "_Color";

  void Start() override;

  // The body material of each class (scene); a class without one is left alone.
  std::array<std::shared_ptr<engine::Material>, numero_clases_coche> array_materiales_carrocerias;
};
