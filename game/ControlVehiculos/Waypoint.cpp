/*
 * Links the track's nodes and caches each one's pose and four lane points, so a car's query needs
 * no transform work. A node moved later keeps its old points until AlinearWaypoint runs again.
 */
#include "game/ControlVehiculos/Waypoint.hpp"

#include <string>

#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Transform.hpp"

void Waypoint::Awake() {
  if (next == nullptr) {
    engine::Log::Warn(object().name() + ": Este waypoint no esta conectado a ningun waypoint!");
  }
  AlinearWaypoint();
}

void Waypoint::Start() { AlinearWaypoint(); }

bool Waypoint::GetEsPuntoParadaPitLane(std::string_view nb_player) const {
  return es_punto_parada_pitlane && nb_player == nombre_player_parada;
}

Waypoint* Waypoint::ActivarSiguienteWaypoint(bool ir_a_boxes) const {
  // The pit-entry node needs waypoint_pitlane set, since a pitting car is handed it as it is, even
  // when null.
  if (ir_a_boxes && es_punto_entrada_pitlane) return waypoint_pitlane;
  return next;
}

void Waypoint::AlinearWaypoint() {
  if (next != nullptr) transform().LookAt(next->transform().position());
  // Must follow the turn, because the lane points are built from the axes LookAt has just changed.
  GuardarPose();
}

void Waypoint::GuardarPose() {
  const engine::Transform& t = transform();
  posicion_ = t.position();
  derecha_ = t.right();
  arriba_ = t.up();
  adelante_ = t.forward();
  for (int carril = 0; carril < numero_carriles; ++carril) {
    puntos_carril_[carril] = PuntoCarrilDe(posicion_, derecha_, carril);
  }
}

engine::Vec3 Waypoint::PuntoCarrilDe(const engine::Vec3& posicion, const engine::Vec3& derecha, int carril) {
  switch (carril) {
    case 0:
      return posicion + derecha * desplazamiento_carril_externo;
    case 2:
      return posicion - derecha * desplazamiento_carril_interno;
    case 3:
      return posicion - derecha * desplazamiento_carril_boxes;
    // Lane 1, the centre, has no case of its own and lands here.
    default:
      return posicion;
  }
}
