#pragma once
// A picture in memory: RGBA, 8 bits a channel, rows top to bottom. The renderer uploads it when
// it first draws it (and again after `version` changes).

#include <cstdint>
#include <functional>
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
  // Paints the pixels of a picture made only when somebody needs them (the renderer uploading
  // it, a test reading a texel): twenty race liveries cost nothing in a race nobody draws. Empty
  // once the pixels are there.
  std::function<void(Texture&)> painter;

  bool empty() const { return width <= 0 || height <= 0; }
  // Paints the pixels now if they are still to be painted.
  void EnsurePixels();

  static std::shared_ptr<Texture> Solid(std::string name, int width, int height, const Color& color);
  // A picture of known size whose pixels `painter` fills on first need.
  static std::shared_ptr<Texture> Deferred(std::string name, int width, int height,
                                           std::function<void(Texture&)> painter);
};

}  // namespace engine
