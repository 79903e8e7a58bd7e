#pragma once
// Track-building tool: reverses the driving direction of a set of nodes before the first frame.
// The children of `waypoints` are renamed from the far end ("Waypoint_" + (n - 1 - k) for child
// k) and each child from the second on is linked back to the child before it. The first child,
// now the last node, keeps its old link; the author closes the loop by hand.

#include <vector>

#include "engine/core/Component.hpp"

class Waypoint;

class InvertirWaypointsEscena : public engine::Component {
 public:
  engine::Object* waypoints = nullptr;
  std::vector<Waypoint*> script_waypoints;
  int numero_waypoints = 0;

  void Start() override;
};
