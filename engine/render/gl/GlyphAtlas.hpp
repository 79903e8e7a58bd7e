#pragma once
// The characters of every label, drawn once per (character, pixel size) into one single-channel
// picture that the whole UI samples from, so a screen full of text draws in a few batches. A
// character is drawn into the atlas the first time a label shows it at that size; when the
// picture is full it is wiped (generation() changes) and refilled from what the next frames show.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/gl/TextLayout.hpp"

struct _TTF_Font;

namespace engine::gl {

class GlyphAtlas {
 public:
  static constexpr int kSize = 1024;         // pixels, each side
  static constexpr int kMinPixelSize = 6;    // pixels, line height of the smallest text drawn
  static constexpr int kMaxPixelSize = 192;  // pixels, line height of the largest text drawn

  struct Glyph {
    int x = 0, y = 0, w = 0, h = 0;  // the bitmap in the atlas (w = 0: nothing to draw, a space)
    int left = 0;                    // pixels from the pen to the bitmap's left edge
    int top = 0;                     // pixels from the line's top to the bitmap's top edge
    float advance = 0.0f;            // pixels
  };

  // Opens the font file; null, with the reason in `error`, when it cannot be read.
  static std::unique_ptr<GlyphAtlas> Open(const std::filesystem::path& font_file, std::string& error);
  ~GlyphAtlas();
  GlyphAtlas(const GlyphAtlas&) = delete;
  GlyphAtlas& operator=(const GlyphAtlas&) = delete;

  // The line height (pixels) the atlas draws a label's font size at: rounded, within limits.
  static int PixelSizeFor(float pixels);
  // The character at this line height, drawn into the atlas on first use. A character the font
  // lacks shows as '?'. Null when the atlas is full this frame.
  const Glyph* Get(char32_t codepoint, int pixel_size);

  // Wipes the picture if it filled up; called between frames.
  void WipeIfFull();
  std::uint32_t generation() const { return generation_; }

  // The picture (kSize × kSize bytes of coverage) and the rows changed since the last upload.
  const std::uint8_t* pixels() const { return pixels_.data(); }
  bool dirty() const { return dirty_end_ > dirty_begin_; }
  int dirtyBegin() const { return dirty_begin_; }
  int dirtyEnd() const { return dirty_end_; }
  void MarkUploaded() { dirty_begin_ = dirty_end_ = 0; }

  // Pen advances at one pixel size, for laying text out.
  class Advances final : public GlyphAdvances {
   public:
    Advances(GlyphAtlas& atlas, int pixel_size) : atlas_(atlas), pixel_size_(pixel_size) {}
    float Advance(char32_t codepoint) override {
      const Glyph* g = atlas_.Get(codepoint, pixel_size_);
      return g ? g->advance : 0.0f;
    }

   private:
    GlyphAtlas& atlas_;
    int pixel_size_;
  };

 private:
  struct SizeMetrics {
    bool known = false;
    int point_size = 0;
    int cell_top = 0;  // pixels from the line's top to the top of the font's cell
  };

  explicit GlyphAtlas(_TTF_Font* font);
  const SizeMetrics& Metrics(int pixel_size);
  bool Rasterize(char32_t codepoint, int pixel_size, Glyph& out);
  bool Reserve(int w, int h, int& x, int& y);
  void Clear();

  _TTF_Font* font_;
  float points_per_pixel_ = 1.0f;  // point size that gives a line of one pixel
  int current_point_size_ = 0;
  std::vector<SizeMetrics> sizes_;
  std::unordered_map<std::uint64_t, Glyph> glyphs_;
  std::vector<std::uint8_t> pixels_;
  int shelf_x_ = 0, shelf_y_ = 0, shelf_h_ = 0;
  bool full_ = false;
  std::uint32_t generation_ = 0;
  int dirty_begin_ = 0, dirty_end_ = 0;
};

}  // namespace engine::gl
