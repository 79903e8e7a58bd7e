#pragma once
// Track-building tool: the author taps the road and a node appears there, named in order
// ("Waypoint_0", "Waypoint_1", ...) and linked from the node before it; the editing camera jumps
// to look straight down on the new node so the next one can be placed beside it. Closing the loop
// (last node to "Waypoint_0") and the pit lane are done by hand. Used in track-building scenes
// only, never in a race.
//
// A tap is the primary button going down; the ray goes from the editing camera through the tap,
// the camera's view taken as filling the 1280 x 720 reference canvas.

#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Scene.hpp"

namespace engine {
class Camera;
}
class Waypoint;

class CreadorWaypoints : public engine::Component {
 public:
  static constexpr int numero_maximo_waypoints = 1000;
  static constexpr float longitud_rayo = 10000.0f;  // units
  static constexpr float altura_camara = 100.0f;    // units above a new node
  static constexpr float ancho_lienzo = 1280.0f;    // reference canvas, canvas units
  static constexpr float alto_lienzo = 720.0f;

  engine::Prefab plantilla_waypoint;  // the node template (carries a Waypoint)
  engine::Transform* contenedor_waypoints = nullptr;
  engine::Camera* camara = nullptr;
  int contador = 0;
  std::vector<Waypoint*> array_scripts_waypoints;
  Waypoint* script_waypoint = nullptr;  // the last node created

  void Start() override;
  void Update() override;

 private:
  void CrearWaypoint(const engine::Vec3& punto);
};
