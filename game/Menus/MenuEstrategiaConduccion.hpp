#pragma once
// The driving-style menu: conservative, balanced or push, the current style highlighted. The style
// is the general store's `conduccion_seleccionada`, kept from race to race; it sets how hard the
// user's car is driven (speed, tyre wear, engine strain).
//
// It serves two scenes. In the race preparation it tells the preparation screen what is chosen. In
// the race (`escena_carrera`) a change acts at once: the user's tyres recompute their wear rate for
// the new style and the HUD's style picture follows.

#include <array>

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "game/ControlVehiculos/TiposCarrera.hpp"

namespace engine {
class AudioSource;
namespace ui {
class Image;
}
}  // namespace engine

class GUICarrera;
class Neumaticos;
class ReceptorMenusEstrategia;

class MenuEstrategiaConduccion : public engine::Component {
 public:
  // Finds the button sound.
  void Awake() override;
  // Takes the normal colour from the first card and shows the current style; in the race also
  // finds the user's tyres (object tagged "Player") and the HUD (race registry) when not linked.
  void Start() override;

  // A style card: chooses style `indice` (0-2).
  void BotonSeleccionConduccion(int indice);
  // Every card in the normal colour, the current style highlighted; then the HUD's style picture
  // (race) or the preparation screen's icon and caption follow.
  void ActualizarColoresBotonesSeleccionados();

  // The face of each style's card, in TipoConduccion order (scene).
  std::array<engine::ui::Image*, numero_tipos_conduccion> array_botones_conduccion{};
  engine::Color color_seleccion = engine::Color::White();
  engine::Color color_normal = engine::Color::White();
  bool escena_carrera = false;
  // The preparation screen; none in the race (scene).
  ReceptorMenusEstrategia* script_logica_escena = nullptr;
  // Race scene only: the HUD and the user's tyres.
  GUICarrera* script_gui_carrera = nullptr;
  Neumaticos* script_neumaticos_player = nullptr;
  engine::AudioSource* sonido_boton = nullptr;

 private:
  void VincularCarrera();
  // The HUD's style picture.
  void ActualizarHUDConduccion();
};
