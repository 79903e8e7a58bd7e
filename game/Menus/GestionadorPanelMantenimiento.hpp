#pragma once
// A second maintenance panel that only answers with sounds: each repair button clicks and the
// repair-all button plays the purchase sound. It repairs nothing, charges nothing and leaves the
// maintenance alert alone; the garage's own maintenance panel (MenuMantenimiento) does the repairs.

#include "engine/core/Component.hpp"

namespace engine {
class AudioSource;
}

class GestionadorPanelMantenimiento : public engine::Component {
 public:
  // Finds the click and the purchase sound.
  void Awake() override;

  void BotonReparar(int indice_boton);
  void RepararTodo();

  engine::AudioSource* sonido_boton = nullptr;
  engine::AudioSource* sonido_comprar_mejora = nullptr;
};
