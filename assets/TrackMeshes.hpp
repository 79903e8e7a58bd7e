#pragma once
// The track-side set a race scene places around its road: kerb pieces, the grass ground, a
// grandstand full of spectators, advertising boards, the pit wall, the start/finish gantry with
// its five lamps, the chequered start line and a flat quad for minimap markers. Each is built
// around its own origin (on the ground, facing +Z where it has a front), with the sizes below so
// a scene can lay them out.

#include <memory>

#include "engine/core/Math.hpp"
#include "engine/resources/Mesh.hpp"

namespace assets {

inline constexpr float kKerbLength = 6.0f;         // units along Z, texture repeats every 2
inline constexpr float kKerbWidth = 1.2f;          // units across X
inline constexpr float kGrassHalfSize = 600.0f;    // the ground spans ±this in X and Z
inline constexpr float kGrassHeight = -0.05f;      // just under the road surface
inline constexpr float kGrandstandLength = 40.0f;  // along X; the seats rise towards −Z
inline constexpr float kGrandstandDepth = 9.3f;
inline constexpr float kAdBoardWidth = 8.0f;
inline constexpr float kAdBoardHeight = 1.2f;
inline constexpr float kPitWallLength = 20.0f;    // along X
inline constexpr float kGantryInnerSpan = 24.0f;  // clear width between its pillars
inline constexpr float kGantryHeight = 7.5f;
inline constexpr float kStartLineWidth = 24.0f;  // across the road (X)

std::shared_ptr<engine::Mesh> MakeKerb();
std::shared_ptr<engine::Mesh> MakeGrassPlane();
// Crowd on the tier fronts (texture rows 0..80 %), steps and structure on the plain rows below.
std::shared_ptr<engine::Mesh> MakeGrandstand();
// Front face shows the whole board picture; back, edges and posts take its dark frame.
std::shared_ptr<engine::Mesh> MakeAdBoard();
std::shared_ptr<engine::Mesh> MakePitWall();
// Submesh 0 the steel frame (vertex coloured), submesh 1 the banner across the beam (an
// advertising board picture on both faces).
std::shared_ptr<engine::Mesh> MakeGantry();
// One lamp: a lens facing each way along Z, centred on the origin; put one at each
// GantryLampPosition and give it the off, red or green lamp material.
std::shared_ptr<engine::Mesh> MakeGantryLamp();
engine::Vec3 GantryLampPosition(int lamp);  // lamp 0..4, left to right seen from −Z
std::shared_ptr<engine::Mesh> MakeStartLine();
std::shared_ptr<engine::Mesh> MakeMarkerQuad();

}  // namespace assets
