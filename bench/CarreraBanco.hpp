#pragma once
// The race a bench tool runs, as `corvanta-sim race` runs it, from the tool's first arguments
// SEED CLASS CIRCUIT: a career kept in memory and no presentation (nobody watches).

#include <cstdlib>

#include "corvanta-sim/SimRace.hpp"
#include "engine/core/Engine.hpp"

namespace banco {

inline engine::EngineConfig ConfiguracionCarrera(const char* semilla) {
  engine::EngineConfig config;
  config.seed = std::strtoull(semilla, nullptr, 10);  // no data dir: the career lives in memory
  config.presentation = false;
  return config;
}

inline sim::OpcionesCarrera OpcionesCarrera(const char* clase, const char* circuito) {
  sim::OpcionesCarrera opciones;
  opciones.clase = std::atoi(clase);
  opciones.circuito = std::atoi(circuito);
  return opciones;
}

}  // namespace banco
