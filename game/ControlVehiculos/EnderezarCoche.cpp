/*
 * Shrinks the body's local yaw by a share of what remains in each frame, then disables itself.
 * EfectoImpacto enables it, and EfectoDerrapeTierra leaves the body alone for as long as it stays
 * enabled.
 */
#include "game/ControlVehiculos/EnderezarCoche.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.hpp"
#include "game/ControlVehiculos/ControlCoche.hpp"

namespace {
constexpr float vuelta_completa = 360.0f;  // degrees
constexpr float media_vuelta = 180.0f;     // degrees
}  // namespace

void EnderezarCoche::Awake() { script_coche = GetComponent<ControlCoche>(); }

void EnderezarCoche::Update() {
  if (!mesh_coche || (script_coche && script_coche->GetColisionando())) return;
  engine::Transform& cuerpo = mesh_coche->transform();
  const engine::Vec3 angulos = cuerpo.localEulerAngles();
  // A body at 350 degrees is 10 degrees short of straight: it turns back those 10, not 350.
  float y = angulos.y > media_vuelta ? angulos.y - vuelta_completa : angulos.y;
  // With the default rate a 0.02 s frame takes 10 degrees to 9.6.
  y += (0.0f - y) * std::clamp(smooth * engine().time().delta(), 0.0f, 1.0f);
  cuerpo.SetLocalEulerAngles(engine::Vec3(angulos.x, y, angulos.z));
  // The easing only approaches zero, so a tolerance has to end it.
  if (std::abs(y) <= tolerancia_recto) SetEnabled(false);
}
