/*
 * Checks how text with colour tags becomes a list of coloured runs. The parser is tried first on
 * its own, against a table of well-formed and broken tags and against cuts of one tagged string,
 * then through a Label, which keeps the raw text next to its runs. The label tests also read a
 * global allocation count before and after repeated SetText calls, so the inputs and the expected
 * runs are built before the first reading.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/ColorMarkup.hpp"
#include "engine/ui/Label.hpp"
#include "tests/support/AllocationCounter.hpp"
#include "tests/unit/engine/ui/UiFixture.hpp"

using engine::Color;
using engine::ui::ColorMarkup;
using engine::ui::Label;
using engine::ui::TextRun;

namespace engine::ui {
// gtest finds this through the namespace of its argument, so it has to stay in engine::ui; it lets
// a failed comparison show text, colour and the tagged flag.
void PrintTo(const TextRun& r, std::ostream* os) {
  *os << "{\"" << r.text << "\" " << r.color.r << "," << r.color.g << "," << r.color.b << "," << r.color.a
      << (r.tagged ? " tagged}" : "}");
}
}  // namespace engine::ui

namespace {

// Passed to the parser as the colour of untagged text, and also expected from a Label on which
// SetColor was not called, so it has to match the label's starting colour.
constexpr Color kBase = Color::White();
constexpr Color kRed = Color::FromBytes(255, 0, 0);
constexpr Color kGreen = Color::FromBytes(0, 255, 0);
constexpr Color kBlue = Color::FromBytes(0, 0, 255);

TextRun Plain(const char* text) { return {text, kBase, false}; }
// The flag matters as much as the colour: a tagged run keeps its own colour when the label is
// recoloured.
TextRun Tinted(const char* text, const Color& color) { return {text, color, true}; }
std::vector<TextRun> RunsOf(const Label& label) { return {label.Runs().begin(), label.Runs().end()}; }

// A closing tag returns to the colour of the tag around it: in the nested case "c" is red again
// after the green "b", and "d" is back to the base colour, untagged.
TEST(ColorMarkup, ReadsTagsIntoColouredRunsAndShowsBrokenOnesAsText) {
  const struct {
    const char* text;
    std::vector<TextRun> runs;
  } cases[] = {
      {"", {}},
      {"Vuelta rapida", {Plain("Vuelta rapida")}},
      {"<color=#ff0000>Rojo</color>", {Tinted("Rojo", kRed)}},
      {"P1 <color=#00ff00>Verde</color> y <color=#0000ff>Azul</color>.",
       {Plain("P1 "), Tinted("Verde", kGreen), Plain(" y "), Tinted("Azul", kBlue), Plain(".")}},
      {"<color=#ff0000>a<color=#00ff00>b</color>c</color>d",
       {Tinted("a", kRed), Tinted("b", kGreen), Tinted("c", kRed), Plain("d")}},
      {"<color=#11223380>medio</color>", {Tinted("medio", Color::FromBytes(0x11, 0x22, 0x33, 0x80))}},
      {"<color=#FFaa00>mayusculas</color>", {Tinted("mayusculas", Color::FromBytes(255, 0xaa, 0))}},
      // Empty tags leave nothing behind, and the text around them joins up.
      {"a<color=#ff0000></color>b", {Plain("ab")}},
      // Broken tags stay in the text as written.
      {"<color=#ff0000>sin cierre", {Plain("<color=#ff0000>sin cierre")}},
      {"cierre suelto</color>", {Plain("cierre suelto</color>")}},
      {"<color=red>nombre</color>", {Plain("<color=red>nombre</color>")}},
      {"<color=#ff00>corto</color>", {Plain("<color=#ff00>corto</color>")}},
      {"<color=#gg0000>no hex</color>", {Plain("<color=#gg0000>no hex</color>")}},
      {"<color=#ff0000 sin fin", {Plain("<color=#ff0000 sin fin")}},
      {"<color=#ff0000>x</colour>", {Plain("<color=#ff0000>x</colour>")}},
      {"3 < 4 <<color=#ff0000>x</color>", {Plain("3 < 4 <"), Tinted("x", kRed)}},
      // Only the unclosed outer tag is text; the inner pair still colours.
      {"<color=#ff0000>a<color=#00ff00>b</color>", {Plain("<color=#ff0000>a"), Tinted("b", kGreen)}},
      {"a</color><color=#0000ff>b</color>", {Plain("a</color>"), Tinted("b", kBlue)}},
  };
  // One vector serves all the cases, so Parse has to replace what it finds there; runs left from
  // the previous case would fail the next.
  std::vector<TextRun> runs;
  for (const auto& c : cases) {
    ColorMarkup::Parse(c.text, kBase, runs);
    EXPECT_EQ(runs, c.runs) << c.text;
  }
}

TEST(ColorMarkup, EveryCutOfAMarkedUpTextParsesWithoutEmptyRuns) {
  // Holds an eight-digit colour, a nested pair and a second pair. Its 82 characters give 3485
  // cuts, many of them through the middle of a tag.
  const std::string text = "<color=#ff000080>P<color=#00ff00>1</color> Ana</color> <color=#0000ff>+1.2</color>";
  std::vector<TextRun> runs;
  for (std::size_t from = 0; from < text.size(); ++from) {
    // Starting at from includes the empty cut, and to may equal the size so that the tail is tried
    // whole.
    for (std::size_t to = from; to <= text.size(); ++to) {
      // The view ends inside a longer string, with no terminator at the cut, so the parser has to
      // go by the length it is given.
      ColorMarkup::Parse(std::string_view(text).substr(from, to - from), kBase, runs);
      for (const TextRun& r : runs) EXPECT_FALSE(r.text.empty()) << from << ".." << to;
    }
  }
}

TEST(LabelText, KeepsTheRawTextAndRecoloursOnlyUntaggedRuns) {
  Label label("Hola <color=#ff0000>mundo</color>");
  EXPECT_EQ(label.text(), "Hola <color=#ff0000>mundo</color>");
  label.SetColor(kBlue);
  // The base run turns blue without a new SetText, while the tagged one stays red.
  EXPECT_EQ(RunsOf(label), (std::vector<TextRun>{{"Hola ", kBlue, false}, Tinted("mundo", kRed)}));
  // A new text takes the label's present colour.
  label.SetText("Adios");
  EXPECT_EQ(RunsOf(label), (std::vector<TextRun>{{"Adios", kBlue, false}}));
}

TEST(LabelText, SettingTheSameTextAgainNeitherParsesNorAllocates) {
  Label label;
  const std::string lap = "Vuelta <color=#00ff00>12</color> de <color=#ff0000>30</color>, tiempo 1:23.456";
  label.SetText(lap);
  // Copied before the counter is read, because building this vector allocates too.
  const std::vector<TextRun> before = RunsOf(label);
  const std::size_t allocations = testing_support::AllocationsSoFar();
  // lap is a finished string, so the loop builds no text of its own that would count.
  for (int frame = 0; frame < 100; ++frame) label.SetText(lap);
  EXPECT_EQ(testing_support::AllocationsSoFar(), allocations);
  EXPECT_EQ(RunsOf(label), before);
  // A different text must still get through, or a label that ignored every later SetText would
  // pass.
  label.SetText("otra");
  EXPECT_EQ(RunsOf(label), (std::vector<TextRun>{Plain("otra")}));
}

// A race banner or a side-list row goes through names, times and no text at all every few
// seconds: once it has shown each kind of text, showing them again allocates nothing.
TEST(LabelText, CyclingThroughTextsAndBackToNoneAllocatesNothingOnceWarm) {
  Label label;
  // The empty texts come between and after the others, so a label that gave its storage back on ""
  // would have to allocate again for the next text.
  const std::string textos[] = {"T. Ardwell", "", "W. Merriweather ha entrado en boxes",
                                "<color=#ff0000>+12.4</color> s", "1:23.456", ""};
  // The warm-up round: storage may grow here, up to the longest text and the largest number of
  // runs, before counting starts.
  for (const std::string& t : textos) label.SetText(t);
  const std::size_t allocations = testing_support::AllocationsSoFar();
  for (int vuelta = 0; vuelta < 10; ++vuelta) {
    for (const std::string& t : textos) label.SetText(t);
  }
  EXPECT_EQ(testing_support::AllocationsSoFar(), allocations);
  // The last text of the round is "", which leaves no runs at all.
  EXPECT_TRUE(label.Runs().empty());
  label.SetText("1:23.456");
  EXPECT_EQ(RunsOf(label), (std::vector<TextRun>{Plain("1:23.456")}));
}

}  // namespace
