#pragma once
// What Esc does on a screen: "back". A screen puts a BackHandler on the widget whose way back it
// is — a panel's (close the panel), the top bar's (leave for the previous screen) — and Esc goes
// to the topmost one on screen: the one drawn last, as taps see it (the higher canvas sort order,
// then later siblings and children over earlier ones); handlers on objects outside any canvas
// come after every one on a canvas. Only a handler that is active and enabled, on a shown
// object, answers; a screen switches its way back off by disabling the component. While a text
// field is being edited Esc cancels the editing instead.
//
//   panel.AddComponent<engine::ui::BackHandler>().on_back = [&menu] { menu.BotonCerrarMenus(); };

#include <functional>

#include "engine/core/Component.hpp"

namespace engine::ui {

class BackHandler : public Component {
 public:
  BackHandler() = default;
  explicit BackHandler(std::function<void()> handler) : on_back(std::move(handler)) {}

  std::function<void()> on_back;
};

}  // namespace engine::ui
