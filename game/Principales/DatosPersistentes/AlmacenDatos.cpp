#include "game/Principales/DatosPersistentes/AlmacenDatos.hpp"

#include <cstdio>
#include <cstdlib>

#include "engine/core/Engine.hpp"

engine::Engine* AlmacenDatos::motor_ = nullptr;

void AlmacenDatos::Vincular(engine::Engine& motor) { motor_ = &motor; }
void AlmacenDatos::Desvincular() { motor_ = nullptr; }
bool AlmacenDatos::Vinculado() { return motor_ != nullptr; }

engine::Engine& AlmacenDatos::Motor() {
  if (!motor_) {
    // A store used before the game was installed is a programming fault, not a player's.
    std::fputs("career stores used before the game was installed into an engine\n", stderr);
    std::abort();
  }
  return *motor_;
}

engine::Preferences& AlmacenDatos::Prefs() { return Motor().prefs(); }
