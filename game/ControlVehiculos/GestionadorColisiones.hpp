#pragma once
// The contact handler of one car, on the object that holds the car's contact volume (a trigger
// box that is a child of the car). When the contact volumes of two cars touch, each car's handler
// hears of it and puts its own car into a three-second collision, provided that car is going
// faster than 20: it slows toward a random impact speed, its body spins, it drifts aside off its
// lane (a computer car to a point 4 or 5 units beside the track's nodes, the user's car onto the
// apron lane) and, once the three seconds are up, it comes out of the spin in lane 3. Contacts
// count only while the handler is armed: the car disarms it in the pit lane and arms it again
// on the track.
//
// It also holds the car controller's collision steps: the collision frame, the timed restore,
// the choice of the side a computer car drifts to, and switching the contact volume off and on.

#include <cstdint>

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"

namespace engine {
class Collider;
}

class ControlCoche;
class EfectoImpacto;

class GestionadorColisiones : public engine::Component {
 public:
  static constexpr float velocidad_minima_colision = 20.0f;  // units/s; slower cars shrug a touch off
  static constexpr int velocidad_impacto_minima = 5;         // units/s, the slowest a crash brakes to
  static constexpr int velocidad_impacto_maxima = 19;
  static constexpr int velocidad_giro_minima = 50;  // degrees/s of body spin
  static constexpr int velocidad_giro_maxima = 199;
  static constexpr float ritmo_frenada_colision = 0.3f;       // 1/s, share of the gap to the impact speed
  static constexpr float duracion_colision = 3.0f;            // s of game time
  static constexpr int carril_colision = 3;                   // the apron lane, 12 units to the left
  static constexpr float probabilidad_lado_izquierdo = 0.5f;  // a draw above it drifts to the left
  static constexpr int desplazamiento_colision_minimo = 4;    // units beside the node
  static constexpr int desplazamiento_colision_maximo = 5;
  static constexpr int icono_mensaje_accidente = 3;
  static constexpr int color_fondo_mensaje_accidente = 2;
  inline static const char* const tag_player = "Player";
  inline static const char* const tag_ia = "PlayerIA";

  void Awake() override;
  // Ends the restore and switches the contact volume back on when their waits are over; called
  // only while one of them is under way.
  void Update() override;
  // A contact of this car's contact volume with another car's.
  void OnTriggerEnter(engine::Collider& other) override;

  void SetColisionActivada(bool b) { colision_activada = b; }
  bool GetColisionActivada() const { return colision_activada; }

  // ---- Collision steps of the car controller ----

  // A contact puts the car into a collision only above 20 units/s. The user's car reports its
  // crash in the race messages all the same.
  void SetColisionando(bool b);
  // One frame of a collision, in place of the car's normal frame: the car brakes toward its
  // impact speed, leaves its lane, spins, moves its active node on when within reach, and starts
  // the three-second restore the first time. Returns the point the car is to move toward this
  // frame (the controller's normal move step takes it there).
  engine::Vec3 ModoColision();
  // The restore sequence: after t s of game time the collision is over and the spin stops.
  void RestaurarEstadoNormal(float t);
  // A new side for a computer car to drift to in its next collision: 4 or 5 units to the left
  // or to the right of the nodes, each side with even odds.
  void CambiarDireccionColision();
  // Switches the car's contact volume off at once, or back on after `retardo` s (0: the next
  // frame).
  void DesactivarColisionCoche();
  void ActivarColisionCoche(float retardo);

  // How many crash messages the user's car has asked the race messages to show.
  int GetMensajesAccidenteMostrados() const { return mensajes_accidente_mostrados_; }
  // Whether the user's controls are on, as the collision steps last left them.
  bool GetControlesUsuarioActivos() const { return controles_usuario_activos_; }

  // ---- Fields ----
  bool colision_activada = false;
  ControlCoche* script_coche = nullptr;
  EfectoImpacto* script_efecto_impacto = nullptr;

 private:
  // A wait on the game clock, as a timed sequence waits: it stands still while the game is paused
  // and never ends in the frame that began it, so a wait of 0 s lasts one frame. Kept in fields
  // rather than in a coroutine so that a crash in the middle of a race allocates nothing.
  struct Espera {
    bool activa = false;
    double hasta = 0.0;      // game clock, s
    std::int64_t frame = 0;  // the frame it began in
  };
  // A wait started gives the handler its frames back; with none under way it stands aside.
  void Empezar(Espera& espera, float segundos);
  void ApartarseSiNadaQueEsperar();
  bool Terminada(Espera& espera);
  void FinalizarRestauracion();
  // The race banner: the user's driver has crashed.
  void MostrarMensajeAccidente();
  // The user's race controls, off while its car spins and recovers.
  void ActivarControlesUsuario(bool b);

  Espera espera_restauracion_;
  Espera espera_activar_colider_;
  int mensajes_accidente_mostrados_ = 0;
  bool controles_usuario_activos_ = true;
};
