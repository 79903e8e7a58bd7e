#pragma once
// The names editor of the main menu: the team's driver and the nineteen computer drivers, each
// renamed by tapping the name and typing. The name is stored as typed (an empty one too) and the
// standings use it from then on; a name longer than its box is cut on screen, never in the store.

#include <array>
#include <cstddef>

#include "engine/core/Component.hpp"

namespace engine {
class Object;
namespace ui {
class Label;
class TextField;
}  // namespace ui
}  // namespace engine

class MenuEdicionNombres : public engine::Component {
 public:
  static constexpr int numero_nombres = 20;  // 0 the team's driver, i ≥ 1 computer driver i − 1
  static constexpr std::size_t max_caracteres_visibles = 18;

  // Puts every stored name on its label.
  void Awake() override;

  void AbrirInputFieldNombre(int indice);
  void FinalizarEdicionNombre();

  // What a label shows for a stored name.
  static std::string NombreVisible(const std::string& nombre);

  std::array<engine::ui::Label*, numero_nombres> texto_nombre{};
  std::array<engine::Object*, numero_nombres> array_nombre{};
  std::array<engine::Object*, numero_nombres> array_input_field_nombre{};
  std::array<engine::ui::TextField*, numero_nombres> texto_input_field{};
  int indice_input_field = 0;
};
