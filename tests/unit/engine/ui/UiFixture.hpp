#pragma once
// A loaded empty screen in a fresh engine, and short ways to put widgets on it.

#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectLayout.hpp"
#include "tests/support/Harness.hpp"

namespace ui_test {

class UiFixture : public ::testing::Test {
 protected:
  UiFixture() : h(Options()) {
    h.engine().scenes().Register("Pantalla", [](engine::Scene&) {});
    h.Load("Pantalla");
  }

  static testing_support::Harness::Options Options() {
    testing_support::Harness::Options o;
    o.install_game = false;
    return o;
  }

  engine::Scene& scene() { return h.scene(); }

  engine::Object& AddCanvas(const std::string& name, int sort_order = 0, engine::Scene* in = nullptr) {
    engine::Object& o = (in ? *in : scene()).CreateObject(name);
    o.AddComponent<engine::ui::Canvas>(sort_order);
    return o;
  }

  // A widget pinned by its top-left corner at (x, y) of its parent, w × h canvas units.
  engine::Object& AddBox(const std::string& name, engine::Object& parent, float x, float y, float w, float hgt) {
    engine::Object& o = parent.scene().CreateObject(name, &parent.transform());
    o.AddComponent<engine::ui::RectLayout>().Pin({0.0f, 0.0f}, {0.0f, 0.0f}, {w, hgt}, {x, y});
    return o;
  }

  // A button that counts its clicks in `clicks`.
  engine::ui::Button& AddButton(const std::string& name, engine::Object& parent, float x, float y, float w, float hgt,
                                int& clicks) {
    engine::Object& o = AddBox(name, parent, x, y, w, hgt);
    o.AddComponent<engine::ui::Image>();
    auto& button = o.AddComponent<engine::ui::Button>();
    button.AddListener([&clicks] { ++clicks; });
    return button;
  }

  engine::Object& AddPanel(const std::string& name, engine::Object& parent, float x, float y, float w, float hgt) {
    engine::Object& o = AddBox(name, parent, x, y, w, hgt);
    o.AddComponent<engine::ui::Image>(engine::Color::Black());
    return o;
  }

  void TapAndStep(engine::Vec2 p) {
    h.engine().input().PushTap(p);
    h.Step();
  }

  testing_support::Harness h;
};

}  // namespace ui_test
