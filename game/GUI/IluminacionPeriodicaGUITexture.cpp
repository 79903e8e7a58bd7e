/*
 * Drives an image's opacity from the game clock while enabled, and writes the resting opacity once
 * when disabled.
 */
#include "game/GUI/IluminacionPeriodicaGUITexture.hpp"

#include <cmath>

#include "engine/core/Engine.hpp"
#include "engine/ui/Image.hpp"

void IluminacionPeriodicaGUITexture::Awake() {
  if (!imagen) imagen = GetComponent<engine::ui::Image>();
}

void IluminacionPeriodicaGUITexture::Update() {
  const double fase = static_cast<double>(velocidad) * engine().time().now();
  // Moves the sine from -1..1 to 0..1; with the default limits a sine of 0 gives an opacity of
  // 0.575.
  const float onda = 0.5f + 0.5f * static_cast<float>(std::sin(fase));
  EstablecerAlfa(alfa_minimo + (alfa_maximo - alfa_minimo) * onda);
}

void IluminacionPeriodicaGUITexture::OnDisable() { EstablecerAlfa(alfa_reposo); }

void IluminacionPeriodicaGUITexture::EstablecerAlfa(float alfa) {
  if (imagen) imagen->color.a = alfa;
}
