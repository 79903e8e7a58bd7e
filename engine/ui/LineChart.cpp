/*
 * Turns series and axes into line segments and markers in plot units, once per change of data.
 * SetAxes and SetSeries both end in Rebuild, which maps data through Normalised, cuts lines to the
 * unit square and then places the tick labels. Rebuild also reads the grid and axis look, the
 * label lists and the tick text functions, so a change to those shows only after the next SetAxes,
 * SetSeries or Clear.
 */
#include "engine/ui/LineChart.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

#include "engine/core/Object.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/RectLayout.hpp"

namespace engine::ui {
namespace {

// Points on an edge of the plot, up to rounding, are inside it.
constexpr float kEdgeTolerance = 1e-4f;
// RoundTicks never makes more ticks than this, whatever it is asked.
constexpr int kMostTicks = 100;

bool Finite(const Vec2& p) { return std::isfinite(p.x) && std::isfinite(p.y); }

bool Inside(const Vec2& p) {
  return p.x >= -kEdgeTolerance && p.x <= 1.0f + kEdgeTolerance && p.y >= -kEdgeTolerance &&
         p.y <= 1.0f + kEdgeTolerance;
}

// Share 0..1 of `value` along an axis; the middle when the axis has no length.
float Share(float value, const LineChart::Axis& axis) {
  const float span = axis.max - axis.min;
  // Written as a negated test so that a NaN span also gives the middle. A max below min is
  // allowed: the negative span simply turns the axis round.
  if (!(std::fabs(span) > 0.0f) || !std::isfinite(span)) return 0.5f;
  return (value - axis.min) / span;
}

bool OnAxis(float value, const LineChart::Axis& axis) {
  const float s = Share(value, axis);
  // The value needs its own finite test, because Share gives 0.5 for anything on an axis without
  // length. Every finite tick therefore counts as on such an axis.
  return std::isfinite(value) && s >= -kEdgeTolerance && s <= 1.0f + kEdgeTolerance;
}

// Cuts the segment a-b to the unit square (Liang and Barsky's clipping); false when none of it is
// inside.
bool ClipToUnitSquare(Vec2& a, Vec2& b) {
  const Vec2 d = b - a;
  // t0 and t1 bound the part of the segment still inside, as shares of the way from a to b. Each
  // edge the line enters through raises t0, each edge it leaves through lowers t1. From (-0.5,
  // 0.5) to (0.5, 0.5), the left edge gives t0 = 0.5 and t1 stays 1, so the line is cut to (0,
  // 0.5)-(0.5, 0.5).
  float t0 = 0.0f, t1 = 1.0f;
  const float p[4] = {-d.x, d.x, -d.y, d.y};
  const float q[4] = {a.x, 1.0f - a.x, a.y, 1.0f - a.y};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0.0f) {
      if (q[i] < 0.0f) return false;  // parallel to this edge and outside it
      continue;
    }
    const float t = q[i] / p[i];
    if (p[i] < 0.0f) {
      t0 = std::max(t0, t);
    } else {
      t1 = std::min(t1, t);
    }
    if (t0 > t1) return false;
  }
  // Both ends are measured from the old a, which the next line overwrites.
  const Vec2 start = a;
  a = start + d * t0;
  b = start + d * t1;
  return true;
}

Color ColorAt(const LineChart::Series& s, int point) {
  Color color = s.color;
  int from = -1;
  for (const LineChart::ColorRange& range : s.ranges) {
    // The ranges may come in any order: the one starting latest but not after the point wins, and
    // of two with the same start the later in the list. With ranges from 0 and 10, the segment
    // from point 9 to point 10 already has the second colour.
    if (range.first_point <= point && range.first_point >= from) {
      from = range.first_point;
      color = range.color;
    }
  }
  return color;
}

std::string WholeNumber(float value) {
  // The value is rounded, not cut, and an exact half goes to the even neighbour: 2.5 gives "2".
  // Axes with fractional ticks need their own tick text function.
  char text[32];
  std::snprintf(text, sizeof text, "%.0f", static_cast<double>(value));
  return text;
}

}  // namespace

void LineChart::SetAxes(Axis x, Axis y) {
  x_ = std::move(x);
  y_ = std::move(y);
  Rebuild();
}

void LineChart::SetSeries(std::vector<Series> series) {
  series_ = std::move(series);
  Rebuild();
}

Vec2 LineChart::Normalised(const Vec2& data) const {
  const float sx = Share(data.x, x_);
  const float sy = Share(data.y, y_);
  // Plot units run downwards, so y is flipped unless the axis is inverted: on an axis 0..10 the
  // value 8 lands at 0.2 from the top, or at 0.8 when inverted.
  return {x_.inverted ? 1.0f - sx : sx, y_.inverted ? sy : 1.0f - sy};
}

// Nothing is clipped here: a point beyond the axes lands outside the widget's rect.
Vec2 LineChart::ToCanvas(const Vec2& data) const { return InRect(Normalised(data), RectLayout::RectOf(object())); }

std::vector<float> LineChart::RoundTicks(float min, float max, int most) {
  std::vector<float> ticks;
  if (!std::isfinite(min) || !std::isfinite(max) || most < 1) return ticks;
  if (max < min) std::swap(min, max);
  const float span = max - min;
  if (span <= 0.0f) {
    ticks.push_back(min);
    return ticks;
  }
  most = std::min(most, kMostTicks);
  // The power of ten at or below the ideal step; the loop takes the first multiple of it that
  // gives few enough ticks. For 0..57 and at most 6, the ideal is 9.5 and the magnitude 1; steps
  // 1, 2 and 5 give up to 58, 29 and 12 ticks, and step 10 gives 6: 0, 10, up to 50.
  const double magnitude = std::pow(10.0, std::floor(std::log10(static_cast<double>(span) / most)));
  double step = magnitude;
  for (double factor : {1.0, 2.0, 5.0, 10.0, 20.0}) {
    step = factor * magnitude;
    if (std::floor(static_cast<double>(span) / step) + 1.0 <= most) break;
  }
  // The slack of a millionth of a step keeps a tick that falls on min or max when rounding puts it
  // just outside.
  for (double v = std::ceil(static_cast<double>(min) / step - 1e-6) * step; v <= static_cast<double>(max) + step * 1e-6;
       v += step) {
    // With min at 0 the slack makes ceil return -0, which would be printed as "-0"; this also
    // clears the rounding left over when the steps cross zero.
    ticks.push_back(std::fabs(v) < step * 1e-6 ? 0.0f : static_cast<float>(v));
    if (static_cast<int>(ticks.size()) >= kMostTicks) break;
  }
  return ticks;
}

void LineChart::AddLine(const Vec2& a, const Vec2& b, float width, const Color& color,
                        std::vector<Segment>& out) const {
  Vec2 from = a, to = b;
  if (!ClipToUnitSquare(from, to)) return;
  out.push_back({from, to, width, color});
}

void LineChart::Rebuild() {
  grid_.clear();
  segments_.clear();
  markers_.clear();

  for (float t : x_.ticks) {
    if (!OnAxis(t, x_)) continue;
    // Only x is used here; y_.min just fills the other coordinate.
    const float x = Normalised({t, y_.min}).x;
    AddLine({x, 0.0f}, {x, 1.0f}, grid_width, grid_color, grid_);
  }
  for (float t : y_.ticks) {
    if (!OnAxis(t, y_)) continue;
    const float y = Normalised({x_.min, t}).y;
    AddLine({0.0f, y}, {1.0f, y}, grid_width, grid_color, grid_);
  }
  // The axis lines stay on the left and bottom edges even when an axis is inverted.
  AddLine({0.0f, 0.0f}, {0.0f, 1.0f}, axis_width, axis_color, grid_);
  AddLine({0.0f, 1.0f}, {1.0f, 1.0f}, axis_width, axis_color, grid_);

  for (const Series& s : series_) {
    for (std::size_t i = 1; i < s.points.size(); ++i) {
      // A point that is not finite drops the segments on both sides of it, which leaves a gap in
      // the line.
      if (!Finite(s.points[i - 1]) || !Finite(s.points[i])) continue;
      AddLine(Normalised(s.points[i - 1]), Normalised(s.points[i]), s.width, ColorAt(s, static_cast<int>(i)),
              segments_);
    }
  }
  for (const Series& s : series_) {
    if (s.dot_size > 0.0f) {
      for (std::size_t i = 0; i < s.points.size(); ++i) {
        if (!Finite(s.points[i])) continue;
        const Vec2 p = Normalised(s.points[i]);
        // A marker is kept or dropped whole by its centre, so one on the edge may reach outside
        // the plot.
        if (Inside(p)) markers_.push_back({p, s.dot_size, ColorAt(s, static_cast<int>(i)), false});
      }
    }
    for (int i : s.markers) {
      // Indices that name no point are skipped, so a marker list may outlast a shorter set of
      // points.
      if (i < 0 || static_cast<std::size_t>(i) >= s.points.size()) continue;
      if (!Finite(s.points[static_cast<std::size_t>(i)])) continue;
      const Vec2 p = Normalised(s.points[static_cast<std::size_t>(i)]);
      if (Inside(p)) markers_.push_back({p, s.marker_size, s.marker_color, true});
    }
  }
  PlaceLabels();
}

void LineChart::PlaceLabels() {
  struct Side {
    const Axis& axis;
    std::vector<Label*>& labels;
    const std::function<std::string(float)>& text;
    bool horizontal;
  };
  for (const Side& side : {Side{x_, x_labels, x_tick_text, true}, Side{y_, y_labels, y_tick_text, false}}) {
    std::size_t used = 0;
    for (float t : side.axis.ticks) {
      // Ticks beyond the number of labels keep their grid line but get no text.
      if (used >= side.labels.size()) break;
      if (!OnAxis(t, side.axis)) continue;
      Label* label = side.labels[used++];
      // A null entry still uses up its place, so its tick stays unlabelled and the later labels
      // keep their order.
      if (!label) continue;
      Object& o = label->object();
      o.SetActive(true);
      label->SetText(side.text ? side.text(t) : WholeNumber(t));
      auto* layout = o.GetComponent<RectLayout>();
      if (!layout) layout = &o.AddComponent<RectLayout>();
      if (side.horizontal) {
        const float x = Normalised({t, y_.min}).x;
        // Anchors are fractions of the parent's rect, the same units as the plot, so a label whose
        // parent has the chart's rect sits at its tick and follows later size changes without a
        // rebuild. The pivot is the middle of the label's top edge, label_gap below the plot.
        layout->anchor_min = layout->anchor_max = {x, 1.0f};
        layout->pivot = {0.5f, 0.0f};
        layout->position = {0.0f, label_gap};
      } else {
        const float y = Normalised({x_.min, t}).y;
        layout->anchor_min = layout->anchor_max = {0.0f, y};
        // The pivot is the middle of the label's right edge, so texts of any width end label_gap
        // left of the plot.
        layout->pivot = {1.0f, 0.5f};
        layout->position = {-label_gap, 0.0f};
      }
    }
    for (std::size_t k = used; k < side.labels.size(); ++k) {
      if (side.labels[k]) side.labels[k]->object().SetActive(false);
    }
  }
}

}  // namespace engine::ui
