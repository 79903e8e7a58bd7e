#include "game/Principales/InstanciadorPlayers.hpp"

#include <bit>
#include <cstdint>
#include <span>

#include "engine/core/Engine.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/resources/Material.hpp"
#include "engine/resources/Resources.hpp"
#include "game/ControlVehiculos/ControlCoche.hpp"
#include "game/ControlVehiculos/Neumaticos.hpp"
#include "game/Pilotos/Piloto.hpp"
#include "game/Principales/DatosPersistentes/Coche.hpp"
#include "game/Principales/DatosPersistentes/DatosCoches.hpp"
#include "game/Principales/DatosPersistentes/DatosGenerales.hpp"

namespace {
constexpr int modo_entrenamiento = 1;  // TipoModo::entrenamiento
}  // namespace

void InstanciadorPlayers::Awake() {
  coche_seleccionado = DatosCoches::GetCocheSeleccionado();
  const auto clase = static_cast<std::size_t>(coche_seleccionado);

  posiciones_coches_ = &scene().NewPositionTable(numero_coches);
  // Every car is created before any of them (or any later component of the scene) is awoken, so
  // the whole field exists when the race registry looks for the user's car.
  scene().BeginCreation();
  if (DatosGenerales::modo == modo_entrenamiento) {
    CrearCoche(0, plantillas_coche_player[clase], nombre_player);
    array_punto_inicio_players[0] = scene().Find(std::string(prefijo_punto_inicio) + "0");
  } else {
    for (int k = 0; k < numero_coches; ++k) {
      if (k == 0) {
        CrearCoche(k, plantillas_coche_player[clase], nombre_player);
      } else {
        CrearCoche(k, plantillas_coche_ia[clase], prefijo_nombre_ia + std::to_string(k - 1));
      }
      array_punto_inicio_players[static_cast<std::size_t>(k)] = scene().Find(prefijo_punto_inicio + std::to_string(k));
    }
  }
  scene().EndCreation();

  ColocarCochesParrilla();
}

void InstanciadorPlayers::CrearCoche(int indice_carrera, const engine::Prefab& plantilla, std::string nombre) {
  const auto k = static_cast<std::size_t>(indice_carrera);
  engine::Object& coche = scene().Instantiate(plantilla, engine::Vec3(0.0f), engine::QuatIdentity());
  coche.SetName(nombre);
  array_coches_carrera[k] = &coche;
  coche.transform().MirrorPosition(posiciones_coches_, k);
  array_nombres_coches[k] = std::move(nombre);
  array_id_coches[k] = coche.GetInstanceID();
  array_scripts_coches[k] = coche.GetComponent<ControlCoche>();
  array_scripts_neumaticos[k] = coche.GetComponent<Neumaticos>();
  array_scripts_pilotos[k] = coche.GetComponent<Piloto>();
}

void InstanciadorPlayers::ColocarCoche(int indice_carrera, int ranura, int carril) {
  const auto k = static_cast<std::size_t>(indice_carrera);
  const engine::Transform& punto = array_punto_inicio_players[static_cast<std::size_t>(ranura)]->transform();
  engine::Transform& t = array_coches_carrera[k]->transform();
  t.SetPosition(punto.position());
  t.SetRotation(punto.rotation());
  array_scripts_coches[k]->SetCarrilActual(carril);
}

void InstanciadorPlayers::ColocarCochesParrilla() {
  if (DatosGenerales::modo == modo_entrenamiento) {
    indice_posicion_salida_player = 0;
    ColocarCoche(0, 0, carril_player);
    array_scripts_coches[0]->PegarAlSuelo();
    return;
  }
  indice_posicion_salida_player = engine().random().Range(ranura_player_minima, ranura_player_maxima + 1);
  ColocarCoche(0, indice_posicion_salida_player, carril_player);
  for (int k = 1; k < numero_coches; ++k) {
    const int ranura = RanuraSalida(k, indice_posicion_salida_player);
    ColocarCoche(k, ranura, CarrilSegunRanura(ranura));
  }
  AplicarLibreas();
  for (ControlCoche* coche : array_scripts_coches) coche->PegarAlSuelo();
}

int InstanciadorPlayers::RanuraSalida(int indice_carrera, int ranura_player) {
  if (indice_carrera == 0) return ranura_player;
  // Going through the slots in order and skipping the user's, computer car k takes the k-th free
  // slot: the one before the user's slot number, or one further once past it.
  const int ranura = indice_carrera - 1;
  return ranura < ranura_player ? ranura : ranura + 1;
}

int InstanciadorPlayers::CarrilSegunRanura(int ranura) {
  if (ranura <= ultima_ranura_carril_externo) return 0;
  if (ranura <= ultima_ranura_carril_central) return 1;
  return 2;
}

ControlCoche* InstanciadorPlayers::GetScriptCocheSegunIDObjeto(int id_car) const {
  // The identifiers of the whole field compared at once (a loop the compiler widens), then the
  // matches in race-index order, the first with a car winning.
  std::uint32_t iguales = 0;
  for (std::size_t k = 0; k < numero_coches; ++k) {
    iguales |= bits_indices[k] & (0u - static_cast<std::uint32_t>(array_id_coches[k] == id_car));
  }
  for (; iguales != 0; iguales &= iguales - 1) {
    const auto k = static_cast<std::size_t>(std::countr_zero(iguales));
    if (array_coches_carrera[k]) return array_scripts_coches[k];
  }
  return nullptr;
}

void InstanciadorPlayers::AplicarLibreas() {
  const auto clase = static_cast<std::size_t>(coche_seleccionado);
  // The team records are built by the start-up scene; a race loaded without it (a tool, a test)
  // keeps the templates' own paint.
  const std::span<Coche> equipos = DatosCoches::ObtenerArrayModeloCoches(coche_seleccionado);
  const bool hay_equipos = equipos.size() >= static_cast<std::size_t>(numero_coches);

  // The user's template already wears its class's material: it is repainted in place.
  if (hay_equipos && array_materiales_modelo_coche_player[clase]) {
    equipos[0].PintarMaterial(*array_materiales_modelo_coche_player[clase]);
  }
  for (int q = 0; q < numero_coches_ia; ++q) {
    const auto iq = static_cast<std::size_t>(q);
    std::shared_ptr<engine::Material> material =
        engine().resources().Load<engine::Material>(prefijo_material_ia + std::to_string(q));
    array_materiales_coches_ia[iq] = material;
    if (!material) continue;
    if (hay_equipos) equipos[iq + 1].PintarMaterial(*material);
    const engine::Object& coche = *array_coches_carrera[iq + 1];
    for (const CarroceriaLibrea& carroceria : carrocerias_clase[clase]) {
      if (!carroceria.ruta) continue;
      engine::Object* objeto = coche.FindChild(carroceria.ruta);
      engine::MeshRenderer* renderer = objeto ? objeto->GetComponent<engine::MeshRenderer>() : nullptr;
      if (!renderer) continue;
      const auto ranura = static_cast<std::size_t>(carroceria.ranura_material);
      if (renderer->materials.size() <= ranura) renderer->materials.resize(ranura + 1);
      renderer->materials[ranura] = material;
    }
  }
}
