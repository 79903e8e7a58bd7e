#pragma once
// The body drift of a dirt-track race. The STANDARD class races on dirt, and there the cars slide
// through the bends: while a car heads for a dirt-drift node its body model turns its nose into
// the bend by an angle drawn once a second of drifting, and a spray of dirt flies from it; on the
// rest of the lap the body turns back in line with the car and the spray stops. A body being
// straightened after a crash, and a car on the apron lane (leaving the pits or in a collision),
// are left alone. In the other classes, and on asphalt, the component switches itself off.

#include <cstdint>
#include <string_view>

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"

namespace engine {
class Object;
}

class ControlCoche;
class EnderezarCoche;

class EfectoDerrapeTierra : public engine::Component {
 public:
  static constexpr int clase_pista_tierra = 0;  // STANDARD, the class that races on dirt
  static constexpr int carril_pitlane = 3;
  static constexpr float velocidad_derrape_defecto = 1.5f;       // 1/s, share of the remaining turn-in per second
  static constexpr float velocidad_enderezar_defecto = 2.0f;     // 1/s, share of the remaining turn-back per second
  static constexpr float angulo_minimo_derrape_defecto = 8.0f;   // degrees
  static constexpr float angulo_maximo_derrape_defecto = 18.0f;  // degrees
  static constexpr float retardo_actualizacion_defecto = 1.0f;   // s of drifting between two angles
  // The race scene whose STANDARD races run on dirt.
  static constexpr std::string_view nombre_escena_tierra = "EscenaJuego_0";
  static constexpr std::string_view nombre_objeto_escenario = "Escenario";

  // The car's controller and body straightening, when the scene did not give them.
  void Awake() override;
  // Off for any class but STANDARD and on any track but dirt.
  void Start() override;
  void Update() override;

  ControlCoche* script_coche = nullptr;
  EnderezarCoche* script_enderezar_coche = nullptr;
  engine::Object* mesh_coche = nullptr;  // the body model, a child of the car (scene)
  float velocidad_derrape = velocidad_derrape_defecto;
  float velocidad_enderezar = velocidad_enderezar_defecto;
  float angulo_minimo_derrape = angulo_minimo_derrape_defecto;
  float angulo_maximo_derrape = angulo_maximo_derrape_defecto;
  float angulo_derrape = 0.0f;  // degrees, the current drift angle (drawn)
  float retardo_actualizacion = retardo_actualizacion_defecto;
  float tiempo_actualizacion = 0.0f;                    // s of drifting since the last draw
  engine::Object* particulas_derrape_tierra = nullptr;  // the dirt spray (scene)

 private:
  // The scene's look (GestionadorTexturasEscena on the object "Escenario") says whether the track
  // is dirt; a scene without it (a bare test track) follows the same rule: the STANDARD class races
  // on dirt in scene "EscenaJuego_0".
  bool PistaDeTierra() const;
  void MostrarParticulas(bool visible);
  // The body's turn into the bend for the current drift angle. The angle is drawn once a second
  // of drifting, so the turn is worked out again only when it changes (to the bit).
  const engine::Quat& GiroDerrape();

  engine::Quat giro_derrape_{1.0f, 0.0f, 0.0f, 0.0f};
  std::uint32_t bits_angulo_giro_ = 0;
  bool giro_derrape_valido_ = false;
};
