#pragma once
// Pictures of the cars: livery decals (laid over the body colour by their alpha, so the colour
// the player picks shows wherever the decal is clear), the wheel, window and shadow pictures, and
// the class icons of the menus.

#include <memory>

#include "engine/resources/Texture.hpp"

namespace assets {

// The class's default decal: stripes, sponsor words, lights and a star where a number would go,
// the same for every team of the class.
std::shared_ptr<engine::Texture> MakeDefaultLivery(int car_class);
// Team `team` (0..19)'s decal: its own stripes and accent colours and race number team + 1.
std::shared_ptr<engine::Texture> MakeTeamLivery(int car_class, int team);

std::shared_ptr<engine::Texture> MakeWheelTexture();
std::shared_ptr<engine::Texture> MakeGlassTexture();
std::shared_ptr<engine::Texture> MakeShadowTexture();

// The class's car seen from the side (IconoMenuCoche) and its card in the game-mode panel
// (IconoCoche): the car with as many speed chevrons as its class rank.
std::shared_ptr<engine::Texture> MakeCarMenuIcon(int car_class);
std::shared_ptr<engine::Texture> MakeGameModeIcon(int car_class);

}  // namespace assets
