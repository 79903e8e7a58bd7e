#pragma once
// The race's sound effects: it plays the start sound when the race scene begins and stops it once
// the field is released, and it silences the race — skid, crowd, ambience, wind, start sound and
// every car's engine — while a menu or a warning pauses the race, bringing it back on resume.
// Sources play on their own clocks, which a time scale of 0 does not hold, so the pause has to be
// applied to them here.

#include <vector>

#include "engine/core/Component.hpp"

namespace engine {
class AudioSource;
class Object;
}  // namespace engine

class GestionadorSalida;

class GestionadorSonido : public engine::Component {
 public:
  static constexpr float duracion_secuencia_salida = 5.0f;   // seconds the start sequence lasts
  static constexpr int numero_sonidos_motor_previstos = 20;  // one engine per car at most
  inline static const char* const tag_sonido_motor = "SonidoMotor";

  void Start() override;
  void Update() override;

  // false when the race is paused, true when it resumes.
  void ActivarEfectosSonidos(bool b);

  // (scene)
  engine::AudioSource* sonido_salida = nullptr;
  engine::AudioSource* sonido_derrape_player = nullptr;
  engine::AudioSource* sonido_ambiente_0 = nullptr;
  engine::AudioSource* sonido_ambiente_1 = nullptr;
  engine::AudioSource* sonido_viento = nullptr;
  GestionadorSalida* script_gestionador_salida = nullptr;  // the start procedure (scene; else the registry's)

  std::vector<engine::Object*> array_sonidos;              // the objects tagged "SonidoMotor"
  std::vector<engine::AudioSource*> array_sonidos_coches;  // their sources

 private:
  engine::Routine SecuenciaSalida();
  bool SalidaPermitida() const;
};
