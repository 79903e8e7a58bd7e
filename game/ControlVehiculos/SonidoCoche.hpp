#pragma once
// A car's engine note. Twenty engines at once would be a roar, so only the user's car and four
// computer cars spread through the field keep their sound; on every other car the sound object
// switches itself off. The note idles while the car waits at the lights or stands in its box and
// otherwise rises with the car's speed, between half and one and a half times the clip's pitch.
//
// It sits on the engine-sound object, a child of the car tagged "SonidoMotor" (the race's sound
// manager pauses those while the race is paused).

#include <array>
#include <string_view>

#include "engine/core/PresentationComponent.hpp"

namespace engine {
class AudioSource;
class Object;
}  // namespace engine

class ControlCoche;
class GestionadorSalida;

class SonidoCoche : public engine::PresentationComponent {
 public:
  static constexpr float tono_parado = 0.5f;  // waiting at the lights or in the box
  static constexpr float tono_minimo = 0.5f;
  static constexpr float tono_maximo = 1.5f;
  static constexpr float velocidad_tono_unidad = 30.0f;  // units/s of car speed per unit of pitch
  inline static const char* const nombre_objeto_gamelogic = "GameLogic";
  // The cars whose engines are heard.
  static constexpr std::array<std::string_view, 5> coches_con_sonido = {"Player", "PlayerIA_0", "PlayerIA_5",
                                                                        "PlayerIA_10", "PlayerIA_15"};

  // The engine sound source on this object, when the scene did not give it.
  void Awake() override;
  // The car (the nearest of this object and its ancestors that drives), its controller and the
  // start procedure; the sound object switches off on a car that is not heard.
  void Start() override;
  void Update() override;

  engine::Object* coche = nullptr;  // the car object (scene)
  ControlCoche* script_coche_player = nullptr;
  GestionadorSalida* script_gestionar_salida = nullptr;  // found on "GameLogic"
  engine::AudioSource* sonido_marcha = nullptr;          // the engine sound (scene)
};
