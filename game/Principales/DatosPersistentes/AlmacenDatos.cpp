/*
 * One engine pointer, not owned, serves the whole process, and the readers fetch preferences
 * through it and check their range. Vincular has to come first, and the engine must outlive the
 * binding.
 */
#include "game/Principales/DatosPersistentes/AlmacenDatos.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/core/Engine.hpp"
#include "engine/prefs/Preferences.hpp"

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

int AlmacenDatos::LeerIndice(std::string_view clave, int por_defecto, int minimo, int maximo) {
  const int valor = Prefs().GetInt(clave, por_defecto);
  // Replaced, not clamped: with range 0 to 2 and default 0, a stored 7 reads 0 here but 2 through
  // LeerAcotado.
  return (valor < minimo || valor > maximo) ? por_defecto : valor;
}

int AlmacenDatos::LeerAcotado(std::string_view clave, int por_defecto, int minimo, int maximo) {
  return std::clamp(Prefs().GetInt(clave, por_defecto), minimo, maximo);
}

float AlmacenDatos::LeerAcotado(std::string_view clave, float por_defecto, float minimo, float maximo) {
  const float valor = Prefs().GetFloat(clave, por_defecto);
  // NaN would pass through std::clamp unchanged, because its comparisons are false, so finiteness
  // is tested first.
  return std::isfinite(valor) ? std::clamp(valor, minimo, maximo) : por_defecto;
}
