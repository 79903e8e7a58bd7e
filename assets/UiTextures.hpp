#pragma once
// Pictures of the menus: buttons and panels as rounded rectangles whose corners and borders stay
// within kSliceBorderPx of the edges (so they stretch as 9-slice images), progress bars, arrows,
// small signs, and the minimap's markers and frame.

#include <memory>

#include "engine/resources/Texture.hpp"

namespace assets {

enum class ButtonLook { Light, Primary, Accent, Pressed, Disabled };
std::shared_ptr<engine::Texture> MakeButton(ButtonLook look);
std::shared_ptr<engine::Texture> MakePanel(bool dark);
std::shared_ptr<engine::Texture> MakeFrame();
std::shared_ptr<engine::Texture> MakeBar(bool fill);
std::shared_ptr<engine::Texture> MakeArrow(bool right);
std::shared_ptr<engine::Texture> MakeCloseIcon();
std::shared_ptr<engine::Texture> MakeDot();
std::shared_ptr<engine::Texture> MakeLockIcon();
// Markers seen from the minimap camera, the car's front towards the picture's top.
std::shared_ptr<engine::Texture> MakeMinimapMarker(bool player);
std::shared_ptr<engine::Texture> MakeMinimapFrame();

}  // namespace assets
