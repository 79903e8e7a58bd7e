#pragma once
// The first-run scene's controller: three seconds after the scene opens it loads the main menu,
// whatever happened meanwhile (the main menu then marks the language established and opens its
// language panel).

#include "engine/core/Component.hpp"

class Presentacion : public engine::Component {
 public:
  static constexpr float retardo_menu_principal = 3.0f;  // seconds

  void Start() override;
};
