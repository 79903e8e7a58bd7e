#pragma once
// A small alert on the menus that tells the player the team's driver has experience points
// waiting to be spent on the drivers screen. It appears a moment after its screen opens, and a
// screen that spends the points has it look again.

#include "engine/core/Component.hpp"

namespace engine {
class Object;
}

class LogicaIconoAlertaExperienciaPiloto : public engine::Component {
 public:
  static constexpr float retardo_aparicion = 1.5f;  // seconds after the screen opens

  // Hides the icon, then shows it after the delay when there are points to spend.
  void Start() override;

  // Shows the icon exactly while the team's driver has unspent experience.
  void ActualizarEstadoIconoExperienciaPiloto();
  static bool HayExperienciaDisponible();

  engine::Object* icono_experiencia_disponible_piloto = nullptr;

 private:
  engine::Routine MostrarTrasRetardo();
};
