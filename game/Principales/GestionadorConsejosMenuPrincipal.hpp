#pragma once
// The welcome tip of the main menu: the first time the main panel comes up in an installation it
// shows a short note on how a career works, with a chime, and never again.

#include <string_view>

#include "engine/core/Component.hpp"

namespace engine {
class AudioSource;
class Object;
namespace ui {
class Label;
}
}  // namespace engine

class GestionadorConsejosMenuPrincipal : public engine::Component {
 public:
  void Start() override;

  // Chimes once, writes the tip and shows its panel.
  void MostrarConsejo(std::string_view t);

  engine::ui::Label* texto_consejo = nullptr;  // (scene)
  engine::Object* panel_informacion = nullptr;  // (scene)
  engine::AudioSource* sonido_aparicion_mensaje = nullptr;
};
