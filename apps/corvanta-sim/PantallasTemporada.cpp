#include "corvanta-sim/PantallasTemporada.hpp"

#include "driver/ButtonPress.hpp"
#include "engine/core/Engine.hpp"

namespace sim {

const std::string& PantallasTemporada::escena() const { return motor_.scenes().ActiveName(); }

void PantallasTemporada::Fotograma() { motor_.Step(); }

bool PantallasTemporada::PulsarSiPuede(std::string_view boton) { return driver::PressButton(motor_, boton); }

bool PantallasTemporada::Mostrado(std::string_view objeto) const {
  const engine::Object* o = motor_.scenes().Find(objeto);
  return o && driver::IsShown(*o);
}

namespace {
// The frames of `segundos` at the fixed frame time: a wait counts frames, so that a paused game
// (whose clock stands still) cannot hold it for ever.
long Fotogramas(const engine::Engine& motor, float segundos) {
  return static_cast<long>(segundos / motor.config().fixed_delta) + 1;
}
}  // namespace

bool PantallasTemporada::Pulsar(std::string_view boton, float segundos) {
  long quedan = Fotogramas(motor_, segundos);
  std::string por_que;
  while (!driver::PressButton(motor_, boton, &por_que)) {
    if (--quedan < 0) {
      error_ = "in " + escena() + ", the button " + std::string(boton) + " never came: " + por_que;
      return false;
    }
    motor_.Step();
  }
  motor_.Step();
  return true;
}

bool PantallasTemporada::EsperarEscena(std::string_view nombre, float segundos) {
  long quedan = Fotogramas(motor_, segundos);
  while (escena() != nombre) {
    if (--quedan < 0) {
      error_ = "the screen " + std::string(nombre) + " never opened (still in " + escena() + ")";
      return false;
    }
    motor_.Step();
  }
  return true;
}

}  // namespace sim
