#pragma once
// A picture that lands: each time its object is switched on it starts larger than its own size and
// shrinks to it at a steady rate, then, once settled, plays the thud of the scene object
// "SonidoImpactoFinalLogro" when the scene has one. The achievement icon of the race-result screen
// arrives this way. Only for the eye and the ear: nothing in the game waits for it.

#include "engine/core/PresentationComponent.hpp"
#include "engine/core/Math.hpp"

namespace engine {
class AudioSource;
namespace ui {
class RectLayout;
}
}  // namespace engine

class EfectoZoom : public engine::PresentationComponent {
 public:
  inline static const char* const nombre_sonido_impacto = "SonidoImpactoFinalLogro";

  // Takes the picture's own size as the final one and finds the thud.
  void Awake() override;
  // Starts over from the enlarged size.
  void OnEnable() override;
  void Update() override;

  bool GetAsentado() const { return !encogiendo_; }

  float multiplicador_inicial = 3.0f;  // start size over the final size (scene)
  float velocidad = 600.0f;            // canvas units per second the size shrinks by (scene)

 private:
  engine::ui::RectLayout* rect_ = nullptr;
  engine::AudioSource* sonido_impacto_ = nullptr;
  engine::Vec2 tamano_final_{0.0f};
  bool encogiendo_ = false;
};
