#pragma once
// A built-in 5 × 7 pixel font (digits, capitals and a few signs) for the words and numbers painted
// into pictures: race numbers, sponsor words on boards and liveries, tyre letters. A text becomes
// a shape for the painter: its lit cells, scaled to any cell size, with the outer corners rounded
// so that large numbers read as solid, chunky figures rather than blocks. Unknown characters draw
// nothing but keep their place.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "assets/Raster.hpp"

namespace assets {

inline constexpr int kGlyphColumns = 5;
inline constexpr int kGlyphRows = 7;

// Width of `text` in cells: each glyph's used columns plus one cell between glyphs.
int TextColumns(std::string_view text);
bool HasGlyph(char c);

class TextShape {
 public:
  // `origin` is the top-left of the text; each font cell is cell_w × cell_h pixels; `rounding`
  // (0..0.5 of a cell) rounds the outer corners.
  TextShape(std::string_view text, Vec2 origin, float cell_w, float cell_h, float rounding = 0.3f);

  float operator()(Vec2 p) const;
  Box bounds() const { return bounds_; }
  float width() const { return bounds_.width(); }
  // The same text grown by `amount` pixels all round (for rims and shadows).
  TextShape Grown(float amount) const;

  // A lit cell, grown towards its lit neighbours, with its corner radii (+x+y, +x−y, −x+y, −x−y;
  // y down): a shape of its own, so a text can be filled cell by cell.
  struct Cell {
    Box box;
    std::array<float, 4> round;
    float operator()(Vec2 p) const;
    Box bounds() const { return box; }
  };
  const std::vector<Cell>& cells() const { return cells_; }

  // A text of `text` whose box is centred on `center`.
  static TextShape Centered(std::string_view text, Vec2 center, float cell_w, float cell_h, float rounding = 0.3f);
  // The largest cells (cell_h = aspect × cell_w) that fit the text in `box`, centred in it.
  static TextShape Fitted(std::string_view text, const Box& box, float aspect = 1.0f, float rounding = 0.3f);

 private:
  std::vector<Cell> cells_;
  std::vector<std::vector<int>> columns_;  // cells by text column, for a quick look-up
  Vec2 origin_;
  float cell_w_, cell_h_;
  float grown_ = 0.0f;
  Box bounds_;
};

// Texts are filled cell by cell into a mask: far cheaper than asking the whole text per pixel.
template <class P>
void Fill(Canvas& canvas, const TextShape& text, const P& paint, float opacity = 1.0f, float softness = 1.0f) {
  CoverageMask mask(canvas, text.bounds().Expanded(softness + 1.0f));
  for (const TextShape::Cell& cell : text.cells()) mask.Add(canvas, cell, softness);
  mask.Paint(canvas, paint, opacity);
}
template <class P>
void Fill(Canvas& canvas, const Grow<TextShape>& grown, const P& paint, float opacity = 1.0f, float softness = 1.0f) {
  Fill(canvas, grown.shape.Grown(grown.amount), paint, opacity, softness);
}
inline void Fill(Canvas& canvas, const TextShape& text, const Color& color, float opacity = 1.0f,
                 float softness = 1.0f) {
  Fill(canvas, text, Solid{color}, opacity, softness);
}
inline void Fill(Canvas& canvas, const Grow<TextShape>& text, const Color& color, float opacity = 1.0f,
                 float softness = 1.0f) {
  Fill(canvas, text, Solid{color}, opacity, softness);
}

}  // namespace assets
