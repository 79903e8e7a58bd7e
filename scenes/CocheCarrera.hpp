#pragma once
// The race cars: the templates the field setup places for the user and the nineteen computer
// cars of each class — body, contact volume, the race model's components — and the look they
// share.

#include <array>
#include <memory>

#include "engine/core/Math.hpp"
#include "engine/core/Scene.hpp"
#include "game/ControlVehiculos/TiposCarrera.hpp"
#include "game/Principales/InstanciadorPlayers.hpp"

namespace engine {
class Material;
class Mesh;
class Resources;
class Sprite;
}  // namespace engine

namespace scenes {

// The paint of a car until the field setup gives it its team's livery.
inline const engine::Color kColorCarroceriaBase = engine::Color::FromBytes(180, 180, 180);

// The look every car of a race shares: body meshes by class and part, the computer cars' paint
// until the field setup gives them their team's livery, the trim, and the user's body materials.
struct AparienciaCoches {
  std::array<std::array<std::shared_ptr<engine::Mesh>, InstanciadorPlayers::max_carrocerias>, 3> mallas;
  std::shared_ptr<engine::Material> carroceria_ia;
  std::shared_ptr<engine::Material> molduras;
  std::array<std::shared_ptr<engine::Material>, 3> carroceria_player;
  std::array<std::shared_ptr<engine::Sprite>, numero_tipos_neumatico> texturas_neumaticos_hud;
};

std::shared_ptr<const AparienciaCoches> CrearAparienciaCoches(engine::Resources& recursos);

// The car template of a class, the user's (`player`) or a computer car's.
engine::Prefab PlantillaCoche(int clase, bool player, std::shared_ptr<const AparienciaCoches> apariencia);

}  // namespace scenes
