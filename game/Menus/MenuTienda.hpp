#pragma once
// The shop of the top bar: what the team's money can buy. It lists the three car classes with
// their unlock prices (or the mark of a class already owned) each time it is opened; the classes
// are bought on the game-mode panel of the main menu, where its button leads. No real money is
// ever asked for.

#include <array>

#include "engine/core/Component.hpp"

namespace engine {
class Object;
namespace ui {
class Label;
}
}  // namespace engine

class MenuTienda : public engine::Component {
 public:
  static constexpr int numero_clases = 3;
  inline static const char* const marca_comprado = "\u2713";  // a class the team owns

  void OnEnable() override;

  // Writes each class's price, or its owned mark, and shows the lock of each class still to buy.
  void ActualizarPrecios();

  std::array<engine::ui::Label*, numero_clases> array_guitext_precios{};
  std::array<engine::Object*, numero_clases> array_candados{};
};
