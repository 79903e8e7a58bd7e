/*
 * Ties a map marker to the car named in nombre_objetivo: Start finds the car and copies its
 * heading once, then LateUpdate follows its x and z each frame.
 */
#include "game/Principales/ObjetoMinimap.hpp"

#include "engine/core/Engine.hpp"
#include "game/ControlVehiculos/TiposCarrera.hpp"
#include "game/Principales/DatosPersistentes/DatosGenerales.hpp"

void ObjetoMinimap::Awake() {
  if (DatosGenerales::modo == static_cast<int>(TipoModo::entrenamiento) && nombre_objetivo != nombre_player) {
    object().SetActive(false);
  }
}

void ObjetoMinimap::Start() {
  target = scene().Find(nombre_objetivo);
  engine::Transform& t = transform();
  if (target) {
    const engine::Vec3 propios = t.eulerAngles();
    t.SetEulerAngles(engine::Vec3(propios.x, target->transform().eulerAngles().y, propios.z));
  }
  // Read once here, because LateUpdate overwrites the position and must put this same height back.
  altura = t.position().y;
}

void ObjetoMinimap::LateUpdate() {
  if (!target) return;
  const engine::Vec3 p = target->transform().position();
  transform().SetPosition(engine::Vec3(p.x, altura, p.z));
}
