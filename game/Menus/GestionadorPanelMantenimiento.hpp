#pragma once
// A second maintenance panel that only answers with sounds: each repair button clicks and the
// repair-all button plays the purchase sound. It repairs nothing, charges nothing and leaves the
// maintenance alert alone; the garage's own maintenance panel (MenuMantenimiento) does the repairs.
// In the garage it also hears of a free maintenance step won with a watched video: it plays the
// purchase sound and has the garage's panel show the repaired car (cells, loss and alert).

#include "engine/core/Component.hpp"
#include "game/Publicidad/ReceptorRecompensaMantenimiento.hpp"

namespace engine {
class AudioSource;
}

class MenuMantenimiento;

class GestionadorPanelMantenimiento : public engine::Component, public ReceptorRecompensaMantenimiento {
 public:
  // Finds the click and the purchase sound.
  void Awake() override;

  void BotonReparar(int indice_boton);
  void RepararTodo();
  void RecompensaMantenimientoConcedida() override;

  engine::AudioSource* sonido_boton = nullptr;
  engine::AudioSource* sonido_comprar_mejora = nullptr;
  MenuMantenimiento* script_menu_mantenimiento = nullptr;  // the garage's panel, when there is one
};
