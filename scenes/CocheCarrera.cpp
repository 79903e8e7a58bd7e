#include "scenes/CocheCarrera.hpp"

#include <array>
#include <memory>
#include <string>
#include <utility>

#include "assets/ResourcePaths.hpp"
#include "engine/core/Engine.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/resources/Material.hpp"
#include "engine/resources/Mesh.hpp"
#include "engine/resources/Resources.hpp"
#include "engine/resources/Sprite.hpp"
#include "game/ControlVehiculos/AjustesCoche.hpp"
#include "game/ControlVehiculos/ControlCoche.hpp"
#include "game/ControlVehiculos/DepositoGasolina.hpp"
#include "game/ControlVehiculos/DetectorCoches.hpp"
#include "game/ControlVehiculos/EfectoImpacto.hpp"
#include "game/ControlVehiculos/EnderezarCoche.hpp"
#include "game/ControlVehiculos/EstrategiaIA.hpp"
#include "game/ControlVehiculos/GestionadorColisiones.hpp"
#include "game/ControlVehiculos/Neumaticos.hpp"
#include "game/Pilotos/Piloto.hpp"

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

const engine::Color kColorMolduras = engine::Color::FromBytes(30, 30, 30);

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

}  // namespace

std::shared_ptr<const AparienciaCoches> CrearAparienciaCoches(engine::Resources& recursos) {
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

engine::Prefab PlantillaCoche(int clase, bool player, std::shared_ptr<const AparienciaCoches> apariencia) {
  return [clase, player, apariencia](engine::Scene& escena, engine::Transform* padre) -> engine::Object& {
    return CrearCoche(escena, padre, clase, player, *apariencia);
  };
}

}  // namespace scenes
