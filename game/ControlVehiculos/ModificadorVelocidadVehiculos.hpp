#pragma once
// The race's performance model: the target speed every car chases. Each car controller asks it
// every 2 s (the user's car) or 10 s (a computer car) for its target from the shared base speed
// of the field, the car's tyres and fuel, maintenance, driving style, compound and the state of
// the track. Whatever the terms, a running car's target stays between 50 and 80; a failed engine
// holds it at 50.
//
// It also holds the catch-up term through which the difficulty acts on the computer cars: a car
// behind the user gets faster and one ahead slower, by an amount that grows with the gap.
//
// One component on the race scene's "GameLogic" object, reached through the race registry.

#include <array>

#include "engine/core/Component.hpp"
#include "game/ControlVehiculos/TiposCarrera.hpp"

class ClimaCarrera;

class ModificadorVelocidadVehiculos : public engine::Component {
 public:
  // ---- Target speed, units/s ----
  static constexpr float velocidad_minima = 50.0f;
  static constexpr float velocidad_maxima = 80.0f;
  static constexpr float velocidad_fallo_motor = 50.0f;  // a car limping home on a failed engine

  // Worn tyres: below 20 % the car loses 5, below 5 % it loses 10.
  static constexpr float umbral_neumaticos_gastados = 20.0f;    // percent
  static constexpr float umbral_neumaticos_destrozados = 5.0f;  // percent
  static constexpr float modificador_neumaticos_gastados = -5.0f;
  static constexpr float modificador_neumaticos_destrozados = -10.0f;
  // A tank at 2 % or less starves the engine.
  static constexpr float umbral_deposito_vacio = 2.0f;  // percent
  static constexpr float modificador_deposito_vacio = -30.0f;
  // Driving style: pushing gains a unit, driving conservatively loses one.
  static constexpr float modificador_conduccion_apretar = 1.0f;
  static constexpr float modificador_conduccion_conservador = -1.0f;
  // Compound against the track, by TipoNeumatico: the softer dry compound is the faster one, and a
  // dry compound on a wet track loses 10 more; rain tyres lose 20 on a dry track and 3 on a wet one.
  static constexpr std::array<float, numero_tipos_neumatico> array_modificador_neumatico_pista_seca = {
      0.0f, -1.0f, -2.0f, -3.0f, -20.0f, -20.0f};
  static constexpr std::array<float, numero_tipos_neumatico> array_modificador_neumatico_pista_mojada = {
      -10.0f, -11.0f, -12.0f, -13.0f, -3.0f, -3.0f};

  // ---- Catch-up term of a computer car, units/s per positioning node of gap, by difficulty ----
  static constexpr int numero_dificultades = 3;  // 0 amateur, 1 advanced, 2 professional
  // The car is ahead of the user: it is held back, less so the harder the game.
  static constexpr std::array<float, numero_dificultades> array_factor_ia_por_delante = {0.3f, 0.2f, 0.1f};
  static constexpr float factor_ia_por_delante_otra_dificultad = 0.1f;
  // The user is ahead (or level): the car is pushed on, more so the harder the game.
  static constexpr std::array<float, numero_dificultades> array_factor_ia_por_detras = {0.4f, 0.5f, 0.6f};
  static constexpr float modificador_ia_minimo = -2.0f;
  static constexpr float modificador_ia_maximo = 3.0f;

  // Finds the race weather beside it on "GameLogic" when it is not linked.
  void Awake() override;

  // The target speed of a car. `conduccion_seleccionada` is a TipoConduccion,
  // `neumatico_seleccionado` a TipoNeumatico; `estado_neumaticos` and `gasolina` are percentages.
  // The track state is the race weather's at the moment of the call.
  float EstablecerVelocidadVehiculo(float velocidad_base_vehiculos, bool fallo_motor, int conduccion_seleccionada,
                                    int neumatico_seleccionado, float reduccion_por_mal_mantenimiento,
                                    float estado_neumaticos, float gasolina) const;

  // The same formula with the track state given.
  static float CalcularVelocidadVehiculo(float velocidad_base_vehiculos, bool fallo_motor, int conduccion_seleccionada,
                                         int neumatico_seleccionado, float reduccion_por_mal_mantenimiento,
                                         float estado_neumaticos, float gasolina, bool pista_seca);

  // The terms of the formula. A style or compound outside its enumeration counts 0.
  static float ModificadorEstadoNeumaticos(float estado_neumaticos);
  static float ModificadorGasolina(float gasolina);
  static float ModificadorConduccion(int conduccion_seleccionada);
  static float ModificadorNeumaticoPista(int neumatico_seleccionado, bool pista_seca);

  // A computer car's catch-up term from the progress counters (positioning nodes passed) of the
  // user's car and of this car, at the difficulty the car was created with; within -2..3.
  static float ModificadorVelocidadIAEnCarrera(int distancia_recorrida_player, int distancia_recorrida_ia,
                                               int indice_dificultad);

  // Whether the track counts as dry now: the race weather's state; a scene without race weather
  // uses pista_seca_sin_clima.
  bool GetPistaSeca() const;
  // The same, read through the race registry by the car components (tyre wear): the performance
  // model's, else the race weather's; dry when the scene has neither.
  static bool PistaSecaCarrera();

  // The race weather beside this component on "GameLogic" (scene link).
  ClimaCarrera* script_clima_carrera = nullptr;
  bool pista_seca_sin_clima = true;
};
