#include "game/ControlVehiculos/Ruedas.hpp"

#include "engine/core/Engine.hpp"
#include "game/ControlVehiculos/ControlCoche.hpp"

namespace {
const engine::Vec3 eje_derecho{1.0f, 0.0f, 0.0f};
}  // namespace

void Ruedas::Awake() {
  if (!script_coche) script_coche = GetComponent<ControlCoche>();
}

void Ruedas::Update() {
  if (!script_coche || !ruedas_delanteras || script_coche->GetEnParada()) return;
  engine::Transform& delanteras = ruedas_delanteras->transform();
  const float grados = -grados_por_unidad * script_coche->GetVelocidad() * engine().time().delta();
  // About the pivot's own right axis; renormalised, since the turn builds up over a whole race.
  delanteras.SetLocalRotation(
      glm::normalize(delanteras.localRotation() * glm::angleAxis(glm::radians(grados), eje_derecho)));
  if (!ruedas_traseras) return;
  engine::Transform& traseras = ruedas_traseras->transform();
  // Axles on the same parent share their local turn: no world rotations to work out each frame.
  if (traseras.parent() == delanteras.parent()) {
    traseras.SetLocalRotation(delanteras.localRotation());
  } else {
    traseras.SetRotation(delanteras.rotation());
  }
}
