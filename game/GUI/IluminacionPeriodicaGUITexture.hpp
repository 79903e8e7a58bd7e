#pragma once
// A pulsing HUD icon: while the behaviour is enabled the picture's opacity follows a sine of the
// game clock, so the engine-failure, low-fuel and wet-track icons catch the eye; disabled, the
// icon settles at its resting opacity (hidden, or dimmed). The race's warnings switch it on and
// off; on the game clock it stands still while the race is paused.

#include "engine/core/PresentationComponent.hpp"

namespace engine::ui {
class Image;
}

class IluminacionPeriodicaGUITexture : public engine::PresentationComponent {
 public:
  static constexpr float velocidad_defecto = 6.0f;  // radians of the sine per second of game time

  void Awake() override;
  void Update() override;
  void OnDisable() override;

  engine::ui::Image* imagen = nullptr;  // the icon (its own object's image when not set)
  float velocidad = velocidad_defecto;
  float alfa_minimo = 0.15f;  // opacity at the trough of the pulse
  float alfa_maximo = 1.0f;   // opacity at its peak
  float alfa_reposo = 0.0f;   // opacity while the pulse is off

 private:
  void EstablecerAlfa(float alfa);
};
