#pragma once
// The achievements scene ("EscenaLogros"): forty icons, one per achievement of the class being
// played, lit when unlocked and greyed out with the locked picture otherwise. Their titles come from
// the scene's text binder.

#include <array>
#include <memory>

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"

namespace engine {
struct Sprite;
namespace ui {
class Image;
class Label;
}  // namespace ui
}  // namespace engine

class ComprobadorLogrosDesbloqueados : public engine::Component {
 public:
  static constexpr int numero_logros = 40;

  void Start() override;

  std::array<engine::ui::Image*, numero_logros> array_guitextures_logros{};
  // The titles under the icons (scene, any may be missing): a locked one's in its own colour.
  std::array<engine::ui::Label*, numero_logros> array_textos_logros{};
  engine::Color color_texto_bloqueado = engine::Color::White();
  std::array<std::shared_ptr<engine::Sprite>, numero_logros> array_texturas_logros{};
  std::shared_ptr<engine::Sprite> textura_logro_vacio;
  // The tint of a locked achievement's picture (scene); an unlocked one shows in its own colours.
  engine::Color color_logro_bloqueado = engine::Color::White();
  bool prueba_todo_desbloqueado = false;  // scene option: every achievement shown unlocked
  int coche_seleccionado = 0;
};
