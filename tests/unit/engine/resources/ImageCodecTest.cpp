// Livery pictures on disk: what the player imports may be damaged or hostile, and what the game
// saves must never be left half written.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.hpp"
#include "engine/platform/ImageCodec.hpp"
#include "tests/support/Harness.hpp"

namespace {

namespace fs = std::filesystem;
namespace image = engine::image;
using Bytes = std::vector<std::uint8_t>;

Bytes ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteFile(const fs::path& path, const Bytes& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// A picture where every pixel differs, alpha included, so any mix-up of rows or channels shows.
engine::Texture Pattern(int width, int height) {
  engine::Texture t;
  t.width = width;
  t.height = height;
  t.rgba.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
  std::uint8_t* pixel = t.rgba.data();
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x, pixel += 4) {
      pixel[0] = static_cast<std::uint8_t>(x * 37);
      pixel[1] = static_cast<std::uint8_t>(y * 53);
      pixel[2] = static_cast<std::uint8_t>((x + y) * 11);
      pixel[3] = static_cast<std::uint8_t>(255 - x * y);
    }
  }
  return t;
}

std::uint32_t Crc(const std::uint8_t* p, std::size_t n) {
  std::uint32_t c = 0xFFFFFFFFu;
  for (std::size_t i = 0; i < n; ++i) {
    c ^= p[i];
    for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
  }
  return ~c;
}

void PutBigEndian(Bytes& out, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

void AppendChunk(Bytes& png, const char* type, const Bytes& data) {
  PutBigEndian(png, static_cast<std::uint32_t>(data.size()));
  const std::size_t start = png.size();
  png.insert(png.end(), type, type + 4);
  png.insert(png.end(), data.begin(), data.end());
  PutBigEndian(png, Crc(&png[start], png.size() - start));
}

// A well-formed PNG header that claims a picture of this size, with no pixel data behind it.
Bytes HeaderOnlyPng(std::uint32_t width, std::uint32_t height) {
  Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  Bytes ihdr;
  PutBigEndian(ihdr, width);
  PutBigEndian(ihdr, height);
  ihdr.insert(ihdr.end(), {8, 6, 0, 0, 0});  // 8-bit RGBA, no interlace
  AppendChunk(png, "IHDR", ihdr);
  AppendChunk(png, "IEND", {});
  return png;
}

class ImageCodec : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Log::SetLevel(engine::LogLevel::Silent);
    engine::Log::SetSink([this](engine::LogLevel, std::string_view line) { log_.emplace_back(line); });
  }
  void TearDown() override {
    engine::Log::SetSink({});
    engine::Log::SetLevel(engine::LogLevel::Info);
  }
  bool Logged(std::string_view fragment) const {
    for (const auto& line : log_) {
      if (line.find(fragment) != std::string::npos) return true;
    }
    return false;
  }
  std::vector<std::string> Files() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir_.path())) names.push_back(e.path().filename().string());
    return names;
  }
  fs::path Path(const char* name) const { return dir_.path() / name; }
  // A real PNG on disk and its bytes.
  Bytes SavedPattern(const fs::path& path, int w = 9, int h = 6) {
    EXPECT_TRUE(image::EncodePngFile(Pattern(w, h), path));
    return ReadFile(path);
  }

  testing_support::TempDir dir_;
  std::vector<std::string> log_;
};

TEST_F(ImageCodec, EncodeThenDecodeGivesBackEveryPixel) {
  const engine::Texture original = Pattern(13, 7);
  ASSERT_TRUE(image::EncodePngFile(original, Path("modelo_1_piloto_3.png")));
  for (const auto& decoded :
       {image::DecodePngFile(Path("modelo_1_piloto_3.png")), image::DecodeImageFile(Path("modelo_1_piloto_3.png")),
        image::DecodePng(ReadFile(Path("modelo_1_piloto_3.png")))}) {
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(decoded->width, 13);
    EXPECT_EQ(decoded->height, 7);
    EXPECT_EQ(decoded->rgba, original.rgba);
  }
  EXPECT_EQ(image::DecodePngFile(Path("modelo_1_piloto_3.png"))->name, "modelo_1_piloto_3");
}

TEST_F(ImageCodec, EncodeReplacesTheOldPictureAndLeavesNoTemporaryFile) {
  const fs::path target = Path("livery.png");
  ASSERT_TRUE(image::EncodePngFile(Pattern(4, 4), target));
  ASSERT_TRUE(image::EncodePngFile(Pattern(5, 3), target));
  EXPECT_EQ(image::DecodePngFile(target)->width, 5);
  EXPECT_EQ(Files(), std::vector<std::string>{"livery.png"});

  // Failures: a target that is a folder, a folder that does not exist, nothing to write. The
  // folder survives and no temporary file stays behind.
  fs::create_directory(Path("folder.png"));
  EXPECT_FALSE(image::EncodePngFile(Pattern(2, 2), Path("folder.png")));
  EXPECT_TRUE(fs::is_directory(Path("folder.png")));
  EXPECT_FALSE(image::EncodePngFile(Pattern(2, 2), Path("missing") / "x.png"));
  EXPECT_FALSE(image::EncodePngFile(engine::Texture{}, Path("empty.png")));
  engine::Texture short_pixels = Pattern(4, 4);
  short_pixels.rgba.resize(10);
  EXPECT_FALSE(image::EncodePngFile(short_pixels, Path("short.png")));
  std::vector<std::string> files = Files();
  std::sort(files.begin(), files.end());
  EXPECT_EQ(files, (std::vector<std::string>{"folder.png", "livery.png"}));
}

TEST_F(ImageCodec, FileOverTheByteLimitIsRefusedBeforeReading) {
  const fs::path path = Path("big.png");
  const Bytes png = SavedPattern(path);
  EXPECT_TRUE(image::DecodePngFile(path, {.max_file_bytes = png.size(), .max_side = 4096}).has_value());
  log_.clear();
  EXPECT_FALSE(image::DecodePngFile(path, {.max_file_bytes = png.size() - 1, .max_side = 4096}).has_value());
  EXPECT_FALSE(image::DecodePng(png, {.max_file_bytes = png.size() - 1, .max_side = 4096}).has_value());
  EXPECT_TRUE(Logged("over the limit"));

  // A 64 GiB file (sparse: it costs no disk) that starts as a good picture: refused from its size
  // alone, at once.
  fs::resize_file(path, std::uintmax_t{64} << 30);
  log_.clear();
  EXPECT_FALSE(image::DecodePngFile(path).has_value());
  EXPECT_FALSE(image::DecodeImageFile(path).has_value());
  EXPECT_TRUE(Logged("over the limit"));
}

TEST_F(ImageCodec, PictureDimensionsAreCheckedFromTheHeaderBeforeDecoding) {
  struct Case {
    std::uint32_t width, height;
  };
  for (const Case& c : {Case{4097, 16}, Case{16, 4097}, Case{100000, 100000}, Case{0, 16}, Case{0x7FFFFFFF, 1}}) {
    SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
    log_.clear();
    EXPECT_FALSE(image::DecodePng(HeaderOnlyPng(c.width, c.height)).has_value());
    // Refused for its size (or as an unreadable header), not for the pixels it lacks.
    EXPECT_TRUE(Logged("dimensions") || Logged("header")) << (log_.empty() ? "" : log_.back());
    EXPECT_FALSE(Logged("damaged"));
  }
  // A real picture just over a smaller limit, and one at it.
  const Bytes png = SavedPattern(Path("p.png"), 9, 6);
  EXPECT_FALSE(image::DecodePng(png, {.max_file_bytes = 1u << 20, .max_side = 8}).has_value());
  EXPECT_TRUE(image::DecodePng(png, {.max_file_bytes = 1u << 20, .max_side = 9}).has_value());
}

TEST_F(ImageCodec, DamagedBytesAnswerNoPicture) {
  const Bytes good = SavedPattern(Path("good.png"));
  ASSERT_TRUE(image::DecodePng(good).has_value());
  auto truncated = [&](std::size_t n) { return Bytes(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(n)); };
  Bytes bad_crc = good;
  bad_crc[good.size() - 20] ^= 0x40;  // inside the pixel data: only the checksum can tell
  Bytes garbage(512);
  for (std::size_t i = 0; i < garbage.size(); ++i) garbage[i] = static_cast<std::uint8_t>(i * 7919 % 251);
  Bytes garbage_after_signature = truncated(8);
  garbage_after_signature.insert(garbage_after_signature.end(), garbage.begin(), garbage.end());
  Bytes no_end = truncated(good.size() - 12);  // the end marker cut off

  const std::vector<std::pair<const char*, Bytes>> cases = {
      {"empty", {}},
      {"garbage", garbage},
      {"signature only", truncated(8)},
      {"cut inside the header", truncated(20)},
      {"cut inside the pixels", truncated(good.size() / 2)},
      {"no end marker", no_end},
      {"wrong checksum", bad_crc},
      {"garbage after the signature", garbage_after_signature},
  };
  for (const auto& [name, bytes] : cases) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(image::DecodePng(bytes).has_value());
    WriteFile(Path("case.png"), bytes);
    EXPECT_FALSE(image::DecodePngFile(Path("case.png")).has_value());
    EXPECT_FALSE(image::DecodeImageFile(Path("case.png")).has_value());
  }
}

// Empty image-data chunks are legal and add nothing; one before the first data used to make the
// decoder copy into a buffer it had not made yet.
TEST_F(ImageCodec, EmptyPixelDataChunksAreSkipped) {
  const Bytes good = SavedPattern(Path("good.png"));
  const auto expected = image::DecodePng(good);
  ASSERT_TRUE(expected.has_value());
  std::size_t first_data = 8;
  while (std::memcmp(&good[first_data + 4], "IDAT", 4) != 0) {
    first_data += 12 + ((std::size_t{good[first_data]} << 24) | (std::size_t{good[first_data + 1]} << 16) |
                        (std::size_t{good[first_data + 2]} << 8) | good[first_data + 3]);
  }
  Bytes empty_chunk;
  AppendChunk(empty_chunk, "IDAT", {});
  Bytes before(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(first_data));
  before.insert(before.end(), empty_chunk.begin(), empty_chunk.end());
  before.insert(before.end(), empty_chunk.begin(), empty_chunk.end());
  before.insert(before.end(), good.begin() + static_cast<std::ptrdiff_t>(first_data), good.end());
  Bytes after = good;  // one more just before the end marker
  after.insert(after.end() - 12, empty_chunk.begin(), empty_chunk.end());
  Bytes trailing = before;  // bytes after the end marker are not chunks and stay unread
  trailing.insert(trailing.end(), {0xff, 0xff, 0xff, 0x00, 'I', 'D', 'A', 'T', 0, 0});
  for (const Bytes* png : {&before, &after, &trailing}) {
    const auto decoded = image::DecodePng(*png);
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(decoded->rgba, expected->rgba);
  }
  Bytes only_empty = HeaderOnlyPng(2, 2);  // no pixels at all: still no picture
  only_empty.insert(only_empty.end() - 12, empty_chunk.begin(), empty_chunk.end());
  EXPECT_FALSE(image::DecodePng(only_empty).has_value());
}

TEST_F(ImageCodec, ThingsThatAreNotPictureFilesAnswerNoPicture) {
  WriteFile(Path("zero.png"), {});
  fs::create_directory(Path("folder.png"));
  for (const char* name : {"zero.png", "folder.png", "missing.png"}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(image::DecodePngFile(Path(name)).has_value());
    EXPECT_FALSE(image::DecodeImageFile(Path(name)).has_value());
  }
}

TEST_F(ImageCodec, ResizeGivesTheAskedSizeAndKeepsAFlatColour) {
  const auto red = engine::Texture::Solid("rojo", 64, 32, engine::Color::FromBytes(200, 30, 10, 255));
  ASSERT_EQ(red->rgba.size(), 64u * 32u * 4u);
  EXPECT_EQ((std::array{red->rgba[0], red->rgba[1], red->rgba[2], red->rgba[3]}),
            (std::array<std::uint8_t, 4>{200, 30, 10, 255}));
  for (auto [w, h] : {std::pair{16, 8}, std::pair{100, 3}, std::pair{1, 1}}) {
    const engine::Texture small = image::Resize(*red, w, h);
    ASSERT_EQ(small.width, w);
    ASSERT_EQ(small.height, h);
    ASSERT_EQ(small.rgba.size(), static_cast<std::size_t>(w * h * 4));
    for (std::size_t i = 0; i < small.rgba.size(); ++i) EXPECT_NEAR(small.rgba[i], red->rgba[i % 4], 1) << i;
  }
  // Sizes that make no picture give an empty one.
  EXPECT_TRUE(image::Resize(*red, 0, 10).empty());
  EXPECT_TRUE(image::Resize(*red, 10, -1).empty());
  EXPECT_TRUE(image::Resize(engine::Texture{}, 10, 10).empty());
}

}  // namespace
