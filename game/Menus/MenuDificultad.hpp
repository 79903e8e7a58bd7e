#pragma once
// The difficulty choice of the race preparation: amateur, advanced or professional. The stored
// difficulty's button wears the selection colour; a press stores the new one, which counts from
// the next race (the computer cars' pace, the prize money, the driver's experience).

#include <array>

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"

namespace engine {
class AudioSource;
namespace ui {
class Image;
}
}  // namespace engine

class MenuDificultad : public engine::Component {
 public:
  static constexpr int numero_dificultades = 3;

  // Remembers the first button's colour as the normal one and paints the buttons.
  void Awake() override;

  void BotonSeleccionDificultad(int indice);
  // Every button normal, the stored difficulty's in the selection colour (none for a stored
  // value outside 0-2).
  void ActualizarColoresBotonesSeleccionados();

  std::array<engine::ui::Image*, numero_dificultades> array_botones_dificultad{};  // (scene)
  engine::Color color_normal = engine::Color::White();
  engine::Color color_seleccion = engine::Color::FromBytes(40, 130, 200);  // (scene)
  engine::AudioSource* sonido_boton = nullptr;  // "SonidoPulsacion" when not set
};
