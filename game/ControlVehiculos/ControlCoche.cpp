#include "game/ControlVehiculos/ControlCoche.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.hpp"
#include "engine/physics/Physics.hpp"
#include "game/ControlVehiculos/Waypoint.hpp"
#include "game/Principales/DatosPersistentes/DatosCoches.hpp"
#include "game/Principales/DatosPersistentes/DatosEstadisticos.hpp"
#include "game/Principales/DatosPersistentes/DatosGenerales.hpp"
#include "game/Principales/GameLogic.hpp"
#include "game/Principales/GestionadorSalida.hpp"
#include "game/Principales/Referencias.hpp"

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
    distancia_total_recorrida_logros = 0.0f;
    EstablecerIconoBotones(carril_actual);
  } else {
    SortearEstrategiaIA();
  }
  PegarAlSuelo();
}

void ControlCoche::Update() {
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
      IniciarParadaBoxes();
    }
    if (soy_ia && EstrategiaQuiereParar()) ir_a_boxes = true;
    waypoint_activo = waypoint_activo->ActivarSiguienteWaypoint(ir_a_boxes);
  }

  ActualizarVelocidadObjetivo();

  // A car that wants to pit reaches the branch point on the centre line.
  if (waypoint_activo->GetPuntoEntradaPitLane() && carril_actual != carril_central) {
    if (soy_ia && EstrategiaQuiereParar()) carril_base = carril_actual;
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

  engine::Vec3 direccion = punto - t.position();
  const float longitud = glm::length(direccion);
  direccion = longitud > longitud_minima_direccion ? direccion / longitud : engine::Vec3(0.0f);
  const engine::Quat mirada = engine::QuatLookRotation(direccion);
  const float factor_giro = std::clamp(velocidad_rotacion_actual * dt, 0.0f, 1.0f);
  const engine::Quat girada = glm::slerp(t.rotation(), mirada, factor_giro);
  // Only the heading is kept; the ground snap gives back the road's pitch and roll.
  t.SetEulerAngles(engine::Vec3(0.0f, engine::EulerFromQuat(girada).y, 0.0f));
  PegarAlSuelo();

  if (en_parada || !Referencias::script_gestionar_salida->salida_permitida) return;
  velocidad = std::clamp(velocidad, 0.0f, velocidad_maxima_movimiento);
  // The per-lap pace offset of the user's car changes the distance moved, never the speed shown.
  const float avance = soy_player ? (velocidad + modificador_velocidad_vuelta) * dt : velocidad * dt;
  t.SetPosition(t.position() + t.forward() * avance);
  if (soy_player) distancia_total_recorrida_logros += velocidad * dt;
}

void ControlCoche::PegarAlSuelo() {
  engine::Transform& t = transform();
  const engine::Vec3 p = t.position();
  const engine::Vec3 origen = p + eje_arriba * altura_origen_rayo_suelo;
  if (!engine().physics().Raycast(origen, -eje_arriba, longitud_rayo_suelo, layerMask_carretera, impacto_suelo_)) {
    return;
  }
  distancia_al_suelo = impacto_suelo_.point.y + altura_sobre_suelo;
  t.SetPosition(engine::Vec3(p.x, distancia_al_suelo, p.z));
  t.SetRotation(RotacionDesdeHasta(eje_arriba, impacto_suelo_.normal) * t.rotation());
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
  if (colider && !colider->enabled() && !activando_colider_) {
    activando_colider_ = true;
    StartRoutine(ActivarColiderSiguienteFrame());
  }
  ActivarContactosGestionador();
}

engine::Routine ControlCoche::ActivarColiderSiguienteFrame() {
  co_await engine::WaitSeconds(0.0f);
  colider->SetEnabled(true);
  activando_colider_ = false;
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

void ControlCoche::SetColisionando(bool b) {
  if (velocidad > 20.0f) colisionando = b;
  // TODO(hud): the user's car shows the crash message with its driver's name, collision or not.
}

// ---- Seams ----

float ControlCoche::CalcularVelocidadResultantePlayer() { return velocidad_objetivo_escena; }
float ControlCoche::CalcularVelocidadResultanteIA() { return velocidad_objetivo_escena; }
void ControlCoche::ModificadorVelocidadIAEnCarrera() {}
void ControlCoche::CalcularParametrosRendimientoPlayer() {}
void ControlCoche::MontarNeumaticosSeleccionados() {}
void ControlCoche::SortearEstrategiaIA() {}
void ControlCoche::EstablecerFalloMotor() {}
void ControlCoche::EvitarColision() {}
void ControlCoche::ModoColision() {}
void ControlCoche::CambiarDireccionColision() {}
bool ControlCoche::EstrategiaQuiereParar() const { return false; }
void ControlCoche::IniciarParadaBoxes() {}

void ControlCoche::ModoPitLane() {
  colisionando = false;
  PersecucionVelocidad(velocidad_pitlane, 1.0f);
  if (colider && colider->enabled()) colider->SetEnabled(false);
}

void ControlCoche::ModoRebufo() { PersecucionVelocidad(velocidad_resultante, 1.0f); }
void ControlCoche::ModoSeguimiento() { PersecucionVelocidad(velocidad_resultante, 1.0f); }
void ControlCoche::SinRebufo() {}
void ControlCoche::ActivarContactosGestionador() {}
void ControlCoche::EstablecerIconoBotones(int) {}
void ControlCoche::ActivarBotonesCarriles() {}
int ControlCoche::EstadoCamaraActual() const { return 0; }
