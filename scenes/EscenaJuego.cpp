#include "scenes/EscenaJuego.hpp"

#include <array>
#include <memory>
#include <string>

#include "assets/ResourcePaths.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Engine.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/render/Light.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/resources/AudioClip.hpp"
#include "engine/resources/Material.hpp"
#include "engine/resources/Mesh.hpp"
#include "engine/resources/Resources.hpp"
#include "engine/resources/Sprite.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/RectLayout.hpp"
#include "game/ControlVehiculos/AjustesCoche.hpp"
#include "game/ControlVehiculos/ControlCoche.hpp"
#include "game/ControlVehiculos/DepositoGasolina.hpp"
#include "game/ControlVehiculos/DetectorCoches.hpp"
#include "game/ControlVehiculos/EfectoImpacto.hpp"
#include "game/ControlVehiculos/EnderezarCoche.hpp"
#include "game/ControlVehiculos/EstrategiaIA.hpp"
#include "game/ControlVehiculos/GestionadorColisiones.hpp"
#include "game/ControlVehiculos/IndicadorProgresoCambioRuedas.hpp"
#include "game/ControlVehiculos/ModificadorVelocidadVehiculos.hpp"
#include "game/ControlVehiculos/Neumaticos.hpp"
#include "game/ControlVehiculos/TiposCarrera.hpp"
#include "game/Pilotos/Piloto.hpp"
#include "game/Principales/ClimaCarrera.hpp"
#include "game/Principales/Cronometro.hpp"
#include "game/Principales/GameLogic.hpp"
#include "game/Principales/GestionadorSalida.hpp"
#include "game/Principales/InstanciadorPlayers.hpp"
#include "game/Principales/Referencias.hpp"
#include "scenes/Pista/ConstruirPista.hpp"

namespace scenes {

namespace {

constexpr int kCapaCoches = 8;
// The starting base speed of each class, units/s, that the upgrades, driver and facilities add to.
constexpr std::array<float, 3> kVelocidadBaseInicioClase = {68.0f, 68.5f, 69.5f};
// How fast a car turns toward its lane target (share of the remaining turn per second).
constexpr float kVelocidadRotacion = 5.0f;
// A car body and its contact volume, units (width, height, length).
const engine::Vec3 kTamanoCarroceria{2.0f, 1.4f, 4.6f};
const engine::Vec3 kTamanoVolumenContacto{2.2f, 1.4f, 4.8f};
const engine::Vec3 kCentroCarroceria{0.0f, 0.7f, 0.0f};

const engine::Color kColorCarroceriaBase = engine::Color::FromBytes(180, 180, 180);
const engine::Color kColorMolduras = engine::Color::FromBytes(30, 30, 30);

constexpr float kDuracionFrenadaMuda = 1.0f;  // s, the silent stand-in when no skid sound is made

// The look of each weather: the sun's strength, its height and the sky and ambient colours.
constexpr float kIntensidadLuzDespejado = 1.0f;
constexpr float kIntensidadLuzNublado = 0.7f;
constexpr float kIntensidadLuzLluvia = 0.45f;
constexpr float kAnguloLuz = 50.0f;  // degrees above the horizon
const engine::Color kColorNieblaDespejado = engine::Color(0.7f, 0.8f, 0.9f);
const engine::Color kColorNieblaLluvia = engine::Color(0.45f, 0.47f, 0.5f);
const engine::Color kAmbienteDespejado = engine::Color(0.55f, 0.55f, 0.6f);
const engine::Color kAmbienteLluvia = engine::Color(0.3f, 0.32f, 0.36f);
const engine::Color kCieloSoleado = engine::Color::FromBytes(110, 170, 235);
const engine::Color kCieloLluvia = engine::Color::FromBytes(95, 100, 110);

// The pit-stop gauge of the user's car: a tyre picture that fills in the stop's time, above
// the middle of the screen, with the elapsed seconds under it (canvas units).
constexpr int kOrdenLienzoIndicadorParada = 9;  // on top of the race HUD
const engine::Vec2 kTamanoIndicadorParada{140.0f, 140.0f};
const engine::Vec2 kPosicionIndicadorParada{0.0f, -90.0f};
const engine::Vec2 kTamanoTextoParada{140.0f, 60.0f};
constexpr float kTamanoLetraParada = 26.0f;
const engine::Color kColorIndicadorParada = engine::Color::FromBytes(250, 200, 40);

// A box of the given centre and size, its faces turned outward; with `dos_ranuras` its top and
// bottom are a second submesh, so the box takes a second material.
std::shared_ptr<engine::Mesh> MallaCaja(const engine::Vec3& centro, const engine::Vec3& tamano, bool dos_ranuras) {
  auto malla = std::make_shared<engine::Mesh>();
  malla->name = "CajaCarroceria";
  const engine::Vec3 m = tamano * 0.5f;
  // Faces in the order +x, -x, +z, -z (the sides), then +y, -y.
  const engine::Vec3 normales[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 0, -1}, {0, 1, 0}, {0, -1, 0}};
  for (const engine::Vec3& n : normales) {
    // Two axes across the face.
    const engine::Vec3 u = std::abs(n.y) > 0.5f ? engine::Vec3(1, 0, 0) : engine::Vec3(0, 1, 0);
    const engine::Vec3 v = glm::cross(n, u);
    const auto base = static_cast<std::uint32_t>(malla->positions.size());
    for (const auto& [a, b] : {std::pair{-1.0f, -1.0f}, {1.0f, -1.0f}, {1.0f, 1.0f}, {-1.0f, 1.0f}}) {
      malla->positions.push_back(centro + (n + u * a + v * b) * m);
    }
    std::uint32_t tri[6] = {base, base + 1, base + 2, base, base + 2, base + 3};
    const engine::Vec3 cara = glm::cross(malla->positions[base + 1] - malla->positions[base],
                                         malla->positions[base + 2] - malla->positions[base]);
    if (glm::dot(cara, n) < 0.0f) {
      std::swap(tri[1], tri[2]);
      std::swap(tri[4], tri[5]);
    }
    malla->indices.insert(malla->indices.end(), std::begin(tri), std::end(tri));
  }
  if (dos_ranuras) malla->submeshes = {{0, 24}, {24, 12}};
  malla->RecalculateNormals();
  malla->RecalculateBounds();
  return malla;
}

// The look every car of a race shares: body meshes by class and part, the computer cars' paint
// until the field setup gives them their team's livery, the trim, and the user's body materials.
struct AparienciaCoches {
  std::array<std::array<std::shared_ptr<engine::Mesh>, InstanciadorPlayers::max_carrocerias>, 3> mallas;
  std::shared_ptr<engine::Material> carroceria_ia;
  std::shared_ptr<engine::Material> molduras;
  std::array<std::shared_ptr<engine::Material>, 3> carroceria_player;
  std::array<std::shared_ptr<engine::Sprite>, numero_tipos_neumatico> texturas_neumaticos_hud;
};

std::shared_ptr<const AparienciaCoches> CrearApariencia(engine::Resources& recursos) {
  auto a = std::make_shared<AparienciaCoches>();
  for (std::size_t n = 0; n < a->texturas_neumaticos_hud.size(); ++n) {
    // The HUD pictures of the six compounds, by TipoNeumatico.
    a->texturas_neumaticos_hud[n] =
        recursos.Load<engine::Sprite>(std::string(assets::kTyreCompoundPrefix) + std::to_string(n));
  }
  for (int clase = 0; clase < 3; ++clase) {
    const auto& partes = InstanciadorPlayers::carrocerias_clase[static_cast<std::size_t>(clase)];
    int n = 0;
    while (n < InstanciadorPlayers::max_carrocerias && partes[static_cast<std::size_t>(n)].ruta) ++n;
    // The body split into n slices from the front to the back.
    for (int k = 0; k < n; ++k) {
      const float largo = kTamanoCarroceria.z / static_cast<float>(n);
      const engine::Vec3 centro(0.0f, kCentroCarroceria.y,
                                kTamanoCarroceria.z * 0.5f - largo * (static_cast<float>(k) + 0.5f));
      const bool dos_ranuras = partes[static_cast<std::size_t>(k)].ranura_material > 0;
      a->mallas[static_cast<std::size_t>(clase)][static_cast<std::size_t>(k)] =
          MallaCaja(centro, {kTamanoCarroceria.x, kTamanoCarroceria.y, largo}, dos_ranuras);
    }
    auto material = std::make_shared<engine::Material>("MaterialCochePlayer_" + std::to_string(clase));
    material->SetColor(kColorCarroceriaBase);
    a->carroceria_player[static_cast<std::size_t>(clase)] = material;
  }
  a->carroceria_ia = std::make_shared<engine::Material>("MaterialCarroceriaIA");
  a->carroceria_ia->SetColor(kColorCarroceriaBase);
  a->molduras = std::make_shared<engine::Material>("MaterialMolduras");
  a->molduras->SetColor(kColorMolduras);
  return a;
}

engine::Object& CrearCoche(engine::Scene& escena, engine::Transform* padre, int clase, bool player,
                           const AparienciaCoches& apariencia) {
  engine::Object& coche = escena.CreateObject(player ? "Player" : "PlayerIA", padre);
  coche.SetTag(player ? "Player" : "PlayerIA");
  coche.SetLayer(kCapaCoches);
  coche.AddComponent<engine::BoxCollider>(kCentroCarroceria, kTamanoCarroceria);

  // The body parts at the paths the field setup paints (TODO(render): the class's own models).
  const auto c = static_cast<std::size_t>(clase);
  const std::shared_ptr<engine::Material>& pintura =
      player ? apariencia.carroceria_player[c] : apariencia.carroceria_ia;
  engine::Object& modelo = escena.CreateObject("Coche", &coche.transform());
  engine::Object& grupo = escena.CreateObject("GrupoMesh", &modelo.transform());
  for (std::size_t k = 0; k < InstanciadorPlayers::max_carrocerias; ++k) {
    const InstanciadorPlayers::CarroceriaLibrea& parte = InstanciadorPlayers::carrocerias_clase[c][k];
    if (!parte.ruta) continue;
    // The path's last name under "Coche/GrupoMesh".
    const std::string ruta(parte.ruta);
    engine::Object& pieza = escena.CreateObject(ruta.substr(ruta.rfind('/') + 1), &grupo.transform());
    auto& renderer = pieza.AddComponent<engine::MeshRenderer>();
    renderer.mesh = apariencia.mallas[c][k];
    renderer.materials.assign(static_cast<std::size_t>(parte.ranura_material) + 1, apariencia.molduras);
    renderer.materials.back() = pintura;
  }
  engine::Object& ruedas_alta = escena.CreateObject("RuedasAltaCalidad", &modelo.transform());
  engine::Object& ruedas_baja = escena.CreateObject("RuedasBajaCalidad", &modelo.transform());
  ruedas_baja.SetActive(false);
  engine::Object& humo = escena.CreateObject("HumoFalloMotor", &coche.transform());
  humo.SetActive(false);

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
  control.ruedas_alta_calidad = &ruedas_alta;
  control.ruedas_baja_calidad = &ruedas_baja;
  control.particulas_fallo_motor = &humo;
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
  efecto.mesh_coche = &modelo;
  efecto.humo = &humo;
  coche.AddComponent<EnderezarCoche>().mesh_coche = &modelo;
  return coche;
}

// The start lights: five images in a row at the top of the screen, red until the release.
void CrearSemaforos(engine::Scene& escena, GestionadorSalida& salida) {
  constexpr float kTamano = 64.0f;      // canvas units
  constexpr float kSeparacion = 80.0f;  // canvas units between two lights
  constexpr float kAltura = 90.0f;      // canvas units from the top edge
  auto rojo = std::make_shared<engine::Sprite>();
  rojo->name = "SemaforoRojo";
  rojo->texture = engine::Texture::Solid("SemaforoRojo", 8, 8, engine::Color::FromBytes(200, 20, 20));
  rojo->w = rojo->h = 8.0f;
  auto verde = std::make_shared<engine::Sprite>();
  verde->name = "SemaforoVerde";
  verde->texture = engine::Texture::Solid("SemaforoVerde", 8, 8, engine::Color::FromBytes(20, 200, 40));
  verde->w = verde->h = 8.0f;
  salida.textura_verde = verde;

  engine::Object& lienzo = escena.CreateObject("CanvasSemaforos");
  lienzo.AddComponent<engine::ui::Canvas>(1);
  std::array<engine::ui::Image**, GestionadorSalida::numero_semaforos> semaforos = {
      &salida.semaforo_1, &salida.semaforo_2, &salida.semaforo_3, &salida.semaforo_4, &salida.semaforo_5};
  for (int k = 0; k < GestionadorSalida::numero_semaforos; ++k) {
    engine::Object& luz = escena.CreateObject("Semaforo_" + std::to_string(k + 1), &lienzo.transform());
    const float x = (static_cast<float>(k) - 2.0f) * kSeparacion;
    luz.AddComponent<engine::ui::RectLayout>().Pin({0.5f, 0.0f}, {0.5f, 0.5f}, {kTamano, kTamano}, {x, kAltura});
    *semaforos[static_cast<std::size_t>(k)] = &luz.AddComponent<engine::ui::Image>(rojo);
    luz.SetActive(false);
  }
}

// The race weather on "GameLogic", with the sun "Luz" it turns and dims and the rain effect
// "ParticulasLluvia" it shows while it rains.
void CrearClima(engine::Scene& escena, engine::Object& gamelogic) {
  engine::Object& luz = escena.CreateObject(ClimaCarrera::nombre_objeto_luz);
  luz.AddComponent<engine::Light>();
  engine::Object& lluvia = escena.CreateObject(ClimaCarrera::nombre_objeto_particulas_lluvia);
  lluvia.AddComponent<engine::ParticleSystem>().play_on_awake = false;

  auto& clima = gamelogic.AddComponent<ClimaCarrera>();
  clima.intensidad_luz_despejado = kIntensidadLuzDespejado;
  clima.intensidad_luz_nublado = kIntensidadLuzNublado;
  clima.intensidad_luz_lluvia = kIntensidadLuzLluvia;
  clima.angulo_luz = kAnguloLuz;
  clima.color_niebla_despejado = kColorNieblaDespejado;
  clima.color_niebla_lluvia = kColorNieblaLluvia;
  clima.iluminacion_color_despejado = kAmbienteDespejado;
  clima.iluminacion_color_lluvia = kAmbienteLluvia;
  clima.skybox_soleado = std::make_shared<engine::Material>("CieloSoleado");
  clima.skybox_soleado->SetColor(kCieloSoleado);
  clima.skybox_lluvia = std::make_shared<engine::Material>("CieloLluvia");
  clima.skybox_lluvia->SetColor(kCieloLluvia);
  // TODO(hud): clima.script_gui_carrera = the race HUD.
}

// The user's pit-stop gauge on a canvas of its own, hidden by the user's car before the first frame.
void CrearIndicadorParada(engine::Scene& escena) {
  engine::Object& lienzo = escena.CreateObject("CanvasIndicadorParada");
  lienzo.AddComponent<engine::ui::Canvas>(kOrdenLienzoIndicadorParada);
  engine::Object& objeto = escena.CreateObject(ControlCoche::nombre_indicador_progreso, &lienzo.transform());
  objeto.AddComponent<engine::ui::RectLayout>().Pin({0.5f, 0.5f}, {0.5f, 0.5f}, kTamanoIndicadorParada,
                                                    kPosicionIndicadorParada);
  auto& indicador = objeto.AddComponent<IndicadorProgresoCambioRuedas>();
  auto& imagen = objeto.AddComponent<engine::ui::Image>(kColorIndicadorParada);
  imagen.raycast_target = false;
  indicador.guitexture_progreso = &imagen;
  engine::Object& texto = escena.CreateObject("TextoTiempoParada", &objeto.transform());
  texto.AddComponent<engine::ui::RectLayout>().Pin({0.5f, 1.0f}, {0.5f, 0.0f}, kTamanoTextoParada, {0.0f, 6.0f});
  auto& etiqueta = texto.AddComponent<engine::ui::Label>();
  etiqueta.font_size = kTamanoLetraParada;
  etiqueta.horizontal_alignment = engine::ui::HorizontalAlignment::Center;
  indicador.texto_tiempo = &etiqueta;
  // TODO(hud): indicador.script_gui_carrera = the race HUD, for its tyre-wear pictures.
}

engine::Prefab PlantillaCochePlayer(int clase, std::shared_ptr<const AparienciaCoches> apariencia) {
  return [clase, apariencia](engine::Scene& escena, engine::Transform* padre) -> engine::Object& {
    return CrearCoche(escena, padre, clase, true, *apariencia);
  };
}

engine::Prefab PlantillaCocheIA(int clase, std::shared_ptr<const AparienciaCoches> apariencia) {
  return [clase, apariencia](engine::Scene& escena, engine::Transform* padre) -> engine::Object& {
    return CrearCoche(escena, padre, clase, false, *apariencia);
  };
}

}  // namespace

void RegistrarRecursosCarrera(engine::Resources& recursos) {
  for (int q = 0; q < InstanciadorPlayers::numero_coches_ia; ++q) {
    const std::string ruta = InstanciadorPlayers::prefijo_material_ia + std::to_string(q);
    if (recursos.Has<engine::Material>(ruta)) continue;
    recursos.Register<engine::Material>(ruta, [q]() {
      auto material = std::make_shared<engine::Material>("MaterialIA_" + std::to_string(q));
      material->SetColor(kColorCarroceriaBase);
      return material;
    });
  }
}

void ConstruirControladoresCarrera(engine::Scene& escena) {
  RegistrarRecursosCarrera(escena.engine().resources());
  engine::Object& gamelogic = escena.CreateObject(Referencias::nombre_objeto_gamelogic);
  // The field setup comes first: it creates the cars as it wakes, before the other controllers.
  auto& instanciador = gamelogic.AddComponent<InstanciadorPlayers>();
  const std::shared_ptr<const AparienciaCoches> apariencia = CrearApariencia(escena.engine().resources());
  for (int clase = 0; clase < InstanciadorPlayers::numero_clases_coche; ++clase) {
    const auto c = static_cast<std::size_t>(clase);
    instanciador.plantillas_coche_player[c] = PlantillaCochePlayer(clase, apariencia);
    instanciador.plantillas_coche_ia[c] = PlantillaCocheIA(clase, apariencia);
    instanciador.array_materiales_modelo_coche_player[c] = apariencia->carroceria_player[c];
  }
  gamelogic.AddComponent<GameLogic>();
  auto& salida = gamelogic.AddComponent<GestionadorSalida>();
  gamelogic.AddComponent<Cronometro>();
  CrearSemaforos(escena, salida);
  CrearClima(escena, gamelogic);
  gamelogic.AddComponent<ModificadorVelocidadVehiculos>();
  CrearIndicadorParada(escena);
  // The user's skid, heard while its car spins in a collision.
  std::shared_ptr<engine::AudioClip> frenada = escena.engine().resources().Load<engine::AudioClip>(assets::kSkidSound);
  if (!frenada) frenada = engine::AudioClip::Silence("Frenada", kDuracionFrenadaMuda);
  auto& sonido_frenada =
      escena.CreateObject(EfectoImpacto::nombre_sonido_frenada).AddComponent<engine::AudioSource>(std::move(frenada));
  sonido_frenada.play_on_awake = false;
  sonido_frenada.loop = true;
  // TODO(hud): the race HUD, messages, cameras and the user's race controls.

  escena.CreateObject("Referencias").AddComponent<Referencias>();
}

void ConstruirEscenaCarrera(engine::Scene& escena, int indice_trazado) {
  ConstruirPista(escena, indice_trazado);
  ConstruirControladoresCarrera(escena);
}

void RegistrarEscenasCarrera(engine::SceneManager& escenas) {
  for (int trazado = 0; trazado < kNumeroEscenasCarrera; ++trazado) {
    escenas.Register(kPrefijoEscenaCarrera + std::to_string(trazado),
                     [trazado](engine::Scene& escena) { ConstruirEscenaCarrera(escena, trazado); });
  }
}

}  // namespace scenes
