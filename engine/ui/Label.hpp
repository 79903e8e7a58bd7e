#pragma once
// A line or block of text on a screen: a driver's name, a price, a lap time. Its text may carry
// colour markup (see ColorMarkup), which is read into coloured runs once, when the text changes.

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/ui/TextRun.hpp"

namespace engine::ui {

enum class HorizontalAlignment { Left, Center, Right };
enum class VerticalAlignment { Top, Middle, Bottom };

class Label : public Component {
 public:
  static constexpr float kDefaultFontSize = 24.0f;  // canvas units, the height of a line
  // Room kept for the text and its first run from the start, so that the texts a screen cycles
  // through fit in it.
  static constexpr std::size_t kReservedTextBytes = 64;

  Label();
  explicit Label(std::string_view text, const Color& color = Color::White());

  // The text as given, markup included.
  const std::string& text() const { return text_; }
  // Setting the text it already has costs a comparison and nothing more.
  void SetText(std::string_view text);
  const Color& color() const { return color_; }
  // The colour of the text outside colour tags.
  void SetColor(const Color& color);
  std::span<const TextRun> Runs() const { return {runs_.data(), run_count_}; }

  float font_size = kDefaultFontSize;
  HorizontalAlignment horizontal_alignment = HorizontalAlignment::Left;
  VerticalAlignment vertical_alignment = VerticalAlignment::Top;
  bool word_wrap = false;
  // Labels let taps through to what is under them unless asked.
  bool raycast_target = false;

 private:
  void Reserve();

  std::string text_;
  Color color_ = Color::White();
  // The runs of the text are the first run_count_ elements; the rest keep their storage for a
  // later text, so a label that is emptied and filled again allocates nothing.
  std::vector<TextRun> runs_;
  std::size_t run_count_ = 0;
};

}  // namespace engine::ui
