#pragma once
// The slow sideways sway of a racing car's body: once the field is released the body model slides
// across the car, from one side to the other and back, at a speed drawn afresh at every turn, so
// the twenty cars never sway in step. A car standing in its pit box keeps still. Nothing in the
// race reads the sway; the car itself keeps its line.

#include "engine/core/Component.hpp"

namespace engine {
class Object;
}

class ControlCoche;
class GestionadorSalida;

class EfectosCoche : public engine::Component {
 public:
  static constexpr float velocidad_desplazamiento_minima = 0.2f;  // units/s
  static constexpr float velocidad_desplazamiento_maxima = 0.5f;  // units/s
  static constexpr float rango_defecto = 0.2f;                    // units either side of the centre
  inline static const char* const nombre_objeto_gamelogic = "GameLogic";

  // The car's controller, when the scene did not give it.
  void Awake() override;
  // The start procedure, the first direction and the first speed.
  void Start() override;
  void Update() override;

  ControlCoche* script_coche = nullptr;
  engine::Object* carroceria = nullptr;                  // the body model that sways, a child of the car (scene)
  float rango = rango_defecto;                           // sway half-width, units (scene)
  float velocidad_desplazamiento = 0.0f;                 // current sway speed, units/s (drawn)
  bool derecha = false;                                  // moving toward +x of the car
  bool izquierda = false;                                // moving toward -x of the car
  GestionadorSalida* script_gestionar_salida = nullptr;  // found on "GameLogic"

 private:
  void SortearVelocidad();
};
