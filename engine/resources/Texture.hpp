#pragma once
// A picture in memory: RGBA, 8 bits a channel, rows top to bottom. The renderer uploads it when
// it first draws it (and again after `version` changes).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.hpp"

namespace engine {

struct Texture {
  std::string name;
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;  // width × height × 4 bytes
  std::uint32_t version = 0;       // bump after editing the pixels

  bool empty() const { return width <= 0 || height <= 0; }
  static std::shared_ptr<Texture> Solid(std::string name, int width, int height, const Color& color);
};

}  // namespace engine
