#pragma once
// The race's follow camera (scene object "CamaraExterior"). After every car has moved in the frame
// it chases its target — a point on the user's car — with damping: it turns toward the target's
// heading, eases its height and its distance behind the target, then looks at the target. The two
// view targets sit on the user's car: "ObjetivoCamara" in front of it facing back (front view) and
// "ObjetivoCamaraTrasera" over it facing forward (rear view); the camera starts on the rear one.

#include <array>

#include "engine/core/PresentationComponent.hpp"
#include "engine/core/Math.hpp"

namespace engine {
class Object;
}

class SmoothFollow : public engine::PresentationComponent {
 public:
  static constexpr int numero_objetivos = 2;
  static constexpr float angulo_fijo_sin_rotacion = 45.0f;  // degrees of yaw when the camera does not turn
  inline static const char* const nombre_objetivo_frontal = "ObjetivoCamara";
  inline static const char* const nombre_objetivo_trasero = "ObjetivoCamaraTrasera";

  void Start() override;
  void LateUpdate() override;

  // Follows view target `indice` (a TipoVistaCamara value: 0 front, 1 rear).
  void CambiarObjetivoVistaCamara(int indice);
  void SetDistancia(float d) { distance = d; }
  void SetAltura(float h) { height = h; }
  void SetTargetWP(engine::Object* t) { target = t; }

  engine::Object* target = nullptr;
  std::array<engine::Object*, numero_objetivos> array_objetivos{};
  float distance = 10.0f;  // units behind the target, on the ground plane
  float height = 5.0f;     // units above the target
  // Share of the remaining gap closed per second (scene).
  float heightDamping = 2.0f;
  float rotationDamping = 3.0f;
  float distanceDamping = 2.0f;
  bool activar_rotacion = true;  // the camera turns with the target (scene)

  float currentDistance = 0.0f;
  float currentHeight = 0.0f;
  float currentRotationAngle = 0.0f;  // degrees
  float wantedHeight = 0.0f;
  float wantedRotationAngle = 0.0f;  // degrees
  engine::Quat currentRotation = engine::QuatIdentity();
};
