#pragma once
// What the player did this frame: taps (mouse clicks and touches, in reference-canvas units of
// 1280 × 720, origin top-left), drags of a held pointer, keys, typed text and dropped files, and
// where the mouse pointer rests. The window fills it; tests push into it directly.

#include <cstdint>
#include <optional>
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
  // The pointer (the mouse's button, or a finger) went down or up; it stays held across frames
  // until it goes up. A press is also a tap.
  void SetPointerHeld(bool held) { pointer_held_ = held; }
  // A held pointer moved by `delta` canvas units (moves within one frame add up).
  void PushDrag(const Vec2& delta) { drag_ += delta; }
  // Where the mouse pointer is on the canvas; none when it is off the window or on a letterbox
  // bar (touches have no pointer that rests). It stays until the pointer moves again.
  void SetPointerPosition(std::optional<Vec2> canvas_point) { pointer_position_ = canvas_point; }
  // A file the player dropped onto the window (a picture for a livery).
  void PushDroppedFile(std::string path) { dropped_files_.push_back(std::move(path)); }

  const std::vector<Vec2>& taps() const { return taps_; }
  bool KeyPressed(Key key) const { return pressed_[static_cast<std::size_t>(key)]; }
  const std::string& text() const { return text_; }
  bool pointer_held() const { return pointer_held_; }
  // How far the held pointer moved this frame, in canvas units.
  const Vec2& drag() const { return drag_; }
  const std::vector<std::string>& dropped_files() const { return dropped_files_; }
  const std::optional<Vec2>& pointer_position() const { return pointer_position_; }

  // End of frame: what happened is consumed.
  void Clear() {
    taps_.clear();
    text_.clear();
    dropped_files_.clear();
    drag_ = Vec2(0.0f);
    for (bool& k : pressed_) k = false;
  }

 private:
  std::vector<Vec2> taps_;
  std::string text_;
  std::vector<std::string> dropped_files_;
  Vec2 drag_{0.0f};
  std::optional<Vec2> pointer_position_;
  bool pointer_held_ = false;
  bool pressed_[static_cast<std::size_t>(Key::Count)] = {};
};

}  // namespace engine
