#pragma once
// What a player sees on screen, as a list: every shown widget of the active and the surviving
// scene, in the order the screen draws them (canvases by sort order, each tree parents before
// children), with its object path, kind, plain text, whether a tap can act on it and its rect on
// the 1280 × 720 canvas. `corvanta-sim ui` prints it; tests and players' scripts read a screen
// through it.

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Rect.hpp"

namespace engine {
class Engine;
}

namespace driver {

enum class TipoWidget { label, button, image, field, chart };

std::string_view NombreTipoWidget(TipoWidget tipo);

struct Widget {
  std::string path;  // "Canvas/BarraSuperior/BotonAtras"
  std::string name;
  TipoWidget kind = TipoWidget::label;
  std::string text;  // colour markup removed; a button's caption, a field's text, a chart's lines and points
  bool pressable = false;  // a tap on its middle clicks the button or opens the field
  bool focused = false;    // the button with the keyboard focus (Tab), the field being edited
  engine::ui::Rect rect;
};

void VisibleWidgets(engine::Engine& engine, std::vector<Widget>& out);

}  // namespace driver
