#pragma once
// A stretch of a label's text drawn in one colour.

#include <string>

#include "engine/core/Math.hpp"

namespace engine::ui {

struct TextRun {
  std::string text;
  Color color;
  // True when a colour tag chose the colour; false when the run takes the label's own colour.
  bool tagged = false;
  friend bool operator==(const TextRun&, const TextRun&) = default;
};

}  // namespace engine::ui
