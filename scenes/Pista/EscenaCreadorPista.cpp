/*
 * Sets up the scene in which track nodes are laid by hand on a bare road. The builder makes the
 * road and an empty node container, then the camera, and last the CreadorWaypoints component,
 * which is given the container, the camera and a template for new nodes. The order matters because
 * the component is wired to objects made before it.
 */
#include "scenes/Pista/EscenaCreadorPista.hpp"

#include <memory>

#include "engine/core/SceneManager.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/resources/Material.hpp"
#include "engine/resources/Mesh.hpp"
#include "game/ControlVehiculos/Waypoint.hpp"
#include "game/CreadorEntorno/CreadorWaypoints.hpp"
#include "scenes/Pista/ConstruirPista.hpp"

namespace scenes {
namespace {

// High enough for the 60-degree editing view to take in the whole oval.
constexpr float altura_camara_inicial = 900.0f;  // units
// Has to exceed the camera's height of 900, or the road below would be clipped away.
constexpr float alcance_camara = 5000.0f;        // units, far plane of the editing view
constexpr int trazado_editado = 0;

constexpr float radio_marcador = 2.0f;  // units
constexpr engine::Color color_marcador(1.0f, 0.55f, 0.1f);

// The visible marker of a node while editing: a small eight-faced ball.
std::shared_ptr<engine::Mesh> MallaMarcador() {
  auto mesh = std::make_shared<engine::Mesh>();
  mesh->name = "Sphere";
  const float r = radio_marcador;
  mesh->positions = {{r, 0, 0}, {-r, 0, 0}, {0, r, 0}, {0, -r, 0}, {0, 0, r}, {0, 0, -r}};
  // Eight triangles over six shared corners: the first four meet at the top corner (2), the last
  // four at the bottom one (3). All are wound counter-clockwise seen from outside, so the normals
  // computed next point outwards.
  mesh->indices = {0, 2, 4, 4, 2, 1, 1, 2, 5, 5, 2, 0, 4, 3, 0, 1, 3, 4, 5, 3, 1, 0, 3, 5};
  mesh->RecalculateNormals();
  mesh->RecalculateBounds();
  return mesh;
}

// The node template: the node itself and its marker.
engine::Prefab PlantillaWaypoint() {
  // Made once and captured by the template, so every marker shares one mesh and one material.
  auto mesh = MallaMarcador();
  auto material = std::make_shared<engine::Material>("MaterialMarcadorWaypoint");
  material->SetColor(color_marcador);
  return [mesh, material](engine::Scene& escena, engine::Transform* padre) -> engine::Object& {
    engine::Object& nodo = escena.CreateObject("Waypoint", padre);
    nodo.AddComponent<Waypoint>();
    escena.CreateObject("Sphere", &nodo.transform()).AddComponent<engine::MeshRenderer>(mesh, material);
    return nodo;
  };
}

void ConstruirEscenaCreadorPista(engine::Scene& escena) {
  ConstruirCarretera(escena, trazado_editado);
  engine::Object& contenedor = escena.CreateObject(kNombreWaypoints);

  engine::Object& objeto_camara = escena.CreateObject("CamaraEditor");
  // From 900 units up, a 60-degree view reaches 900 * tan(30°), about 520 units, to each side of
  // the centre.
  objeto_camara.transform().SetPosition(engine::Vec3(0.0f, altura_camara_inicial, 0.0f));
  objeto_camara.transform().LookAt(engine::Vec3(0.0f));
  engine::Camera& camara = objeto_camara.AddComponent<engine::Camera>();
  camara.far_clip_plane = alcance_camara;

  CreadorWaypoints& creador = escena.CreateObject("CreadorPista").AddComponent<CreadorWaypoints>();
  creador.plantilla_waypoint = PlantillaWaypoint();
  creador.contenedor_waypoints = &contenedor.transform();
  creador.camara = &camara;
}

}  // namespace

void RegistrarEscenaCreadorPista(engine::SceneManager& escenas) {
  escenas.Register(kEscenaCreadorPista, &ConstruirEscenaCreadorPista);
}

}  // namespace scenes
