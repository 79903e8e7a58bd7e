#pragma once
// Pictures of the track and its surroundings. The ground pictures tile without a seam (the road
// repeats its asphalt every 30 units along, the grass every 10 units each way); the advertising
// boards carry made-up sponsors; each circuit icon is its oval's outline with the initial of the
// circuit's name.

#include <memory>

#include "engine/resources/Texture.hpp"

namespace assets {

std::shared_ptr<engine::Texture> MakeKerbTexture();
std::shared_ptr<engine::Texture> MakeGrassTexture();
std::shared_ptr<engine::Texture> MakeAsphaltTexture(int variant);  // 0 fresh and dark .. 2 worn
std::shared_ptr<engine::Texture> MakeDirtTexture(int variant);     // 0 red clay, 1 brown earth
std::shared_ptr<engine::Texture> MakePitAsphaltTexture();
std::shared_ptr<engine::Texture> MakePitDirtTexture();
std::shared_ptr<engine::Texture> MakeAdBoardTexture(int board);  // 0..5
std::shared_ptr<engine::Texture> MakeCrowdTexture();
std::shared_ptr<engine::Texture> MakeConcreteTexture();
std::shared_ptr<engine::Texture> MakeStartLineTexture();
std::shared_ptr<engine::Texture> MakeCircuitIcon(int circuit);  // 0..15, season order
std::shared_ptr<engine::Texture> MakeSmokeTexture();
std::shared_ptr<engine::Texture> MakeDirtSprayTexture();

}  // namespace assets
