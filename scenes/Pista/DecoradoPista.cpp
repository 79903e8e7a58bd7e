#include "scenes/Pista/DecoradoPista.hpp"

#include <glm/gtc/matrix_transform.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "assets/MeshBuilder.hpp"
#include "assets/ResourcePaths.hpp"
#include "assets/TrackMeshes.hpp"
#include "engine/core/Engine.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/resources/Material.hpp"
#include "engine/resources/Mesh.hpp"
#include "engine/resources/Resources.hpp"
#include "engine/resources/Texture.hpp"
#include "game/Principales/DatosPersistentes/DatosCoches.hpp"
#include "scenes/Pista/SemaforoPortico.hpp"

namespace scenes {
namespace {

using engine::Mat4;
using engine::Vec3;

// The scene whose STANDARD races run on dirt, and that class. The scene's track-appearance
// manager follows the same rule; until it exists the road takes these pictures here.
constexpr std::string_view kEscenaTierra = "EscenaJuego_0";
constexpr int kClaseTierra = 0;

// Every piece the game's art must hold for the set to be built.
constexpr std::string_view kMallasDecorado[] = {assets::kGrassMesh,      assets::kKerbMesh,     assets::kGrandstandMesh,
                                                assets::kAdBoardMesh,    assets::kPitWallMesh,  assets::kGantryMesh,
                                                assets::kGantryLampMesh, assets::kStartLineMesh};

Mat4 Colocacion(const PiezaDecorado& pieza) {
  return glm::translate(Mat4(1.0f), pieza.posicion) * glm::mat4_cast(engine::QuatLookRotation(pieza.adelante));
}

// Every placement of one piece as a single model in world space: one object, one draw.
std::shared_ptr<engine::Mesh> Fusionar(const engine::Mesh& pieza, const std::vector<PiezaDecorado>& colocaciones,
                                       std::string nombre) {
  assets::MeshBuilder m;
  for (const PiezaDecorado& c : colocaciones) m.AppendMesh(pieza, Colocacion(c));
  return m.Build(std::move(nombre));
}

engine::Object& CrearPieza(engine::Scene& escena, std::string nombre, engine::Transform& padre,
                           std::shared_ptr<engine::Mesh> malla, std::shared_ptr<engine::Material> material) {
  engine::Object& objeto = escena.CreateObject(std::move(nombre), &padre);
  objeto.AddComponent<engine::MeshRenderer>(std::move(malla), std::move(material));
  return objeto;
}

void Colocar(engine::Object& objeto, const PiezaDecorado& pieza) {
  objeto.transform().SetPosition(pieza.posicion);
  objeto.transform().SetRotation(engine::QuatLookRotation(pieza.adelante));
}

}  // namespace

void ConstruirDecorado(engine::Scene& escena, const PlanDecorado& plan) {
  engine::Resources& recursos = escena.engine().resources();
  for (std::string_view ruta : kMallasDecorado) {
    if (!recursos.Has<engine::Mesh>(ruta)) return;
  }
  const auto malla = [&recursos](std::string_view ruta) { return recursos.Load<engine::Mesh>(ruta); };
  const auto material = [&recursos](std::string_view ruta) { return recursos.Load<engine::Material>(ruta); };

  engine::Object& raiz = escena.CreateObject(kNombreDecorado);
  engine::Transform& r = raiz.transform();

  engine::Object& cesped = CrearPieza(escena, "Cesped", r, malla(assets::kGrassMesh), material(assets::kGrassMaterial));
  cesped.transform().SetLocalScale(
      Vec3(plan.semilado_cesped.x / assets::kGrassHalfSize, 1.0f, plan.semilado_cesped.y / assets::kGrassHalfSize));

  CrearPieza(escena, "Pianos", r, Fusionar(*malla(assets::kKerbMesh), plan.pianos, "Pianos"),
             material(assets::kKerbMaterial));
  CrearPieza(escena, "Gradas", r, Fusionar(*malla(assets::kGrandstandMesh), plan.gradas, "Gradas"),
             material(assets::kGrandstandMaterial));
  // One material for every board (and the gantry's banner): the scene changes their picture at once.
  auto publicidad = std::make_shared<engine::Material>("MaterialPublicidad");
  publicidad->SetMainTexture(recursos.Load<engine::Texture>(assets::IndexedPath(assets::kAdBoardPrefix, 0)));
  CrearPieza(escena, kNombreVallasPublicidad, r,
             Fusionar(*malla(assets::kAdBoardMesh), plan.publicidad, kNombreVallasPublicidad), publicidad);
  CrearPieza(escena, "MuroBoxes", r, Fusionar(*malla(assets::kPitWallMesh), plan.muro_boxes, "MuroBoxes"),
             material(assets::kConcreteMaterial));

  engine::Object& linea =
      CrearPieza(escena, "LineaSalida", r, malla(assets::kStartLineMesh), material(assets::kStartLineMaterial));
  Colocar(linea, plan.linea_salida);
  linea.transform().SetLocalScale(Vec3(plan.ancho_linea_salida / assets::kStartLineWidth, 1.0f, 1.0f));

  // The gantry widens to the road; its lamps keep their size.
  engine::Object& portico = escena.CreateObject("PorticoSalida", &r);
  Colocar(portico, plan.portico);
  portico.transform().SetLocalScale(Vec3(plan.ancho_portico / assets::kGantryInnerSpan, 1.0f, 1.0f));
  auto& estructura = portico.AddComponent<engine::MeshRenderer>();
  estructura.mesh = malla(assets::kGantryMesh);
  estructura.materials = {material(assets::kGantryMaterial), publicidad};

  engine::Object& luces = escena.CreateObject(kNombreLucesPortico, &r);
  Colocar(luces, plan.portico);
  auto& semaforo = luces.AddComponent<SemaforoPortico>();
  semaforo.material_apagada = material(assets::kLampOffMaterial);
  semaforo.material_roja = material(assets::kLampRedMaterial);
  semaforo.material_verde = material(assets::kLampGreenMaterial);
  const std::shared_ptr<engine::Mesh> lampara = malla(assets::kGantryLampMesh);
  for (int k = 0; k < SemaforoPortico::numero_lamparas; ++k) {
    engine::Object& luz =
        CrearPieza(escena, "LuzPortico_" + std::to_string(k), luces.transform(), lampara, semaforo.material_apagada);
    luz.transform().SetLocalPosition(assets::GantryLampPosition(k));
    semaforo.lamparas[static_cast<std::size_t>(k)] = luz.GetComponent<engine::MeshRenderer>();
  }
}

void PintarCarretera(engine::Scene& escena, engine::Object& carretera) {
  engine::Resources& recursos = escena.engine().resources();
  auto* renderer = carretera.GetComponent<engine::MeshRenderer>();
  if (!renderer || renderer->materials.size() < 2) return;
  const bool tierra = escena.name() == kEscenaTierra && DatosCoches::GetCocheSeleccionado() == kClaseTierra;
  const std::string superficie =
      tierra ? assets::IndexedPath(assets::kDirtPrefix, 0) : assets::IndexedPath(assets::kAsphaltPrefix, 0);
  const std::string_view boxes = tierra ? assets::kPitDirtTexture : assets::kPitAsphaltTexture;
  if (!recursos.Has<engine::Texture>(superficie) || !recursos.Has<engine::Texture>(boxes)) return;
  // The pictures carry the surface's own colour.
  for (std::size_t parte = 0; parte < 2; ++parte) {
    engine::Material& m = *renderer->materials[parte];
    m.SetColor(engine::Color::White());
    m.SetMainTexture(recursos.Load<engine::Texture>(parte == 0 ? std::string_view(superficie) : boxes));
  }
}

}  // namespace scenes
