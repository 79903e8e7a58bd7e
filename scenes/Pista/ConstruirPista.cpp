/*
 * Turns a planned race layout into scene objects. The nodes, road mesh, track-side set and grid
 * slots all come from one plan, so this code places things and works out no track positions
 * itself. Nodes are created first and linked by their plan index; then the road is built, painted
 * and handed to the set, and the grid comes last. All of it runs between BeginCreation and
 * EndCreation, so keep any new object inside that pair.
 */
#include "scenes/Pista/ConstruirPista.hpp"

#include <memory>
#include <string>
#include <vector>

#include "engine/physics/Physics.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/resources/Material.hpp"
#include "engine/resources/Mesh.hpp"
#include "game/ControlVehiculos/Waypoint.hpp"
#include "scenes/Pista/DecoradoPista.hpp"

namespace scenes {
namespace {

// Placeholder looks of the three road parts; the race scene's appearance manager repaints them.
constexpr engine::Color color_asfalto(0.26f, 0.26f, 0.28f);
constexpr engine::Color color_asfalto_boxes(0.34f, 0.34f, 0.36f);
constexpr engine::Color color_borde(0.92f, 0.92f, 0.92f);

// Takes the mesh data by value because two users need it: the drawn mesh copies the vertices and
// indices, and the collider then takes the originals by move.
engine::Object& CrearCarretera(engine::Scene& escena, MallaCarretera malla) {
  engine::Object& carretera = escena.CreateObject(kNombreCarretera);
  carretera.SetTag(kTagCarretera);
  carretera.SetLayer(kCapaCarretera);

  auto mesh = std::make_shared<engine::Mesh>();
  mesh->name = kNombreCarretera;
  mesh->positions = malla.vertices;
  mesh->normals.assign(malla.vertices.size(), engine::Vec3(0.0f, 1.0f, 0.0f));
  mesh->uvs = std::move(malla.uvs);
  mesh->indices = malla.indices;
  // Submesh i is drawn with material slot i, so the order of partes has to match the materials
  // list below.
  mesh->submeshes.assign(malla.partes.begin(), malla.partes.end());
  mesh->RecalculateBounds();
  auto& renderer = carretera.AddComponent<engine::MeshRenderer>();
  renderer.mesh = std::move(mesh);
  const auto material = [](const char* nombre, const engine::Color& color) {
    auto m = std::make_shared<engine::Material>(nombre);
    m->SetColor(color);
    return m;
  };
  renderer.materials = {material(kMaterialCarretera, color_asfalto),
                        material(kMaterialAsfaltoBoxes, color_asfalto_boxes),
                        material(kMaterialBordeCarretera, color_borde)};

  // Has to stay after the drawn mesh is filled, since the move gives away malla's vertices and
  // indices.
  carretera.AddComponent<engine::MeshCollider>().SetMesh(std::move(malla.vertices), std::move(malla.indices));
  return carretera;
}

}  // namespace

DatosPista ConstruirPista(engine::Scene& escena, int indice_trazado) {
  PlanPista plan = PlanificarPista(indice_trazado);
  escena.BeginCreation();

  engine::Object& raiz = escena.CreateObject(kNombreWaypoints);
  // Kept in plan order, so the plan's siguiente and pitlane indices also index this list.
  std::vector<Waypoint*> nodos;
  nodos.reserve(plan.nodos.size());
  for (const NodoPlan& p : plan.nodos) {
    engine::Object& o = escena.CreateObject(p.nombre, &raiz.transform());
    o.transform().SetPosition(p.posicion);
    Waypoint& w = o.AddComponent<Waypoint>();
    w.nombre_player_parada = p.nombre_player_parada;
    w.waypoint_punto_frenada = p.punto_frenada;
    w.es_punto_entrada_pitlane = p.entrada_pitlane;
    w.es_punto_salida_pitlane = p.salida_pitlane;
    w.es_punto_parada_pitlane = p.parada_pitlane;
    w.estamos_pitlane = p.en_pitlane;
    w.es_posicionador = p.posicionador;
    w.es_waypoit_derrape_tierra = p.derrape_tierra;
    nodos.push_back(&w);
  }
  // Linking needs a second pass because a node may point to a later one, which does not exist yet
  // while the first pass runs. A negative index means no link, but the facing loop below expects
  // every node to have a next.
  for (std::size_t i = 0; i < plan.nodos.size(); ++i) {
    const NodoPlan& p = plan.nodos[i];
    if (p.siguiente >= 0) nodos[i]->SetNext(nodos[static_cast<std::size_t>(p.siguiente)]);
    if (p.pitlane >= 0) nodos[i]->waypoint_pitlane = nodos[static_cast<std::size_t>(p.pitlane)];
  }
  // Facing the next node already here, so the scene reads right even before the nodes awake.
  for (Waypoint* w : nodos) w->transform().LookAt(w->GetNext()->transform().position());

  // Only the road is moved out of the plan; its decorado, parrilla and datos are still read
  // further down.
  engine::Object& carretera = CrearCarretera(escena, std::move(plan.carretera));
  PintarCarretera(escena, carretera);
  ConstruirDecorado(escena, plan.decorado, &carretera);

  engine::Object& parrilla = escena.CreateObject(kNombreParrilla);
  for (int k = 0; k < kNumeroPlazasParrilla; ++k) {
    const PlazaParrilla& plaza = plan.parrilla[static_cast<std::size_t>(k)];
    engine::Object& o = escena.CreateObject(kPrefijoPuntoInicio + std::to_string(k), &parrilla.transform());
    o.transform().SetPosition(plaza.posicion);
    o.transform().SetRotation(engine::QuatLookRotation(plaza.adelante));
  }

  escena.EndCreation();
  return plan.datos;
}

// Skips PintarCarretera, so this road keeps the placeholder colours.
engine::Object& ConstruirCarretera(engine::Scene& escena, int indice_trazado) {
  escena.BeginCreation();
  engine::Object& carretera = CrearCarretera(escena, GenerarMallaCarretera(indice_trazado));
  escena.EndCreation();
  return carretera;
}

}  // namespace scenes
