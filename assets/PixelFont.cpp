/*
 * Turns text into a distance shape made of rounded rectangles. The glyph pictures are converted
 * once into trimmed bit rows, and the TextShape constructor walks the text, emitting one cell for
 * each lit bit and filing its index under its text column. A distance query then looks only at the
 * columns near the point, while Fill in the header draws the same cells one by one. Layout, width
 * measurement and column look-up all rely on the same advance: a glyph's used columns plus one.
 */
#include "assets/PixelFont.hpp"

#include <array>
#include <cstdint>

namespace assets {
namespace {

struct GlyphRows {
  char c;
  std::array<const char*, kGlyphRows> rows;
};

// '#' lit, '.' dark. Columns that are dark in every row are trimmed, so narrow glyphs take less room.
constexpr GlyphRows kGlyphs[] = {
    {'0', {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {'1', {"..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."}},
    {'2', {".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"}},
    {'3', {".###.", "#...#", "....#", "..##.", "....#", "#...#", ".###."}},
    {'4', {"...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#."}},
    {'5', {"#####", "#....", "####.", "....#", "....#", "#...#", ".###."}},
    {'6', {"..##.", ".#...", "#....", "####.", "#...#", "#...#", ".###."}},
    {'7', {"#####", "....#", "...#.", "..#..", ".#...", ".#...", ".#..."}},
    {'8', {".###.", "#...#", "#...#", ".###.", "#...#", "#...#", ".###."}},
    {'9', {".###.", "#...#", "#...#", ".####", "....#", "...#.", ".##.."}},
    {'A', {".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
    {'B', {"####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."}},
    {'C', {".###.", "#...#", "#....", "#....", "#....", "#...#", ".###."}},
    {'D', {"####.", "#...#", "#...#", "#...#", "#...#", "#...#", "####."}},
    {'E', {"#####", "#....", "#....", "####.", "#....", "#....", "#####"}},
    {'F', {"#####", "#....", "#....", "####.", "#....", "#....", "#...."}},
    {'G', {".###.", "#...#", "#....", "#.###", "#...#", "#...#", ".####"}},
    {'H', {"#...#", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
    {'I', {".###.", "..#..", "..#..", "..#..", "..#..", "..#..", ".###."}},
    {'J', {"..###", "...#.", "...#.", "...#.", "...#.", "#..#.", ".##.."}},
    {'K', {"#...#", "#..#.", "#.#..", "##...", "#.#..", "#..#.", "#...#"}},
    {'L', {"#....", "#....", "#....", "#....", "#....", "#....", "#####"}},
    {'M', {"#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#"}},
    {'N', {"#...#", "#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#"}},
    {'O', {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {'P', {"####.", "#...#", "#...#", "####.", "#....", "#....", "#...."}},
    {'Q', {".###.", "#...#", "#...#", "#...#", "#.#.#", "#..#.", ".##.#"}},
    {'R', {"####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"}},
    {'S', {".####", "#....", "#....", ".###.", "....#", "....#", "####."}},
    {'T', {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."}},
    {'U', {"#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {'V', {"#...#", "#...#", "#...#", "#...#", "#...#", ".#.#.", "..#.."}},
    {'W', {"#...#", "#...#", "#...#", "#.#.#", "#.#.#", "#.#.#", ".#.#."}},
    {'X', {"#...#", "#...#", ".#.#.", "..#..", ".#.#.", "#...#", "#...#"}},
    {'Y', {"#...#", "#...#", ".#.#.", "..#..", "..#..", "..#..", "..#.."}},
    {'Z', {"#####", "....#", "...#.", "..#..", ".#...", "#....", "#####"}},
    {'.', {".....", ".....", ".....", ".....", ".....", "##...", "##..."}},
    {',', {".....", ".....", ".....", ".....", ".##..", "..#..", ".#..."}},
    {':', {".....", "##...", "##...", ".....", "##...", "##...", "....."}},
    {'-', {".....", ".....", ".....", "####.", ".....", ".....", "....."}},
    {'+', {".....", "..#..", "..#..", "#####", "..#..", "..#..", "....."}},
    {'/', {"....#", "....#", "...#.", "..#..", ".#...", "#....", "#...."}},
    {'%', {"##..#", "##..#", "...#.", "..#..", ".#...", "#..##", "#..##"}},
    {'!', {"#....", "#....", "#....", "#....", "#....", ".....", "#...."}},
    {'?', {".###.", "#...#", "....#", "...#.", "..#..", ".....", "..#.."}},
    {'\'', {"#....", "#....", ".....", ".....", ".....", ".....", "....."}},
    {'&', {".##..", "#..#.", "#.#..", ".#...", "#.#.#", "#..#.", ".##.#"}},
};

// Also the width of characters without a glyph, so they leave the same gap as a space.
constexpr int kSpaceColumns = 3;

// A glyph as lit bits: bit c of row r is column c.
struct Glyph {
  bool known = false;
  int first_column = 0;
  int columns = 0;
  std::array<std::uint8_t, kGlyphRows> bits{};
  // Takes a column counted from the glyph's first used one. Positions outside the glyph are simply
  // dark, so the constructor can ask for neighbours at −1 or one past the end; the range tests
  // come first and keep those values away from the array and the shift.
  bool Lit(int column, int row) const {
    const int c = column + first_column;
    return row >= 0 && row < kGlyphRows && column >= 0 && column < columns &&
           ((bits[static_cast<std::size_t>(row)] >> c) & 1u);
  }
};

// Built on the first call and shared afterwards; the index is the character code, 0 to 127.
const std::array<Glyph, 128>& GlyphTable() {
  static const std::array<Glyph, 128> table = [] {
    std::array<Glyph, 128> t{};
    for (const GlyphRows& g : kGlyphs) {
      Glyph& glyph = t[static_cast<unsigned char>(g.c)];
      glyph.known = true;
      // Starting with lo above hi marks a glyph in which nothing has been lit yet. For '1' the lit
      // columns run from 1 to 3, so first_column becomes 1 and columns becomes 3.
      int lo = kGlyphColumns, hi = -1;
      for (int r = 0; r < kGlyphRows; ++r) {
        for (int c = 0; c < kGlyphColumns; ++c) {
          if (g.rows[static_cast<std::size_t>(r)][c] != '#') continue;
          glyph.bits[static_cast<std::size_t>(r)] =
              static_cast<std::uint8_t>(glyph.bits[static_cast<std::size_t>(r)] | (1u << c));
          lo = std::min(lo, c);
          hi = std::max(hi, c);
        }
      }
      glyph.first_column = hi >= lo ? lo : 0;
      glyph.columns = hi >= lo ? hi - lo + 1 : kSpaceColumns;
    }
    Glyph& space = t[static_cast<unsigned char>(' ')];
    space.known = true;
    space.columns = kSpaceColumns;
    return t;
  }();
  return table;
}

// The cast matters where char is signed: codes above 127 would otherwise become negative indices.
// Lower-case letters have no entry and come back as unknown, as does each byte of a multi-byte
// character, so every such byte takes up a gap of its own.
const Glyph& GlyphFor(char c) {
  static const Glyph unknown{false, 0, kSpaceColumns, {}};
  const auto index = static_cast<unsigned char>(c);
  if (index >= 128) return unknown;
  const Glyph& g = GlyphTable()[index];
  return g.known ? g : unknown;
}

}  // namespace

bool HasGlyph(char c) { return GlyphFor(c).known; }

// The gap is counted only between characters: "11" is 3 + 1 + 3 = 7 columns, and an empty text is
// 0.
int TextColumns(std::string_view text) {
  int columns = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    columns += GlyphFor(text[i]).columns;
    if (i + 1 < text.size()) columns += 1;
  }
  return columns;
}

TextShape::TextShape(std::string_view text, Vec2 origin, float cell_w, float cell_h, float rounding)
    : origin_(origin), cell_w_(cell_w), cell_h_(cell_h) {
  const int total = TextColumns(text);
  // One list is kept even for an empty text, so columns_ is never empty.
  columns_.assign(static_cast<std::size_t>(std::max(total, 1)), {});
  bounds_ = {origin.x, origin.y, origin.x + static_cast<float>(total) * cell_w, origin.y + kGlyphRows * cell_h};
  // Limiting the radius to half the shorter cell side keeps two arcs on one side from overlapping.
  // With 10 × 12 pixel cells and a rounding of 0.3 it is 3 pixels.
  const float r = std::clamp(rounding, 0.0f, 0.5f) * std::min(cell_w, cell_h);
  // Even with no rounding, touching cells overlap by a whole pixel, which hides the soft edge
  // between them.
  const float grow = std::max(1.0f, r);
  int column = 0;
  for (char ch : text) {
    const Glyph& g = GlyphFor(ch);
    for (int c = 0; c < g.columns; ++c) {
      for (int row = 0; row < kGlyphRows; ++row) {
        if (!g.Lit(c, row)) continue;
        const float x0 = origin.x + static_cast<float>(column + c) * cell_w;
        const float y0 = origin.y + static_cast<float>(row) * cell_h;
        // Grow into lit neighbours so touching cells leave no seam; round a corner only where
        // nothing is lit beside it or across it, so diagonal strokes stay joined.
        const bool left = g.Lit(c - 1, row), right = g.Lit(c + 1, row), up = g.Lit(c, row - 1),
                   down = g.Lit(c, row + 1);
        const Box box{x0 - (left ? grow : 0.0f), y0 - (up ? grow : 0.0f), x0 + cell_w + (right ? grow : 0.0f),
                      y0 + cell_h + (down ? grow : 0.0f)};
        Cell cell{box, {}};
        cell.round[0] = (!right && !down && !g.Lit(c + 1, row + 1)) ? r : 0.0f;
        cell.round[1] = (!right && !up && !g.Lit(c + 1, row - 1)) ? r : 0.0f;
        cell.round[2] = (!left && !down && !g.Lit(c - 1, row + 1)) ? r : 0.0f;
        cell.round[3] = (!left && !up && !g.Lit(c - 1, row - 1)) ? r : 0.0f;
        // The size before the push is the index of the cell about to be added. Indices, unlike
        // pointers, stay valid when cells_ reallocates and when Grown copies the shape.
        columns_[static_cast<std::size_t>(column + c)].push_back(static_cast<int>(cells_.size()));
        cells_.push_back(cell);
      }
    }
    column += g.columns + 1;
  }
}

// Signed distance in pixels, negative inside a cell. It measures the cells in five columns around
// the point and caps the answer by what cells outside that window could be at the nearest; a text
// with no lit cells reports a very large distance.
float TextShape::operator()(Vec2 p) const {
  if (cells_.empty() || cell_w_ <= 0.0f) return 1e9f;
  // Cells further than two columns away cannot be the nearest for the edges we draw.
  const int column = static_cast<int>(std::floor((p.x - origin_.x) / cell_w_));
  const int reach = 2;
  float d = 1e9f;
  for (int c = column - reach; c <= column + reach; ++c) {
    if (c < 0 || c >= static_cast<int>(columns_.size())) continue;
    for (int index : columns_[static_cast<std::size_t>(c)]) {
      d = std::min(d, cells_[static_cast<std::size_t>(index)](p));
    }
  }
  // Cells outside the searched columns are at least `reach` cells away: the result never
  // claims more than that, so it stays a safe bound for the painter's skipping.
  const float outside_window = static_cast<float>(reach) * cell_w_ - grown_;
  // Far from the text the distance to its bounds is the better limit. With 10-pixel cells and no
  // growth the window alone allows 20, but a point 50 pixels left of the box gets max(20, 50) =
  // 50. Growth brings the cells nearer, so grown_ is taken off the window's limit.
  const Vec2 q = glm::abs(p - bounds_.center()) - Vec2(bounds_.width() * 0.5f, bounds_.height() * 0.5f);
  const float to_box = glm::length(glm::max(q, Vec2(0.0f)));
  return std::min(d, std::max(outside_window, to_box));
}

// Rounded-box distance with a separate radius for each corner.
float TextShape::Cell::operator()(Vec2 p) const {
  const Vec2 rel = p - box.center();
  // The index must match the order in which the constructor fills round: right-bottom 0, right-top
  // 1, left-bottom 2, left-top 3.
  const float radius = round[static_cast<std::size_t>((rel.x > 0.0f ? 0 : 2) + (rel.y > 0.0f ? 0 : 1))];
  const Vec2 half(box.width() * 0.5f, box.height() * 0.5f);
  // Shrinks the box by the radius and measures from there. For half sizes of 5 and a radius of 2,
  // the sharp corner gives q = (2, 2), length 2.83, so it lies 0.83 outside the rounded outline.
  const Vec2 q = glm::abs(rel) - half + Vec2(radius);
  return glm::length(glm::max(q, Vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

// Radii grow together with the boxes, which moves the outline out evenly and turns square corners
// into arcs of radius `amount`. The origin and cell size stay as they were because the column
// look-up still works on the ungrown grid; grown_ adds up over repeated calls.
TextShape TextShape::Grown(float amount) const {
  TextShape out = *this;
  out.grown_ += amount;
  out.bounds_ = bounds_.Expanded(amount);
  for (Cell& cell : out.cells_) {
    cell.box = cell.box.Expanded(amount);
    for (float& r : cell.round) r += amount;
  }
  return out;
}

TextShape TextShape::Centered(std::string_view text, Vec2 center, float cell_w, float cell_h, float rounding) {
  const float w = static_cast<float>(TextColumns(text)) * cell_w;
  const float h = kGlyphRows * cell_h;
  return TextShape(text, {center.x - w * 0.5f, center.y - h * 0.5f}, cell_w, cell_h, rounding);
}

// The tighter direction decides. "11" is 7 columns wide, so a 70 × 35 box with aspect 1 allows
// min(10, 5) = 5 pixels per cell. Counting at least one column avoids dividing by zero for an
// empty text.
TextShape TextShape::Fitted(std::string_view text, const Box& box, float aspect, float rounding) {
  const float columns = static_cast<float>(std::max(TextColumns(text), 1));
  const float cell_w = std::min(box.width() / columns, box.height() / (kGlyphRows * aspect));
  return Centered(text, box.center(), cell_w, cell_w * aspect, rounding);
}

}  // namespace assets
