#include "engine/platform/ImageCodec.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Log.hpp"

// The one translation unit that holds the picture library's code. Only the formats a player is
// likely to import are compiled in; every decode reads from memory that this file filled itself.
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_ONLY_BMP
#define STBI_NO_STDIO
#define STBI_NO_LINEAR
#define STBI_NO_HDR
#define STB_IMAGE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_RESIZE_IMPLEMENTATION
#include <stb_image.h>
#include <stb_image_resize.h>
#include <stb_image_write.h>

namespace engine::image {
namespace {

namespace fs = std::filesystem;

constexpr std::array<std::uint8_t, 8> kPngSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr std::size_t kChunkOverhead = 12;  // bytes: length, type, CRC
constexpr std::uint32_t kIhdrLength = 13;   // bytes of an image header's data
constexpr int kMaxResizeSide = 16384;       // pixels: larger requests are refused, not attempted
constexpr int kChannels = 4;                // RGBA

bool Refuse(std::string_view what, std::string_view why) {
  Log::Warn("Picture '" + std::string(what) + "' refused: " + std::string(why));
  return false;
}
std::nullopt_t NoPicture(std::string_view what, std::string_view why) {
  Refuse(what, why);
  return std::nullopt;
}

std::uint32_t ReadBigEndian32(const std::uint8_t* p) {
  return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | std::uint32_t{p[3]};
}

// The checksum that closes every PNG chunk (ISO 3309, reflected polynomial 0xEDB88320).
std::uint32_t Crc32(std::span<const std::uint8_t> data) {
  static const std::array<std::uint32_t, 256> kTable = [] {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t n = 0; n < 256; ++n) {
      std::uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      table[n] = c;
    }
    return table;
  }();
  std::uint32_t crc = 0xFFFFFFFFu;
  for (std::uint8_t byte : data) crc = kTable[(crc ^ byte) & 0xFFu] ^ (crc >> 8);
  return crc ^ 0xFFFFFFFFu;
}

bool HasPngSignature(std::span<const std::uint8_t> bytes) {
  return bytes.size() >= kPngSignature.size() && std::equal(kPngSignature.begin(), kPngSignature.end(), bytes.begin());
}

// Walks the chunks from the image header to the end marker: every chunk whole and its checksum
// right. The decoder itself skips checksums, so a damaged file would otherwise show garbage.
// Counts the image-data chunks that carry nothing, which the decoder cannot take as they are.
bool CheckPngChunks(std::span<const std::uint8_t> bytes, std::string_view what, int& empty_data_chunks) {
  std::size_t pos = kPngSignature.size();
  bool first = true;
  empty_data_chunks = 0;
  while (true) {
    if (bytes.size() - pos < kChunkOverhead) return Refuse(what, "truncated PNG");
    const std::uint32_t length = ReadBigEndian32(&bytes[pos]);
    if (length > bytes.size() - pos - kChunkOverhead) return Refuse(what, "truncated PNG chunk");
    const std::span<const std::uint8_t> typed = bytes.subspan(pos + 4, 4 + std::size_t{length});
    const std::string_view type(reinterpret_cast<const char*>(typed.data()), 4);
    if (first && (type != "IHDR" || length != kIhdrLength)) return Refuse(what, "PNG without an image header");
    if (Crc32(typed) != ReadBigEndian32(&bytes[pos + 8 + length])) return Refuse(what, "PNG chunk checksum wrong");
    if (type == "IEND") return true;
    if (type == "IDAT" && length == 0) ++empty_data_chunks;
    first = false;
    pos += kChunkOverhead + length;
  }
}

// The same PNG without its empty image-data chunks. They are legal and add no pixels, but the
// decoder copies each chunk's data into its buffer, and an empty one before any data would copy
// nothing into a buffer that does not exist yet. Call only on bytes the chunk walk accepted: every
// chunk up to the end marker is whole. Whatever follows the end marker is left out.
std::vector<std::uint8_t> WithoutEmptyDataChunks(std::span<const std::uint8_t> bytes) {
  std::vector<std::uint8_t> out(bytes.begin(), bytes.begin() + kPngSignature.size());
  out.reserve(bytes.size());
  for (std::size_t pos = kPngSignature.size();;) {
    const std::uint32_t length = ReadBigEndian32(&bytes[pos]);
    const std::size_t whole = kChunkOverhead + length;
    const std::string_view type(reinterpret_cast<const char*>(&bytes[pos + 4]), 4);
    if (type != "IDAT" || length != 0) out.insert(out.end(), bytes.begin() + pos, bytes.begin() + pos + whole);
    if (type == "IEND") return out;
    pos += whole;
  }
}

std::string StbReason() {
  const char* reason = stbi_failure_reason();
  return reason ? reason : "no reason given";
}

struct StbiFree {
  void operator()(stbi_uc* pixels) const { stbi_image_free(pixels); }
};

std::optional<Texture> Decode(std::span<const std::uint8_t> bytes, const Limits& limits, std::string_view what,
                              bool png_only) {
  if (bytes.empty()) return NoPicture(what, "empty");
  if (bytes.size() > limits.max_file_bytes || bytes.size() > static_cast<std::size_t>(INT_MAX)) {
    return NoPicture(
        what, std::to_string(bytes.size()) + " bytes, over the limit of " + std::to_string(limits.max_file_bytes));
  }
  const bool png = HasPngSignature(bytes);
  if (png_only && !png) return NoPicture(what, "not a PNG");
  const int length = static_cast<int>(bytes.size());
  int width = 0, height = 0, components = 0;
  if (!stbi_info_from_memory(bytes.data(), length, &width, &height, &components)) {
    return NoPicture(what, std::string("unreadable header (") + StbReason() + ")");
  }
  if (width <= 0 || height <= 0 || width > limits.max_side || height > limits.max_side) {
    return NoPicture(what, "dimensions " + std::to_string(width) + " x " + std::to_string(height) + " outside 1.." +
                               std::to_string(limits.max_side));
  }
  if (components < 1 || components > kChannels) {
    return NoPicture(what, std::to_string(components) + " channels");
  }
  if (static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * kChannels > limits.max_decoded_bytes) {
    return NoPicture(what, "decodes to more than " + std::to_string(limits.max_decoded_bytes) + " bytes");
  }
  std::vector<std::uint8_t> trimmed;
  if (png) {
    int empty_data_chunks = 0;
    if (!CheckPngChunks(bytes, what, empty_data_chunks)) return std::nullopt;
    if (empty_data_chunks > 0) {
      trimmed = WithoutEmptyDataChunks(bytes);
      bytes = trimmed;
    }
  }
  int decoded_w = 0, decoded_h = 0;
  std::unique_ptr<stbi_uc, StbiFree> pixels(stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()),
                                                                  &decoded_w, &decoded_h, &components, kChannels));
  if (!pixels) return NoPicture(what, std::string("damaged (") + StbReason() + ")");
  if (decoded_w != width || decoded_h != height) return NoPicture(what, "header and pixels disagree");
  Texture texture;
  texture.width = width;
  texture.height = height;
  const std::size_t size = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * kChannels;
  texture.rgba.assign(pixels.get(), pixels.get() + size);
  return texture;
}

class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int get() const { return fd_; }
  // Closes now, reporting whether the data reached the file.
  bool Close() { return ::close(std::exchange(fd_, -1)) == 0; }

 private:
  int fd_;
};

// The file's bytes, or nothing when it is not a regular file or is over the limit. The size is
// taken from the open file before anything is read, and reading stops at the limit even if the
// file grows meanwhile.
std::optional<std::vector<std::uint8_t>> ReadLimited(const fs::path& path, std::size_t max_bytes) {
  const std::string what = path.string();
  // Non-blocking, so a pipe put where a picture was expected cannot hang the game.
  FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
  if (fd.get() < 0) return NoPicture(what, std::strerror(errno));
  struct stat st {};
  if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) return NoPicture(what, "not a file");
  const auto size = static_cast<std::uintmax_t>(st.st_size);
  if (size > max_bytes) {
    return NoPicture(what, std::to_string(size) + " bytes, over the limit of " + std::to_string(max_bytes));
  }
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::read(fd.get(), bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return NoPicture(what, std::strerror(errno));
    if (n == 0) break;  // shrank since the size was read: decode what is there
    done += static_cast<std::size_t>(n);
  }
  bytes.resize(done);
  return bytes;
}

std::optional<Texture> DecodeFile(const fs::path& path, const Limits& limits, bool png_only) {
  auto bytes = ReadLimited(path, limits.max_file_bytes);
  if (!bytes) return std::nullopt;
  auto texture = Decode(*bytes, limits, path.string(), png_only);
  if (texture) texture->name = path.stem().string();
  return texture;
}

void AppendBytes(void* context, void* data, int size) {
  auto* out = static_cast<std::vector<std::uint8_t>*>(context);
  const auto* p = static_cast<const std::uint8_t*>(data);
  out->insert(out->end(), p, p + size);
}

bool WriteAll(int fd, std::span<const std::uint8_t> bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

std::optional<Texture> DecodePngFile(const fs::path& path, const Limits& limits) {
  return DecodeFile(path, limits, true);
}

std::optional<Texture> DecodePng(std::span<const std::uint8_t> bytes, const Limits& limits) {
  return Decode(bytes, limits, "(memory)", true);
}

std::optional<Texture> DecodeImageFile(const fs::path& path, const Limits& limits) {
  return DecodeFile(path, limits, false);
}

bool EncodePngFile(const Texture& texture, const fs::path& path) {
  const std::string what = path.string();
  const std::size_t expected =
      texture.empty() ? 0
                      : static_cast<std::size_t>(texture.width) * static_cast<std::size_t>(texture.height) * kChannels;
  if (texture.empty() || texture.rgba.size() != expected || texture.width > INT_MAX / kChannels) {
    return Refuse(what, "no pixels to write");
  }
  std::vector<std::uint8_t> png;
  if (!stbi_write_png_to_func(AppendBytes, &png, texture.width, texture.height, kChannels, texture.rgba.data(),
                              texture.width * kChannels)) {
    return Refuse(what, "PNG encoding failed");
  }
  // Beside the target, so the rename stays on one file system and a reader sees either the old
  // picture or the whole new one.
  fs::path temporary = path;
  temporary += ".tmp-" + std::to_string(::getpid());
  FileDescriptor fd(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOCTTY, 0644));
  if (fd.get() < 0) return Refuse(what, std::strerror(errno));
  const bool written = WriteAll(fd.get(), png) && ::fsync(fd.get()) == 0;
  const bool closed = fd.Close();
  if (!written || !closed || ::rename(temporary.c_str(), path.c_str()) != 0) {
    const std::string why = std::strerror(errno);
    ::unlink(temporary.c_str());
    return Refuse(what, "not written (" + why + ")");
  }
  return true;
}

Texture Resize(const Texture& texture, int width, int height) {
  Texture out;
  out.name = texture.name;
  const std::size_t source_size =
      texture.empty() ? 0
                      : static_cast<std::size_t>(texture.width) * static_cast<std::size_t>(texture.height) * kChannels;
  if (texture.empty() || texture.rgba.size() != source_size || width <= 0 || height <= 0 || width > kMaxResizeSide ||
      height > kMaxResizeSide) {
    Refuse(texture.name, "cannot resize to " + std::to_string(width) + " x " + std::to_string(height));
    return out;
  }
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * kChannels);
  // Colours are blended in linear light and alpha kept separate, so edges do not darken.
  if (!stbir_resize_uint8_srgb(texture.rgba.data(), texture.width, texture.height, 0, pixels.data(), width, height, 0,
                               kChannels, 3, 0)) {
    Refuse(texture.name, "resize failed");
    return out;
  }
  out.width = width;
  out.height = height;
  out.rgba = std::move(pixels);
  return out;
}

}  // namespace engine::image
