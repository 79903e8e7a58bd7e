#pragma once
// The turntable under a show car: it turns the car slowly on its own, and a player who presses on
// the car and drags turns it by hand (left and right), as long as the pointer stays down. When
// the pointer lets go the table carries on turning from where the hand left it.

#include "engine/core/Component.hpp"
#include "engine/ui/Rect.hpp"

class GiroExpositor : public engine::Component {
 public:
  static constexpr float velocidad_giro_defecto = 14.0f;    // degrees per second
  static constexpr float grados_por_unidad_defecto = 0.45f;  // degrees per canvas unit dragged

  void Start() override;
  void Update() override;

  // Heading of the car on the table, degrees.
  float GetAngulo() const { return angulo; }
  void SetAngulo(float grados);

  float velocidad_giro = velocidad_giro_defecto;
  float grados_por_unidad_arrastre = grados_por_unidad_defecto;
  // Where on the screen (canvas units) a press takes hold of the car.
  engine::ui::Rect zona_arrastre;
  float angulo = 0.0f;
  bool arrastrando = false;

 private:
  void Aplicar();
};
