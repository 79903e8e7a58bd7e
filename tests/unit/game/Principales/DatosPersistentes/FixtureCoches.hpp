#pragma once
// A fresh engine with a temporary data folder, the car store bound to it with its in-memory values
// restored and the default body textures registered, as at the start of a new run of the game.

#include <gtest/gtest.h>

#include "engine/prefs/Preferences.hpp"
#include "engine/resources/Resources.hpp"
#include "game/Principales/DatosPersistentes/AlmacenDatos.hpp"
#include "game/Principales/DatosPersistentes/DatosCoches.hpp"
#include "tests/support/Harness.hpp"

namespace coches_test {

inline void ReiniciarAlmacenCoches(engine::Engine& motor) {
  AlmacenDatos::Vincular(motor);
  DatosCoches::ReiniciarValoresEnMemoria();
  DatosCoches::RegistrarTexturasPorDefecto(motor.resources());
}

class FixtureCoches : public ::testing::Test {
 protected:
  void SetUp() override { ReiniciarAlmacenCoches(h.engine()); }
  void TearDown() override {
    DatosCoches::ReiniciarValoresEnMemoria();
    AlmacenDatos::Desvincular();
  }

  // A new run of the game on the same saved career and data folder.
  void Reiniciar() {
    h.Restart();
    ReiniciarAlmacenCoches(h.engine());
  }

  engine::Preferences& prefs() { return h.engine().prefs(); }

  testing_support::Harness h;
};

}  // namespace coches_test
