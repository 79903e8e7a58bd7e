/*
 * Gathers the canvases of the given scenes, sorts them into layers and walks each object tree,
 * turning widgets into quads in batch_, which Flush sends to OpenGL. Draw sets the state the other
 * methods share for the frame (box_, counter_, the batch texture, the caret phase), so they work
 * only while it runs. Widgets are placed in canvas units and converted through box_ to window
 * pixels before they reach Quad or Corners. Quads are painted in the order they are added, so the
 * order of calls decides what covers what.
 */
#include "engine/render/gl/UiPass.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/core/Scene.hpp"
#include "engine/render/gl/QuadIndices.hpp"
#include "engine/render/gl/GlyphAtlas.hpp"
#include "engine/render/gl/GpuCache.hpp"
#include "engine/render/gl/ShaderProgram.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/LineChart.hpp"
#include "engine/ui/RectLayout.hpp"
#include "engine/ui/TextField.hpp"

namespace engine::gl {
namespace {

constexpr float kCaretTop = 0.12f;           // share of the line above the caret
constexpr float kCaretBottom = 0.88f;        // share of the line down to the caret's foot
constexpr float kCaretWidth = 1.0f / 14.0f;  // share of the line height
constexpr float kFocusFrame = 3.0f;          // canvas units, the frame round the keyboard's button
constexpr std::size_t kExpectedCanvases = 16;
constexpr float kSmoothEdge = 0.5f;          // pixels each side of a slanting line's edge blended away
constexpr float kLeastLineWidth = 1.0f;      // pixels
constexpr float kCappedLineWidth = 3.0f;     // pixels: lines this wide run on past their ends to join

const void* ByteOffset(std::size_t bytes) { return reinterpret_cast<const void*>(bytes); }

Color Multiply(const Color& a, const Color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

std::uint8_t ToByte(float channel) {
  // NaN and both infinities become 0, since clamp would let a NaN through to lround. A channel of
  // 0.5 gives 127.5, which rounds to 128.
  const float c = std::isfinite(channel) ? std::clamp(channel, 0.0f, 1.0f) : 0.0f;
  return static_cast<std::uint8_t>(std::lround(c * 255.0f));
}

}  // namespace

UiPass::UiPass(const GlApi& gl, GpuCache& cache, const ShaderProgram& program, GlyphAtlas& atlas)
    : gl_(gl), cache_(cache), program_(program), atlas_(atlas) {
  u_screen_ = program_.Uniform("u_screen");
  u_sprite_ = program_.Uniform("u_sprite");
  u_glyphs_ = program_.Uniform("u_glyphs");

  gl_.GenVertexArrays(1, &vao_);
  gl_.GenBuffers(1, &vertices_);
  gl_.GenBuffers(1, &indices_);
  // Bound before the buffers are set up, because the vertex array records the index buffer and the
  // attribute layout; Draw then needs to bind only this one object.
  gl_.BindVertexArray(vao_);
  UploadQuadIndices(gl_, indices_, kMaxQuadsPerCall);
  gl_.BindBuffer(GL_ARRAY_BUFFER, vertices_);
  gl_.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(kMaxQuadsPerCall * 4 * sizeof(Vertex)), nullptr,
                 GL_STREAM_DRAW);
  const auto stride = static_cast<GLsizei>(sizeof(Vertex));
  gl_.EnableVertexAttribArray(0);
  gl_.VertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, ByteOffset(offsetof(Vertex, x)));
  gl_.EnableVertexAttribArray(1);
  gl_.VertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, ByteOffset(offsetof(Vertex, u)));
  gl_.EnableVertexAttribArray(2);
  // Normalised, so bytes 0 to 255 reach the shader as 0 to 1.
  gl_.VertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, ByteOffset(offsetof(Vertex, r)));
  gl_.EnableVertexAttribArray(3);
  gl_.VertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, stride, ByteOffset(offsetof(Vertex, kind)));
  gl_.BindVertexArray(0);

  gl_.GenTextures(1, &atlas_texture_);
  gl_.BindTexture(GL_TEXTURE_2D, atlas_texture_);
  // The atlas has one byte per pixel and its rows are packed without padding.
  gl_.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
  gl_.TexImage2D(GL_TEXTURE_2D, 0, GL_R8, GlyphAtlas::kSize, GlyphAtlas::kSize, 0, GL_RED, GL_UNSIGNED_BYTE,
                 atlas_.pixels());
  gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // The whole atlas has just been sent, so its rows need not go again at the first flush.
  atlas_.MarkUploaded();

  // Stands in where a picture has no texture of its own to give, and is the texture each frame's
  // first batch starts with. A single texel is a full mipmap chain, so it also works under the
  // mipmap filter of the sprite sampler.
  const std::uint8_t white_texel[4] = {255, 255, 255, 255};
  gl_.GenTextures(1, &white_);
  gl_.BindTexture(GL_TEXTURE_2D, white_);
  gl_.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white_texel);
  gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);

  // Pictures on screen are not tiled: their edges must not take colour from the opposite edge.
  gl_.GenSamplers(1, &sprite_sampler_);
  // While bound to a unit, a sampler overrides the texture's own filter and wrap settings, so the
  // textures themselves stay as they are for other passes.
  gl_.SamplerParameteri(sprite_sampler_, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  gl_.SamplerParameteri(sprite_sampler_, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  gl_.SamplerParameteri(sprite_sampler_, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  gl_.SamplerParameteri(sprite_sampler_, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

  batch_.reserve(kMaxQuadsPerCall * 4);
  canvases_.reserve(kExpectedCanvases);
  layers_.reserve(kExpectedCanvases);
}

// Needs the OpenGL context that made these objects to be current still.
UiPass::~UiPass() {
  gl_.DeleteVertexArrays(1, &vao_);
  gl_.DeleteBuffers(1, &vertices_);
  gl_.DeleteBuffers(1, &indices_);
  gl_.DeleteTextures(1, &atlas_texture_);
  gl_.DeleteTextures(1, &white_);
  gl_.DeleteSamplers(1, &sprite_sampler_);
}

// Sends just the band of rows changed since the last upload, at full width so the source needs no
// row stride: for rows 40 to 56 it sends 16 rows, starting 40 * kSize bytes in.
void UiPass::UploadAtlas() {
  if (!atlas_.dirty()) return;
  gl_.ActiveTexture(GL_TEXTURE1);
  gl_.BindTexture(GL_TEXTURE_2D, atlas_texture_);
  gl_.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
  const int begin = atlas_.dirtyBegin();
  const int rows = atlas_.dirtyEnd() - begin;
  gl_.TexSubImage2D(GL_TEXTURE_2D, 0, 0, begin, GlyphAtlas::kSize, rows, GL_RED, GL_UNSIGNED_BYTE,
                    atlas_.pixels() + static_cast<std::size_t>(begin) * GlyphAtlas::kSize);
  atlas_.MarkUploaded();
}

void UiPass::Flush() {
  if (batch_.empty()) return;
  // Laying out labels can add glyphs to the atlas after the frame has begun, so their pixels must
  // arrive before the quads that show them are drawn.
  UploadAtlas();
  // A fresh store of just this batch's size, so the driver need not wait for the last batch.
  gl_.BindBuffer(GL_ARRAY_BUFFER, vertices_);
  gl_.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch_.size() * sizeof(Vertex)), batch_.data(),
                 GL_STREAM_DRAW);
  gl_.ActiveTexture(GL_TEXTURE0);
  gl_.BindTexture(GL_TEXTURE_2D, batch_texture_);
  // Four vertices make a quad and six indices draw it: 400 vertices give 600 indices. The index
  // buffer comes from the bound vertex array.
  gl_.DrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch_.size() / 4 * 6), GL_UNSIGNED_INT, nullptr);
  ++counter_->calls;
  batch_.clear();
}

// Adds one axis-aligned quad. Just sprites look at `texture`; flat and glyph quads join whatever
// batch is open, so text and panels between two uses of the same picture don't split it.
void UiPass::Quad(float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1, const Color& color,
                  Kind kind, GLuint texture) {
  if (kind == kSprite && texture != batch_texture_) {
    // Must come before the change of texture, as Flush draws the waiting quads with
    // batch_texture_.
    Flush();
    batch_texture_ = texture;
  }
  // The index buffer covers kMaxQuadsPerCall quads, so a batch may not grow past that.
  if (batch_.size() >= kMaxQuadsPerCall * 4) Flush();
  const std::uint8_t r = ToByte(color.r), g = ToByte(color.g), b = ToByte(color.b), a = ToByte(color.a);
  const auto k = static_cast<float>(kind);
  batch_.push_back({x0, y0, u0, v0, r, g, b, a, k});
  batch_.push_back({x1, y0, u1, v0, r, g, b, a, k});
  batch_.push_back({x0, y1, u0, v1, r, g, b, a, k});
  batch_.push_back({x1, y1, u1, v1, r, g, b, a, k});
}

void UiPass::DrawImage(const ui::Image& image, const Color& tint) { DrawImageIn(image, Multiply(image.color, tint)); }

// Shared by the normal face and the hover light, which therefore have the same outline and the
// same filled share.
void UiPass::DrawImageIn(const ui::Image& image, const Color& color) {
  const ui::Rect r = image.DrawRect();
  if (r.width <= 0.0f || r.height <= 0.0f || color.a <= 0.0f) return;
  const Vec2 p0 = box_.ToWindow(Vec2(r.x, r.y));
  const Vec2 p1 = box_.ToWindow(Vec2(r.xMax(), r.yMax()));
  const Sprite* sprite = image.sprite.get();
  // With no usable texture the image is a plain panel in its colour.
  if (!sprite || !sprite->texture || sprite->texture->empty()) {
    Quad(p0.x, p0.y, p1.x, p1.y, 0.0f, 0.0f, 1.0f, 1.0f, color, kFlat, 0);
    return;
  }
  const Texture& texture = *sprite->texture;
  const float tw = static_cast<float>(texture.width), th = static_cast<float>(texture.height);
  // A sprite without a positive size stands for the whole texture.
  const bool whole = sprite->w <= 0.0f || sprite->h <= 0.0f;
  const float u0 = whole ? 0.0f : sprite->x / tw;
  const float v0 = whole ? 0.0f : sprite->y / th;
  const float u_span = whole ? 1.0f : sprite->w / tw;
  const float v1 = whole ? 1.0f : (sprite->y + sprite->h) / th;
  // A bar filled part way shows the same share of its picture, from the left.
  const float u1 = u0 + u_span * image.fill_amount();
  Quad(p0.x, p0.y, p1.x, p1.y, u0, v0, u1, v1, color, kSprite, cache_.Texture(sprite->texture, white_));
}

void UiPass::DrawLabel(const ui::Label& label, const ui::Rect& rect, const Color& tint) {
  const bool editing = std::find(editing_labels_.begin(), editing_labels_.end(), &label) != editing_labels_.end();
  // An empty label is still laid out while it is edited, since the caret must show.
  if (label.Runs().empty() && !editing) return;
  // Everything from here on is in window pixels; the glyphs are fetched at the scaled size rather
  // than stretched.
  const int pixel_size = GlyphAtlas::PixelSizeFor(label.font_size * box_.scale);
  TextBox text_box;
  text_box.width = rect.width * box_.scale;
  text_box.height = rect.height * box_.scale;
  text_box.line_height = static_cast<float>(pixel_size);
  text_box.horizontal = label.horizontal_alignment;
  text_box.vertical = label.vertical_alignment;
  text_box.wrap = label.word_wrap;
  const Vec2 origin = box_.ToWindow(Vec2(rect.x, rect.y));
  GlyphAtlas::Advances advances(atlas_, pixel_size);
  Vec2 caret(0.0f);
  layout_.LayoutWithCaret(label.Runs(), text_box, advances, caret);
  const float line = static_cast<float>(pixel_size);
  const float caret_width = std::max(1.0f, std::round(line * kCaretWidth));
  // A text being typed that outgrows its box shows its end, where the caret is, cut at the left.
  float shift = 0.0f;
  // The caret is drawn one pixel right of the pen, hence the extra 1. With a box of 100, the pen
  // at 120 and a caret 1 wide, the text moves left by 22.
  if (editing && !label.word_wrap) shift = std::max(0.0f, caret.x + caret_width + 1.0f - text_box.width);

  constexpr float kAtlas = static_cast<float>(GlyphAtlas::kSize);
  for (const PlacedGlyph& placed : layout_.glyphs()) {
    const GlyphAtlas::Glyph* g = atlas_.Get(placed.codepoint, pixel_size);
    // Nothing to paint, but the layout has already counted the character's advance, so its
    // neighbours keep their places.
    if (!g || g->w == 0) continue;
    const Color color = Multiply(placed.color, tint);
    if (color.a <= 0.0f) continue;
    // There is no clipping here: a glyph that would begin left of the box is left out whole.
    if (shift > 0.0f && placed.x - shift + static_cast<float>(g->left) < 0.0f) continue;
    // Snapped to whole pixels, so the text stays sharp.
    const float x = std::round(origin.x + placed.x - shift) + static_cast<float>(g->left);
    const float y = std::round(origin.y + placed.line_top) + static_cast<float>(g->top);
    Quad(x, y, x + static_cast<float>(g->w), y + static_cast<float>(g->h), static_cast<float>(g->x) / kAtlas,
         static_cast<float>(g->y) / kAtlas, static_cast<float>(g->x + g->w) / kAtlas,
         static_cast<float>(g->y + g->h) / kAtlas, color, kGlyph, 0);
  }
  if (editing && caret_visible_) {
    // Shifted like the text, so the two stay together. On a line of 20 pixels the caret is 1 wide
    // and runs from 2.4 to 17.6 below the line's top.
    const float x = std::round(origin.x + caret.x - shift) + 1.0f;
    Quad(x, origin.y + caret.y + line * kCaretTop, x + caret_width, origin.y + caret.y + line * kCaretBottom, 0.0f,
         0.0f, 1.0f, 1.0f, Multiply(label.color(), tint), kFlat, 0);
  }
}

// Draws an object, then its children over it, passing its resolved rect down as their parent rect.
// An inactive object hides everything below it.
void UiPass::Walk(Object& object, const ui::Rect& parent_rect, bool is_layer_root) {
  if (!object.activeSelf()) return;
  ui::Rect rect = parent_rect;
  // A canvas's own object fills the rect it is given; its layout, if it has one, is not used.
  if (!is_layer_root) {
    if (const auto* layout = object.GetComponent<ui::RectLayout>()) rect = layout->Resolve(parent_rect);
  }
  const ui::Button* button = object.GetComponent<ui::Button>();
  const bool tinted = button && button->enabled();
  const Color tint = tinted ? button->CurrentColor() : Color::White();
  const ui::Image* image = object.GetComponent<ui::Image>();
  const bool has_image = image && image->enabled();
  if (has_image) DrawImage(*image, tint);
  // Stays 0 without an enabled button, and 0 is also "none" for the hovered and focused ids, so
  // the tests below check for it first.
  const int id = tinted ? object.GetInstanceID() : 0;
  // The button the pointer rests on lights up under its caption, in the shape of its face.
  if (id != 0 && id == hovered_id_) {
    if (has_image) {
      DrawImageIn(*image, button->hover_color);
    } else {
      FlatRect(rect, button->hover_color);
    }
  }
  if (const ui::Label* label = object.GetComponent<ui::Label>(); label && label->enabled()) {
    // The button's colour goes to one face only: a label over a picture keeps its own colours.
    DrawLabel(*label, rect, has_image ? Color::White() : tint);
  }
  if (const ui::LineChart* chart = object.GetComponent<ui::LineChart>(); chart && chart->enabled()) {
    DrawChart(*chart, rect);
  }
  for (Transform* child : object.transform().children()) {
    Object& child_object = child->object();
    // Draw has gathered it as a separate layer with its own sort order; walking it here would
    // paint it twice.
    if (child_object.GetComponent<ui::Canvas>()) continue;  // a layer of its own
    Walk(child_object, rect, false);
  }
  // The keyboard's button is framed over all it holds.
  if (id != 0 && id == focused_id_) {
    // Rounded to whole window pixels, at least one, then turned back into canvas units: at scale
    // 0.5, 3 units are 1.5 pixels, rounded to 2, which is 4 units.
    const float t = std::max(1.0f, std::round(kFocusFrame * box_.scale)) / box_.scale;
    // The top and bottom strips take in the corners and the side strips stop at the rect, so a
    // see-through frame has no darker corners.
    FlatRect({rect.x - t, rect.y - t, rect.width + 2.0f * t, t}, button->focus_color);
    FlatRect({rect.x - t, rect.yMax(), rect.width + 2.0f * t, t}, button->focus_color);
    FlatRect({rect.x - t, rect.y, t, rect.height}, button->focus_color);
    FlatRect({rect.xMax(), rect.y, t, rect.height}, button->focus_color);
  }
}

// Makes the same check for a full batch as Quad, but its quads are flat and so never cause a
// change of texture.
void UiPass::Corners(const Vec2 (&p)[4], const Color (&c)[4]) {
  if (batch_.size() >= kMaxQuadsPerCall * 4) Flush();
  const auto k = static_cast<float>(kFlat);
  for (int i = 0; i < 4; ++i) {
    batch_.push_back({p[i].x, p[i].y, 0.0f, 0.0f, ToByte(c[i].r), ToByte(c[i].g), ToByte(c[i].b), ToByte(c[i].a), k});
  }
}

void UiPass::Line(const Vec2& a, const Vec2& b, float width, const Color& color) {
  if (color.a <= 0.0f) return;
  const Vec2 d = b - a;
  const float length = std::sqrt(d.x * d.x + d.y * d.y);
  // Drops a line whose ends are NaN or infinite, or so far apart that the length overflows.
  if (!std::isfinite(length)) return;
  const float half = std::max(width, kLeastLineWidth) * 0.5f;
  // Two equal points have no direction; they count as horizontal, which also avoids a division by
  // zero.
  const Vec2 along = length > 1e-4f ? d / length : Vec2(1.0f, 0.0f);
  // Grid lines and axes stay on whole pixels, sharp.
  if (std::fabs(along.x) < 1e-4f || std::fabs(along.y) < 1e-4f) {
    const float x0 = std::min(a.x, b.x), x1 = std::max(a.x, b.x), y0 = std::min(a.y, b.y), y1 = std::max(a.y, b.y);
    const bool across = std::fabs(along.y) < 1e-4f;
    const float w = std::round(2.0f * half);
    const float left = across ? std::round(x0) : std::round(x0 - half);
    const float top = across ? std::round(y0 - half) : std::round(y0);
    Quad(left, top, across ? std::round(x1) : left + w, across ? top + w : std::round(y1), 0.0f, 0.0f, 1.0f, 1.0f, color,
         kFlat, 0);
    return;
  }
  const Vec2 across(-along.y, along.x);
  // A bold line runs on past its points by half its width, so that the pieces of a line meet.
  const float run_on = width >= kCappedLineWidth ? half : 0.0f;
  const Vec2 a0 = a - along * run_on, b0 = b + along * run_on;
  // The colour is full out to `core` and fades to nothing at `outer`. A width of 2 gives 0.5 and
  // 1.5; a width of 1 gives 0 and 1, so the middle quad is skipped and the two fading bands meet
  // on the centre line.
  const float core = std::max(half - kSmoothEdge, 0.0f);
  const float outer = half + kSmoothEdge;
  // Keeps the line's red, green and blue, so the edge fades in opacity alone and not towards
  // black.
  Color clear = color;
  clear.a = 0.0f;
  if (core > 0.0f) {
    Corners({a0 + across * core, b0 + across * core, a0 - across * core, b0 - across * core}, {color, color, color, color});
  }
  Corners({a0 + across * outer, b0 + across * outer, a0 + across * core, b0 + across * core}, {clear, clear, color, color});
  Corners({a0 - across * core, b0 - across * core, a0 - across * outer, b0 - across * outer}, {color, color, clear, clear});
}

void UiPass::Spot(const Vec2& center, float size, const Color& color, bool diamond) {
  // Written as a negated test so that a NaN size is turned away too.
  if (color.a <= 0.0f || !(size > 0.0f)) return;
  const float h = size * 0.5f;
  if (!diamond) {
    // Position and side are rounded separately, so equal markers keep equal sizes: side 5 centred
    // on 10 covers 8 to 13.
    const float x = std::round(center.x - h), y = std::round(center.y - h), s = std::max(1.0f, std::round(size));
    Quad(x, y, x + s, y + s, 0.0f, 0.0f, 1.0f, 1.0f, color, kFlat, 0);
    return;
  }
  const Vec2 top(center.x, center.y - h), right(center.x + h, center.y), left(center.x - h, center.y),
      bottom(center.x, center.y + h);
  // The order Corners expects, with the quad turned an eighth clockwise: its top-left corner
  // becomes the top point and its top-right the right one.
  Corners({top, right, left, bottom}, {color, color, color, color});
}

void UiPass::DrawChart(const ui::LineChart& chart, const ui::Rect& rect) {
  if (rect.width <= 0.0f || rect.height <= 0.0f) return;
  const float scale = box_.scale;
  // Chart points go through the widget's rect into canvas units and then to window pixels. Widths
  // and sizes skip that path, so they are multiplied by the scale instead.
  auto at = [&](const Vec2& n) { return box_.ToWindow(ui::LineChart::InRect(n, rect)); };
  for (const ui::LineChart::Segment& s : chart.grid()) Line(at(s.a), at(s.b), s.width * scale, s.color);
  for (const ui::LineChart::Segment& s : chart.segments()) Line(at(s.a), at(s.b), s.width * scale, s.color);
  // Doubled because a marker's size spans it from side to side: a width of 1 at scale 2 adds 4
  // pixels, 2 at each point.
  const float outline = 2.0f * chart.marker_outline_width * scale;
  for (const ui::LineChart::Marker& m : chart.markers()) {
    const Vec2 p = at(m.center);
    // The outline is a larger diamond painted first, which the marker then covers except at its
    // rim. Square markers get none.
    if (m.diamond && outline > 0.0f) Spot(p, m.size * scale + outline, chart.marker_outline, true);
    Spot(p, m.size * scale, m.color, m.diamond);
  }
}

void UiPass::FlatRect(const ui::Rect& r, const Color& color) {
  if (r.width <= 0.0f || r.height <= 0.0f || color.a <= 0.0f) return;
  const Vec2 p0 = box_.ToWindow(Vec2(r.x, r.y));
  const Vec2 p1 = box_.ToWindow(Vec2(r.xMax(), r.yMax()));
  Quad(p0.x, p0.y, p1.x, p1.y, 0.0f, 0.0f, 1.0f, 1.0f, color, kFlat, 0);
}

// Rebuilds its lists of widgets from the scenes on each call, so no pointer from an earlier frame
// is used after a widget is gone.
void UiPass::Draw(std::span<Scene* const> scenes, const platform::Letterbox& box, int window_width, int window_height,
                  double unscaled_now, int hovered_id, int focused_id, DrawCounter& counter) {
  hovered_id_ = hovered_id;
  focused_id_ = focused_id;
  canvases_.clear();
  fields_.clear();
  for (Scene* scene : scenes) {
    scene->FindComponents(canvases_);
    scene->FindComponents(fields_);
  }
  // Leaves before any OpenGL state is touched.
  if (canvases_.empty()) return;
  layers_.clear();
  for (ui::Canvas* canvas : canvases_) {
    // The sequence is the canvas's place in the gathering order, read before the layer is added.
    layers_.push_back({canvas, canvas->sort_order, static_cast<int>(layers_.size())});
  }
  // std::sort may swap equal elements; the sequence settles ties, so canvases of equal order don't
  // change places between frames.
  std::sort(layers_.begin(), layers_.end(), [](const Layer& a, const Layer& b) {
    return a.sort_order != b.sort_order ? a.sort_order < b.sort_order : a.sequence < b.sequence;
  });
  editing_labels_.clear();
  // DrawLabel gets just a label, so this list is how it learns that a focused field is typing into
  // it.
  for (const ui::TextField* field : fields_) {
    if (field->focused() && field->text_label) editing_labels_.push_back(field->text_label);
  }

  box_ = box;
  counter_ = &counter;
  // Shown for the first half of each 1.06-second cycle: at 1.2 the remainder is 0.14 and the caret
  // shows, at 2.0 it is 0.94 and it doesn't.
  caret_visible_ = std::fmod(unscaled_now, kCaretBlinkSeconds * 2.0) < kCaretBlinkSeconds;
  batch_.clear();
  // Gives the first flush a valid texture even when no picture comes before it.
  batch_texture_ = white_;

  program_.Use();
  gl_.Uniform2f(u_screen_, static_cast<float>(window_width), static_cast<float>(window_height));
  gl_.Uniform1i(u_sprite_, 0);
  gl_.Uniform1i(u_glyphs_, 1);
  // The atlas stays on unit 1 while Flush changes pictures on unit 0, which is why glyphs and
  // sprites can share a draw call.
  gl_.ActiveTexture(GL_TEXTURE1);
  gl_.BindTexture(GL_TEXTURE_2D, atlas_texture_);
  gl_.BindSampler(0, sprite_sampler_);
  gl_.BindVertexArray(vao_);
  // Widgets cover one another by drawing order alone, so depth is neither tested nor written.
  gl_.Disable(GL_DEPTH_TEST);
  gl_.DepthMask(GL_FALSE);
  gl_.Enable(GL_BLEND);

  for (const Layer& layer : layers_) Walk(layer.canvas->object(), ui::Canvas::ReferenceRect(), true);
  // Sends what is still waiting; it needs the state above and counter_, so it comes before both
  // are reset.
  Flush();

  gl_.Disable(GL_BLEND);
  gl_.DepthMask(GL_TRUE);
  gl_.BindSampler(0, 0);
  gl_.BindVertexArray(0);
  // The counter belongs to the caller and is not kept past this call.
  counter_ = nullptr;
}

}  // namespace engine::gl
