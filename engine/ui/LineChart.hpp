#pragma once
// A chart of lines in a widget's rect: several series of (x, y) points, each joined by a line of its
// own colour and width, over a faint grid at the axes' ticks. A series may change colour along its
// length (a stint on each tyre compound), mark some of its points (pit stops) and show a dot at every
// point. The y axis may run downwards (places: the leader on top).
//
// The data is set once (when the screen showing it opens) and the chart works out its geometry
// then: segments cut at the plot's edges and markers, in the plot's own units, (0, 0) its top-left
// corner and (1, 1) its bottom-right. The renderer draws that geometry in the rect the widget has in
// each frame, with the other widgets and without allocating. The tick labels are ordinary labels of
// the screen that the chart places at its ticks and fills.

#include <functional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/ui/Rect.hpp"

namespace engine::ui {

class Label;

class LineChart : public Component {
 public:
  struct Axis {
    Axis() = default;
    Axis(float min_, float max_, bool inverted_ = false, std::vector<float> ticks_ = {})
        : min(min_), max(max_), inverted(inverted_), ticks(std::move(ticks_)) {}

    float min = 0.0f;
    float max = 1.0f;
    // The x axis then grows to the left, the y axis downwards (by default y grows upwards).
    bool inverted = false;
    // Data values with a grid line and a label; those outside min..max are left out.
    std::vector<float> ticks;
  };

  // From point `first_point` on (until the next range), the line takes `color`: the segment
  // leading to a point is drawn in the colour of the range that holds that point.
  struct ColorRange {
    int first_point = 0;
    Color color = Color::White();
  };

  struct Series {
    std::vector<Vec2> points;  // data units; a point that is not a finite number breaks the line
    Color color = Color::White();
    float width = 2.0f;  // canvas units
    std::vector<ColorRange> ranges;  // none: the whole line in `color`
    std::vector<int> markers;        // indices of the points marked
    float marker_size = 12.0f;       // canvas units, corner to corner of the diamond
    Color marker_color = Color::White();
    float dot_size = 0.0f;  // canvas units: a square dot on every point in the line's colour; 0: none
  };

  // The geometry, in plot units.
  struct Segment {
    Vec2 a, b;
    float width = 1.0f;  // canvas units
    Color color;
  };
  struct Marker {
    Vec2 center;
    float size = 1.0f;  // canvas units
    Color color;
    bool diamond = true;  // a marked point; false: a dot
  };

  // Both set the data and rebuild the geometry at once.
  void SetAxes(Axis x, Axis y);
  void SetSeries(std::vector<Series> series);
  // No series: only the grid and the axes.
  void Clear() { SetSeries({}); }

  const Axis& x_axis() const { return x_; }
  const Axis& y_axis() const { return y_; }
  std::span<const Series> series() const { return series_; }

  // Grid lines at the ticks, then the two axis lines (left and bottom edges).
  std::span<const Segment> grid() const { return grid_; }
  // Every series' line in series order, cut at the plot's edges.
  std::span<const Segment> segments() const { return segments_; }
  // Dots and marked points inside the plot, in series order, drawn over all the lines.
  std::span<const Marker> markers() const { return markers_; }

  // Where a data point falls in the plot's units; the middle of an axis whose range is empty.
  Vec2 Normalised(const Vec2& data) const;
  // A point in plot units inside `rect`.
  static Vec2 InRect(const Vec2& normalised, const Rect& rect) {
    return {rect.x + normalised.x * rect.width, rect.y + normalised.y * rect.height};
  }
  // Where a data point falls on the canvas, in the widget's rect now.
  Vec2 ToCanvas(const Vec2& data) const;

  // Ticks at a round step (1, 2 or 5 times a power of ten) over min..max, at most `most` of them.
  static std::vector<float> RoundTicks(float min, float max, int most);

  // ---- Look (scene) ----
  Color grid_color = Color(1.0f, 1.0f, 1.0f, 0.1f);
  Color axis_color = Color(1.0f, 1.0f, 1.0f, 0.5f);
  float grid_width = 1.0f;  // canvas units
  float axis_width = 2.0f;
  Color marker_outline = Color::Black();  // round each marked point, so it shows over any line
  float marker_outline_width = 2.0f;

  // ---- Tick labels (scene) ----
  // Labels under the x ticks and left of the y ticks, in tick order; each has a RectLayout, since the
  // chart moves it to its tick. Those left over are hidden. The text of a tick's value: the whole
  // number by default.
  std::vector<Label*> x_labels;
  std::vector<Label*> y_labels;
  std::function<std::string(float)> x_tick_text;
  std::function<std::string(float)> y_tick_text;
  float label_gap = 6.0f;  // canvas units between the plot's edge and a label

 private:
  void Rebuild();
  void AddLine(const Vec2& a, const Vec2& b, float width, const Color& color, std::vector<Segment>& out) const;
  void PlaceLabels();

  Axis x_;
  Axis y_;
  std::vector<Series> series_;
  std::vector<Segment> grid_;
  std::vector<Segment> segments_;
  std::vector<Marker> markers_;
};

}  // namespace engine::ui
