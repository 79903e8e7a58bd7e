#include "game/ControlVehiculos/ControlCoche.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <span>

#include "engine/core/Engine.hpp"
#include "engine/physics/Physics.hpp"
#include "game/ControlVehiculos/AjustesCoche.hpp"
#include "game/ControlVehiculos/DepositoGasolina.hpp"
#include "game/ControlVehiculos/DetectorCoches.hpp"
#include "game/ControlVehiculos/EfectoImpacto.hpp"
#include "game/ControlVehiculos/EstrategiaIA.hpp"
#include "game/ControlVehiculos/GestionadorColisiones.hpp"
#include "game/ControlVehiculos/IndicadorProgresoCambioRuedas.hpp"
#include "game/ControlVehiculos/ModificadorVelocidadVehiculos.hpp"
#include "game/ControlVehiculos/Neumaticos.hpp"
#include "game/ControlVehiculos/RendimientoCoche.hpp"
#include "game/ControlVehiculos/TiposCarrera.hpp"
#include "game/ControlVehiculos/Waypoint.hpp"
#include "game/GUI/ControlCocheUsuario.hpp"
#include "game/GUI/GUICarrera.hpp"
#include "game/GUI/MensajesCarrera.hpp"
#include "game/Pilotos/Piloto.hpp"
#include "game/Principales/DatosPersistentes/DatosCoches.hpp"
#include "game/Principales/DatosPersistentes/DatosEstadisticos.hpp"
#include "game/Principales/DatosPersistentes/DatosGenerales.hpp"
#include "game/Principales/GameLogic.hpp"
#include "game/Principales/GestionadorSalida.hpp"
#include "game/Principales/InstanciadorPlayers.hpp"
#include "game/Principales/ControlCamara.hpp"
#include "game/Principales/Referencias.hpp"
#include "game/TextosJuego/TextoJuego.hpp"

namespace {

constexpr int modo_carrera = 0;  // TipoModo::carrera, a championship race
const engine::Vec3 eje_arriba{0.0f, 1.0f, 0.0f};

// The rotation that turns direction `desde` onto direction `hasta` (both of unit length).
engine::Quat RotacionDesdeHasta(const engine::Vec3& desde, const engine::Vec3& hasta) {
  const float coseno = glm::dot(desde, hasta);
  if (coseno > 0.999999f) return engine::QuatIdentity();
  if (coseno < -0.999999f) {
    engine::Vec3 eje = glm::cross(engine::Vec3(1.0f, 0.0f, 0.0f), desde);
    if (glm::length(eje) < 1e-6f) eje = glm::cross(engine::Vec3(0.0f, 0.0f, 1.0f), desde);
    return glm::angleAxis(glm::pi<float>(), glm::normalize(eje));
  }
  const engine::Vec3 eje = glm::cross(desde, hasta);
  return glm::normalize(engine::Quat(1.0f + coseno, eje.x, eje.y, eje.z));
}

}  // namespace

void ControlCoche::Awake() {
  script_neumaticos = GetComponent<Neumaticos>();
  script_deposito_gasolina = GetComponent<DepositoGasolina>();
  script_estrategia_ia = GetComponent<EstrategiaIA>();
  script_efecto_impacto = GetComponent<EfectoImpacto>();
  script_detector_coches = GetComponent<DetectorCoches>();
  script_ajustes_coche = GetComponent<AjustesCoche>();
  script_piloto = GetComponent<Piloto>();
  script_gestionador_colisiones = colider ? colider->object().GetComponent<GestionadorColisiones>() : nullptr;
  temporizador_cambio_carril_ = TemporizadorAcumulado(duracion_bloqueo_cambio_carril);
  indice_dificultad = DatosGenerales::GetDificultad();
  tiempo_parada_boxes = DatosGenerales::GetTiempoParadaBoxes();
  coche_seleccionado = DatosCoches::GetCocheSeleccionado();
  if (object().tag() == tag_player) {
    soy_player = true;
    soy_ia = false;
    MontarNeumaticosSeleccionados();
  } else {
    soy_player = false;
    soy_ia = true;
  }
}

void ControlCoche::Start() {
  CambiarDireccionColision();
  layerMask = engine::LayerBit(capa_coches);
  layerMask_carretera = engine::LayerBit(capa_carretera);
  nombre_coche = object().name();
  engine::Object* inicio = scene().Find(nombre_waypoint_inicial);
  waypoint_activo = waypoint_anterior = inicio->GetComponent<Waypoint>();
  SwitchElementosCoche(EstadoCamaraActual());
  if (soy_player) {
    CalcularParametrosRendimientoPlayer();
    // The pit-stop gauge waits hidden for the user's first stop.
    if (engine::Object* indicador = scene().Find(nombre_indicador_progreso)) {
      script_indicador_progreso_cambio_ruedas = indicador->GetComponent<IndicadorProgresoCambioRuedas>();
      indicador->SetActive(false);
    }
    distancia_total_recorrida_logros = 0.0f;
    EstablecerIconoBotones(carril_actual);
  } else {
    SortearEstrategiaIA();
  }
  PegarAlSuelo();
}

void ControlCoche::Update() {
  AvanzarParadaBoxes();
  const float dt = engine().time().delta();

  tiempo_cambio_direccion_colision += dt;
  if (tiempo_cambio_direccion_colision > periodo_cambio_direccion_colision) {
    CambiarDireccionColision();
    tiempo_cambio_direccion_colision = 0.0f;
  }

  // The lane-change lock is held for 3 s of this car's own frame time.
  if (adelantando && temporizador_cambio_carril_.Transcurrido(dt)) {
    adelantando = false;
    DatosCoches::coche_adelantando = false;
  }

  CalcularDistanciaRecorrida();

  if (colisionando) {
    ModoColision();
    return;
  }
  if (!Referencias::script_gestionar_salida->salida_permitida) return;

  posicion_objetivo = CalcularPuntoObjetivo();
  distancia_a_waypoint = glm::length(posicion_objetivo - transform().position());

  EstablecerFalloMotor();
  if (DatosGenerales::modo == modo_carrera) EvitarColision();

  MoverHacia(posicion_objetivo);

  if (distancia_a_waypoint < distancia_minima_punto) {
    if (!en_parada && waypoint_activo->GetEsPuntoParadaPitLane(nombre_coche) &&
        (soy_player || EstrategiaQuiereParar())) {
      EfectuarParada();
    }
    if (soy_ia && EstrategiaQuiereParar()) ir_a_boxes = true;
    waypoint_activo = waypoint_activo->ActivarSiguienteWaypoint(ir_a_boxes);
  }

  ActualizarVelocidadObjetivo();

  // A car that wants to pit reaches the branch point on the centre line. A computer car keeps
  // the lane it raced in to come back to after the stop; lane 3 is not one: a car there has just
  // come out of a collision, and a car sent back to it would stay on the apron at pit-lane speed,
  // without contacts, for the rest of the race. It comes back to its earlier lane instead.
  if (waypoint_activo->GetPuntoEntradaPitLane() && carril_actual != carril_central) {
    if (soy_ia && EstrategiaQuiereParar() && carril_actual != carril_pitlane) carril_base = carril_actual;
    if ((soy_player && ir_a_boxes) || (soy_ia && EstrategiaQuiereParar())) carril_actual = carril_central;
  }

  if (waypoint_activo->GetEstamosPitLane()) {
    ModoPitLane();
  } else if (waypoint_activo->GetPuntoSalidaPitLane() || carril_actual == carril_pitlane) {
    // Leaving the pits: the user's car waits on the apron at pit-lane speed until the user picks
    // a lane; a computer car goes back to the lane it had before the stop.
    if (soy_player) {
      carril_actual = carril_pitlane;
      PersecucionVelocidad(velocidad_pitlane, 1.0f);
      ActivarBotonesCarriles();
    } else {
      carril_actual = carril_base;
    }
  } else if (soy_player && coche_delante) {
    ModoRebufo();
  } else if (soy_ia && coche_delante) {
    ModoSeguimiento();
  } else {
    PersecucionVelocidad(velocidad_resultante, 1.0f);
    if (soy_player) SinRebufo();
  }

  if (!waypoint_activo->GetEstamosPitLane() && carril_actual != carril_pitlane && !ir_a_boxes) ReactivarContactos();

  if (soy_player) {
    const bool en_pitlane = waypoint_activo->GetEstamosPitLane() || carril_actual == carril_pitlane;
    EstablecerIconoBotones(en_pitlane ? carril_pitlane : carril_actual);
  }
}

engine::Vec3 ControlCoche::CalcularPuntoObjetivo() const {
  if (soy_ia && colisionando) return waypoint_activo->PuntoDesplazado(direccion_colision);
  return waypoint_activo->PuntoCarril(carril_actual);
}

void ControlCoche::PersecucionVelocidad(float objetivo, float factor_ritmo) {
  const float f = std::clamp(smooth_cambio_velocidad * factor_ritmo * engine().time().delta(), 0.0f, 1.0f);
  velocidad += (objetivo - velocidad) * f;
}

void ControlCoche::MoverHacia(const engine::Vec3& punto) {
  const engine::Time& tiempo = engine().time();
  if (tiempo.timeScale() == 0.0f) return;
  const float dt = tiempo.delta();
  engine::Transform& t = transform();

  // Only the heading is kept; the ground snap gives back the road's pitch and roll.
  t.SetRotation(RumboDelGiro({t.position(), t.rotation(), punto, std::clamp(velocidad_rotacion_actual * dt, 0.0f, 1.0f)}));
  PegarAlSuelo();

  if (en_parada || !Referencias::script_gestionar_salida->salida_permitida) return;
  velocidad = std::clamp(velocidad, 0.0f, velocidad_maxima_movimiento);
  // The per-lap pace offset of the user's car changes the distance moved, never the speed shown.
  const float avance = soy_player ? (velocidad + modificador_velocidad_vuelta) * dt : velocidad * dt;
  t.SetPosition(t.position() + t.forward() * avance);
  if (soy_player) distancia_total_recorrida_logros += velocidad * dt;
}

void ControlCoche::CalcularGiros(const Giro* giros, engine::Quat* rumbos, std::size_t n) {
  constexpr std::size_t tanda = 4;  // turns side by side: as many as the processor keeps in flight
  for (std::size_t inicio = 0; inicio < n; inicio += tanda) {
    const std::size_t fin = std::min(n, inicio + tanda);
    std::array<engine::Quat, tanda> girada;
    for (std::size_t i = inicio; i < fin; ++i) {
      const Giro& g = giros[i];
      engine::Vec3 direccion = g.punto - g.desde;
      const float longitud = glm::length(direccion);
      direccion = longitud > longitud_minima_direccion ? direccion / longitud : engine::Vec3(0.0f);
      girada[i - inicio] = engine::QuatLookRotation(direccion);
    }
    for (std::size_t i = inicio; i < fin; ++i) {
      girada[i - inicio] = glm::slerp(giros[i].rotacion, girada[i - inicio], giros[i].factor);
    }
    std::array<float, tanda> rumbo;
    for (std::size_t i = inicio; i < fin; ++i) rumbo[i - inicio] = engine::YawFromQuat(girada[i - inicio]);
    for (std::size_t i = inicio; i < fin; ++i) rumbos[i] = engine::QuatFromEuler(engine::Vec3(0.0f, rumbo[i - inicio], 0.0f));
  }
}

namespace {

template <class T>
bool MismosBits(const T& a, const T& b) {
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

}  // namespace

engine::Quat ControlCoche::RumboDelGiro(const Giro& giro) {
  if (fotograma_giro_ != engine().time().frameCount()) AnticiparGirosCampo();
  const Giro& g = giro_anticipado_;
  if (giro_anticipado_valido_ && MismosBits(g.desde, giro.desde) && MismosBits(g.rotacion, giro.rotacion) &&
      MismosBits(g.punto, giro.punto) && MismosBits(g.factor, giro.factor)) {
    return rumbo_anticipado_;
  }
  engine::Quat rumbo;
  CalcularGiros(&giro, &rumbo, 1);
  return rumbo;
}

void ControlCoche::AnticiparGirosCampo() {
  const std::int64_t fotograma = engine().time().frameCount();
  const float dt = engine().time().delta();
  constexpr std::size_t n = InstanciadorPlayers::numero_coches;
  std::array<ControlCoche*, n> coches{};
  std::array<Giro, n> giros;
  std::size_t cuantos = 0;
  auto anotar = [&](ControlCoche& c) {
    c.fotograma_giro_ = fotograma;
    c.giro_anticipado_valido_ = false;
    c.suelo_anticipado_.valido = false;
    if (!c.isActiveAndEnabled() || !c.waypoint_activo) return;
    engine::Transform& t = c.transform();
    coches[cuantos] = &c;
    giros[cuantos++] = {t.position(), t.rotation(), c.CalcularPuntoObjetivo(),
                        std::clamp(c.velocidad_rotacion_actual * dt, 0.0f, 1.0f)};
  };
  bool en_campo = false;
  if (const InstanciadorPlayers* campo = Referencias::script_instanciador_players) {
    for (ControlCoche* c : campo->GetScriptsCochesPlayers()) {
      if (!c) continue;
      en_campo = en_campo || c == this;
      anotar(*c);
    }
  }
  if (!en_campo) anotar(*this);  // a car outside the field works its turn out alone
  std::array<engine::Quat, n> rumbos;
  CalcularGiros(giros.data(), rumbos.data(), cuantos);
  const engine::PhysicsWorld& fisica = engine().physics();
  for (std::size_t i = 0; i < cuantos; ++i) {
    ControlCoche& c = *coches[i];
    c.giro_anticipado_ = giros[i];
    c.rumbo_anticipado_ = rumbos[i];
    c.giro_anticipado_valido_ = true;
  }

  // The ground rays of the cars on the same road layers, cast together. A box on the road's layers
  // could move before a car's own ray: then the ray waits for it.
  const engine::LayerMask capas = cuantos > 0 ? coches[0]->layerMask_carretera : 0;
  if (fisica.solidBoxesOn(capas) > 0) return;
  std::array<ControlCoche*, n> con_rayo{};
  std::array<engine::Vec3, n> origenes;
  std::array<engine::RaycastHit, n> impactos;
  std::array<bool, n> encontrados{};
  std::size_t rayos = 0;
  for (std::size_t i = 0; i < cuantos; ++i) {
    if (coches[i]->layerMask_carretera != capas) continue;
    con_rayo[rayos] = coches[i];
    origenes[rayos++] = giros[i].desde + eje_arriba * altura_origen_rayo_suelo;
  }
  fisica.RaycastMany(std::span(origenes.data(), rayos), -eje_arriba, longitud_rayo_suelo, capas,
                     std::span(impactos.data(), rayos), std::span(encontrados.data(), rayos));
  const std::uint64_t sello = fisica.shapesStamp();
  for (std::size_t i = 0; i < rayos; ++i) {
    SueloAnticipado& suelo = con_rayo[i]->suelo_anticipado_;
    suelo.valido = true;
    suelo.desde = con_rayo[i]->giro_anticipado_.desde;
    suelo.capas = capas;
    suelo.sello = sello;
    suelo.impacto = impactos[i];
    suelo.encontrado = encontrados[i];
    if (suelo.encontrado) suelo.inclinacion = RotacionDesdeHasta(eje_arriba, suelo.impacto.normal);
  }
}

bool ControlCoche::SueloBajo(const engine::Vec3& posicion, engine::Quat& inclinacion) {
  const engine::PhysicsWorld& fisica = engine().physics();
  const SueloAnticipado& suelo = suelo_anticipado_;
  if (fotograma_giro_ == engine().time().frameCount() && suelo.valido && MismosBits(suelo.desde, posicion) &&
      suelo.capas == layerMask_carretera && suelo.sello == fisica.shapesStamp()) {
    impacto_suelo_ = suelo.impacto;
    inclinacion = suelo.inclinacion;
    return suelo.encontrado;
  }
  const engine::Vec3 origen = posicion + eje_arriba * altura_origen_rayo_suelo;
  if (!fisica.Raycast(origen, -eje_arriba, longitud_rayo_suelo, layerMask_carretera, impacto_suelo_)) return false;
  inclinacion = RotacionDesdeHasta(eje_arriba, impacto_suelo_.normal);
  return true;
}

void ControlCoche::PegarAlSuelo() {
  engine::Transform& t = transform();
  const engine::Vec3 p = t.position();
  engine::Quat inclinacion;
  if (!SueloBajo(p, inclinacion)) return;
  distancia_al_suelo = impacto_suelo_.point.y + altura_sobre_suelo;
  t.SetPosition(engine::Vec3(p.x, distancia_al_suelo, p.z));
  t.SetRotation(inclinacion * t.rotation());
}

void ControlCoche::CalcularDistanciaRecorrida() {
  if (waypoint_activo == waypoint_anterior || !waypoint_activo->GetEsPosicionador()) return;
  waypoint_anterior = waypoint_activo;
  distancia_recorrida += 1;
  // Positions are recomputed only as the user's car passes a positioning node, at most once a
  // second, and never in training.
  const double ahora = engine().time().now();
  if (soy_player && DatosGenerales::modo == modo_carrera && ahora > tiempo_calculo_posiciones) {
    Referencias::script_gamelogic->CalcularPosiciones();
    tiempo_calculo_posiciones = static_cast<float>(ahora) + retardo_calculo_posiciones;
  }
}

void ControlCoche::ActualizarVelocidadObjetivo() {
  const double ahora = engine().time().now();
  if (soy_player && ahora > tiempo_calculo_velocidad_player) {
    velocidad_resultante = CalcularVelocidadResultantePlayer();
    tiempo_calculo_velocidad_player = static_cast<float>(ahora) + retardo_calculo_velocidad_player;
  } else if (en_parada) {
    velocidad_resultante = 0.0f;
  } else if (soy_ia && ahora > tiempo_calculo_velocidad_ia) {
    ModificadorVelocidadIAEnCarrera();
    velocidad_resultante = CalcularVelocidadResultanteIA();
    tiempo_calculo_velocidad_ia = static_cast<float>(ahora) + retardo_calculo_velocidad_ia;
  }
}

void ControlCoche::ResetearTiempoActualizacionVelocidad() {
  tiempo_calculo_velocidad_ia = static_cast<float>(engine().time().now()) + retardo_calculo_velocidad_ia;
}

void ControlCoche::ReactivarContactos() {
  // The contact volume comes back one frame later (the contact handler waits that frame).
  if (activando_colider_ && colider && colider->enabled()) activando_colider_ = false;
  if (colider && !colider->enabled() && !activando_colider_) {
    activando_colider_ = true;
    script_gestionador_colisiones->ActivarColisionCoche(0.0f);
  }
  ActivarContactosGestionador();
}

void ControlCoche::SwitchElementosCoche(int estado_camara) {
  const bool baja_calidad = estado_camara == 1 || estado_camara == 2;
  engine::Object* ocultar = baja_calidad ? ruedas_alta_calidad : ruedas_baja_calidad;
  engine::Object* mostrar = baja_calidad ? ruedas_baja_calidad : ruedas_alta_calidad;
  if (!ocultar || !ocultar->activeInHierarchy()) return;
  if (mostrar) mostrar->SetActive(true);
  ocultar->SetActive(false);
}

void ControlCoche::ActualizarDistanciaRecorridaLogro() {
  const float millas = DatosEstadisticos::GetMillasRealizadas(coche_seleccionado);
  DatosEstadisticos::SetMillasRealizadas(millas + distancia_total_recorrida_logros * millas_por_unidad,
                                         coche_seleccionado);
}

void ControlCoche::SetColisionando(bool b) { script_gestionador_colisiones->SetColisionando(b); }

// ---- Performance model ----

int ControlCoche::CalcularMejorasTotalesDesbloqueadas() const {
  return RendimientoCoche::CalcularMejorasTotalesDesbloqueadas(coche_seleccionado);
}

float ControlCoche::EstablecerParametroHabilidadesPiloto() const {
  return RendimientoCoche::EstablecerParametroHabilidadesPiloto();
}

float ControlCoche::EstablecerMejorasDesarrolloEquipo() const {
  return RendimientoCoche::EstablecerMejorasDesarrolloEquipo();
}

void ControlCoche::EstablecerModificadoresAjustesCoche(int) {
  RendimientoCoche::EstablecerModificadoresAjustesCoche(*this, *script_ajustes_coche, script_neumaticos);
}

void ControlCoche::EstablecerVelocidadBaseCoches() { RendimientoCoche::EstablecerVelocidadBaseCoches(*this); }

void ControlCoche::CalcularParametrosRendimientoPlayer() {
  RendimientoCoche::CalcularParametrosRendimientoPlayer(*this, *script_ajustes_coche, script_neumaticos);
}

void ControlCoche::MontarNeumaticosSeleccionados() {
  script_neumaticos->SetNeumaticosMontados(DatosCoches::neumaticos_seleccionados);
}

float ControlCoche::CalcularVelocidadResultantePlayer() {
  const float gasolina = std::clamp(script_deposito_gasolina->GetEstadoDepositoGasolina(), gasolina_minima_lectura,
                                    gasolina_maxima_lectura);
  return Referencias::script_modificador_velocidad->EstablecerVelocidadVehiculo(
      DatosCoches::velocidad_base_coches + potencia_extra_rebufo, fallo_motor, DatosGenerales::conduccion_seleccionada,
      static_cast<int>(script_neumaticos->GetNeumaticosMontados()), reduccion_mal_mantenimiento,
      script_neumaticos->GetEstadoNeumaticos(), gasolina);
}

void ControlCoche::ModificadorVelocidadIAEnCarrera() {
  modificador_velocidad_ia_en_carrera = ModificadorVelocidadVehiculos::ModificadorVelocidadIAEnCarrera(
      Referencias::script_coche_player->GetDistanciaRecorrida(), distancia_recorrida, indice_dificultad);
}

float ControlCoche::CalcularVelocidadResultanteIA() {
  return Referencias::script_modificador_velocidad->EstablecerVelocidadVehiculo(
      DatosCoches::velocidad_base_coches + modificador_velocidad_ia_en_carrera, fallo_motor, conduccion_seleccionada_ia,
      static_cast<int>(script_neumaticos->GetNeumaticosMontados()), reduccion_mal_mantenimiento_ia,
      script_neumaticos->GetEstadoNeumaticos(), gasolina_ia);
}

// ---- Strategy and engine ----

void ControlCoche::SortearEstrategiaIA() { EstrategiaIA::SortearEstrategiaIA(*this, engine().random()); }

void ControlCoche::EstablecerFalloMotor() {
  if (fallo_motor) return;
  if (soy_player) {
    const auto conduccion = static_cast<TipoConduccion>(DatosGenerales::conduccion_seleccionada);
    if (EstrategiaIA::DesgastarMotorPlayer(*this, conduccion, engine().time().delta())) MostrarMensajeFalloMotor();
  } else if (script_estrategia_ia) {
    script_estrategia_ia->ComprobarFalloMotorIA(*this);
  }
}

bool ControlCoche::EstrategiaQuiereParar() const {
  return script_estrategia_ia && script_estrategia_ia->GetEfectuarParada();
}

// ---- Traffic ----

void ControlCoche::EvitarColision() { script_detector_coches->EvitarColision(); }

void ControlCoche::ModoColision() {
  posicion_objetivo = script_gestionador_colisiones->ModoColision();
  MoverHacia(posicion_objetivo);
}

void ControlCoche::CambiarDireccionColision() { script_gestionador_colisiones->CambiarDireccionColision(); }

void ControlCoche::ModoRebufo() {
  script_detector_coches->ModoRebufo(script_neumaticos->GetEstadoNeumaticos(),
                                     script_deposito_gasolina->GetEstadoDepositoGasolina());
}

void ControlCoche::ModoSeguimiento() { script_detector_coches->ModoSeguimiento(); }
void ControlCoche::SinRebufo() { script_detector_coches->SinRebufo(); }
void ControlCoche::ActivarContactosGestionador() { script_gestionador_colisiones->SetColisionActivada(true); }

// ---- Pit stop ----

void ControlCoche::ModoPitLane() {
  colisionando = false;
  PersecucionVelocidad(velocidad_pitlane, 1.0f);
  if (colider && colider->enabled()) colider->SetEnabled(false);
  activando_colider_ = false;  // the volume comes back when the car is out of the pit lane
  script_gestionador_colisiones->SetColisionActivada(false);
  if (soy_player) {
    DesactivarBotonesCarrilesEntradaPitlane();
    script_detector_coches->OcultarIndicadoresRebufo();
  }
}

void ControlCoche::EfectuarParada() {
  const engine::Time& tiempo = engine().time();
  en_parada = true;
  // The crew's work hides the engine's smoke; a failed engine is mended when the stop ends.
  if (particulas_fallo_motor) particulas_fallo_motor->SetActive(false);
  tiempo_parada =
      engine().random().Range(tiempo_parada_boxes - margen_tiempo_parada, tiempo_parada_boxes + margen_tiempo_parada);
  ++numero_paradas;
  if (soy_player) {
    AbrirMenuNeumaticosParada();
    if (script_indicador_progreso_cambio_ruedas) {
      script_indicador_progreso_cambio_ruedas->object().SetActive(true);
      script_indicador_progreso_cambio_ruedas->Iniciar();
    }
    if (tiempo_parada <= tiempo_parada_record) DatosGenerales::record_pitstop = valor_record_pitstop;
  } else {
    script_neumaticos->SetNeumaticosMontados(
        static_cast<int>(script_estrategia_ia->GetNeumaticosAMontarEnProximaParadaIA()));
    script_neumaticos->RestaurarEstadoNeumaticos();
    script_neumaticos->RecalcularParametrosNeumaticos();
    script_estrategia_ia->SetEfectuarParada(false);
  }
  MostrarMensajeEntradaPitlane();
  // The wait runs on the game clock: a tyre menu that pauses the race holds it.
  parada_en_curso_ = true;
  fin_parada_ = tiempo.now() + static_cast<double>(tiempo_parada);
  fotograma_parada_ = tiempo.frameCount();
}

void ControlCoche::AvanzarParadaBoxes() {
  if (!parada_en_curso_) return;
  const engine::Time& tiempo = engine().time();
  if (tiempo.frameCount() <= fotograma_parada_ || tiempo.now() < fin_parada_) return;
  FinalizarParadaBoxes();
}

void ControlCoche::FinalizarParadaBoxes() {
  parada_en_curso_ = false;
  if (soy_player) {
    script_neumaticos->SetNeumaticosMontados(NeumaticosMontarParadaPlayer());
    script_neumaticos->RestaurarEstadoNeumaticos();
    script_neumaticos->RecalcularParametrosNeumaticos();
    if (script_deposito_gasolina) script_deposito_gasolina->RestaurarDepositoGasolina();
  }
  RefrescarHUDNeumaticosMontados();
  if (fallo_motor) {
    fallo_motor = false;
    estado_motor = estado_motor_reparado;
  }
  en_parada = false;
  ir_a_boxes = false;
}

// ---- Seams of the race interface ----

// Each reaches the race interface through the race registry; a scene without that part of the
// interface (a test track, a showroom) simply goes without it.

void ControlCoche::AbrirMenuNeumaticosParada() {
  if (GUICarrera* gui = Referencias::script_gui_carrera) gui->BotonAbrirMenuEstrategiaNeumaticos();
}

int ControlCoche::NeumaticosMontarParadaPlayer() const { return DatosCoches::neumaticos_seleccionados; }

void ControlCoche::RefrescarHUDNeumaticosMontados() {
  if (GUICarrera* gui = Referencias::script_gui_carrera) gui->EstablecerHUDNeumaticosMontados();
}

void ControlCoche::MostrarMensajeEntradaPitlane() {
  if (MensajesCarrera* mensajes = Referencias::script_mensajes_carrera) {
    mensajes->MostrarNuevoMensaje(NombrePiloto(), TextoJuego::mensajes_carrera_0, icono_mensaje_pitlane,
                                  color_fondo_mensaje_pitlane);
  }
}

void ControlCoche::MostrarMensajeFalloMotor() {
  if (MensajesCarrera* mensajes = Referencias::script_mensajes_carrera) {
    mensajes->MostrarNuevoMensaje(NombrePiloto(), TextoJuego::mensajes_carrera_8, icono_mensaje_fallo_motor,
                                  color_fondo_mensaje_fallo_motor);
  }
}

std::string_view ControlCoche::NombrePiloto() const {
  return script_piloto ? std::string_view(script_piloto->GetNombrePiloto()) : std::string_view();
}

void ControlCoche::EstablecerIconoBotones(int carril) {
  if (ControlCocheUsuario* controles = Referencias::script_control_coche_usuario) controles->EstablecerIconoBotones(carril);
}

void ControlCoche::DesactivarBotonesCarrilesEntradaPitlane() {
  if (ControlCocheUsuario* controles = Referencias::script_control_coche_usuario) {
    controles->DesactivarBotonesCarrilesEntradaPitlane();
  }
}

void ControlCoche::ActivarBotonesCarriles() {
  if (ControlCocheUsuario* controles = Referencias::script_control_coche_usuario) controles->ActivarBotonesCarriles();
}

int ControlCoche::EstadoCamaraActual() const {
  const ControlCamara* camara = Referencias::script_control_camara;
  return camara ? camara->GetEstadoCamara() : 0;
}
