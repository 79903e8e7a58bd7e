#pragma once
// The maintenance alert: a warning icon that tells the player the car needs the workshop. It is
// shown exactly while one of the six maintained components of the class being played has dropped
// to 7 or below. On opening a screen it waits a moment before it first appears, so it catches the
// eye; the maintenance panel and the main menu ask it to look again after every change.

#include "engine/core/Component.hpp"

namespace engine {
class Object;
}

class LogicaIconoAlertaMantenimiento : public engine::Component {
 public:
  static constexpr int estado_aviso_mantenimiento = 7;  // a component at this state or below
  static constexpr float retardo_aparicion = 1.5f;      // seconds after the screen opens

  void Start() override;

  // Reads the class and its six states again and shows or hides the icon.
  void ActualizarEstadoIconoMantenimiento();

  int coche_seleccionado = 0;
  engine::Object* icono_atencion_mantenimiento = nullptr;  // (scene)
  bool mostrar_aviso_mantenimiento = false;

 private:
  engine::Routine Aparicion();
};
