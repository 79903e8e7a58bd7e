// The race referee: ordering the field with its tie-break, the gaps, lap counting, the end of a
// championship race with its points, the user's retirement and the load of the next scene.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <numeric>
#include <vector>

#include "engine/core/Log.hpp"
#include "engine/prefs/Preferences.hpp"
#include "tests/unit/game/Principales/FixtureCarrera.hpp"

namespace carrera_test {
namespace {

constexpr int kCoches = GameLogic::numero_coches;
using Distancias = std::array<int, kCoches>;

class GameLogicTest : public FixtureCarrera {
 protected:
  void SetUp() override {
    FixtureCarrera::SetUp();
    CargarCarreraPrueba(kModoCarrera);
    h.Step();  // every Start has run; the cars wait for the lights
  }
  void PonerDistancias(const Distancias& d) {
    for (int i = 0; i < kCoches; ++i) coche(i).distancia_recorrida = d[static_cast<std::size_t>(i)];
  }
  // Race indices from the leader to the last car.
  std::vector<int> Orden() {
    std::vector<int> orden(kCoches, -1);
    for (int i = 0; i < kCoches; ++i) {
      const int p = coche(i).GetPosicion();
      EXPECT_TRUE(p >= 0 && p < kCoches);
      if (p >= 0 && p < kCoches) orden[static_cast<std::size_t>(p)] = i;
    }
    return orden;
  }
};

TEST_F(GameLogicTest, BeforeAnyComputationTheFieldShowsInRaceIndexOrder) {
  for (int i = 0; i < kCoches; ++i) EXPECT_EQ(coche(i).GetPosicion(), i);
  EXPECT_EQ(logica().numero_posicionadores_vuelta, pista.posicionadores);
  EXPECT_EQ(logica().GetLap(), 1);
}

TEST_F(GameLogicTest, MoreNodesLeadAndEqualCountsPutTheHigherRaceIndexAhead) {
  Distancias todos_iguales;
  todos_iguales.fill(7);
  Distancias player_delante = todos_iguales;
  player_delante[0] = 8;
  Distancias mezcla = {5, 5, 9, 3, 5, 9, 1, 2, 2, 7, 7, 7, 4, 6, 6, 6, 8, 5, 3, 9};

  std::vector<int> inverso(kCoches);
  std::iota(inverso.rbegin(), inverso.rend(), 0);  // 19, 18, ... 0
  std::vector<int> player_primero = {0};
  for (int i = kCoches - 1; i >= 1; --i) player_primero.push_back(i);

  struct Caso {
    const char* nombre;
    Distancias distancias;
    std::vector<int> orden;  // empty: by count, then by race index, higher first
  };
  const Caso casos[] = {
      {"all level: car 19 leads, the user is last", todos_iguales, inverso},
      {"the user one node ahead", player_delante, player_primero},
      {"mixed counts", mezcla, {}},
  };
  for (const Caso& caso : casos) {
    PonerDistancias(caso.distancias);
    logica().CalcularPosiciones();
    std::vector<int> esperado = caso.orden;
    if (esperado.empty()) {
      esperado.resize(kCoches);
      std::iota(esperado.begin(), esperado.end(), 0);
      std::sort(esperado.begin(), esperado.end(), [&](int a, int b) {
        const int da = caso.distancias[static_cast<std::size_t>(a)], db = caso.distancias[static_cast<std::size_t>(b)];
        return da != db ? da > db : a > b;
      });
    }
    EXPECT_EQ(Orden(), esperado) << caso.nombre;
  }
}

TEST_F(GameLogicTest, GapsShowQuarterSecondsPerNodeAndSpreadCarsLevelWithTheLeader) {
  // Leader and second on 10 nodes, third on 8, the rest on 4.
  Distancias d;
  d.fill(4);
  d[5] = 10;
  d[9] = 10;
  d[2] = 8;
  PonerDistancias(d);
  for (int repeticion = 0; repeticion < 20; ++repeticion) {
    logica().CalcularPosiciones();
    EXPECT_EQ(logica().GetDiferenciaTiempoCoche(0), 0.0f);
    const float g1 = logica().GetDiferenciaTiempoCoche(1);
    EXPECT_GE(g1, 0.01f - 1e-6f);
    EXPECT_LE(g1, 0.02f + 1e-6f);
    const float g2 = logica().GetDiferenciaTiempoCoche(2);
    EXPECT_GE(g2, 2 * 0.27f + 0.02f - 1e-5f);
    EXPECT_LE(g2, 2 * 0.27f + 0.03f + 1e-5f);
    for (int p = 3; p < kCoches; ++p) {
      const float x = 6 * 0.27f;
      const float g = logica().GetDiferenciaTiempoCoche(p);
      EXPECT_GE(g, x + 0.01f * p - 1e-5f) << "position " << p;
      EXPECT_LE(g, x + 0.01f * (p + 1) + 1e-5f) << "position " << p;
    }
  }
}

TEST_F(GameLogicTest, ALapCountsWhenTheUserPassesTheLastPositioningNodeOfIt) {
  HastaLaSalida();
  const int n = logica().numero_posicionadores_vuelta;
  ControlCoche& player = coche(0);
  player.distancia_recorrida = n;  // one node short of a lap (the count starts at 1)
  h.Step();
  EXPECT_EQ(logica().GetLap(), 1);
  player.distancia_recorrida = n + 1;
  h.Step();
  EXPECT_EQ(logica().GetLap(), 2);
  // Three laps' worth at once still count one lap a frame.
  player.distancia_recorrida = 4 * n + 1;
  h.Step();
  EXPECT_EQ(logica().GetLap(), 3);
  h.Step();
  EXPECT_EQ(logica().GetLap(), 4);
  h.Step();
  EXPECT_EQ(logica().GetLap(), 5);
  h.Step();
  EXPECT_EQ(logica().GetLap(), 5);
  // Each lap redraws the user's pace offset within half a unit either way.
  EXPECT_LE(std::abs(player.modificador_velocidad_vuelta), 0.5f);
}

TEST_F(GameLogicTest, OnlyALapUnderTheBestBecomesTheBest) {
  HastaLaSalida();
  h.Step();  // the referee starts the clock in its first frame after the release
  ASSERT_TRUE(logica().crono_iniciado);
  Cronometro& crono = *logica().script_cronometro;
  const int n = logica().numero_posicionadores_vuelta;
  // A lap of 301 s is no lap at all: the best stays at "no lap yet".
  crono.start_time = static_cast<float>(ahora()) - 301.0f;
  coche(0).distancia_recorrida = n + 1;
  h.Step();
  EXPECT_EQ(logica().GetLap(), 2);
  EXPECT_EQ(DatosGenerales::mejor_tiempo_vuelta, 300.0f);
  EXPECT_NEAR(crono.start_time, ahora(), 1e-3) << "the lap clock restarts at each lap";

  crono.start_time = static_cast<float>(ahora()) - 42.0f;
  coche(0).distancia_recorrida = 2 * n + 1;
  h.Step();
  EXPECT_NEAR(DatosGenerales::mejor_tiempo_vuelta, 42.0f + 1.0f / 60.0f, 1e-3f);
}

TEST_F(GameLogicTest, TheLastLapEndsTheRaceAndStoresEveryCarsPoints) {
  HastaLaSalida();
  const int circuito = DatosGenerales::GetCarreraActual(0);
  logica().SetPuntosTotalesGlobales(100);
  DatosGenerales::numero_vueltas_circuito = 2;
  const int n = logica().numero_posicionadores_vuelta;
  Distancias d;
  for (int i = 0; i < kCoches; ++i) d[static_cast<std::size_t>(i)] = 2 * n + 1 - i % 3;
  PonerDistancias(d);
  logica().CalcularPosiciones();
  const int posicion_player = coche(0).GetPosicion();

  h.Step();  // lap 1 done
  EXPECT_FALSE(logica().GetFinalCarrera());
  h.Step();  // lap 2 done: the race ends in this frame
  EXPECT_TRUE(logica().GetFinalCarrera());
  EXPECT_EQ(logica().GetLap(), 3);
  EXPECT_EQ(DatosGenerales::posicion_player_ultima_carrera, posicion_player);
  for (int i = 0; i < kCoches; ++i) {
    EXPECT_EQ(DatosGenerales::GetPuntuacionesPlayers(i, circuito, 0), 20 - coche(i).GetPosicion()) << "car " << i;
  }
  EXPECT_EQ(GameLogic::GetPuntosTotalesGlobales(), 100 + 20 - posicion_player);

  // The end freezes the referee: no more laps, and a late retirement changes nothing.
  coche(0).distancia_recorrida = 10 * n;
  h.Step();
  EXPECT_EQ(logica().GetLap(), 3);
  logica().AbandonarCarrera();
  EXPECT_FALSE(DatosGenerales::abandonar_carrera);
  EXPECT_EQ(DatosGenerales::GetPuntuacionesPlayers(0, circuito, 0), 20 - posicion_player);
}

TEST_F(GameLogicTest, RetiringScoresNothingAndMovesTheCarsBehindUpOnePlace) {
  HastaLaSalida();
  const int circuito = DatosGenerales::GetCarreraActual(0);
  Distancias d;
  for (int i = 0; i < kCoches; ++i) d[static_cast<std::size_t>(i)] = 40 - i;  // car i in position i
  d[0] = 36;                                                                  // the user 5th
  PonerDistancias(d);
  logica().CalcularPosiciones();
  ASSERT_EQ(coche(0).GetPosicion(), 4);
  std::array<int, kCoches> antes{};
  for (int i = 0; i < kCoches; ++i) antes[static_cast<std::size_t>(i)] = coche(i).GetPosicion();

  h.engine().time().SetTimeScale(0.0f);  // retiring from the pause menu
  logica().AbandonarCarrera();
  EXPECT_EQ(h.engine().time().timeScale(), 1.0f);
  EXPECT_TRUE(DatosGenerales::abandonar_carrera);
  EXPECT_EQ(coche(0).GetPosicion(), 19);
  EXPECT_EQ(DatosGenerales::posicion_player_ultima_carrera, 19);
  for (int i = 1; i < kCoches; ++i) {
    const int p = antes[static_cast<std::size_t>(i)];
    EXPECT_EQ(coche(i).GetPosicion(), p > 4 ? p - 1 : p) << "car " << i;
    EXPECT_EQ(DatosGenerales::GetPuntuacionesPlayers(i, circuito, 0), 20 - coche(i).GetPosicion());
  }
  EXPECT_EQ(DatosGenerales::GetPuntuacionesPlayers(0, circuito, 0), 0);
  EXPECT_EQ(GameLogic::GetPuntosTotalesGlobales(), 0);
}

TEST_F(GameLogicTest, RetiringFromLastPlaceChangesNobodyElse) {
  HastaLaSalida();
  Distancias d;
  for (int i = 0; i < kCoches; ++i) d[static_cast<std::size_t>(i)] = 50 - i;
  d[0] = 1;
  PonerDistancias(d);
  logica().CalcularPosiciones();
  ASSERT_EQ(coche(0).GetPosicion(), 19);
  logica().AbandonarCarrera();
  for (int i = 1; i < kCoches; ++i) EXPECT_EQ(coche(i).GetPosicion(), i - 1);
}

TEST_F(GameLogicTest, TheEndAsksForTheAdvertisementSceneFiveSecondsLaterWhereTheScreenMaySleepAgain) {
  bool intermedia_cargada = false;
  h.engine().scenes().Register(GameLogic::escena_intermedia, [&](engine::Scene&) { intermedia_cargada = true; });
  // Nobody touches the screen during a race: it is kept awake from the race's first frame.
  EXPECT_EQ(h.engine().screen().sleepTimeout(), engine::SleepTimeout::NeverSleep);
  HastaLaSalida();
  logica().FinalizarCarrera();
  EXPECT_TRUE(Utilidades::cargando_escena);
  h.RunSeconds(4.9f);
  EXPECT_FALSE(intermedia_cargada);
  EXPECT_EQ(h.engine().scenes().ActiveName(), kEscenaPrueba) << "computer cars keep running meanwhile";
  h.RunSeconds(0.2f);
  EXPECT_TRUE(intermedia_cargada);
  EXPECT_EQ(h.engine().scenes().ActiveName(), GameLogic::escena_intermedia);
  EXPECT_FALSE(Utilidades::cargando_escena);
  EXPECT_EQ(Referencias::script_gamelogic, nullptr) << "the registry goes with its scene";
  EXPECT_EQ(h.engine().screen().sleepTimeout(), engine::SleepTimeout::SystemSetting);
}

TEST_F(GameLogicTest, AMissingNextSceneIsReportedAndTheRaceSceneStays) {
  bool error = false;
  engine::Log::SetSink([&](engine::LogLevel nivel, std::string_view linea) {
    if (nivel == engine::LogLevel::Error && linea.find(GameLogic::escena_intermedia) != std::string_view::npos) {
      error = true;
    }
  });
  // Without a scene of that name (this test registers none) the request still goes out.
  const bool registrada = h.engine().scenes().Has(GameLogic::escena_intermedia);
  logica().FinalizarCarrera();
  h.RunSeconds(5.1f);
  engine::Log::SetSink(nullptr);
  if (!registrada) {
    EXPECT_TRUE(error);
    EXPECT_EQ(h.engine().scenes().ActiveName(), kEscenaPrueba);
  }
  EXPECT_FALSE(Utilidades::cargando_escena);
}

}  // namespace
}  // namespace carrera_test
