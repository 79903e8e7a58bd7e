/*
 * Draws characters with SDL_ttf and packs their coverage into one square picture, remembering
 * where each landed. Get answers from its map when it can; otherwise Rasterize sets the font to
 * the size Metrics worked out, renders the character and asks Reserve for room. Once that fails,
 * no new character is taken until WipeIfFull empties the picture. Each bitmap written widens a
 * range of dirty rows, which bounds what has to be uploaded.
 */
#include "engine/render/gl/GlyphAtlas.hpp"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

namespace engine::gl {
namespace {

constexpr int kReferencePointSize = 100;  // points, to measure the font's line height once
constexpr int kPadding = 1;               // pixels of empty border around each bitmap
constexpr std::size_t kExpectedGlyphs = 2048;
constexpr char32_t kMissingGlyph = U'?';

// The low 21 bits hold the codepoint, enough for Unicode's limit of 0x10FFFF, and the size sits
// above them: 'A' (65) at 20 pixels gives 20 * 2097152 + 65 = 41943105.
std::uint64_t KeyOf(char32_t codepoint, int pixel_size) {
  return (static_cast<std::uint64_t>(pixel_size) << 21) | static_cast<std::uint64_t>(codepoint & 0x1FFFFFu);
}

}  // namespace

// A successful TTF_Init is matched by one TTF_Quit: here when the font does not open, otherwise in
// the destructor.
std::unique_ptr<GlyphAtlas> GlyphAtlas::Open(const std::filesystem::path& font_file, std::string& error) {
  if (TTF_Init() != 0) {
    error = std::string("SDL_ttf could not start: ") + TTF_GetError();
    return nullptr;
  }
  TTF_Font* font = TTF_OpenFont(font_file.c_str(), kReferencePointSize);
  if (!font) {
    error = "cannot read the font " + font_file.string() + ": " + TTF_GetError();
    TTF_Quit();
    return nullptr;
  }
  return std::unique_ptr<GlyphAtlas>(new GlyphAtlas(font));
}

GlyphAtlas::GlyphAtlas(_TTF_Font* font) : font_(font) {
  const int line = std::max(1, TTF_FontLineSkip(font_));
  // A line skip of 125 pixels at 100 points gives 0.8 points per pixel, so a 20-pixel line asks
  // for 16 points.
  points_per_pixel_ = static_cast<float>(kReferencePointSize) / static_cast<float>(line);
  current_point_size_ = kReferencePointSize;
  sizes_.resize(kMaxPixelSize + 1);
  glyphs_.reserve(kExpectedGlyphs);
  pixels_.assign(static_cast<std::size_t>(kSize) * kSize, 0);
}

GlyphAtlas::~GlyphAtlas() {
  TTF_CloseFont(font_);
  TTF_Quit();
}

int GlyphAtlas::PixelSizeFor(float pixels) {
  // NaN and infinity become 0 here, which the clamp raises to kMinPixelSize.
  const float rounded = std::isfinite(pixels) ? std::round(pixels) : 0.0f;
  return std::clamp(static_cast<int>(rounded), kMinPixelSize, kMaxPixelSize);
}

// Indexes sizes_ directly, so pixel_size must already be clamped, as Get does. A cached answer
// returns without touching the font, which may be set to another size by then; Rasterize therefore
// checks the size again.
const GlyphAtlas::SizeMetrics& GlyphAtlas::Metrics(int pixel_size) {
  SizeMetrics& m = sizes_[static_cast<std::size_t>(pixel_size)];
  if (m.known) return m;
  m.known = true;
  m.point_size = std::max(1, static_cast<int>(std::lround(static_cast<float>(pixel_size) * points_per_pixel_)));
  if (current_point_size_ != m.point_size) {
    TTF_SetFontSize(font_, m.point_size);
    current_point_size_ = m.point_size;
  }
  // The font's cell is centred on the line, so a label's text sits in the middle of its height.
  m.cell_top = (pixel_size - TTF_FontHeight(font_)) / 2;
  return m;
}

// Fills shelves left to right, each as tall as its tallest bitmap plus padding. With shelf_x_ at
// 1000, a bitmap 30 wide needs 1031 of 1024 pixels, so a new shelf opens below. Space is never
// given back singly, only by Clear.
bool GlyphAtlas::Reserve(int w, int h, int& x, int& y) {
  if (w + kPadding > kSize || h + kPadding > kSize) return false;
  if (shelf_x_ + w + kPadding > kSize) {
    shelf_y_ += shelf_h_;
    shelf_x_ = 0;
    shelf_h_ = 0;
  }
  if (shelf_y_ + h + kPadding > kSize) return false;
  x = shelf_x_;
  y = shelf_y_;
  shelf_x_ += w + kPadding;
  shelf_h_ = std::max(shelf_h_, h + kPadding);
  return true;
}

bool GlyphAtlas::Rasterize(char32_t codepoint, int pixel_size, Glyph& out) {
  const SizeMetrics& m = Metrics(pixel_size);
  if (current_point_size_ != m.point_size) {
    TTF_SetFontSize(font_, m.point_size);
    current_point_size_ = m.point_size;
  }
  // Get still files the result under the character asked for, so the font is not asked about it
  // again.
  if (!TTF_GlyphIsProvided32(font_, codepoint)) codepoint = kMissingGlyph;
  int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
  if (TTF_GlyphMetrics32(font_, codepoint, &minx, &maxx, &miny, &maxy, &advance) != 0) return false;
  out = Glyph{};
  out.advance = static_cast<float>(advance);

  SDL_Surface* surface = TTF_RenderGlyph32_Blended(font_, codepoint, SDL_Color{255, 255, 255, 255});
  if (!surface) return true;  // nothing to draw, the advance still counts
  SDL_Surface* argb = surface;
  // The coverage lambda reads alpha from the top byte of a 32-bit pixel, which holds only in this
  // format.
  if (surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
    argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(surface);
    if (!argb) return true;
  }
  SDL_LockSurface(argb);
  auto coverage = [argb](int x, int y) {
    const auto* row = static_cast<const std::uint8_t*>(argb->pixels) + static_cast<std::ptrdiff_t>(y) * argb->pitch;
    return static_cast<std::uint8_t>(reinterpret_cast<const std::uint32_t*>(row)[x] >> 24);
  };
  // The bitmap is cut to the pixels the character covers.
  int x0 = argb->w, y0 = argb->h, x1 = -1, y1 = -1;
  for (int y = 0; y < argb->h; ++y) {
    for (int x = 0; x < argb->w; ++x) {
      if (coverage(x, y) == 0) continue;
      x0 = std::min(x0, x);
      y0 = std::min(y0, y);
      x1 = std::max(x1, x);
      y1 = std::max(y1, y);
    }
  }
  bool placed = true;
  // x1 is still -1 when no pixel has coverage, as for a space: no room is taken, w stays 0 and the
  // glyph counts as placed.
  if (x1 >= x0) {
    const int w = x1 - x0 + 1;
    const int h = y1 - y0 + 1;
    int ax = 0, ay = 0;
    if (Reserve(w, h, ax, ay)) {
      for (int y = 0; y < h; ++y) {
        std::uint8_t* dst = pixels_.data() + static_cast<std::size_t>(ay + y) * kSize + static_cast<std::size_t>(ax);
        for (int x = 0; x < w; ++x) dst[x] = coverage(x0 + x, y0 + y);
      }
      // The rendered cell starts at the pen, or left of it for a character that overhangs.
      out.x = ax;
      out.y = ay;
      out.w = w;
      out.h = h;
      // With minx at -2 the cell starts 2 pixels left of the pen, so a first covered column of 0
      // gives left = -2.
      out.left = std::min(0, minx) + x0;
      out.top = m.cell_top + y0;
      // A clean range starts at 0, so taking the minimum then would stretch it up to the first
      // row.
      dirty_begin_ = dirty() ? std::min(dirty_begin_, ay) : ay;
      dirty_end_ = std::max(dirty_end_, ay + h);
    } else {
      placed = false;
    }
  }
  SDL_UnlockSurface(argb);
  SDL_FreeSurface(argb);
  return placed;
}

// The pointer survives later insertions, since unordered_map does not move its elements, but not a
// Clear. Characters already drawn are still found while the atlas is full.
const GlyphAtlas::Glyph* GlyphAtlas::Get(char32_t codepoint, int pixel_size) {
  pixel_size = std::clamp(pixel_size, kMinPixelSize, kMaxPixelSize);
  const std::uint64_t key = KeyOf(codepoint, pixel_size);
  if (auto it = glyphs_.find(key); it != glyphs_.end()) return &it->second;
  if (full_) return nullptr;
  Glyph glyph;
  if (!Rasterize(codepoint, pixel_size, glyph)) {
    full_ = true;
    return nullptr;
  }
  return &glyphs_.emplace(key, glyph).first->second;
}

void GlyphAtlas::Clear() {
  glyphs_.clear();
  std::fill(pixels_.begin(), pixels_.end(), std::uint8_t{0});
  shelf_x_ = shelf_y_ = shelf_h_ = 0;
  full_ = false;
  // Glyph positions taken before this point no longer match the picture; a changed generation
  // tells their holders so. All rows become dirty, so the wiped picture is uploaded whole.
  ++generation_;
  dirty_begin_ = 0;
  dirty_end_ = kSize;
}

void GlyphAtlas::WipeIfFull() {
  if (full_) Clear();
}

}  // namespace engine::gl
