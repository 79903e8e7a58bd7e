#pragma once
// A fresh engine with a temporary data folder, the career stores bound to it and their in-memory
// values restored, as at the start of a new run of the game.

#include <gtest/gtest.h>

#include "engine/prefs/Preferences.hpp"
#include "game/Principales/DatosPersistentes/AlmacenDatos.hpp"
#include "game/Principales/DatosPersistentes/DatosEstadisticos.hpp"
#include "game/Principales/DatosPersistentes/DatosGenerales.hpp"
#include "game/Principales/DatosPersistentes/DatosPatrocinadores.hpp"
#include "game/Principales/DatosPersistentes/DatosPilotos.hpp"
#include "tests/support/Harness.hpp"

namespace almacenes_test {

inline void ReiniciarAlmacenes(engine::Engine& motor) {
  AlmacenDatos::Vincular(motor);
  DatosGenerales::ReiniciarValoresEnMemoria();
  DatosEstadisticos::ReiniciarValoresEnMemoria();
  DatosPilotos::ReiniciarValoresEnMemoria();
  DatosPatrocinadores::ReiniciarValoresEnMemoria();
}

class FixtureAlmacenes : public ::testing::Test {
 protected:
  void SetUp() override { ReiniciarAlmacenes(h.engine()); }
  void TearDown() override { AlmacenDatos::Desvincular(); }

  // A new run of the game on the same saved career.
  void Reiniciar() {
    h.Restart();
    ReiniciarAlmacenes(h.engine());
  }

  engine::Preferences& prefs() { return h.engine().prefs(); }

  testing_support::Harness h;
};

}  // namespace almacenes_test
