#pragma once
// The tyre menu: six compound cards, the current choice highlighted. The choice is the car store's
// `neumaticos_seleccionados`, the compound the user's car mounts at the start of a race and at its
// next pit stop.
//
// It serves two scenes. In the race preparation it opens on a default compound chosen for the
// forecast (full wets when a rainy race starts in the rain, mediums otherwise) and tells the
// preparation screen what is chosen. In the race (`escena_carrera`) the HUD opens it, pausing the
// race, when the user asks for it and when the user's car stops in its pit box; a choice there
// changes only what that stop mounts: the tyres on the car stay as they are until then.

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

class ReceptorMenusEstrategia;

class MenuEstrategiaNeumaticos : public engine::Component {
 public:
  // Finds the button sound.
  void Awake() override;
  // Takes the normal colour from the first card; in the preparation scene applies the default
  // compound, in the race only shows the current choice.
  void Start() override;

  // A compound card: chooses compound `indice_neumatico` (0-5).
  void BotonSeleccionNeumaticos(int indice_neumatico);
  // Every card in the normal colour, the chosen one highlighted; the preparation screen's icon and
  // caption follow.
  void ActualizarColoresBotonesSeleccionados();
  // The default compound for the forecast, then the cards refreshed.
  void EstablecerConfiguracionInicial();
  // That default: full wets for a race that starts in the rain, mediums otherwise (a shower
  // forecast for later does not call for rain tyres at the start).
  static int NeumaticoInicial();

  // The face of each compound's card, in TipoNeumatico order (scene).
  std::array<engine::ui::Image*, numero_tipos_neumatico> array_botones_neumaticos{};
  engine::Color color_seleccion = engine::Color::White();
  engine::Color color_normal = engine::Color::White();
  bool escena_carrera = false;
  // The preparation screen; none in the race (scene).
  ReceptorMenusEstrategia* script_logica_escena = nullptr;
  engine::AudioSource* sonido_boton = nullptr;
};
