/*
 * Creates textures that are filled at once with one colour or painted later on first need. Both
 * factories return a named texture of size 0 by 0 when either side is not positive. Deferred
 * pixels appear when EnsurePixels runs the painter, which also bumps the version.
 */
#include "engine/resources/Texture.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace engine {
namespace {

std::uint8_t ToByte(float channel) {
  // NaN would pass through the clamp, so non-finite channels become 0 first. A channel of 0.5
  // gives 127.5, which rounds to 128.
  const float clamped = std::clamp(std::isfinite(channel) ? channel : 0.0f, 0.0f, 1.0f);
  return static_cast<std::uint8_t>(std::lround(clamped * 255.0f));
}

}  // namespace

std::shared_ptr<Texture> Texture::Solid(std::string name, int width, int height, const Color& color) {
  auto texture = std::make_shared<Texture>();
  texture->name = std::move(name);
  if (width <= 0 || height <= 0) return texture;
  texture->width = width;
  texture->height = height;
  const std::uint8_t texel[4] = {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
  const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  texture->rgba.resize(count * 4);
  for (std::size_t i = 0; i < count; ++i)
    std::copy(texel, texel + 4, texture->rgba.begin() + static_cast<std::ptrdiff_t>(i * 4));
  return texture;
}

void Texture::EnsurePixels() {
  if (!painter) return;
  // Cleared first: the painter runs once, whatever it does.
  std::function<void(Texture&)> paint = std::move(painter);
  // A moved-from std::function has an unspecified value, so it is emptied explicitly.
  painter = nullptr;
  paint(*this);
  ++version;
}

std::shared_ptr<Texture> Texture::Deferred(std::string name, int width, int height,
                                           std::function<void(Texture&)> painter) {
  auto texture = std::make_shared<Texture>();
  texture->name = std::move(name);
  if (width <= 0 || height <= 0) return texture;
  texture->width = width;
  texture->height = height;
  texture->painter = std::move(painter);
  return texture;
}

}  // namespace engine
