// Fuzz target of the picture import: any bytes a player's file may hold go through the checks
// and the decoder with the import's limits, and a decoded picture through the resizer, as an
// import would take them. A crash, a hang or a huge allocation here is a fault; "no picture" is
// the right answer for almost every input.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Log.hpp"
#include "engine/platform/ImageCodec.hpp"

namespace {

std::uint32_t Crc32(const std::uint8_t* p, std::size_t n) {
  std::uint32_t c = 0xFFFFFFFFu;
  for (std::size_t i = 0; i < n; ++i) {
    c ^= p[i];
    for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
  }
  return ~c;
}

// The same bytes with every whole chunk's checksum made right, so that mutations get past the
// checksum test and reach the decoder itself.
std::vector<std::uint8_t> ConSumasCorregidas(const std::uint8_t* data, std::size_t size) {
  std::vector<std::uint8_t> bytes(data, data + size);
  std::size_t pos = 8;  // after the signature
  while (pos + 12 <= bytes.size()) {
    const std::uint32_t length = (std::uint32_t{bytes[pos]} << 24) | (std::uint32_t{bytes[pos + 1]} << 16) |
                                 (std::uint32_t{bytes[pos + 2]} << 8) | std::uint32_t{bytes[pos + 3]};
    if (length > bytes.size() - pos - 12) break;
    const std::uint32_t crc = Crc32(&bytes[pos + 4], 4 + std::size_t{length});
    for (int k = 0; k < 4; ++k) bytes[pos + 8 + length + k] = static_cast<std::uint8_t>(crc >> (24 - 8 * k));
    pos += 12 + std::size_t{length};
  }
  return bytes;
}

void Importar(std::span<const std::uint8_t> bytes) {
  // Tighter sides than the game's, so each run stays quick; the same code paths.
  engine::image::Limits limites;
  limites.max_side = 1024;
  limites.max_decoded_bytes = 1024u * 1024u * 4u;
  const auto imagen = engine::image::DecodePng(bytes, limites);
  if (!imagen || imagen->empty()) return;
  const engine::Texture reducida = engine::image::Resize(*imagen, imagen->width / 2 + 1, imagen->height / 2 + 1);
  const std::size_t esperados =
      static_cast<std::size_t>(reducida.width) * static_cast<std::size_t>(reducida.height) * 4u;
  if (!reducida.empty() && reducida.rgba.size() != esperados) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool silenciado = [] {
    engine::Log::SetLevel(engine::LogLevel::Silent);
    return true;
  }();
  (void)silenciado;
  Importar(std::span<const std::uint8_t>(data, size));
  const std::vector<std::uint8_t> corregidos = ConSumasCorregidas(data, size);
  Importar(corregidos);
  return 0;
}
