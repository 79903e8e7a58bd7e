/*
 * Reverses a chain of nodes in three passes over the direct children of `waypoints`: rename and
 * collect, relink, then realign. Realigning comes last because each node turns toward the link set
 * by the pass before it.
 */
#include "game/CreadorEntorno/InvertirWaypointsEscena.hpp"

#include <string>

#include "engine/core/Object.hpp"
#include "game/ControlVehiculos/Waypoint.hpp"

void InvertirWaypointsEscena::Start() {
  if (waypoints == nullptr) return;
  const engine::Transform& raiz = waypoints->transform();
  numero_waypoints = raiz.childCount();
  // A child without a Waypoint leaves a null entry, so indices still match child positions.
  script_waypoints.assign(static_cast<std::size_t>(numero_waypoints), nullptr);
  for (int k = 0; k < numero_waypoints; ++k) {
    engine::Object& hijo = raiz.GetChild(k)->object();
    hijo.SetName("Waypoint_" + std::to_string(numero_waypoints - 1 - k));
    script_waypoints[static_cast<std::size_t>(k)] = hijo.GetComponent<Waypoint>();
  }
  // With three children, child 2 links to child 1 and child 1 to child 0.
  for (int k = numero_waypoints - 1; k >= 1; --k) {
    Waypoint* w = script_waypoints[static_cast<std::size_t>(k)];
    if (w != nullptr) w->SetNext(script_waypoints[static_cast<std::size_t>(k - 1)]);
  }
  // The relinked nodes turn to face their new next, so the lanes follow the new direction.
  for (int k = 1; k < numero_waypoints; ++k) {
    if (Waypoint* w = script_waypoints[static_cast<std::size_t>(k)]) w->AlinearWaypoint();
  }
}
