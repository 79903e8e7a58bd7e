#pragma once
// The screens' widgets, over everything else: the canvases of the active and the surviving scene
// from the lowest sort order up, each one's widgets in hierarchy order (a parent under its
// children, earlier siblings under later ones), as the taps see them. Panels, pictures, text and
// the lines and marks of charts all go into one stream of quads; the stream is cut into a new draw
// call only when a picture of another texture comes, or it fills up, so a HUD of sixty widgets
// costs a handful of calls.
// A button's face (the picture on the button's own object, else its label) takes the button's
// colour for its state, so a button that cannot be pressed shows greyed out; the button under the
// mouse pointer is lit by its hover colour, the one with the keyboard focus framed. The field
// being edited shows a blinking caret after its text, and the end of a text wider than its box.

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Math.hpp"
#include "engine/platform/Letterbox.hpp"
#include "engine/render/gl/FrameState.hpp"
#include "engine/render/gl/GlApi.hpp"
#include "engine/render/gl/TextLayout.hpp"
#include "engine/ui/Rect.hpp"

namespace engine {
class Object;
class Scene;
namespace ui {
class Canvas;
class Image;
class Label;
class LineChart;
class TextField;
}  // namespace ui
}  // namespace engine

namespace engine::gl {

class GlyphAtlas;
class GpuCache;
class ShaderProgram;

class UiPass {
 public:
  static constexpr std::size_t kMaxQuadsPerCall = 8192;
  static constexpr double kCaretBlinkSeconds = 0.53;  // seconds shown, then as long hidden

  UiPass(const GlApi& gl, GpuCache& cache, const ShaderProgram& program, GlyphAtlas& atlas);
  ~UiPass();
  UiPass(const UiPass&) = delete;
  UiPass& operator=(const UiPass&) = delete;

  // `hovered_id`, `focused_id`: the instance ids of the button under the mouse pointer and of the
  // one with the keyboard focus (ui::Navigation), 0 for none.
  void Draw(std::span<Scene* const> scenes, const platform::Letterbox& box, int window_width, int window_height,
            double unscaled_now, int hovered_id, int focused_id, DrawCounter& counter);

 private:
  enum Kind : std::uint8_t { kFlat = 0, kSprite = 1, kGlyph = 2 };
  struct Vertex {
    float x, y;
    float u, v;
    std::uint8_t r, g, b, a;
    float kind;
  };
  struct Layer {
    ui::Canvas* canvas;
    int sort_order;
    int sequence;
  };

  void Walk(Object& object, const ui::Rect& parent_rect, bool is_layer_root);
  void DrawImage(const ui::Image& image, const Color& tint);
  // The picture (or the flat panel) in `color` instead of its own.
  void DrawImageIn(const ui::Image& image, const Color& color);
  void DrawLabel(const ui::Label& label, const ui::Rect& rect, const Color& tint);
  // The chart's grid, its lines and then its markers, in the widget's rect.
  void DrawChart(const ui::LineChart& chart, const ui::Rect& rect);
  // A straight line between two window points, `width` pixels wide, its long edges smoothed over a
  // pixel so that slanting lines do not show steps.
  void Line(const Vec2& a, const Vec2& b, float width, const Color& color);
  // A square of side `size` pixels centred on `center`, standing on a corner when `diamond`.
  void Spot(const Vec2& center, float size, const Color& color, bool diamond);
  void FlatRect(const ui::Rect& rect, const Color& color);
  void Quad(float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1, const Color& color,
            Kind kind, GLuint texture);
  // A flat four-cornered shape: corners in the order top-left, top-right, bottom-left, bottom-right
  // of a quad, each with its own colour (the renderer blends between them).
  void Corners(const Vec2 (&p)[4], const Color (&c)[4]);
  void Flush();
  void UploadAtlas();

  const GlApi& gl_;
  GpuCache& cache_;
  const ShaderProgram& program_;
  GlyphAtlas& atlas_;
  GLint u_screen_ = -1, u_sprite_ = -1, u_glyphs_ = -1;
  GLuint vao_ = 0, vertices_ = 0, indices_ = 0, atlas_texture_ = 0, white_ = 0, sprite_sampler_ = 0;

  // The frame being drawn.
  platform::Letterbox box_;
  DrawCounter* counter_ = nullptr;
  bool caret_visible_ = false;
  int hovered_id_ = 0;
  int focused_id_ = 0;
  GLuint batch_texture_ = 0;
  std::vector<Vertex> batch_;
  std::vector<ui::Canvas*> canvases_;
  std::vector<Layer> layers_;
  std::vector<const ui::Label*> editing_labels_;  // the text labels of focused fields
  std::vector<ui::TextField*> fields_;
  TextLayout layout_;
};

}  // namespace engine::gl
