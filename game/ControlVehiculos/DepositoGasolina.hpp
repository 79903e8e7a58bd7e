#pragma once
// The fuel tank of the user's car. The level (a percentage) drains in proportion to the car's
// speed while the race runs, and never reads below 1 %; at 2 % or less the engine starves and the
// car loses 30 units of target speed, and it stops drafting. A pit stop fills the tank again.
// Computer cars carry no tank: they always run as if it were full.

#include "engine/core/Component.hpp"

class ControlCoche;

class DepositoGasolina : public engine::Component {
 public:
  static constexpr float nivel_deposito_lleno = 100.0f;  // percent
  static constexpr float nivel_deposito_minimo = 1.0f;   // percent; an empty tank reads this
  // Percent points per unit driven: 80 units/s drain 0.16 points a second, a full tank in 625 s.
  static constexpr float consumo_por_unidad = 0.002f;

  // Takes its own car when no car is linked.
  void Awake() override;
  // Drains the tank while the race runs and the car is not standing in its box.
  void Update() override;

  // The level within 1..100 (the HUD and the target speed read it).
  float GetEstadoDepositoGasolina() const;
  void RestaurarDepositoGasolina() { estado_deposito_gasolina = nivel_deposito_lleno; }
  // One frame of driving at `velocidad` units/s.
  void Consumir(float delta_segundos, float velocidad);

  float estado_deposito_gasolina = nivel_deposito_lleno;
  ControlCoche* script_coche_player = nullptr;  // the car whose speed drains the tank (scene)
};
