// The training run end to end, as a player goes: the training circuit, the preparation without a
// difficulty, the race alone, retiring from the pause menu, the advertisement scene and the lap
// list; the car is worn and nothing else of the career changes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "driver/PoliticaUsuario.hpp"
#include "engine/core/Engine.hpp"
#include "engine/prefs/Preferences.hpp"
#include "game/ControlVehiculos/TiposCarrera.hpp"
#include "game/Principales/DatosPersistentes/DatosCoches.hpp"
#include "game/Principales/DatosPersistentes/DatosGenerales.hpp"
#include "game/Principales/GameLogic.hpp"
#include "game/Principales/Referencias.hpp"
#include "game/Utilidades/NombresEscenas.hpp"
#include "game/Utilidades/Utilidades.hpp"
#include "tests/support/Harness.hpp"
#include "tests/support/UiDriver.hpp"

namespace {

using testing_support::IsShown;
using testing_support::PressButton;

class EntrenamientoTest : public ::testing::Test {
 protected:
  void SetUp() override { Utilidades::cargando_escena = false; }
  void TearDown() override { Utilidades::cargando_escena = false; }
  // Presses the button once it is there, within `segundos` of game time.
  bool Pulsar(const char* boton, float segundos = 5.0f) {
    const bool pulsado = h.RunUntil([&] { return PressButton(h.engine(), boton); },
                                    static_cast<int>(segundos / h.engine().time().fixedDelta()));
    h.Step();
    return pulsado;
  }
  bool Hasta(const char* escena, float segundos = 10.0f) {
    return h.RunUntil([&] { return h.engine().scenes().ActiveName() == escena; },
                      static_cast<int>(segundos / h.engine().time().fixedDelta()));
  }

  testing_support::Harness h;
};

TEST_F(EntrenamientoTest, TrainingLapsAloneRetiresAndShowsTheLapListWithOnlyTheCarWorn) {
  DatosGenerales::SetIdiomaEstablecido();
  DatosGenerales::SetConsejosMostrados(1);
  DatosGenerales::modo = static_cast<int>(TipoModo::entrenamiento);
  ASSERT_TRUE(h.Load(NombresEscenas::seleccion_circuito_entrenamiento));
  h.Step();
  ASSERT_TRUE(Pulsar("BotonCircuitoSeleccionado_3"));
  ASSERT_TRUE(Hasta(NombresEscenas::previa_partida));
  ASSERT_TRUE(Pulsar("BotonContinuar"));
  EXPECT_FALSE(IsShown(h.engine(), "MenuDificultad"));
  const auto antes = h.engine().prefs().Entries();
  ASSERT_TRUE(Pulsar("BotonIniciarCarrera"));
  ASSERT_TRUE(Hasta("EscenaJuego_1"));
  h.Step();
  ASSERT_NE(Referencias::script_instanciador_players, nullptr);
  // Alone on the track, for two laps; the player closes what pauses the race (the start's reminder).
  const auto jugador = driver::CrearPolitica("none");
  for (int f = 0; f < 60 * 180 && Referencias::script_gamelogic->GetLap() < 3; ++f) {
    jugador->AntesDelFotograma(h.engine());
    h.Step();
  }
  ASSERT_GE(Referencias::script_gamelogic->GetLap(), 3);
  ASSERT_TRUE(Pulsar("BotonSalir"));
  ASSERT_TRUE(Pulsar("BotonAbandonar"));
  ASSERT_TRUE(Hasta(NombresEscenas::intermedia_intersticial));
  ASSERT_TRUE(Hasta(NombresEscenas::resultado_partida));
  h.Step();
  EXPECT_TRUE(IsShown(h.engine(), "MenuEntrenamiento"));
  EXPECT_FALSE(IsShown(h.engine(), "TarjetaDinero"));
  EXPECT_LT(DatosGenerales::array_tiempos_entrenamiento[0], DatosGenerales::tiempo_vuelta_vacia) << "a lap was timed";
  // Nothing but the car's wear (if any) and the pit crew's record of the run changed.
  for (const auto& e : h.engine().prefs().Entries()) {
    bool igual = false;
    for (const auto& a : antes) igual |= a.key == e.key && a.value == e.value;
    // The wear, and the miles the race counts for every run.
    if (!igual) {
      EXPECT_TRUE(e.key.starts_with("Mantenimiento_") || e.key.starts_with("MillasRealizadas")) << e.key;
    }
  }
  EXPECT_EQ(DatosGenerales::GetCarreraActual(0), 0);
  ASSERT_TRUE(Pulsar("BotonContinuar"));
  EXPECT_TRUE(Hasta(NombresEscenas::menu_principal));
}

}  // namespace
