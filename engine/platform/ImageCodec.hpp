#pragma once
// PNG pictures on disk: decoded only after the file's size and the picture's dimensions are
// checked (a damaged or hostile file answers "no picture", never crashes), written atomically
// (temporary file, then rename), and resized.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>

#include "engine/resources/Texture.hpp"

namespace engine::image {

struct Limits {
  std::size_t max_file_bytes = 16u * 1024u * 1024u;     // 16 MiB
  int max_side = 4096;                                  // pixels, each side
  std::size_t max_decoded_bytes = 64u * 1024u * 1024u;  // RGBA bytes of the decoded picture
};

// Null when the file is missing, too big, not a PNG, damaged, or larger than the limits.
std::optional<Texture> DecodePngFile(const std::filesystem::path& path, const Limits& limits = {});
std::optional<Texture> DecodePng(std::span<const std::uint8_t> bytes, const Limits& limits = {});
// PNG, JPEG or BMP, for pictures the player imports (the same checks; other formats refused).
std::optional<Texture> DecodeImageFile(const std::filesystem::path& path, const Limits& limits = {});

// Writes the picture as PNG to a temporary file beside path, then renames it over path.
bool EncodePngFile(const Texture& texture, const std::filesystem::path& path);

// Resampled in linear light. An empty picture when the source is empty or a side is outside
// 1..16384 pixels.
Texture Resize(const Texture& texture, int width, int height);

}  // namespace engine::image
