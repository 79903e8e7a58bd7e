/*
 * Moves the camera from its own last pose: each LateUpdate reads back its yaw and height, closes
 * part of the gap to the target's, and writes the result. The distance cannot be read back that
 * way, so it lives in currentDistance, which Start sets to the full distance to spare the camera
 * easing out from zero.
 */
#include "game/ControlVehiculos/SmoothFollow.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.hpp"

namespace {

constexpr int indice_vista_trasera = 1;  // TipoVistaCamara::trasera

// The share of a gap closed in one frame: rate × frame time, kept within 0..1.
float Fraccion(float tasa, float d) { return std::clamp(tasa * d, 0.0f, 1.0f); }

// Moves an angle toward another along the shorter way round by a share of the difference.
float AcercarAngulo(float actual, float objetivo, float fraccion) {
  // Brings the difference into -180..180: from 350 to 10 degrees the raw -340 becomes 20, so the
  // camera turns 20 degrees on and not 340 back.
  float diferencia = std::fmod(objetivo - actual, 360.0f);
  if (diferencia < 0.0f) diferencia += 360.0f;
  if (diferencia > 180.0f) diferencia -= 360.0f;
  return actual + diferencia * fraccion;
}

}  // namespace

void SmoothFollow::Start() {
  array_objetivos[0] = scene().Find(nombre_objetivo_frontal);
  array_objetivos[1] = scene().Find(nombre_objetivo_trasero);
  CambiarObjetivoVistaCamara(indice_vista_trasera);
  currentDistance = distance;
}

void SmoothFollow::CambiarObjetivoVistaCamara(int indice) {
  // An index out of range takes the nearest valid view. If that entry is null, LateUpdate leaves
  // the camera where it is.
  target = array_objetivos[static_cast<std::size_t>(std::clamp(indice, 0, numero_objetivos - 1))];
}

void SmoothFollow::LateUpdate() {
  if (!target) return;
  const float d = engine().time().delta();
  const engine::Transform& objetivo = target->transform();
  engine::Transform& camara = transform();
  const engine::Vec3 posicion_objetivo = objetivo.position();

  wantedRotationAngle = objetivo.eulerAngles().y;
  wantedHeight = posicion_objetivo.y + height;
  currentRotationAngle = camara.eulerAngles().y;
  currentHeight = camara.position().y;

  if (activar_rotacion) {
    currentRotationAngle = AcercarAngulo(currentRotationAngle, wantedRotationAngle, Fraccion(rotationDamping, d));
  } else {
    currentRotationAngle = angulo_fijo_sin_rotacion;
  }
  currentHeight += (wantedHeight - currentHeight) * Fraccion(heightDamping, d);
  if (currentDistance != distance) currentDistance += (distance - currentDistance) * Fraccion(distanceDamping, d);

  currentRotation = engine::QuatFromEuler(engine::Vec3(0.0f, currentRotationAngle, 0.0f));
  engine::Vec3 posicion = posicion_objetivo - currentRotation * engine::Vec3(0.0f, 0.0f, 1.0f) * currentDistance;
  // Height has its own damping, so the eased value replaces the target's height.
  posicion.y = currentHeight;
  camara.SetPosition(posicion);
  camara.LookAt(posicion_objetivo);
}
