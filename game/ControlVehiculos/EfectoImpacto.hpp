#pragma once
// What a crash looks and sounds like on one car: while the impact is on, smoke pours from the car
// and its body model spins about the car's up axis at the spin rate drawn at the contact; on the
// user's car the skid sound plays. When the collision is over the spin stops, the smoke clears
// (unless the engine has failed, whose smoke it is as well) and the body straightening takes over
// to turn the body back in line with the car.

#include <cstdint>

#include "engine/core/Component.hpp"

namespace engine {
class AudioSource;
class Object;
}  // namespace engine

class ControlCoche;
class EnderezarCoche;

class EfectoImpacto : public engine::Component {
 public:
  inline static const char* const tag_player = "Player";
  inline static const char* const nombre_sonido_frenada = "SonidoFrenada";
  static constexpr float factor_tono_frenada = -0.01f;  // skid pitch per degree/s of spin
  static constexpr float tono_frenada_minimo = 0.8f;
  static constexpr float tono_frenada_maximo = 1.2f;

  void Awake() override;
  void Start() override;
  // The spin of the body while the impact is on, and the skid sound's start and stop, each a
  // frame after it was asked for; called only while there is one of them to do.
  void Update() override;

  void ActivarImpacto();
  void DesactivarImpacto();
  bool GetActivarImpacto() const { return activar_impacto; }
  void SetVelocidadGiroImpacto(float v) { velocidad_giro = v; }

  bool es_player = false;
  engine::Object* mesh_coche = nullptr;  // the car body model, a child of the car (scene)
  engine::Object* humo = nullptr;        // the smoke effect object (scene)
  bool activar_impacto = false;
  float velocidad_giro = 0.0f;  // degrees per second
  EnderezarCoche* script_enderezar_coche = nullptr;
  ControlCoche* script_coche = nullptr;
  engine::AudioSource* sonido_frenada = nullptr;  // the skid sound, the user's car only

 private:
  enum class AccionFrenada : std::uint8_t { ninguna, reproducir, detener };
  // The skid starts or stops one frame after it is asked for; kept in fields rather than in a
  // coroutine so that a crash in the middle of a race allocates nothing.
  void PedirFrenada(AccionFrenada accion);
  // No spin and no skid due: the frame need not call this effect until a crash or a skid asks.
  void ApartarseSiNadaQueHacer();

  AccionFrenada accion_frenada_ = AccionFrenada::ninguna;
  std::int64_t frame_accion_frenada_ = 0;
};
