// The line chart's geometry: data points mapped into the widget's rect (either way up), lines
// coloured by range and cut at the plot's edges, marked points and dots, the grid at the ticks and
// the tick labels placed and filled.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/ui/Label.hpp"
#include "engine/ui/LineChart.hpp"
#include "tests/unit/engine/ui/UiFixture.hpp"

namespace {

using engine::Color;
using engine::Vec2;
using engine::ui::LineChart;

constexpr Color kRed = Color::FromBytes(255, 0, 0);
constexpr Color kBlue = Color::FromBytes(0, 0, 255);
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

void ExpectNear(const Vec2& got, const Vec2& want, const std::string& what) {
  EXPECT_NEAR(got.x, want.x, 1e-4f) << what;
  EXPECT_NEAR(got.y, want.y, 1e-4f) << what;
}

LineChart::Series Line(std::vector<Vec2> points, Color color = kRed) {
  LineChart::Series s;
  s.points = std::move(points);
  s.color = color;
  return s;
}

class LineChartTest : public ui_test::UiFixture {
 protected:
  // A chart of 400 × 300 canvas units at (100, 200), laps 1..10 along, 0..100 up.
  LineChartTest() : chart(AddBox("Grafico", AddCanvas("Canvas"), 100, 200, 400, 300).AddComponent<LineChart>()) {
    chart.SetAxes({1.0f, 10.0f}, {0.0f, 100.0f});
  }
  LineChart& chart;
};

TEST_F(LineChartTest, PointsLandInTheRectEitherWayUp) {
  struct Case {
    bool x_inverted, y_inverted;
    Vec2 data, canvas;
  };
  const Case cases[] = {
      {false, false, {1.0f, 0.0f}, {100.0f, 500.0f}},    // the origin bottom-left
      {false, false, {10.0f, 100.0f}, {500.0f, 200.0f}},  // the far corner top-right
      {false, false, {5.5f, 50.0f}, {300.0f, 350.0f}},
      {false, true, {1.0f, 0.0f}, {100.0f, 200.0f}},  // places: the least value on top
      {false, true, {10.0f, 75.0f}, {500.0f, 425.0f}},
      {true, false, {1.0f, 0.0f}, {500.0f, 500.0f}},
      {false, false, {12.0f, -50.0f}, {588.889f, 650.0f}},  // outside the axes, outside the rect
  };
  for (const Case& c : cases) {
    chart.SetAxes({1.0f, 10.0f, c.x_inverted}, {0.0f, 100.0f, c.y_inverted});
    ExpectNear(chart.ToCanvas(c.data), c.canvas,
               "x inverted " + std::to_string(c.x_inverted) + ", y inverted " + std::to_string(c.y_inverted) + " at (" +
                   std::to_string(c.data.x) + ", " + std::to_string(c.data.y) + ")");
  }
  // An axis with no length (a race of one lap) puts everything in its middle.
  chart.SetAxes({3.0f, 3.0f}, {0.0f, 100.0f});
  ExpectNear(chart.ToCanvas({3.0f, 100.0f}), {300.0f, 200.0f}, "one lap");
}

TEST_F(LineChartTest, EachSeriesIsALineInItsRangesColoursWithItsMarksOnTop) {
  LineChart::Series stints = Line({{1, 10}, {2, 20}, {3, 30}, {4, 40}});
  stints.width = 4.0f;
  stints.ranges = {{0, kRed}, {3, kBlue}};  // a pit stop during lap 3: the lap to 4 on the new tyres
  stints.markers = {2, 7, -1};              // only point 2 exists
  stints.marker_size = 10.0f;
  stints.marker_color = kBlue;
  LineChart::Series field = Line({{1, 90}, {4, 60}}, Color(1, 1, 1, 0.3f));
  field.dot_size = 5.0f;
  chart.SetSeries({stints, field});

  ASSERT_EQ(chart.segments().size(), 4u);
  const Color expected[] = {kRed, kRed, kBlue, Color(1, 1, 1, 0.3f)};
  for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(chart.segments()[i].color, expected[i]) << "segment " << i;
  EXPECT_EQ(chart.segments()[0].width, 4.0f);
  ExpectNear(chart.segments()[1].a, chart.Normalised({2, 20}), "the line goes through its points");
  ExpectNear(chart.segments()[1].b, chart.Normalised({3, 30}), "");

  // The marked point, then the field's dots, all after the lines.
  ASSERT_EQ(chart.markers().size(), 3u);
  EXPECT_TRUE(chart.markers()[0].diamond);
  EXPECT_EQ(chart.markers()[0].color, kBlue);
  ExpectNear(chart.markers()[0].center, chart.Normalised({3, 30}), "the pit stop's mark");
  EXPECT_FALSE(chart.markers()[1].diamond);
  EXPECT_EQ(chart.markers()[1].size, 5.0f);
}

TEST_F(LineChartTest, LinesAreCutAtThePlotsEdgesAndGapsBreakThem) {
  chart.SetSeries({Line({{1, 50}, {10, 150}}),           // leaves through the top at lap 5.5
                   Line({{1, 120}, {10, 130}}),          // all above the plot
                   Line({{2, 10}, {3, kNaN}, {4, 10}, {5, 20}})});
  ASSERT_EQ(chart.segments().size(), 2u) << "nothing of the line above, nothing across the gap";
  ExpectNear(chart.segments()[0].a, {0.0f, 0.5f}, "starts inside");
  ExpectNear(chart.segments()[0].b, {0.5f, 0.0f}, "ends on the top edge");
  ExpectNear(chart.segments()[1].a, chart.Normalised({4, 10}), "the line takes up again after the gap");

  LineChart::Series marked = Line({{1, 50}, {2, 200}});
  marked.markers = {0, 1};
  marked.dot_size = 3.0f;
  chart.SetSeries({marked});
  EXPECT_EQ(chart.markers().size(), 2u) << "the dot and the mark of the point inside; none of the one outside";
}

TEST_F(LineChartTest, AnEmptyChartHasItsGridAndAxesOnly) {
  chart.SetAxes({1.0f, 10.0f, false, {1.0f, 5.0f, 10.0f, 11.0f}}, {0.0f, 100.0f, false, {0.0f, 50.0f}});
  chart.SetSeries({Line({}), Line({{4, 40}})});
  EXPECT_TRUE(chart.segments().empty()) << "no series has two points";
  EXPECT_TRUE(chart.markers().empty());
  // Three x ticks and two y ticks on their axes (11 is off the axis), then the two axes.
  ASSERT_EQ(chart.grid().size(), 7u);
  ExpectNear(chart.grid()[1].a, {4.0f / 9.0f, 0.0f}, "lap 5's grid line from the top");
  ExpectNear(chart.grid()[1].b, {4.0f / 9.0f, 1.0f}, "to the bottom");
  ExpectNear(chart.grid()[4].a, {0.0f, 0.5f}, "the 50 line across");
  EXPECT_EQ(chart.grid()[5].color, chart.axis_color);
  chart.Clear();
  EXPECT_TRUE(chart.series().empty());
  EXPECT_EQ(chart.grid().size(), 7u);
}

TEST_F(LineChartTest, TickLabelsGoToTheirTicksAndTheRestHide) {
  engine::Object& o = chart.object();
  for (int i = 0; i < 4; ++i) {
    chart.x_labels.push_back(&AddBox("X" + std::to_string(i), o, 0, 0, 40, 20).AddComponent<engine::ui::Label>());
  }
  chart.y_labels.push_back(&AddBox("Y0", o, 0, 0, 40, 20).AddComponent<engine::ui::Label>());
  chart.y_tick_text = [](float v) { return std::to_string(static_cast<int>(v)) + "s"; };
  chart.SetAxes({1.0f, 10.0f, false, {1.0f, 5.5f, 20.0f}}, {0.0f, 100.0f, true, {25.0f, 50.0f}});

  EXPECT_EQ(chart.x_labels[0]->text(), "1");
  EXPECT_EQ(chart.x_labels[1]->text(), "6") << "a whole number by default";
  EXPECT_FALSE(chart.x_labels[2]->object().activeSelf()) << "20 is off the axis";
  EXPECT_FALSE(chart.x_labels[3]->object().activeSelf());
  // Under its tick, centred; left of its tick, level with it.
  const engine::ui::Rect x1 = engine::ui::RectLayout::RectOf(chart.x_labels[1]->object());
  EXPECT_NEAR(x1.center().x, 300.0f, 1e-3f);
  EXPECT_NEAR(x1.y, 500.0f + chart.label_gap, 1e-3f);
  const engine::ui::Rect y0 = engine::ui::RectLayout::RectOf(chart.y_labels[0]->object());
  EXPECT_EQ(chart.y_labels[0]->text(), "25s") << "the one label there is, for the first tick";
  EXPECT_NEAR(y0.xMax(), 100.0f - chart.label_gap, 1e-3f);
  EXPECT_NEAR(y0.center().y, 275.0f, 1e-3f) << "the y axis runs downwards";
}

TEST(LineChartTicks, ComeAtARoundStep) {
  struct Case {
    float min, max;
    int most;
    std::vector<float> ticks;
  };
  const Case cases[] = {
      {1.0f, 35.0f, 8, {5, 10, 15, 20, 25, 30, 35}},
      {31.2f, 39.9f, 6, {32, 34, 36, 38}},
      {0.0f, 1.0f, 3, {0.0f, 0.5f, 1.0f}},
      {40.0f, 40.0f, 5, {40.0f}},
      {10.0f, 0.0f, 2, {0, 10}},  // given the wrong way round
      {0.0f, 1.0f, 0, {}},
  };
  for (const Case& c : cases) {
    const std::vector<float> got = LineChart::RoundTicks(c.min, c.max, c.most);
    ASSERT_EQ(got.size(), c.ticks.size()) << c.min << ".." << c.max;
    for (std::size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], c.ticks[i], 1e-4f) << c.min << ".." << c.max;
  }
  EXPECT_LE(LineChart::RoundTicks(0.0f, 1e9f, 1000000).size(), 100u);
}

}  // namespace
