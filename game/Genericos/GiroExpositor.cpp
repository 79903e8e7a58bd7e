#include "game/Genericos/GiroExpositor.hpp"

#include <cmath>

#include "engine/core/Engine.hpp"

namespace {
constexpr float kVuelta = 360.0f;  // degrees
}

void GiroExpositor::Start() { Aplicar(); }

void GiroExpositor::SetAngulo(float grados) {
  angulo = std::fmod(grados, kVuelta);
  if (angulo < 0.0f) angulo += kVuelta;
  Aplicar();
}

void GiroExpositor::Update() {
  const engine::Input& entrada = engine().input();
  for (const engine::Vec2& toque : entrada.taps()) {
    if (zona_arrastre.Contains(toque)) arrastrando = true;
  }
  if (!entrada.pointer_held()) arrastrando = false;
  // Dragging to the right turns the car's nose to the right, as a hand on the table would.
  const float giro = arrastrando ? -entrada.drag().x * grados_por_unidad_arrastre
                                 : velocidad_giro * engine().time().delta();
  if (giro != 0.0f) SetAngulo(angulo + giro);
}

void GiroExpositor::Aplicar() { transform().SetLocalEulerAngles({0.0f, angulo, 0.0f}); }
