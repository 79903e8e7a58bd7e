// A whole ENDURANCE season, race by race: on each of the sixteen circuits a twenty-car championship
// race of the circuit's own lap count runs to its end headless, prepared as the race preparation
// prepares it (the weather drawn), with the game's scripted user. Every car's tyres wear, most computer cars stop for
// new ones, no car ever stops making progress, and the race ends with the user's last lap.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "driver/PoliticaUsuario.hpp"
#include "driver/PreparacionCarrera.hpp"
#include "tests/scenes/ObservadorCarrera.hpp"
#include "tests/unit/game/Principales/FixtureCarrera.hpp"

namespace carrera_test {
namespace {

constexpr int kClaseResistencia = 1;  // ENDURANCE: the longest races
constexpr std::uint64_t kSemillaBase = 1000;
constexpr double kSegundosPorVueltaMaximo = 90.0;  // s of game time: a race slower than this is stuck
constexpr int kMinimoIAConParada = 15;             // of the nineteen computer cars
constexpr float kDesgasteMinimo = 40.0f;           // percent points every car's tyres lose at some point

class CampeonatoResistenciaTest : public FixtureCarrera, public ::testing::WithParamInterface<int> {};

TEST_P(CampeonatoResistenciaTest, TheRaceRunsItsLapsToTheEndWithTyreWearStopsAndNoCarStuck) {
  const int circuito = GetParam();
  // Each circuit its own draws, the weather among them.
  h.engine().random().Seed(kSemillaBase + static_cast<std::uint64_t>(circuito));
  RegistrarEscenasCarrera();
  ASSERT_TRUE(h.Load(driver::PrepararCarreraCampeonato(h.engine(), kClaseResistencia, circuito, 0)));
  h.Step();
  const int vueltas = DatosGenerales::GetNumeroVueltasCircuito(circuito, kClaseResistencia);
  ASSERT_EQ(DatosGenerales::numero_vueltas_circuito, vueltas) << "the race takes the circuit's lap count";

  const auto usuario = driver::CrearPolitica("default");
  ObservadorCarrera observador(instanciador().GetScriptsCochesPlayers(), Referencias::script_control_coche_usuario);
  std::array<float, kNumeroCoches> peor_estado_neumaticos{};
  peor_estado_neumaticos.fill(100.0f);
  const double limite = vueltas * kSegundosPorVueltaMaximo;
  const auto inicio = std::chrono::steady_clock::now();
  long fotogramas = 0;
  while (!logica().GetFinalCarrera()) {
    usuario->AntesDelFotograma(h.engine());
    h.Step();
    ++fotogramas;
    observador.DespuesDelFotograma(ahora());
    if (fotogramas % 60 == 0) {
      for (int i = 0; i < kNumeroCoches; ++i) {
        float& peor = peor_estado_neumaticos[static_cast<std::size_t>(i)];
        peor = std::min(peor, coche(i).script_neumaticos->GetEstadoNeumaticos());
      }
    }
    ASSERT_LT(ahora(), limite) << "the race never ended";
  }
  const double pared = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();

  EXPECT_EQ(logica().GetLap(), vueltas + 1);
  EXPECT_EQ(coche(0).GetDistanciaRecorrida(), vueltas * logica().numero_posicionadores_vuelta + 1);
  EXPECT_EQ(observador.coches_parados, 0) << "every car passed a positioning node every 30 s";
  EXPECT_GT(observador.controles, vueltas) << "progress was checked all race long";
  EXPECT_EQ(observador.violaciones_bloqueo, 0);
  int ia_con_parada = 0, paradas = 0;
  for (int i = 0; i < kNumeroCoches; ++i) {
    EXPECT_LT(peor_estado_neumaticos[static_cast<std::size_t>(i)], 100.0f - kDesgasteMinimo) << "car " << i;
    paradas += coche(i).GetNumeroParadas();
    if (i > 0 && coche(i).GetNumeroParadas() > 0) ++ia_con_parada;
  }
  EXPECT_GE(ia_con_parada, kMinimoIAConParada);
  EXPECT_GE(observador.tiempo_minimo_parada, 3.5f);
  EXPECT_LE(observador.tiempo_maximo_parada, 4.5f);

  std::printf(
      "[ race ] ENDURANCE circuit %2d (%s): %d laps, %s, %.0f s of race in %.2f s wall; %.1f stops per car, "
      "%d collisions, %d overtaking lane changes, lock unchecked %d frames after the user's lane changes\n",
      circuito, DatosGenerales::GetNombreCircuitoActual(circuito).c_str(), vueltas,
      DatosGenerales::clima == static_cast<int>(Clima::lluvioso) ? "rainy" : "dry", ahora(), pared,
      static_cast<double>(paradas) / kNumeroCoches, observador.TotalColisiones(), observador.TotalAdelantamientos(),
      observador.fotogramas_cruce_usuario);
}

INSTANTIATE_TEST_SUITE_P(TodosLosCircuitos, CampeonatoResistenciaTest,
                         ::testing::Range(0, DatosGenerales::numero_circuitos),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return "Circuito" + std::to_string(info.param);
                         });

}  // namespace
}  // namespace carrera_test
