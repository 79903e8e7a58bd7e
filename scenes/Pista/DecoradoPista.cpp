/*
 * Builds the scenery around a race road and gives the road its pictures. ConstruirDecorado first
 * checks that every mesh is available, then makes the set under one root: repeated pieces are
 * merged into single models, while the start line, gantry and lamps stay separate objects. It ends
 * in ConstruirEscenario, which hands the shared materials and the picture lists to
 * GestionadorTexturasEscena. That sharing is the link between the parts: a change to one of those
 * materials shows on every object drawn with it, so pass the same pointers on and do not clone
 * them. PintarCarretera works alone on the road's existing materials.
 */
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
#include "game/LogicaEscenas/EdicionCoches/GestionadorTexturasEscena.hpp"
#include "scenes/Kit/Tema.hpp"
#include "scenes/Pista/SemaforoPortico.hpp"

namespace scenes {
namespace {

using engine::Mat4;
using engine::Vec3;

// The scene whose STANDARD races run on dirt, and that class. The scene's track-appearance
// manager follows the same rule; until it exists the road takes these pictures here.

// Every piece the game's art must hold for the set to be built.
constexpr std::string_view kMallasDecorado[] = {assets::kGrassMesh,      assets::kKerbMesh,     assets::kGrandstandMesh,
                                                assets::kAdBoardMesh,    assets::kPitWallMesh,  assets::kGantryMesh,
                                                assets::kGantryLampMesh, assets::kStartLineMesh};

// Turns the piece first and then moves it, the same pose Colocar gives an object; swapping the
// factors would swing the piece around the world origin.
Mat4 Colocacion(const PiezaDecorado& pieza) {
  return glm::translate(Mat4(1.0f), pieza.posicion) * glm::mat4_cast(engine::QuatLookRotation(pieza.adelante));
}

// Every placement of one piece as a single model in world space: one object, one draw.
std::shared_ptr<engine::Mesh> Fusionar(const engine::Mesh& pieza, const std::vector<PiezaDecorado>& colocaciones,
                                       std::string nombre) {
  // The poses are baked into the vertices, so the object that shows the result must stay unmoved
  // under a root at the origin; placing it as well would apply the pose twice. With no placements
  // nothing is appended.
  assets::MeshBuilder m;
  for (const PiezaDecorado& c : colocaciones) m.AppendMesh(pieza, Colocacion(c));
  return m.Build(std::move(nombre));
}

// Leaves the new object at its parent's origin; callers that need a pose set it afterwards.
engine::Object& CrearPieza(engine::Scene& escena, std::string nombre, engine::Transform& padre,
                           std::shared_ptr<engine::Mesh> malla, std::shared_ptr<engine::Material> material) {
  engine::Object& objeto = escena.CreateObject(std::move(nombre), &padre);
  objeto.AddComponent<engine::MeshRenderer>(std::move(malla), std::move(material));
  return objeto;
}

// Sets position and rotation only, so a scale can be applied before or after it.
void Colocar(engine::Object& objeto, const PiezaDecorado& pieza) {
  objeto.transform().SetPosition(pieza.posicion);
  objeto.transform().SetRotation(engine::QuatLookRotation(pieza.adelante));
}

constexpr float kAlturaCarteles = 2.0f;       // units above the advertising board they stand on
// This and the icon's 0.15 stretch the same board mesh, and their ratio of 4 to 1 is what
// separates a 4:1 picture from a square one. Change them together if the board mesh changes shape.
constexpr float kAnchoCartelNombre = 0.6f;     // of a board's width: a name's picture is 4:1
constexpr float kAnchoCartelIcono = 0.15f;     // of a board's width: the icon is square
constexpr float kAlturaFocos = 11.0f;          // units above a grandstand
constexpr float kEscalaFocos = 0.5f;           // of a board's width

// Entry i of the result is the resource with index i, from 0 to numero - 1, so an index into the
// list is also the picture's number. A numero of 0 gives an empty list.
template <typename T>
std::vector<std::shared_ptr<T>> CargarTodos(engine::Resources& recursos, std::string_view prefijo, int numero) {
  std::vector<std::shared_ptr<T>> todos;
  for (int i = 0; i < numero; ++i) todos.push_back(recursos.Load<T>(assets::IndexedPath(prefijo, i)));
  return todos;
}

// Stands a resized copy of the board mesh above a placed piece, facing the same way. The width
// factor applies to X only: ancho 0.6 with escala 2 gives a scale of (1.2, 2, 2).
engine::Object& Cartel(engine::Scene& escena, std::string nombre, engine::Transform& padre, const PiezaDecorado& pieza,
                       float altura, float ancho, float escala, std::shared_ptr<engine::Mesh> malla,
                       std::shared_ptr<engine::Material> material) {
  engine::Object& cartel = CrearPieza(escena, std::move(nombre), padre, std::move(malla), std::move(material));
  Colocar(cartel, pieza);
  // Replaces the position Colocar has just set, raising it by altura; the rotation stays.
  cartel.transform().SetPosition(pieza.posicion + Vec3(0.0f, altura, 0.0f));
  cartel.transform().SetLocalScale(Vec3(ancho * escala, escala, escala));
  return cartel;
}

// "Escenario": the race scene's look (GestionadorTexturasEscena), with the boards that show the
// circuit, the floodlights of a rainy race and the road's materials it repaints.
void ConstruirEscenario(engine::Scene& escena, const PlanDecorado& plan, engine::Transform& decorado,
                        engine::Object* carretera, std::shared_ptr<engine::Material> publicidad,
                        std::shared_ptr<engine::Material> nombre_circuito, std::shared_ptr<engine::Mesh> tablero) {
  engine::Resources& recursos = escena.engine().resources();
  engine::Object& objeto = escena.CreateObject(kNombreEscenario);
  auto& aspecto = objeto.AddComponent<GestionadorTexturasEscena>();

  auto* renderer = carretera ? carretera->GetComponent<engine::MeshRenderer>() : nullptr;
  // Without a road, or with fewer than three slots, these three materials are left unset.
  // Otherwise they are the road's own materials in the slot order CrearCarretera uses, so
  // repainting them repaints the road.
  if (renderer && renderer->materials.size() >= 3) {
    aspecto.material_carretera = renderer->materials[0];
    aspecto.material_asfalto_boxes = renderer->materials[1];
    aspecto.material_borde_carretera = renderer->materials[2];
  }
  aspecto.array_texturas_carretera = CargarTodos<engine::Texture>(recursos, assets::kAsphaltPrefix, assets::kAsphaltTextures);
  aspecto.array_texturas_carretera_tierra = CargarTodos<engine::Texture>(recursos, assets::kDirtPrefix, assets::kDirtTextures);
  aspecto.textura_asfalto_boxes = recursos.Load<engine::Texture>(assets::kPitAsphaltTexture);
  aspecto.textura_tierra_boxes = recursos.Load<engine::Texture>(assets::kPitDirtTexture);
  aspecto.array_colores_borde_carretera.assign(tema::colores_borde_carretera.begin(),
                                               tema::colores_borde_carretera.end());
  // The very material the advertising boards are drawn with, so changing its picture changes them
  // all.
  aspecto.material_publicidad = std::move(publicidad);
  aspecto.array_texturas_publicidad = CargarTodos<engine::Texture>(recursos, assets::kAdBoardPrefix, assets::kAdBoards);
  aspecto.array_texturas_circuitos = CargarTodos<engine::Texture>(recursos, assets::kCircuitIconPrefix, assets::kCircuits);
  aspecto.array_texturas_nombres_circuitos =
      CargarTodos<engine::Texture>(recursos, assets::kCircuitNameBoardPrefix, assets::kCircuits);

  // Over the first two boards of the front stretch: the circuit's name, and its icon.
  aspecto.textos_circuito_actual.push_back(nombre_circuito);
  // Handed to the look even when there are too few boards to show the icon.
  auto icono = std::make_shared<engine::Material>("MaterialIconoCircuito", std::string(assets::kShaderUnlit));
  aspecto.material_iconos_circuito_actual = icono;
  // Guards the use of boards 0 and 1 below; with fewer, the circuit's name appears on the gantry's
  // banner only.
  if (plan.publicidad.size() >= 2) {
    // A second name material beside the banner's; both sit in textos_circuito_actual, so the look
    // can reach each of them.
    auto cartel_nombre = std::make_shared<engine::Material>("MaterialCartelNombre", std::string(assets::kShaderUnlit));
    aspecto.textos_circuito_actual.push_back(cartel_nombre);
    Cartel(escena, "CartelNombreCircuito", decorado, plan.publicidad[0], kAlturaCarteles, kAnchoCartelNombre, 2.0f,
           tablero, cartel_nombre);
    Cartel(escena, "CartelIconoCircuito", decorado, plan.publicidad[1], kAlturaCarteles, kAnchoCartelIcono, 3.0f,
           tablero, icono);
  }

  // Floodlights over the grandstands, lit for a rainy race.
  engine::Object& focos = escena.CreateObject("LucesNublado", &decorado);
  auto luz = std::make_shared<engine::Material>("MaterialFocos", std::string(assets::kShaderUnlit));
  luz->SetColor(tema::luz_focos);
  // One panel per grandstand, all sharing a single material.
  for (std::size_t k = 0; k < plan.gradas.size(); ++k) {
    Cartel(escena, "Foco_" + std::to_string(k), focos.transform(), plan.gradas[k], kAlturaFocos, kEscalaFocos, 1.5f,
           tablero, luz);
  }
  // Hidden from the start; the look keeps the parent object, so one switch there shows or hides
  // every floodlight.
  focos.SetActive(false);
  aspecto.luces_nublado = &focos;
}

}  // namespace

// All or nothing: a single missing mesh ends the build before any object is made, so there is
// never a half-built set. The road is optional and is used only by ConstruirEscenario.
void ConstruirDecorado(engine::Scene& escena, const PlanDecorado& plan, engine::Object* carretera) {
  engine::Resources& recursos = escena.engine().resources();
  for (std::string_view ruta : kMallasDecorado) {
    if (!recursos.Has<engine::Mesh>(ruta)) return;
  }
  const auto malla = [&recursos](std::string_view ruta) { return recursos.Load<engine::Mesh>(ruta); };
  const auto material = [&recursos](std::string_view ruta) { return recursos.Load<engine::Material>(ruta); };

  engine::Object& raiz = escena.CreateObject(kNombreDecorado);
  engine::Transform& r = raiz.transform();

  // The scale is the wanted half side divided by the mesh's own, so a half side twice
  // kGrassHalfSize gives a factor of 2. Y stays at 1.
  engine::Object& cesped = CrearPieza(escena, "Cesped", r, malla(assets::kGrassMesh), material(assets::kGrassMaterial));
  cesped.transform().SetLocalScale(
      Vec3(plan.semilado_cesped.x / assets::kGrassHalfSize, 1.0f, plan.semilado_cesped.y / assets::kGrassHalfSize));

  CrearPieza(escena, "Pianos", r, Fusionar(*malla(assets::kKerbMesh), plan.pianos, "Pianos"),
             material(assets::kKerbMaterial));
  CrearPieza(escena, "Gradas", r, Fusionar(*malla(assets::kGrandstandMesh), plan.gradas, "Gradas"),
             material(assets::kGrandstandMaterial));
  // One material for every board (and the gantry's banner): the scene changes their picture at once.
  auto publicidad = std::make_shared<engine::Material>("MaterialPublicidad");
  // Picture 0 is only the starting one; the look receives this material and the full list of board
  // pictures.
  publicidad->SetMainTexture(recursos.Load<engine::Texture>(assets::IndexedPath(assets::kAdBoardPrefix, 0)));
  CrearPieza(escena, kNombreVallasPublicidad, r,
             Fusionar(*malla(assets::kAdBoardMesh), plan.publicidad, kNombreVallasPublicidad), publicidad);
  CrearPieza(escena, "MuroBoxes", r, Fusionar(*malla(assets::kPitWallMesh), plan.muro_boxes, "MuroBoxes"),
             material(assets::kConcreteMaterial));

  engine::Object& linea =
      CrearPieza(escena, "LineaSalida", r, malla(assets::kStartLineMesh), material(assets::kStartLineMaterial));
  Colocar(linea, plan.linea_salida);
  // Only X, the direction across the road, is stretched to the planned width; the line keeps its
  // depth.
  linea.transform().SetLocalScale(Vec3(plan.ancho_linea_salida / assets::kStartLineWidth, 1.0f, 1.0f));

  // The gantry widens to the road; its lamps keep their size.
  engine::Object& portico = escena.CreateObject("PorticoSalida", &r);
  Colocar(portico, plan.portico);
  portico.transform().SetLocalScale(Vec3(plan.ancho_portico / assets::kGantryInnerSpan, 1.0f, 1.0f));
  auto& estructura = portico.AddComponent<engine::MeshRenderer>();
  estructura.mesh = malla(assets::kGantryMesh);
  // The gantry's banner carries the circuit's name.
  auto nombre_circuito = std::make_shared<engine::Material>("MaterialNombreCircuito", std::string(assets::kShaderUnlit));
  // Slot 0 paints the frame and slot 1 the banner. The banner's material is also passed to
  // ConstruirEscenario, which lists it among the circuit name's materials.
  estructura.materials = {material(assets::kGantryMaterial), nombre_circuito};

  // A sibling of the gantry with the same pose, not its child: as children, the lamps would be
  // widened by the gantry's X scale.
  engine::Object& luces = escena.CreateObject(kNombreLucesPortico, &r);
  Colocar(luces, plan.portico);
  auto& semaforo = luces.AddComponent<SemaforoPortico>();
  semaforo.material_apagada = material(assets::kLampOffMaterial);
  semaforo.material_roja = material(assets::kLampRedMaterial);
  semaforo.material_verde = material(assets::kLampGreenMaterial);
  const std::shared_ptr<engine::Mesh> lampara = malla(assets::kGantryLampMesh);
  for (int k = 0; k < SemaforoPortico::numero_lamparas; ++k) {
    // Each lamp starts with the unlit material, so it is dark even if SemaforoPortico finds no
    // start procedure.
    engine::Object& luz =
        CrearPieza(escena, "LuzPortico_" + std::to_string(k), luces.transform(), lampara, semaforo.material_apagada);
    // Relative to the lamps' parent, which has the gantry's pose but no scale.
    luz.transform().SetLocalPosition(assets::GantryLampPosition(k));
    // Lamp k repeats start light k, so this order decides which lamp comes on first.
    semaforo.lamparas[static_cast<std::size_t>(k)] = luz.GetComponent<engine::MeshRenderer>();
  }

  ConstruirEscenario(escena, plan, r, carretera, publicidad, nombre_circuito, malla(assets::kAdBoardMesh));
}

// Changes the existing materials in place instead of replacing them, so whoever already holds
// those pointers sees the pictures too. Slot 2, the edge bands, is not touched.
void PintarCarretera(engine::Scene& escena, engine::Object& carretera) {
  engine::Resources& recursos = escena.engine().resources();
  auto* renderer = carretera.GetComponent<engine::MeshRenderer>();
  if (!renderer || renderer->materials.size() < 2) return;
  const std::string superficie = assets::IndexedPath(assets::kAsphaltPrefix, 0);
  const std::string_view boxes = assets::kPitAsphaltTexture;
  // Both pictures are required before either is applied, so the road never ends up half painted.
  if (!recursos.Has<engine::Texture>(superficie) || !recursos.Has<engine::Texture>(boxes)) return;
  // The pictures carry the surface's own colour; the scene's look (Escenario) may change them.
  for (std::size_t parte = 0; parte < 2; ++parte) {
    engine::Material& m = *renderer->materials[parte];
    // White removes the placeholder grey, which would otherwise tint the picture.
    m.SetColor(engine::Color::White());
    m.SetMainTexture(recursos.Load<engine::Texture>(parte == 0 ? std::string_view(superficie) : boxes));
  }
}

}  // namespace scenes
