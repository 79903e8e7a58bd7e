#pragma once
// Pictures of the track and its surroundings. The ground pictures tile without a seam (the road
// repeats its asphalt every 30 units along, the grass every 10 units each way); the advertising
// boards carry made-up sponsors; each circuit icon is its oval's outline with the initial of the
// circuit's name.

#include <memory>
#include <string_view>

#include "engine/resources/Texture.hpp"

namespace assets {

inline constexpr int kCircuitIconSize = 128;  // pixels, square
inline constexpr int kBoardWidth = 512;       // pixels, advertising and name boards
inline constexpr int kBoardHeight = 128;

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
// A track-side board with a circuit's name in capitals (letters the board's font lacks keep their
// place blank).
std::shared_ptr<engine::Texture> MakeNameBoardTexture(std::string_view name);
std::shared_ptr<engine::Texture> MakeSmokeTexture();
std::shared_ptr<engine::Texture> MakeDirtSprayTexture();

}  // namespace assets
