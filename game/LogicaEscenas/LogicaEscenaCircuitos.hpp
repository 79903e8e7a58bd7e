#pragma once
// The training-circuit screen: the sixteen circuits of the season, any of which can be driven
// alone; the chosen one goes on to the race preparation (in training, without the difficulty).

#include "engine/core/Component.hpp"

namespace engine {
class AudioSource;
namespace ui {
class Label;
}
}  // namespace engine

class LogicaEscenaCircuitos : public engine::Component {
 public:
  static constexpr int numero_circuitos = 16;

  void Awake() override;

  void BotonCircuitoSeleccionado(int indice_circuito);
  void BotonMenuPrincipal();

  engine::ui::Label* titulo = nullptr;  // (scene)
  engine::AudioSource* sonido_boton = nullptr;
};
