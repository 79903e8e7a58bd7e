#pragma once

#include <memory>
#include <string>

#include "engine/resources/Texture.hpp"

namespace engine {

struct Sprite {
  std::string name;
  std::shared_ptr<Texture> texture;
  float x = 0, y = 0, w = 0, h = 0;  // pixel rect in the texture
};

}  // namespace engine
