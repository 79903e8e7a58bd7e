#include "scenes/CocheCarrera.hpp"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "assets/CarShape.hpp"
#include "assets/ResourcePaths.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Engine.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/resources/AudioClip.hpp"
#include "engine/resources/Material.hpp"
#include "engine/resources/Mesh.hpp"
#include "engine/resources/Resources.hpp"
#include "engine/resources/Sprite.hpp"
#include "game/ControlVehiculos/AjustesCoche.hpp"
#include "game/ControlVehiculos/ControlCoche.hpp"
#include "game/ControlVehiculos/DepositoGasolina.hpp"
#include "game/ControlVehiculos/DetectorCoches.hpp"
#include "game/ControlVehiculos/EfectoDerrapeTierra.hpp"
#include "game/ControlVehiculos/EfectoEstelaTierra.hpp"
#include "game/ControlVehiculos/EfectoImpacto.hpp"
#include "game/ControlVehiculos/EfectosCoche.hpp"
#include "game/ControlVehiculos/EnderezarCoche.hpp"
#include "game/ControlVehiculos/EstrategiaIA.hpp"
#include "game/ControlVehiculos/GestionadorColisiones.hpp"
#include "game/ControlVehiculos/Neumaticos.hpp"
#include "game/ControlVehiculos/Ruedas.hpp"
#include "game/ControlVehiculos/SonidoCoche.hpp"
#include "game/Pilotos/Piloto.hpp"
#include "scenes/Kit/Tema.hpp"

namespace scenes {

namespace {

using engine::Color;
using engine::Vec3;

constexpr int kCapaCoches = 8;
// The starting base speed of each class, units/s, that the upgrades, driver and facilities add to.
constexpr std::array<float, 3> kVelocidadBaseInicioClase = {68.0f, 68.5f, 69.5f};
// How fast a car turns toward its lane target (share of the remaining turn per second).
constexpr float kVelocidadRotacion = 5.0f;
// A car body and its contact volume, units (width, height, length).
const Vec3 kTamanoCarroceria{2.0f, 1.4f, 4.6f};
const Vec3 kTamanoVolumenContacto{2.2f, 1.4f, 4.8f};
const Vec3 kCentroCarroceria{0.0f, 0.7f, 0.0f};

// The body's sway across the car, units either side: the body rides on its springs between the
// wheels, which keep their line.
constexpr float kRangoVaiven = EfectosCoche::rango_defecto;
// The wheel pivots face the car's back (Ruedas turns them the negative way about their right
// axis), degrees about the vertical.
constexpr float kGiroEjes = 180.0f;

// The engine note: the user's car in front of the four computer cars that are heard.
constexpr float kVolumenMotorPlayer = 0.45f;
constexpr float kVolumenMotorIA = 0.2f;

// Dirt thrown from the rear wheels while a STANDARD car drifts on the dirt oval: a low cloud
// that the car leaves behind, blown back and out of the bend (to the car's right).
const Vec3 kPosicionPolvo{0.35f, 0.3f, -1.7f};
const Vec3 kDireccionPolvo{0.7f, 0.35f, -1.0f};
const Vec3 kCajaPolvo{1.6f, 0.2f, 0.4f};  // units, where the clods start
constexpr float kRitmoPolvo = 45.0f;      // clods per second
constexpr float kVidaPolvo = 0.7f;        // s
constexpr float kVelocidadPolvo = 5.0f;   // units/s
constexpr float kTamanoPolvo = 1.2f;      // units
constexpr int kMaximoPolvo = 40;
// Where the dirt trail and the dirt thrown to the sides would come from; the race keeps them hidden.
const Vec3 kPosicionEstela{0.0f, 0.2f, -2.4f};
const Vec3 kPosicionLaterales{1.0f, 0.2f, 0.0f};
// Smoke of a failed engine, rising from under the hood.
const Vec3 kPosicionHumo{0.0f, 0.9f, 1.4f};
const Vec3 kCajaHumo{0.8f, 0.2f, 0.6f};
constexpr float kRitmoHumo = 25.0f;     // puffs per second
constexpr float kVidaHumo = 1.8f;       // s
constexpr float kVelocidadHumo = 2.5f;  // units/s, upward
constexpr float kTamanoHumo = 2.2f;     // units
constexpr int kMaximoHumo = 60;

// The asset at a path when the game's art is installed; null (and nothing logged) otherwise.
template <class T>
std::shared_ptr<T> Cargar(engine::Resources& recursos, std::string_view ruta) {
  return recursos.Has<T>(ruta) ? recursos.Load<T>(ruta) : nullptr;
}

std::shared_ptr<engine::Material> MaterialPlano(std::string nombre, const Color& color) {
  auto material = std::make_shared<engine::Material>(std::move(nombre));
  material->SetColor(color);
  return material;
}

// A material from the art, or a plain one of this colour when the art is not installed.
std::shared_ptr<engine::Material> MaterialO(engine::Resources& recursos, std::string_view ruta, std::string nombre,
                                            const Color& color) {
  std::shared_ptr<engine::Material> material = Cargar<engine::Material>(recursos, ruta);
  return material ? material : MaterialPlano(std::move(nombre), color);
}

// A see-through material with a picture, for the particles of an effect.
std::shared_ptr<engine::Material> MaterialParticulas(engine::Resources& recursos, std::string_view textura,
                                                     std::string nombre) {
  auto material = MaterialPlano(std::move(nombre), Color::White());
  material->SetMainTexture(Cargar<engine::Texture>(recursos, textura));
  material->render_queue = engine::Material::kTransparentQueue;
  return material;
}

engine::Object& CrearPieza(engine::Scene& escena, std::string nombre, engine::Transform& padre,
                           std::shared_ptr<engine::Mesh> malla, std::shared_ptr<engine::Material> material) {
  engine::Object& pieza = escena.CreateObject(std::move(nombre), &padre);
  pieza.AddComponent<engine::MeshRenderer>(std::move(malla), std::move(material));
  return pieza;
}

// An effect's particle emitter: the object's +Z is where the particles fly, its scale the box
// they start in.
engine::ParticleSystem& CrearEmisor(engine::Scene& escena, std::string nombre, engine::Transform& padre,
                                    const Vec3& posicion, const Vec3& direccion, const Vec3& caja) {
  engine::Object& objeto = escena.CreateObject(std::move(nombre), &padre);
  objeto.transform().SetLocalPosition(posicion);
  objeto.transform().SetLocalRotation(engine::QuatLookRotation(direccion));
  objeto.transform().SetLocalScale(caja);
  return objeto.AddComponent<engine::ParticleSystem>();
}

engine::ParticleSystem& CrearPolvo(engine::Scene& escena, std::string nombre, engine::Transform& padre,
                                   const Vec3& posicion, const Vec3& direccion, const AparienciaCoches& apariencia) {
  engine::ParticleSystem& polvo = CrearEmisor(escena, std::move(nombre), padre, posicion, direccion, kCajaPolvo);
  polvo.emission_rate = kRitmoPolvo;
  polvo.start_lifetime = kVidaPolvo;
  polvo.start_speed = kVelocidadPolvo;
  polvo.start_size = kTamanoPolvo;
  polvo.start_color = tema::polvo_tierra;
  polvo.max_particles = kMaximoPolvo;
  polvo.material = apariencia.polvo_tierra;
  return polvo;
}

// The model under "Coche": the body group, the wheels at both qualities and the shadow.
struct PartesModelo {
  engine::Object* modelo = nullptr;
  engine::Object* grupo = nullptr;
  engine::Object* ruedas_alta = nullptr;
  engine::Object* ruedas_baja = nullptr;
  engine::Object* eje_delantero = nullptr;
  engine::Object* eje_trasero = nullptr;
};

PartesModelo CrearModelo(engine::Scene& escena, engine::Object& coche, int clase, bool player,
                         const AparienciaCoches& apariencia) {
  const auto c = static_cast<std::size_t>(clase);
  const ModeloCoche& modelo = apariencia.modelos[c];
  PartesModelo partes;
  partes.modelo = &escena.CreateObject("Coche", &coche.transform());
  engine::Transform& raiz = partes.modelo->transform();

  // The body parts at the paths the field setup paints.
  const std::shared_ptr<engine::Material>& pintura =
      player ? apariencia.carroceria_player[c] : apariencia.carroceria_ia;
  partes.grupo = &escena.CreateObject("GrupoMesh", &raiz);
  engine::Transform& grupo = partes.grupo->transform();
  for (std::size_t k = 0; k < InstanciadorPlayers::max_carrocerias; ++k) {
    const InstanciadorPlayers::CarroceriaLibrea& parte = InstanciadorPlayers::carrocerias_clase[c][k];
    if (!parte.ruta) continue;
    // The path's last name under "Coche/GrupoMesh".
    const std::string_view ruta(parte.ruta);
    engine::Object& pieza = escena.CreateObject(std::string(ruta.substr(ruta.rfind('/') + 1)), &grupo);
    auto& renderer = pieza.AddComponent<engine::MeshRenderer>();
    renderer.mesh = modelo.carrocerias[k];
    // The slots before the livery's keep the dark trim.
    renderer.materials.assign(static_cast<std::size_t>(parte.ranura_material) + 1, apariencia.molduras);
    renderer.materials.back() = pintura;
  }
  CrearPieza(escena, "Cristales", grupo, modelo.cristales, apariencia.cristales);
  CrearPieza(escena, "Cabina", grupo, modelo.cabina, apariencia.cabina);

  partes.ruedas_alta = &escena.CreateObject("RuedasAltaCalidad", &raiz);
  for (int eje = 0; eje < 2; ++eje) {
    // Wheels 0, 1 on the front axle, 2, 3 on the rear one; each pivot draws its axle's pair.
    const Vec3& centro = modelo.centros_ruedas[static_cast<std::size_t>(2 * eje)];
    engine::Object& pivote = CrearPieza(escena, eje == 0 ? "EjeDelantero" : "EjeTrasero",
                                        partes.ruedas_alta->transform(), modelo.eje, apariencia.ruedas);
    pivote.transform().SetLocalPosition(Vec3(0.0f, centro.y, centro.z));
    pivote.transform().SetLocalEulerAngles(Vec3(0.0f, kGiroEjes, 0.0f));
    (eje == 0 ? partes.eje_delantero : partes.eje_trasero) = &pivote;
  }
  partes.ruedas_baja = &escena.CreateObject("RuedasBajaCalidad", &raiz);
  partes.ruedas_baja->AddComponent<engine::MeshRenderer>(modelo.ruedas_lejanas, apariencia.ruedas);
  partes.ruedas_baja->SetActive(false);

  CrearPieza(escena, "Sombra", raiz, apariencia.sombra, apariencia.material_sombra);
  return partes;
}

}  // namespace

engine::Object& CrearModeloExposicion(engine::Scene& escena, std::string nombre, engine::Transform* padre, int clase,
                                      const AparienciaCoches& apariencia) {
  engine::Object& coche = escena.CreateObject(std::move(nombre), padre);
  CrearModelo(escena, coche, clase, true, apariencia);
  return coche;
}

namespace {

// The car effects: body sway, dirt drift and its spray, the unused dirt trail, the rolling
// wheels and the engine note. They only read the controller; nothing in the race reads them.
void CrearEfectos(engine::Scene& escena, engine::Object& coche, ControlCoche& control, const PartesModelo& partes,
                  bool player, const AparienciaCoches& apariencia) {
  engine::Transform& raiz = coche.transform();

  auto& vaiven = coche.AddComponent<EfectosCoche>();
  vaiven.script_coche = &control;
  vaiven.carroceria = partes.grupo;
  vaiven.rango = kRangoVaiven;

  engine::ParticleSystem& polvo =
      CrearPolvo(escena, "ParticulasDerrapeTierra", raiz, kPosicionPolvo, kDireccionPolvo, apariencia);
  polvo.object().SetActive(false);
  auto& derrape = coche.AddComponent<EfectoDerrapeTierra>();
  derrape.script_coche = &control;
  derrape.mesh_coche = partes.modelo;
  derrape.particulas_derrape_tierra = &polvo.object();

  // The trail's two places are kept (the component hides them), but they carry no emitter: the
  // race never shows the trail, and every component on a car is walked in every frame.
  auto& estela = coche.AddComponent<EfectoEstelaTierra>();
  estela.script_coche = &control;
  estela.particulas_estela_tierra = &escena.CreateObject("ParticulasEstelaTierra", &raiz);
  estela.particulas_estela_tierra->transform().SetLocalPosition(kPosicionEstela);
  estela.particulas_laterales = &escena.CreateObject("ParticulasLaterales", &raiz);
  estela.particulas_laterales->transform().SetLocalPosition(kPosicionLaterales);

  auto& ruedas = coche.AddComponent<Ruedas>();
  ruedas.script_coche = &control;
  ruedas.ruedas_delanteras = partes.eje_delantero;
  ruedas.ruedas_traseras = partes.eje_trasero;

  engine::Object& motor = escena.CreateObject("SonidoMotor", &raiz);
  motor.SetTag("SonidoMotor");
  auto& fuente = motor.AddComponent<engine::AudioSource>(apariencia.sonido_motor);
  fuente.loop = true;
  fuente.volume = player ? kVolumenMotorPlayer : kVolumenMotorIA;
  fuente.pitch = SonidoCoche::tono_parado;
  auto& sonido = motor.AddComponent<SonidoCoche>();
  sonido.coche = &coche;
  sonido.script_coche_player = &control;
  sonido.sonido_marcha = &fuente;
}

engine::Object& CrearCoche(engine::Scene& escena, engine::Transform* padre, int clase, bool player,
                           const AparienciaCoches& apariencia) {
  engine::Object& coche = escena.CreateObject(player ? "Player" : "PlayerIA", padre);
  coche.SetTag(player ? "Player" : "PlayerIA");
  coche.SetLayer(kCapaCoches);
  coche.AddComponent<engine::BoxCollider>(kCentroCarroceria, kTamanoCarroceria);

  const PartesModelo partes = CrearModelo(escena, coche, clase, player, apariencia);
  engine::ParticleSystem& humo =
      CrearEmisor(escena, "HumoFalloMotor", coche.transform(), kPosicionHumo, Vec3(0.0f, 1.0f, -0.4f), kCajaHumo);
  humo.emission_rate = kRitmoHumo;
  humo.start_lifetime = kVidaHumo;
  humo.start_speed = kVelocidadHumo;
  humo.start_size = kTamanoHumo;
  humo.start_color = tema::humo_motor;
  humo.max_particles = kMaximoHumo;
  humo.material = apariencia.humo;
  humo.object().SetActive(false);

  // The contact volume: a trigger that tells two cars they touched.
  engine::Object& contacto = escena.CreateObject("VolumenContacto", &coche.transform());
  contacto.SetTag(coche.tag());
  contacto.SetLayer(kCapaCoches);
  auto& volumen = contacto.AddComponent<engine::BoxCollider>(kCentroCarroceria, kTamanoVolumenContacto);
  volumen.SetTrigger(true);
  contacto.AddComponent<GestionadorColisiones>();

  // The controller first: a computer car draws its driving style before its first frame, and its
  // tyres read it in theirs; the strategy then mounts the starting compound.
  auto& control = coche.AddComponent<ControlCoche>();
  control.velocidad_base_inicio_coche = kVelocidadBaseInicioClase[static_cast<std::size_t>(clase)];
  control.velocidad_rotacion_actual = kVelocidadRotacion;
  control.colider = &volumen;
  control.ruedas_alta_calidad = partes.ruedas_alta;
  control.ruedas_baja_calidad = partes.ruedas_baja;
  control.particulas_fallo_motor = &humo.object();
  coche.AddComponent<AjustesCoche>();
  auto& neumaticos = coche.AddComponent<Neumaticos>();
  neumaticos.array_texturas_neumaticos_hud_ia = apariencia.texturas_neumaticos_hud;
  if (player) {
    coche.AddComponent<DepositoGasolina>();
  } else {
    coche.AddComponent<EstrategiaIA>();
  }
  coche.AddComponent<Piloto>();
  coche.AddComponent<DetectorCoches>();
  auto& efecto = coche.AddComponent<EfectoImpacto>();
  efecto.mesh_coche = partes.modelo;
  efecto.humo = &humo.object();
  coche.AddComponent<EnderezarCoche>().mesh_coche = partes.modelo;
  CrearEfectos(escena, coche, control, partes, player, apariencia);
  return coche;
}

}  // namespace

std::shared_ptr<const AparienciaCoches> CrearAparienciaCoches(engine::Resources& recursos) {
  auto a = std::make_shared<AparienciaCoches>();
  for (std::size_t n = 0; n < a->texturas_neumaticos_hud.size(); ++n) {
    // The HUD pictures of the six compounds, by TipoNeumatico.
    a->texturas_neumaticos_hud[n] =
        Cargar<engine::Sprite>(recursos, assets::IndexedPath(assets::kTyreCompoundPrefix, static_cast<int>(n)));
  }
  for (int clase = 0; clase < InstanciadorPlayers::numero_clases_coche; ++clase) {
    const auto c = static_cast<std::size_t>(clase);
    ModeloCoche& modelo = a->modelos[c];
    for (std::size_t k = 0; k < InstanciadorPlayers::max_carrocerias; ++k) {
      const std::string_view nombre = assets::kBodyRendererNames[c][k];
      if (!nombre.empty()) modelo.carrocerias[k] = Cargar<engine::Mesh>(recursos, assets::CarBodyPath(clase, nombre));
    }
    modelo.cristales = Cargar<engine::Mesh>(recursos, assets::IndexedPath(assets::kCarGlassPrefix, clase));
    modelo.cabina = Cargar<engine::Mesh>(recursos, assets::IndexedPath(assets::kCarCockpitPrefix, clase));
    modelo.eje = Cargar<engine::Mesh>(recursos, assets::IndexedPath(assets::kCarAxlePrefix, clase));
    modelo.ruedas_lejanas = Cargar<engine::Mesh>(recursos, assets::IndexedPath(assets::kCarWheelSetPrefix, clase));
    const assets::CarProfile& perfil = assets::ProfileForClass(clase);
    for (int r = 0; r < 4; ++r) modelo.centros_ruedas[static_cast<std::size_t>(r)] = assets::WheelCenter(perfil, r);
    a->carroceria_player[c] = MaterialO(recursos, assets::IndexedPath(assets::kPlayerBodyMaterialPrefix, clase),
                                        "MaterialCochePlayer_" + std::to_string(clase), tema::carroceria_base);
  }
  a->sombra = Cargar<engine::Mesh>(recursos, assets::kCarShadow);
  a->carroceria_ia = std::make_shared<engine::Material>("MaterialCarroceriaIA", std::string(assets::kShaderCarBody));
  a->carroceria_ia->SetColor(tema::carroceria_base);
  a->molduras = MaterialO(recursos, assets::kTrimMaterial, "MaterialMolduras", tema::molduras_coche);
  a->cristales = MaterialO(recursos, assets::kGlassMaterial, "MaterialCristales", tema::molduras_coche);
  a->ruedas = MaterialO(recursos, assets::kWheelMaterial, "MaterialRuedas", tema::molduras_coche);
  a->cabina = MaterialO(recursos, assets::kCockpitMaterial, "MaterialCabina", tema::cabina_coche);
  a->material_sombra = MaterialO(recursos, assets::kShadowMaterial, "MaterialSombra", tema::sombra_coche);
  a->polvo_tierra = MaterialParticulas(recursos, assets::kDirtSprayTexture, "MaterialPolvoTierra");
  a->humo = MaterialParticulas(recursos, assets::kSmokeTexture, "MaterialHumo");
  a->sonido_motor = Cargar<engine::AudioClip>(recursos, assets::kEngineSound);
  return a;
}

engine::Object& CrearModeloCoche(engine::Scene& escena, engine::Object& padre, int clase,
                                 const AparienciaCoches& apariencia) {
  return *CrearModelo(escena, padre, clase, true, apariencia).modelo;
}

engine::Prefab PlantillaCoche(int clase, bool player, std::shared_ptr<const AparienciaCoches> apariencia) {
  return [clase, player, apariencia](engine::Scene& escena, engine::Transform* padre) -> engine::Object& {
    return CrearCoche(escena, padre, clase, player, *apariencia);
  };
}

}  // namespace scenes
