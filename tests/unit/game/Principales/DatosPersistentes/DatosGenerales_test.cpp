// The general career store: championship tables, season reset, race scene choice, training table
// and the in-memory values of a run.

#include <array>
#include <limits>
#include <string>

#include "tests/unit/game/Principales/DatosPersistentes/FixtureAlmacenes.hpp"

namespace {

using DatosGeneralesTest = almacenes_test::FixtureAlmacenes;

TEST_F(DatosGeneralesTest, LapsOfEveryCircuitAndClass) {
  // Rows are classes and columns are circuits, the reverse of the (circuit, class) order that the
  // functions take: circuit 5 of class 1 has 35 laps.
  constexpr std::array<std::array<int, 16>, 3> vueltas = {{
      {14, 18, 24, 20, 14, 22, 13, 20, 18, 24, 12, 20, 14, 16, 17, 15},
      {24, 20, 24, 28, 30, 35, 26, 20, 22, 24, 25, 29, 32, 20, 28, 22},
      {15, 18, 28, 10, 12, 26, 30, 20, 10, 22, 18, 13, 17, 12, 15, 20},
  }};
  for (int clase = 0; clase < 3; ++clase) {
    for (int circuito = 0; circuito < 16; ++circuito) {
      // -1 is not a lap count, so a call that set nothing cannot pass on the value left by the
      // previous circuit.
      DatosGenerales::numero_vueltas_circuito = -1;
      DatosGenerales::EstablecerVueltasCarrera(circuito, clase);
      EXPECT_EQ(DatosGenerales::numero_vueltas_circuito, vueltas[clase][circuito])
          << "class " << clase << " circuit " << circuito;
      EXPECT_EQ(DatosGenerales::GetNumeroVueltasCircuito(circuito, clase), vueltas[clase][circuito]);
    }
  }
}

TEST_F(DatosGeneralesTest, LapsWorkedExamplesAndUnknownClassOrCircuit) {
  EXPECT_EQ(DatosGenerales::numero_vueltas_circuito, 2);  // never set yet
  DatosGenerales::EstablecerVueltasCarrera(0, 3);
  // Class 3 does not exist, so the starting value of 2 laps stays.
  EXPECT_EQ(DatosGenerales::numero_vueltas_circuito, 2);
  DatosGenerales::EstablecerVueltasCarrera(5, 1);
  EXPECT_EQ(DatosGenerales::numero_vueltas_circuito, 35);
  DatosGenerales::EstablecerVueltasCarrera(3, 2);
  EXPECT_EQ(DatosGenerales::numero_vueltas_circuito, 10);
  // For an unknown circuit or class the two functions differ: the setter keeps the last valid
  // count, here 10, while the getter answers 0. A caller of the setter gets no sign that the laps
  // are still those of an earlier race.
  for (const auto& [circuito, clase] : {std::pair{16, 0}, std::pair{-1, 1}, std::pair{0, -1}}) {
    DatosGenerales::EstablecerVueltasCarrera(circuito, clase);
    EXPECT_EQ(DatosGenerales::numero_vueltas_circuito, 10);
    EXPECT_EQ(DatosGenerales::GetNumeroVueltasCircuito(circuito, clase), 0);
  }
}

TEST_F(DatosGeneralesTest, CircuitNamesAndPointsTable) {
  const std::array<std::string, 16> nombres = {
      "California", "Tennessee", "Darlington", "Florida",  "Dover",    "Madison", "Carolina", "Indiana",
      "Iowa",       "Kansas",    "Kentucky",   "Virginia", "Michigan", "Ohio",    "Texas",    "Arizona"};
  for (int c = 0; c < 16; ++c) EXPECT_EQ(DatosGenerales::GetNombreCircuitoActual(c), nombres[c]);
  // An unknown circuit gives an empty name, at either end of the range.
  EXPECT_EQ(DatosGenerales::GetNombreCircuitoActual(16), "");
  EXPECT_EQ(DatosGenerales::GetNombreCircuitoActual(-1), "");

  // Positions count from 0, so the winner has position 0 and gets 20 points, and the last of the
  // 20 cars has position 19 and gets 1.
  for (int posicion = 0; posicion < 20; ++posicion) {
    EXPECT_EQ(DatosGenerales::GetPuntuacionPosicion(posicion), 20 - posicion) << "position " << posicion;
  }
  EXPECT_EQ(DatosGenerales::GetPuntuacionPosicion(20), 0);
  EXPECT_EQ(DatosGenerales::GetPuntuacionPosicion(-1), 0);
}

TEST_F(DatosGeneralesTest, RaceSceneAlternatesWithTheSelectedClassSeasonPosition) {
  // Selects class 1 by writing the car store's own key, since the scene choice takes no class
  // argument.
  prefs().SetInt("CocheSeleccionado", 1);
  DatosGenerales::SetCarreraActual(1, 0);  // another class at an odd race must not matter
  for (int carrera = 0; carrera < 16; ++carrera) {
    DatosGenerales::SetCarreraActual(carrera, 1);
    // Even races load scene 0 and odd ones scene 1, so race 3 of the season loads EscenaJuego_1.
    EXPECT_EQ(DatosGenerales::CarreraACargar(), carrera % 2 == 0 ? "EscenaJuego_0" : "EscenaJuego_1")
        << "race " << carrera;
  }
  for (int circuito = 0; circuito < 16; ++circuito) {
    // Training follows the same even and odd rule, but by the chosen circuit and not by the
    // season's race.
    DatosGenerales::SetCircuitoEntrenamiento(circuito);
    EXPECT_EQ(DatosGenerales::GetCircuitoEntrenamiento(), circuito);
    EXPECT_EQ(DatosGenerales::CarreraEntrenamientoACargar(), circuito % 2 == 0 ? "EscenaJuego_0" : "EscenaJuego_1");
  }
}

TEST_F(DatosGeneralesTest, ReiniciarCampeonatoTouchesOnlyItsClass) {
  // Money, facility steps and total wins belong to the career and not to one championship, so they
  // have to survive the reset. The wins are stored for class 1, the very class being reset.
  DatosGenerales::SetDinero(777);
  DatosGenerales::SetMejorasSedeIngenieriaDesbloqueadas(2);
  DatosEstadisticos::SetCarrerasGanadasTotales(5, 1);
  for (int clase = 0; clase < 3; ++clase) {
    DatosGenerales::SetCarreraActual(16, clase);
    for (int player = 0; player < 20; ++player) {
      for (int circuito = 0; circuito < 16; ++circuito) {
        // The arguments are (player, circuit, class, points). The integer division gives
        // neighbouring players equal points: in class 0, players 0 and 1 get 1, and 18 and 19 get
        // 10. The points are never 0, so a cleared entry cannot be confused with an untouched one.
        DatosGenerales::SetPuntuacionesPlayers(player, circuito, clase, 1 + player / 2 + clase);
      }
    }
  }
  DatosGenerales::campeonato_ganado = true;

  DatosGenerales::ReiniciarCampeonato(1);

  // One flag serves all the classes, so resetting any class clears it.
  EXPECT_FALSE(DatosGenerales::campeonato_ganado);
  EXPECT_EQ(DatosGenerales::GetCarreraActual(1), 0);
  EXPECT_EQ(DatosGenerales::GetCarreraActual(0), 16);
  EXPECT_EQ(DatosGenerales::GetCarreraActual(2), 16);
  for (int player = 0; player < 20; ++player) {
    for (int circuito = 0; circuito < 16; ++circuito) {
      // ASSERT_EQ ends the test at the first wrong entry; the loops make 20 x 16 x 3 = 960 checks,
      // which could otherwise flood the output.
      ASSERT_EQ(DatosGenerales::GetPuntuacionesPlayers(player, circuito, 1), 0);
      ASSERT_EQ(DatosGenerales::GetPuntuacionesPlayers(player, circuito, 0), 1 + player / 2);
      ASSERT_EQ(DatosGenerales::GetPuntuacionesPlayers(player, circuito, 2), 3 + player / 2);
    }
  }
  EXPECT_EQ(DatosGenerales::GetDinero(), 777);
  EXPECT_TRUE(DatosGenerales::GetMejorasSedeIngenieriaDesbloqueadas(2));
  EXPECT_EQ(DatosEstadisticos::GetCarrerasGanadasTotales(1), 5);
}

TEST_F(DatosGeneralesTest, MoneyPaidInOrOutStopsAtTheEndsOfWhatItReadsAs) {
  struct Caso {
    int guardado;
    int cantidad;
    int despues;
  };
  // The stored money is first limited to plus or minus 1,000,000,000, and the sum is then limited
  // again: -999,999,000 - 2,500 would be -1,000,001,500 and stops at the lower end. In the last
  // case the plain sum does not fit in an int, so the limit has to be applied without adding the
  // two as ints.
  const std::array<Caso, 5> casos = {{
      {1000, -2500, -1500},              // a repair into debt
      {-999999000, -2500, -1000000000},  // the deepest debt the money reads as
      {-1000000000, -2500, -1000000000},
      {std::numeric_limits<int>::min(), 7700, -999992300},  // a damaged value counts from its reading
      {999999999, std::numeric_limits<int>::max(), 1000000000},
  }};
  for (const Caso& caso : casos) {
    SCOPED_TRACE(testing::Message() << caso.guardado << " + " << caso.cantidad);
    // Written straight to the key, so that a damaged value sits in the store before the payment.
    prefs().SetInt("Money", caso.guardado);
    DatosGenerales::SumarDinero(caso.cantidad);
    EXPECT_EQ(DatosGenerales::GetDinero(), caso.despues);
    // The stored number has to equal the reading, or the next payment would count from a different
    // amount than the one shown.
    EXPECT_EQ(prefs().GetInt("Money", 0), caso.despues);
  }
}

// Step 3 is set in two of the four facilities. The other two have to stay at false, and so does
// step 4 of the first, because a step is stored on its own and does not imply its neighbours.
TEST_F(DatosGeneralesTest, FacilityStepsAreKeptPerFacility) {
  DatosGenerales::SetMejorasSedeIngenieriaDesbloqueadas(3);
  DatosGenerales::SetMejorasSedeFormacionMecanicosDesbloqueadas(3);
  EXPECT_TRUE(DatosGenerales::GetMejorasSedeIngenieriaDesbloqueadas(3));
  EXPECT_FALSE(DatosGenerales::GetMejorasSedeIngenieriaDesbloqueadas(4));
  EXPECT_FALSE(DatosGenerales::GetMejorasSedeAerodinamicaDesbloqueadas(3));
  EXPECT_FALSE(DatosGenerales::GetMejorasSedeFormacionIngenierosDesbloqueadas(3));
  EXPECT_TRUE(DatosGenerales::GetMejorasSedeFormacionMecanicosDesbloqueadas(3));
}

TEST_F(DatosGeneralesTest, TrainingTableBounds) {
  const auto fila_vacia = std::array<int, 6>{-1, -1, -1, -1, -1, -1};
  // The table has rows 0 to 19. Laps outside it have to be dropped, since writing them would run
  // past the ends of both arrays.
  for (int lap : {20, 21, -1}) DatosGenerales::GuardarDatosVueltaEntrenamiento(lap, 40.0f, 1, 2, 2, 2, 2);
  for (int lap = 0; lap < 20; ++lap) {
    EXPECT_EQ(DatosGenerales::matriz_datos_entrenamiento[lap], fila_vacia);
    // An empty row holds six times -1 in the table together with a time of 300 in the separate
    // array of times.
    EXPECT_FLOAT_EQ(DatosGenerales::array_tiempos_entrenamiento[lap], 300.0f);
  }

  DatosGenerales::GuardarDatosVueltaEntrenamiento(19, 38.25f, 4, 0, 1, 2, 1);
  DatosGenerales::GuardarDatosVueltaEntrenamiento(0, 41.0f, 0, 2, 2, 0, 0);
  // The lap number goes first and is followed by the five values passed after the time. The time
  // itself is kept only in the other array, under the same index.
  EXPECT_EQ(DatosGenerales::matriz_datos_entrenamiento[19], (std::array<int, 6>{19, 4, 0, 1, 2, 1}));
  EXPECT_FLOAT_EQ(DatosGenerales::array_tiempos_entrenamiento[19], 38.25f);
  EXPECT_EQ(DatosGenerales::matriz_datos_entrenamiento[0], (std::array<int, 6>{0, 0, 2, 2, 0, 0}));
  EXPECT_EQ(DatosGenerales::matriz_datos_entrenamiento[10], fila_vacia);

  // Clearing has to restore the table and the times together, as a row is described by both.
  DatosGenerales::LimpiarDatosEntrenamiento();
  for (int lap = 0; lap < 20; ++lap) {
    EXPECT_EQ(DatosGenerales::matriz_datos_entrenamiento[lap], fila_vacia);
    EXPECT_FLOAT_EQ(DatosGenerales::array_tiempos_entrenamiento[lap], 300.0f);
  }
}

TEST_F(DatosGeneralesTest, ReiniciarValoresEnMemoriaRestoresTheStartOfARun) {
  // Each value is moved off its starting one before the reset, so a member that the reset forgot
  // would keep the number given here and fail below. A new in-memory value needs a line in both
  // halves of this test.
  DatosGenerales::modo = 1;
  DatosGenerales::conduccion_seleccionada = 0;
  DatosGenerales::numero_vueltas_circuito = 30;
  DatosGenerales::posicion_player_ultima_carrera = 7;
  DatosGenerales::mejor_tiempo_vuelta = 33.0f;
  DatosGenerales::abandonar_carrera = true;
  DatosGenerales::campeonato_ganado = true;
  DatosGenerales::clima = 1;
  DatosGenerales::lloviendo = true;
  DatosGenerales::tiempo_inicio_lluvia = 1.0f;
  DatosGenerales::duracion_lluvia = 2.0f;
  DatosGenerales::duracion_no_lluvia = 3.0f;
  DatosGenerales::temperatura_pista = 30.0f;
  DatosGenerales::porcentaje_pista_mojada = 50.0f;
  DatosGenerales::record_pitstop = 2.9f;
  DatosGenerales::venimos_de_configuracion_coche = true;
  DatosGenerales::reproducir_musica_menus = false;
  // A quarter turn about the vertical axis, clearly different from the identity rotation expected
  // after the reset.
  DatosGenerales::rotacion_camara_menus = engine::QuatFromEuler(engine::Vec3(0.0f, 90.0f, 0.0f));
  DatosGenerales::gastos_actuales_equipo = 4321;
  DatosGenerales::indice_circuito_entrenamiento = 9;
  DatosGenerales::GuardarDatosVueltaEntrenamiento(3, 40.0f, 1, 1, 1, 1, 1);

  DatosGenerales::ReiniciarValoresEnMemoria();

  EXPECT_EQ(DatosGenerales::modo, 0);
  // Not everything starts at zero: this value and the lap count start at 2, the pit stop record at
  // 10, and the menu music is on.
  EXPECT_EQ(DatosGenerales::conduccion_seleccionada, 2);
  EXPECT_EQ(DatosGenerales::numero_vueltas_circuito, 2);
  EXPECT_EQ(DatosGenerales::posicion_player_ultima_carrera, 0);
  EXPECT_FLOAT_EQ(DatosGenerales::mejor_tiempo_vuelta, 0.0f);
  EXPECT_FALSE(DatosGenerales::abandonar_carrera);
  EXPECT_FALSE(DatosGenerales::campeonato_ganado);
  EXPECT_EQ(DatosGenerales::clima, 0);
  EXPECT_FALSE(DatosGenerales::lloviendo);
  EXPECT_FLOAT_EQ(DatosGenerales::tiempo_inicio_lluvia, 0.0f);
  EXPECT_FLOAT_EQ(DatosGenerales::duracion_lluvia, 0.0f);
  EXPECT_FLOAT_EQ(DatosGenerales::duracion_no_lluvia, 0.0f);
  EXPECT_FLOAT_EQ(DatosGenerales::temperatura_pista, 0.0f);
  EXPECT_FLOAT_EQ(DatosGenerales::porcentaje_pista_mojada, 0.0f);
  EXPECT_FLOAT_EQ(DatosGenerales::record_pitstop, 10.0f);
  EXPECT_FALSE(DatosGenerales::venimos_de_configuracion_coche);
  EXPECT_TRUE(DatosGenerales::reproducir_musica_menus);
  EXPECT_EQ(DatosGenerales::rotacion_camara_menus, engine::QuatIdentity());
  EXPECT_EQ(DatosGenerales::gastos_actuales_equipo, 0);
  EXPECT_EQ(DatosGenerales::indice_circuito_entrenamiento, 0);
  // The training table is part of the run's memory too, so the reset has to empty the row saved
  // above.
  EXPECT_EQ(DatosGenerales::matriz_datos_entrenamiento[3], (std::array<int, 6>{-1, -1, -1, -1, -1, -1}));
  EXPECT_FLOAT_EQ(DatosGenerales::array_tiempos_entrenamiento[3], 300.0f);
}

}  // namespace
