#pragma once
// The start lights of a race scene. Five lights come on one a second from 2 s after the scene's
// first frame; at 7 s the field is released: every light turns green and a second later they all
// go out. Until the release no car moves, no tyre or tank wears and the race clock stands at 0.
// Once raised, salida_permitida stays true for the rest of the scene.

#include <array>
#include <memory>

#include "engine/core/Component.hpp"

namespace engine {
struct Sprite;
namespace ui {
class Image;
}
}  // namespace engine

class GestionadorSalida : public engine::Component {
 public:
  static constexpr int numero_semaforos = 5;
  static constexpr float retardo_primer_semaforo = 2.0f;   // seconds after the first frame
  static constexpr float intervalo_semaforos = 1.0f;       // seconds between two lights
  static constexpr float retardo_salida = 7.0f;            // seconds after the first frame
  static constexpr float retardo_apagar_semaforos = 1.0f;  // seconds the green lights stay on

  void Start() override;
  void Update() override;

  bool GetSalidaPermitida() const { return salida_permitida; }

  // The five lights in the order they come on, hidden at first (scene).
  engine::ui::Image* semaforo_1 = nullptr;
  engine::ui::Image* semaforo_2 = nullptr;
  engine::ui::Image* semaforo_3 = nullptr;
  engine::ui::Image* semaforo_4 = nullptr;
  engine::ui::Image* semaforo_5 = nullptr;
  std::shared_ptr<engine::Sprite> textura_verde;  // the green light (scene)

  // Game-clock seconds at which each light comes on, and of the release.
  float tiempo_semaforo_1 = 0.0f;
  float tiempo_semaforo_2 = 0.0f;
  float tiempo_semaforo_3 = 0.0f;
  float tiempo_semaforo_4 = 0.0f;
  float tiempo_semaforo_5 = 0.0f;
  float tiempo_salida = 0.0f;

  bool semaforo_1_desactivado = false;
  bool semaforo_2_desactivado = false;
  bool semaforo_3_desactivado = false;
  bool semaforo_4_desactivado = false;
  bool semaforo_5_desactivado = false;

  bool salida_permitida = false;

 private:
  engine::Routine PonerSemaforosVerdes();
  engine::Routine ApagarSemaforos();
  void MostrarSemaforo(engine::ui::Image* semaforo, bool visible);

  // The named fields above in light order, so the frame step walks them without copying.
  std::array<engine::ui::Image**, numero_semaforos> semaforos_{};
  std::array<float*, numero_semaforos> tiempos_semaforos_{};
  std::array<bool*, numero_semaforos> semaforos_mostrados_{};
};
