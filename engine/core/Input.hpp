#pragma once
// What the player did this frame: taps (mouse clicks and touches, in reference-canvas units of
// 1280 × 720, origin top-left), keys, typed text and dropped files. The window fills it; tests push into it directly.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Math.hpp"

namespace engine {

enum class Key : std::uint8_t {
  Digit1, Digit2, Digit3, P, C, Escape, Enter, Backspace, Plus, Minus, F11, Space, Tab, Count
};

class Input {
 public:
  void PushTap(const Vec2& canvas_point) { taps_.push_back(canvas_point); }
  void PushKey(Key key) { pressed_[static_cast<std::size_t>(key)] = true; }
  void PushText(const std::string& utf8) { text_ += utf8; }
  // A file the player dropped onto the window (a picture for a livery).
  void PushDroppedFile(std::string path) { dropped_files_.push_back(std::move(path)); }

  const std::vector<Vec2>& taps() const { return taps_; }
  bool KeyPressed(Key key) const { return pressed_[static_cast<std::size_t>(key)]; }
  const std::string& text() const { return text_; }
  const std::vector<std::string>& dropped_files() const { return dropped_files_; }

  // End of frame: what happened is consumed.
  void Clear() {
    taps_.clear();
    text_.clear();
    dropped_files_.clear();
    for (bool& k : pressed_) k = false;
  }

 private:
  std::vector<Vec2> taps_;
  std::string text_;
  std::vector<std::string> dropped_files_;
  bool pressed_[static_cast<std::size_t>(Key::Count)] = {};
};

}  // namespace engine
