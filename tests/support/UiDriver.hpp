#pragma once
// Drives the screens the way a player would, for scene and integration tests: press a button by
// its object's name, read a label, tap a canvas point.

#include <string>
#include <string_view>

#include "driver/ButtonPress.hpp"
#include "engine/core/Engine.hpp"

namespace testing_support {

// Presses the button of the named object (a name, or a path from a root) as a player's tap would,
// through the game's one way of pressing a button by name (driver/ButtonPress.hpp). False when
// there is no such button on screen or it cannot be pressed (not interactable, disabled).
using driver::PressButton;

// The raw text (markup included) of the named object's Label, or of the first Label inside it
// (a button's caption); empty when there is none.
std::string LabelText(engine::Engine& engine, std::string_view object_name_or_path);

// Pushes a tap at a reference-canvas point (1280 × 720, origin top-left) and steps one frame.
// True when the tap landed on a control that takes it: an interactable button or a text field.
bool Tap(engine::Engine& engine, engine::Vec2 canvas_point);

// Whether the named object is on screen: active in its hierarchy, with its Label or Image (if it
// has one) enabled.
bool IsShown(engine::Engine& engine, std::string_view object_name_or_path);

}  // namespace testing_support
