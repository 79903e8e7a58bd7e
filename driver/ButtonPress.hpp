#pragma once
// Presses an on-screen button by the name of its object, as a player's tap would: only a button
// the player can see and tap now clicks. The tests, `corvanta --press`, `corvanta-sim ui` and
// players' scripts press buttons through here; button objects are named after the handler they
// call (`BotonEscenaCampeonato`, `BotonModoJuego_2`), so a script reads as the player's taps.

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Engine;
class Object;
namespace ui {
class Button;
}
}  // namespace engine

namespace driver {

// Whether the player sees the object: active in its hierarchy, with its own picture or text (when
// it has one) enabled.
bool IsShown(const engine::Object& object);

// The object's path from its root, "Canvas/PanelPausa/BotonContinuar".
std::string ObjectPath(const engine::Object& object);

// The buttons on screen (shown, the Button enabled), pressable or not: the active scene's in
// creation order, then the surviving objects'.
void VisibleButtons(engine::Engine& engine, std::vector<engine::ui::Button*>& out);

// Taps the button of that object name (or path from a root, "Canvas/Comprar"): the first shown
// button of that name that can be pressed and that a tap reaches. A tap ends the editing of any
// text field first. False when there is none; then `error`, when given, says why (unknown,
// hidden, covered, not pressable now) and names the buttons on screen.
bool PressButton(engine::Engine& engine, std::string_view name_or_path, std::string* error = nullptr);

}  // namespace driver
