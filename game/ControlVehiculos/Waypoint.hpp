#pragma once
// One node of a track's directed chain. Cars never steer freely: each car heads for one active
// node, offset sideways by its lane, and asks that node for the next one when it gets close. The
// chain is closed (following `next` from "Waypoint_0" runs the whole lap and comes back); a side
// branch leaves the loop at the pit-entry node, runs down the pit lane past one stop node per car
// and rejoins the loop through the pit-exit node. Flags mark where progress is counted
// (positioning nodes), the pit lane and its boxes, and the bends where a dirt track makes the cars
// drift. Every field is track data, set by the track builder; nothing changes during a race.
//
// Lanes are not geometry: a lane is a fixed sideways offset along the node's own right axis, and
// every node faces its `next`, so the lanes follow the bends. Nodes never move during a race, so
// a node keeps its position and axes once aligned, and its four lane targets worked out from
// them; every car reads its target from there twice a frame.

#include <string>
#include <string_view>

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"

class Waypoint : public engine::Component {
 public:
  // Sideways offsets of the lane targets, units along the node's right (+) or left (-) axis.
  static constexpr float desplazamiento_carril_externo = 5.0f;  // lane 0, to the right
  static constexpr float desplazamiento_carril_interno = 5.0f;  // lane 2, to the left
  static constexpr float desplazamiento_carril_boxes = 12.0f;   // lane 3 (apron), to the left

  Waypoint* next = nullptr;              // the following node of the same route
  Waypoint* waypoint_pitlane = nullptr;  // first pit-lane node; on the pit-entry node only
  std::string nombre_player_parada;      // on a stop node: the car whose box this is
  bool waypoint_punto_frenada = false;   // a braking point (read through its accessor only)
  bool es_punto_entrada_pitlane = false;
  bool es_punto_salida_pitlane = false;
  bool es_punto_parada_pitlane = false;
  bool estamos_pitlane = false;
  bool es_posicionador = false;
  bool es_waypoit_derrape_tierra = false;

  // Reports a node without `next`, then faces the next node.
  void Awake() override;
  // Aligns again before the first frame, so a node placed or linked after its creation (an
  // authoring tool, a small fixture track) faces its next and reads its lanes from where it is.
  void Start() override;

  Waypoint* GetNext() const { return next; }
  void SetNext(Waypoint* w) { next = w; }
  bool GetPuntoEntradaPitLane() const { return es_punto_entrada_pitlane; }
  bool GetPuntoSalidaPitLane() const { return es_punto_salida_pitlane; }
  bool GetEstamosPitLane() const { return estamos_pitlane; }
  bool GetEsPosicionador() const { return es_posicionador; }
  bool GetWaypointPuntoFrenada() const { return waypoint_punto_frenada; }
  bool GetWaypointDerrapeTierra() const { return es_waypoit_derrape_tierra; }

  // Whether this is the box of the car named nb_player (exact, case-sensitive).
  bool GetEsPuntoParadaPitLane(std::string_view nb_player) const;
  // The node a car heads for once it has reached this one: the pit lane for a car that wants to
  // pit at the pit-entry node, `next` everywhere else. The only place where the route branches.
  Waypoint* ActivarSiguienteWaypoint(bool ir_a_boxes) const;
  // Turns the node to face the position of `next` (nothing turns without one) and keeps its
  // pose for the lane targets.
  void AlinearWaypoint();

  // The target point of a lane (0 outer, 1 centre, 2 inner, 3 apron); any other lane aims at the
  // world origin.
  engine::Vec3 PuntoCarril(int carril) const {
    return carril >= 0 && carril < numero_carriles ? puntos_carril_[carril] : engine::Vec3(0.0f);
  }
  // A point given in the node's own axes (x right, y up, z forward), such as a car's collision
  // offset, placed in the world.
  engine::Vec3 PuntoDesplazado(const engine::Vec3& desplazamiento_local) const {
    return posicion_ + derecha_ * desplazamiento_local.x + arriba_ * desplazamiento_local.y +
           adelante_ * desplazamiento_local.z;
  }
  // The node's position and axes as last aligned.
  const engine::Vec3& GetPosicion() const { return posicion_; }
  const engine::Vec3& GetDerecha() const { return derecha_; }
  const engine::Vec3& GetAdelante() const { return adelante_; }

 private:
  void GuardarPose();
  // Lane `carril` (0..3) of a node standing at `posicion` with right axis `derecha`.
  static engine::Vec3 PuntoCarrilDe(const engine::Vec3& posicion, const engine::Vec3& derecha, int carril);

  engine::Vec3 posicion_{0.0f};
  engine::Vec3 derecha_{1.0f, 0.0f, 0.0f};
  engine::Vec3 arriba_{0.0f, 1.0f, 0.0f};
  engine::Vec3 adelante_{0.0f, 0.0f, 1.0f};
  // The lane targets of the pose above (a node not yet aligned has them too).
  static constexpr int numero_carriles = 4;
  engine::Vec3 puntos_carril_[numero_carriles] = {
      PuntoCarrilDe(posicion_, derecha_, 0), PuntoCarrilDe(posicion_, derecha_, 1),
      PuntoCarrilDe(posicion_, derecha_, 2), PuntoCarrilDe(posicion_, derecha_, 3)};
};
