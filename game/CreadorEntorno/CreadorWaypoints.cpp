#include "game/CreadorEntorno/CreadorWaypoints.hpp"

#include <string>

#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/render/Camera.hpp"
#include "game/ControlVehiculos/Waypoint.hpp"

namespace {
constexpr const char* tag_carretera = "Carretera";
}

void CreadorWaypoints::Start() {
  array_scripts_waypoints.assign(static_cast<std::size_t>(numero_maximo_waypoints), nullptr);
}

void CreadorWaypoints::Update() {
  if (camara == nullptr) return;
  for (const engine::Vec2& toque : engine().input().taps()) {
    // Canvas units, origin top left, to the camera's viewport, origin bottom left.
    const engine::Vec2 vista(toque.x / ancho_lienzo, 1.0f - toque.y / alto_lienzo);
    const engine::Ray rayo = camara->ViewportPointToRay(vista, ancho_lienzo / alto_lienzo);
    engine::RaycastHit hit;
    if (!engine().physics().Raycast(rayo.origin, rayo.direction, longitud_rayo, engine::kAllLayers, hit)) continue;
    engine::Log::Info(hit.object->tag());
    if (hit.object->tag() != tag_carretera) continue;
    engine::Log::Info("HOLA");
    CrearWaypoint(hit.point);
  }
}

void CreadorWaypoints::CrearWaypoint(const engine::Vec3& punto) {
  // The table holds the nodes of one track; a full table takes no more.
  if (contador >= static_cast<int>(array_scripts_waypoints.size())) return;
  engine::Object& nodo = scene().Instantiate(plantilla_waypoint, punto, engine::QuatIdentity(), contenedor_waypoints);
  engine::Transform& vista = camara->transform();
  vista.SetPosition(punto + engine::Vec3(0.0f, altura_camara, 0.0f));
  vista.LookAt(punto);
  script_waypoint = nodo.GetComponent<Waypoint>();
  array_scripts_waypoints[static_cast<std::size_t>(contador)] = script_waypoint;
  nodo.SetName("Waypoint_" + std::to_string(contador));
  if (contador > 0) {
    Waypoint* anterior = array_scripts_waypoints[static_cast<std::size_t>(contador - 1)];
    if (anterior != nullptr) {
      anterior->SetNext(script_waypoint);
      // The previous node now has a next: it turns to face it, so its lanes read right.
      if (script_waypoint != nullptr) anterior->AlinearWaypoint();
    }
  }
  ++contador;
}
