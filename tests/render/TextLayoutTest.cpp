// Where a label's characters land: alignment, wrapping, line feeds, colour runs and UTF-8, with a
// made-up font whose every character is 10 pixels wide (a 'W' 20), so positions are exact.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/gl/TextLayout.hpp"

namespace {

using engine::Color;
using engine::gl::TextBox;
using engine::gl::TextLayout;
using engine::ui::HorizontalAlignment;
using engine::ui::TextRun;
using engine::ui::VerticalAlignment;

class FixedAdvances final : public engine::gl::GlyphAdvances {
 public:
  float Advance(char32_t cp) override { return cp == U'W' ? 20.0f : 10.0f; }
};

constexpr Color kWhite = Color::White();
constexpr Color kRed(1.0f, 0.0f, 0.0f);
constexpr Color kBlue(0.0f, 0.0f, 1.0f);

TextBox Box(float width, float height, bool wrap = false) {
  TextBox box;
  box.width = width;
  box.height = height;
  box.line_height = 20.0f;
  box.wrap = wrap;
  return box;
}

std::vector<TextRun> Plain(const std::string& text) { return {TextRun{text, kWhite, false}}; }

// The text of each line, rebuilt from the glyphs (ASCII only).
std::vector<std::string> Lines(const TextLayout& layout) {
  std::vector<std::string> lines;
  float top = -1.0f;
  for (const auto& g : layout.glyphs()) {
    if (g.line_top != top) {
      lines.emplace_back();
      top = g.line_top;
    }
    lines.back() += static_cast<char>(g.codepoint);
  }
  return lines;
}

TEST(TextLayoutTest, AlignmentPlacesTheTextInsideItsBox) {
  struct Case {
    HorizontalAlignment h;
    VerticalAlignment v;
    float first_x, top;
  };
  // "abc" is 30 px wide and one 20 px line, in a 100 × 100 box.
  for (const Case& c : {Case{HorizontalAlignment::Left, VerticalAlignment::Top, 0.0f, 0.0f},
                        Case{HorizontalAlignment::Center, VerticalAlignment::Middle, 35.0f, 40.0f},
                        Case{HorizontalAlignment::Right, VerticalAlignment::Bottom, 70.0f, 80.0f}}) {
    TextBox box = Box(100.0f, 100.0f);
    box.horizontal = c.h;
    box.vertical = c.v;
    TextLayout layout;
    FixedAdvances advances;
    layout.Layout(Plain("abc"), box, advances);
    ASSERT_EQ(layout.glyphs().size(), 3u);
    EXPECT_FLOAT_EQ(layout.glyphs()[0].x, c.first_x);
    EXPECT_FLOAT_EQ(layout.glyphs()[2].x, c.first_x + 20.0f);
    EXPECT_FLOAT_EQ(layout.glyphs()[0].line_top, c.top);
  }
}

TEST(TextLayoutTest, WrappingBreaksAtSpacesAndSplitsWordsWiderThanTheBox) {
  struct Case {
    std::string text;
    float width;
    bool wrap;
    std::vector<std::string> lines;
  };
  const std::vector<Case> cases = {
      {"aaa bbb ccc", 75.0f, true, {"aaabbb", "ccc"}},  // "aaa bbb" is 70 px: it fits
      {"aaa bbb ccc", 65.0f, true, {"aaa", "bbb", "ccc"}},
      {"abcdefghij", 35.0f, true, {"abc", "def", "ghi", "j"}},  // no space to break at
      {"aaa bbb ccc", 35.0f, false, {"aaabbbccc"}},             // no wrapping: one long line
      {"a\nb", 500.0f, false, {"a", "b"}},                      // a line feed always breaks
      {"WW W", 45.0f, true, {"WW", "W"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text + " in " + std::to_string(c.width) + " px");
    TextLayout layout;
    FixedAdvances advances;
    layout.Layout(Plain(c.text), Box(c.width, 200.0f, c.wrap), advances);
    EXPECT_EQ(Lines(layout), c.lines);
    EXPECT_EQ(layout.lineCount(), c.lines.size());
  }
}

TEST(TextLayoutTest, AWrappedLineStartsAtTheBoxEdgeAndCentresWithoutItsTrailingSpace) {
  TextBox box = Box(65.0f, 200.0f, true);
  box.horizontal = HorizontalAlignment::Center;
  TextLayout layout;
  FixedAdvances advances;
  layout.Layout(Plain("aaa bbb"), box, advances);
  ASSERT_EQ(layout.lineCount(), 2u);
  EXPECT_FLOAT_EQ(layout.LineWidth(0), 30.0f);  // "aaa", the space it broke at left out
  EXPECT_FLOAT_EQ(layout.glyphs()[0].x, 17.5f);
  EXPECT_FLOAT_EQ(layout.glyphs()[3].x, 17.5f);
  EXPECT_FLOAT_EQ(layout.glyphs()[3].line_top, 20.0f);
}

TEST(TextLayoutTest, EachCharacterKeepsTheColourOfItsRun) {
  const std::vector<TextRun> runs = {{"ab", kRed, true}, {" c", kBlue, true}};
  TextLayout layout;
  FixedAdvances advances;
  layout.Layout(runs, Box(500.0f, 50.0f), advances);
  ASSERT_EQ(layout.glyphs().size(), 3u);
  EXPECT_EQ(layout.glyphs()[0].color, kRed);
  EXPECT_EQ(layout.glyphs()[1].color, kRed);
  EXPECT_EQ(layout.glyphs()[2].color, kBlue);
  EXPECT_FLOAT_EQ(layout.glyphs()[2].x, 30.0f);  // after "ab" and the space
}

TEST(TextLayoutTest, TheCaretStandsAfterTheLastCharacterTypedEvenASpace) {
  TextLayout layout;
  FixedAdvances advances;
  engine::Vec2 caret(-1.0f);
  layout.LayoutWithCaret(Plain("ab "), Box(200.0f, 20.0f), advances, caret);
  EXPECT_FLOAT_EQ(caret.x, 30.0f);
  layout.LayoutWithCaret({}, Box(200.0f, 20.0f), advances, caret);
  EXPECT_FLOAT_EQ(caret.x, 0.0f);
}

TEST(TextLayoutTest, Utf8DecodesWholeCharactersAndReplacesBrokenBytes) {
  struct Case {
    std::string bytes;
    std::u32string expected;
  };
  const std::vector<Case> cases = {
      {"a\xC3\xA9", U"a\u00E9"},            // é
      {"\xE2\x82\xAC", U"\u20AC"},          // €
      {"\xF0\x9F\x8F\x81", U"\U0001F3C1"},  // a chequered flag
      {"\xC3", U"\uFFFD"},                  // cut short
      {"\x80z", U"\uFFFDz"},                // a stray continuation byte
      {"\xE2\x28\xA1", U"\uFFFD(\uFFFD"},   // a lead without its continuation
  };
  for (const Case& c : cases) {
    std::u32string decoded;
    std::size_t at = 0;
    while (at < c.bytes.size()) decoded += TextLayout::DecodeNext(c.bytes, at);
    EXPECT_EQ(decoded, c.expected);
  }
}

}  // namespace
