/*
 * Runs the start lights on game time. Start fixes when each light and the start itself fall due;
 * Update shows the lights and then permits the start once, which GameLogic waits for to start its
 * clock. Two routines then turn the lights green and hide them.
 */
#include "game/Principales/GestionadorSalida.hpp"

#include "engine/core/Engine.hpp"
#include "engine/ui/Image.hpp"

void GestionadorSalida::Start() {
  // The tables hold addresses of the members, so an image assigned later is still found; index k
  // means the same light in all three.
  semaforos_ = {&semaforo_1, &semaforo_2, &semaforo_3, &semaforo_4, &semaforo_5};
  tiempos_semaforos_ = {&tiempo_semaforo_1, &tiempo_semaforo_2, &tiempo_semaforo_3, &tiempo_semaforo_4,
                        &tiempo_semaforo_5};
  semaforos_mostrados_ = {&semaforo_1_desactivado, &semaforo_2_desactivado, &semaforo_3_desactivado,
                          &semaforo_4_desactivado, &semaforo_5_desactivado};

  salida_permitida = false;
  const float t = static_cast<float>(engine().time().now());
  for (int k = 0; k < numero_semaforos; ++k) {
    *tiempos_semaforos_[k] = t + retardo_primer_semaforo + intervalo_semaforos * static_cast<float>(k);
  }
  tiempo_salida = t + retardo_salida;
}

void GestionadorSalida::Update() {
  if (salida_permitida) return;
  const double ahora = engine().time().now();
  // Several lights due in one long frame come on together, in order.
  for (int k = 0; k < numero_semaforos; ++k) {
    // The flag is true once the light has been shown, so each one is switched on once.
    if (ahora > *tiempos_semaforos_[k] && !*semaforos_mostrados_[k]) {
      MostrarSemaforo(*semaforos_[k], true);
      *semaforos_mostrados_[k] = true;
    }
  }
  // The fifth light's flag is required as well as the time, so the start cannot come before that
  // light.
  if (ahora > tiempo_salida && semaforo_5_desactivado) {
    salida_permitida = true;
    StartRoutine(PonerSemaforosVerdes());
    StartRoutine(ApagarSemaforos());
  }
}

void GestionadorSalida::MostrarSemaforo(engine::ui::Image* semaforo, bool visible) {
  if (semaforo) semaforo->object().SetActive(visible);
}

engine::Routine GestionadorSalida::PonerSemaforosVerdes() {
  co_await engine::WaitSeconds(0.0f);
  for (engine::ui::Image** semaforo : semaforos_) {
    if (*semaforo) (*semaforo)->sprite = textura_verde;
  }
}

// Started together with the green change, so its delay counts from the start.
engine::Routine GestionadorSalida::ApagarSemaforos() {
  co_await engine::WaitSeconds(retardo_apagar_semaforos);
  for (engine::ui::Image** semaforo : semaforos_) MostrarSemaforo(*semaforo, false);
}
