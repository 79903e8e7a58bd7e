#include "game/ControlVehiculos/DetectorCoches.hpp"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <span>

#include "engine/core/Engine.hpp"
#include "engine/core/MathLanes.hpp"
#include "engine/core/PositionTable.hpp"
#include "engine/physics/Physics.hpp"
#include "game/ControlVehiculos/ControlCoche.hpp"
#include "game/ControlVehiculos/TiposCarrera.hpp"
#include "game/ControlVehiculos/Waypoint.hpp"
#include "game/GUI/GUICarrera.hpp"
#include "game/Principales/DatosPersistentes/DatosCoches.hpp"
#include "game/Principales/DatosPersistentes/DatosGenerales.hpp"
#include "game/Principales/InstanciadorPlayers.hpp"
#include "game/Principales/Referencias.hpp"

void DetectorCoches::Awake() { script_este_coche = GetComponent<ControlCoche>(); }

void DetectorCoches::Start() {
  // The field exists before any car takes its first frame.
  if (const InstanciadorPlayers* campo = Referencias::script_instanciador_players) {
    array_players = campo->GetPlayers();
    array_scripts_players = campo->GetScriptsCochesPlayers();
    posiciones_coches_ = campo->GetPosicionesCoches();
  }
  bit_propio_ = 0;
  for (std::size_t k = 0; k < numero_coches; ++k) {
    cuerpos_[k] = array_players[k] ? array_players[k]->GetComponent<engine::BoxCollider>() : nullptr;
    if (array_players[k] == &object()) bit_propio_ = 1u << k;
  }
}

void DetectorCoches::Update() {
  if (DatosGenerales::modo != static_cast<int>(TipoModo::carrera)) return;
  // Nobody reads the box before the car's next decision is near: it waits until then.
  if (script_este_coche &&
      static_cast<double>(script_este_coche->tiempo_adelantamiento) - engine().time().now() > antelacion_caja_cercanos) {
    return;
  }
  Mirar();
}

void DetectorCoches::Mirar() {
  const engine::Transform& t = transform();
  if (posiciones_coches_ && posiciones_coches_->size() == numero_coches && CampoEnCarrera()) {
    // Four cars at a time; a slot without a copy is not a number, and so is any sum with it.
    static_assert(numero_coches % 4 == 0);
    const float* xs = posiciones_coches_->x();
    const float* ys = posiciones_coches_->y();
    const float* zs = posiciones_coches_->z();
    engine::Lanes4 suma = engine::Splat4(0.0f);
    for (std::size_t k = 0; k < numero_coches; k += 4) {
      const engine::Lanes4 x = engine::Load4(xs + k);
      const engine::Lanes4 y = engine::Load4(ys + k);
      const engine::Lanes4 z = engine::Load4(zs + k);
      engine::Store4(vista_.x.data() + k, x);
      engine::Store4(vista_.y.data() + k, y);
      engine::Store4(vista_.z.data() + k, z);
      suma = suma + ((x + y) + z);
    }
    if (engine::Bits4(suma == suma) == 0xFu) {
      vista_.origen = t.position();
      vista_.giro = t.rotation();
      vista_.largo = largoDeteccion;
      vista_.tolerancia = toleranciaLateral;
      vista_pendiente_ = true;
      return;
    }
  }
  vista_pendiente_ = false;
  const engine::Vec3 origen = t.position();
  const float medio_largo = largoDeteccion * 0.5f;
  coches_cerca_ = CajaEntre(
      CochesPosibles(origen, medio_largo * medio_largo + toleranciaLateral * toleranciaLateral), origen, t.rotation(),
      largoDeteccion, toleranciaLateral, [](const engine::Object& otro) { return otro.activeInHierarchy(); },
      [](std::size_t, const engine::Object& otro) { return otro.transform().position(); });
}

bool DetectorCoches::CajaOcupada(const VistaCaja& vista) const {
  // Every car of the field was in the race, and its transform's position is the one kept.
  const float medio_largo = vista.largo * 0.5f;
  const float radio_caja_cuadrado = medio_largo * medio_largo + vista.tolerancia * vista.tolerancia;
  return CajaEntre(CochesPosiblesEn(vista.x.data(), vista.y.data(), vista.z.data(), vista.origen, radio_caja_cuadrado),
                   vista.origen, vista.giro, vista.largo, vista.tolerancia, [](const engine::Object&) { return true; },
                   [&vista](std::size_t k, const engine::Object&) {
                     return engine::Vec3(vista.x[k], vista.y[k], vista.z[k]);
                   });
}

template <class EnCarrera, class Posicion>
bool DetectorCoches::CajaEntre(std::uint32_t posibles, const engine::Vec3& origen, const engine::Quat& giro, float largo,
                               float tolerancia, EnCarrera en_carrera, Posicion posicion) const {
  const float medio_largo = largo * 0.5f;
  // The box lies within this distance of the car: a car beyond it needs no turning into the box
  // (and with none nearer, the car's own turn is not needed either).
  const float radio_caja_cuadrado = medio_largo * medio_largo + tolerancia * tolerancia;
  engine::Quat inversa;
  bool inversa_lista = false;
  for (std::uint32_t resto = posibles & ~bit_propio_; resto != 0; resto &= resto - 1) {
    const auto k = static_cast<std::size_t>(std::countr_zero(resto));
    const engine::Object* otro = array_players[k];
    if (!otro || otro == &object() || !en_carrera(*otro)) continue;
    const engine::Vec3 diferencia = posicion(k, *otro) - origen;
    if (glm::dot(diferencia, diferencia) > radio_caja_cuadrado) continue;
    // The other cars' positions in this car's own axes (x right, z forward).
    if (!inversa_lista) {
      inversa = glm::inverse(giro);
      inversa_lista = true;
    }
    const engine::Vec3 local = inversa * diferencia;
    if (local.z >= -medio_largo && local.z <= medio_largo && std::abs(local.x) <= tolerancia) return true;
  }
  return false;
}

bool DetectorCoches::CochesCerca() {
  if (vista_pendiente_) {
    coches_cerca_ = CajaOcupada(vista_);
    vista_pendiente_ = false;
  }
  return coches_cerca_;
}

std::uint32_t DetectorCoches::CochesPosibles(const engine::Vec3& origen, float distancia_cuadrado) const {
  if (!posiciones_coches_ || posiciones_coches_->size() != numero_coches) return (1u << numero_coches) - 1u;
  return CochesPosiblesEn(posiciones_coches_->x(), posiciones_coches_->y(), posiciones_coches_->z(), origen,
                          distancia_cuadrado);
}

std::uint32_t DetectorCoches::CochesPosiblesEn(const float* xs, const float* ys, const float* zs,
                                               const engine::Vec3& origen, float distancia_cuadrado) {
  constexpr std::size_t n = numero_coches;
  // glm::dot(d, d) > distancia_cuadrado, spelt out in the same order of operations, for the whole
  // field at once.
  static_assert(InstanciadorPlayers::numero_coches == numero_coches);
  const auto& bit = InstanciadorPlayers::bits_indices;
  std::uint32_t posibles = 0;
  for (std::size_t k = 0; k < n; ++k) {
    const float dx = xs[k] - origen.x;
    const float dy = ys[k] - origen.y;
    const float dz = zs[k] - origen.z;
    const std::uint32_t cerca = !((dx * dx + dy * dy) + dz * dz > distancia_cuadrado);
    posibles |= bit[k] & (0u - cerca);
  }
  return posibles;
}

bool DetectorCoches::CocheAlAlcance(float longitud, std::uint32_t& cercanos, engine::Vec3& adelante) const {
  const engine::Transform& t = transform();
  const engine::Vec3 origen = t.position();
  const float alcance = longitud + margen_alcance_rayos;
  // Distance first, for the whole field at once: most cars fail it. Then the lane, read from the
  // other car's controller: the car's own heading is needed only for a car in its lane.
  cercanos = CochesPosibles(origen, alcance * alcance);
  bool adelante_listo = false;
  for (std::uint32_t resto = cercanos & ~bit_propio_; resto != 0; resto &= resto - 1) {
    const auto k = static_cast<std::size_t>(std::countr_zero(resto));
    const engine::Object* otro = array_players[k];
    if (!otro || otro == &object() || !otro->activeInHierarchy()) continue;
    const ControlCoche* control = array_scripts_players[k];
    if (control && control->GetCarrilActual() != script_este_coche->carril_actual) continue;
    const engine::Vec3 diferencia = otro->transform().position() - origen;
    if (glm::dot(diferencia, diferencia) > alcance * alcance) continue;
    if (!adelante_listo) {
      adelante = t.forward();
      adelante_listo = true;
    }
    if (glm::dot(diferencia, adelante) < -margen_detras_rayos) continue;
    return true;
  }
  return false;
}

bool DetectorCoches::RayosFrontales(float longitud, std::uint32_t cercanos, const engine::Vec3& adelante) {
  const engine::Transform& t = transform();
  const engine::PhysicsWorld& fisica = engine().physics();
  const engine::LayerMask capas = script_este_coche->layerMask;
  if (!RayosEntreCercanos()) {
    for (const engine::Vec3& punto : array_puntos_raycast_frontales) {
      if (fisica.Raycast(t.TransformPoint(punto), adelante, longitud, capas, impacto_frontal_)) return true;
    }
    return false;
  }
  if (RayosSinCuerpoPropio()) cercanos &= ~bit_propio_;
  std::array<engine::BoxCollider*, numero_coches> candidatos;
  std::size_t n = 0;
  for (std::uint32_t resto = cercanos; resto != 0; resto &= resto - 1) {
    candidatos[n++] = cuerpos_[static_cast<std::size_t>(std::countr_zero(resto))];
  }
  const std::span<engine::BoxCollider* const> entre(candidatos.data(), n);
  for (const engine::Vec3& punto : array_puntos_raycast_frontales) {
    if (fisica.RaycastAmong(entre, t.TransformPoint(punto), adelante, longitud, capas, impacto_frontal_)) return true;
  }
  return false;
}

bool DetectorCoches::RayosEntreCercanos() {
  if (!cuerpos_comprobados_ || engine().physics().shapesStamp() != sello_cuerpos_) ComprobarCuerpos();
  return rayos_entre_cercanos_;
}

bool DetectorCoches::CampoEnCarrera() {
  if (!cuerpos_comprobados_ || engine().physics().shapesStamp() != sello_cuerpos_) ComprobarCuerpos();
  return campo_en_carrera_;
}

void DetectorCoches::ComprobarCuerpos() {
  const engine::PhysicsWorld& fisica = engine().physics();
  cuerpos_comprobados_ = true;
  sello_cuerpos_ = fisica.shapesStamp();
  // Every solid volume on the cars' layer must be one of the field's bodies, and a body met by a
  // ray must lie, whole, within the margin of the distance test: a ray starts at most
  // inicio_rayos from this car's centre and ends at most its length further, and the body reaches
  // at most its radius from its own centre. The ray points and the cars' scales are the scene's,
  // fixed for the race.
  const engine::LayerMask capas = script_este_coche ? script_este_coche->layerMask : engine::LayerMask{0};
  auto mayor_escala = [](const engine::Transform& t) {
    const engine::Vec3 escala = glm::abs(t.lossyScale());
    return std::max({escala.x, escala.y, escala.z, 1.0f});
  };
  float inicio_rayos = 0.0f;
  for (const engine::Vec3& p : array_puntos_raycast_frontales) inicio_rayos = std::max(inicio_rayos, glm::length(p));
  inicio_rayos *= mayor_escala(transform());
  std::size_t cuerpos_en_capa = 0;
  bool dentro = posiciones_coches_ && posiciones_coches_->size() == numero_coches;
  for (std::size_t k = 0; k < numero_coches && dentro; ++k) {
    const engine::BoxCollider* cuerpo = cuerpos_[k];
    if (!cuerpo || !cuerpo->joined() || cuerpo->isTrigger() || (capas & engine::LayerBit(cuerpo->layer())) == 0) {
      continue;
    }
    ++cuerpos_en_capa;
    const float radio = cuerpo->localRadius() * mayor_escala(cuerpo->object().transform());
    dentro = radio + inicio_rayos + holgura_rayos_cercanos <= margen_alcance_rayos;
  }
  rayos_entre_cercanos_ = dentro && cuerpos_en_capa == fisica.solidCollidersOn(capas);

  // Every car in the race: while that holds, no car goes out of it or comes back without changing
  // the shapes (its body leaves the world or joins it).
  campo_en_carrera_ = true;
  for (std::size_t k = 0; k < numero_coches; ++k) {
    const engine::BoxCollider* cuerpo = cuerpos_[k];
    campo_en_carrera_ = campo_en_carrera_ && array_players[k] && cuerpo && &cuerpo->object() == array_players[k] &&
                        cuerpo->joined() && cuerpo->isActiveAndEnabled();
  }

  // The own body: its front face, along the car's heading, in the car's own axes and scale (the
  // ray points are turned with the same scale, TransformPoint).
  puntos_comprobados_ = array_puntos_raycast_frontales;
  escala_comprobada_ = transform().lossyScale();
  cuerpo_propio_detras_ = false;
  const auto propio = static_cast<std::size_t>(std::countr_zero(bit_propio_));
  if (bit_propio_ != 0 && cuerpos_[propio] && &cuerpos_[propio]->object() == &object()) {
    const engine::BoxCollider& cuerpo = *cuerpos_[propio];
    const float centro = cuerpo.center().z * escala_comprobada_.z;
    const float frente = centro + std::abs(cuerpo.size().z * escala_comprobada_.z) * 0.5f;
    cuerpo_propio_detras_ = frente - centro <= limite_largo_cuerpo_propio;
    for (const engine::Vec3& p : puntos_comprobados_) {
      const float punto = p.z * escala_comprobada_.z;
      cuerpo_propio_detras_ = cuerpo_propio_detras_ && punto - frente >= margen_cuerpo_propio &&
                              punto - centro <= limite_largo_cuerpo_propio;
    }
  }
}

bool DetectorCoches::RayosSinCuerpoPropio() const {
  if (!cuerpo_propio_detras_) return false;
  const engine::Transform& t = transform();
  const engine::Vec3& p = t.localPosition();
  const engine::Vec3& escala = t.localScale();
  const engine::Quat& giro = t.localRotation();
  const auto mismos = [](const engine::Vec3& a, const engine::Vec3& b) { return a.x == b.x && a.y == b.y && a.z == b.z; };
  return !t.parent() && std::abs(p.x) < limite_posicion_cuerpo_propio && std::abs(p.y) < limite_posicion_cuerpo_propio &&
         std::abs(p.z) < limite_posicion_cuerpo_propio && std::abs(glm::dot(giro, giro) - 1.0f) <= tolerancia_giro_unidad &&
         mismos(escala, escala_comprobada_) &&
         mismos(array_puntos_raycast_frontales[0], puntos_comprobados_[0]) &&
         mismos(array_puntos_raycast_frontales[1], puntos_comprobados_[1]);
}

void DetectorCoches::EvitarColision() {
  ControlCoche& coche = *script_este_coche;

  // The faster the car, the further it looks ahead.
  const float longitud = std::clamp(coche.velocidad * segundos_rayo_por_velocidad + longitud_extra_rayo,
                                    longitud_minima_rayo, longitud_maxima_rayo);
  std::uint32_t cercanos = 0;
  engine::Vec3 adelante(0.0f);
  const bool impacto = CocheAlAlcance(longitud, cercanos, adelante) && RayosFrontales(longitud, cercanos, adelante);
  coche.coche_delante = false;
  if (impacto) {
    coche.objeto_coche_delante = impacto_frontal_.object;
    coche.script_coche_delante =
        Referencias::script_instanciador_players->GetScriptCocheSegunIDObjeto(impacto_frontal_.object->GetInstanceID());
    // Only a car in the same lane is followed; one in the next lane is passed by.
    if (coche.script_coche_delante && coche.script_coche_delante->GetCarrilActual() == coche.carril_actual) {
      coche.coche_delante = true;
      coche.velocidad_coche_delante = coche.script_coche_delante->GetVelocidad();
    }
  }

  const double ahora = engine().time().now();
  if (ahora <= coche.tiempo_adelantamiento || DatosCoches::coche_adelantando) return;
  if (coche.soy_ia && coche.coche_delante && !CochesCerca()) {
    if (coche.carril_actual == carril_externo || coche.carril_actual == carril_interno) {
      CambioDeCarril(carril_central);
    } else if (coche.carril_actual == carril_central) {
      CambioDeCarril(carril_interno);
    }
  }
  coche.tiempo_adelantamiento = static_cast<float>(ahora) + retardo_decision_adelantamiento;
}

void DetectorCoches::CambioDeCarril(int c) {
  DatosCoches::coche_adelantando = true;
  script_este_coche->carril_actual = c;
  script_este_coche->adelantando = true;
}

void DetectorCoches::LiberarVariableAdelantamiento() { DatosCoches::coche_adelantando = false; }

void DetectorCoches::Perseguir(float objetivo, float factor) {
  ControlCoche& coche = *script_este_coche;
  const float f = std::clamp(coche.smooth_cambio_velocidad * factor * engine().time().delta(), 0.0f, 1.0f);
  coche.velocidad += (objetivo - coche.velocidad) * f;
}

void DetectorCoches::SeparacionMinimaVehiculos(float distancia) {
  ControlCoche& coche = *script_este_coche;
  if (!coche.objeto_coche_delante) return;
  const float d = glm::length(coche.objeto_coche_delante->transform().position() - transform().position());
  if (d < distancia) Perseguir(coche.velocidad_coche_delante - margen_velocidad_separacion, factor_ritmo_trafico);
}

void DetectorCoches::ModoSeguimiento() {
  ControlCoche& coche = *script_este_coche;
  Perseguir(coche.velocidad_coche_delante, factor_ritmo_trafico);
  SeparacionMinimaVehiculos(separacion_minima);
  // Found again, or not, by the next frame's forward rays.
  coche.coche_delante = false;
}

void DetectorCoches::ModoRebufo(float estado_neumaticos, float gasolina) {
  ControlCoche& coche = *script_este_coche;
  const float nivel_gasolina = std::clamp(gasolina, gasolina_minima_lectura, gasolina_maxima_lectura);
  const bool coche_en_forma =
      estado_neumaticos > estado_neumaticos_minimo_rebufo && nivel_gasolina >= gasolina_minima_rebufo;
  // A car on worn tyres or an empty tank only drafts while it is catching the car ahead.
  if (!coche.coche_delante || !(coche_en_forma || coche.velocidad > coche.velocidad_coche_delante)) {
    Perseguir(coche.velocidad_resultante, 1.0f);
    SinRebufo();
    return;
  }

  const float distancia = coche.objeto_coche_delante
                              ? glm::length(coche.objeto_coche_delante->transform().position() - transform().position())
                              : 0.0f;
  if (distancia > distancia_rebufo_cercano) {
    Perseguir(coche.velocidad_resultante, 1.0f);
  } else {
    Perseguir(coche.velocidad_coche_delante, factor_ritmo_trafico);
  }
  SeparacionMinimaVehiculos(separacion_minima);
  coche.coche_delante = false;
  MostrarHUDRebufo(true);

  coche.tiempo_rebufo += engine().time().delta();
  if (coche.tiempo_rebufo > tiempo_rebufo_maximo) {
    coche.tiempo_rebufo = tiempo_rebufo_maximo;
    coche.potencia_extra_rebufo = potencia_rebufo;
    MostrarIconoPotenciaRebufo(true);
  }
}

void DetectorCoches::SinRebufo() {
  ControlCoche& coche = *script_este_coche;
  MostrarHUDRebufo(false);
  coche.tiempo_rebufo -= engine().time().delta();
  if (coche.tiempo_rebufo <= 0.0f) {
    coche.tiempo_rebufo = 0.0f;
    coche.potencia_extra_rebufo = 0.0f;
    MostrarIconoPotenciaRebufo(false);
  }
}

void DetectorCoches::OcultarIndicadoresRebufo() {
  MostrarHUDRebufo(false);
  MostrarIconoPotenciaRebufo(false);
}

void DetectorCoches::MostrarHUDRebufo(bool b) {
  hud_rebufo_visible_ = b;
  if (GUICarrera* gui = Referencias::script_gui_carrera) gui->MostrarHUDRebufo(b);
}

void DetectorCoches::MostrarIconoPotenciaRebufo(bool b) {
  icono_potencia_rebufo_visible_ = b;
  if (GUICarrera* gui = Referencias::script_gui_carrera) gui->MostrarIconoPotenciaRebufo(b);
}
