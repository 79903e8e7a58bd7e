// A race as the simulator runs it — its scripted user pressing the HUD's buttons — allocates
// nothing on the heap once it runs: a minute of racing after the start, stops, lane changes and
// warnings included, and the simulator's own counting of the race.

#include <gtest/gtest.h>

#include <string>

#include "corvanta-sim/EstadisticasCarrera.hpp"
#include "corvanta-sim/SimRace.hpp"
#include "driver/PoliticaUsuario.hpp"
#include "engine/core/Engine.hpp"
#include "game/Principales/DatosPersistentes/DatosGenerales.hpp"
#include "game/Principales/GameLogic.hpp"
#include "game/Principales/GestionadorSalida.hpp"
#include "game/Principales/InstanciadorPlayers.hpp"
#include "game/Principales/Referencias.hpp"
#include "tests/support/AllocationCounter.hpp"
#include "tests/support/Harness.hpp"

namespace {

constexpr float kSegundosMedidos = 60.0f;
constexpr float kSegundosTrasLaSalida = 3.0f;  // the start lights' own timed sequences end

TEST(SimMemoria, AMinuteOfRaceWithTheScriptedUserAllocatesNothing) {
  testing_support::Harness h;
  sim::OpcionesCarrera opciones;  // STANDARD, the season's first race, amateur
  const std::string escena = sim::PrepararCarrera(h.engine(), opciones);
  ASSERT_TRUE(h.engine().scenes().LoadNow(escena));
  auto politica = driver::CrearPolitica("default");
  ASSERT_NE(politica, nullptr);
  engine::Engine& motor = h.engine();
  // The simulator's own counts follow the race frame by frame too.
  sim::EstadisticasCarrera estadisticas;
  estadisticas.Empezar(*Referencias::script_gamelogic, Referencias::script_instanciador_players->GetScriptsCochesPlayers(),
                       DatosGenerales::numero_vueltas_circuito);
  auto fotograma = [&] {
    politica->AntesDelFotograma(motor);
    motor.Step();
    estadisticas.DespuesDelFotograma(motor.time().now());
  };
  auto correr = [&](float segundos) {
    const double hasta = motor.time().now() + segundos;
    while (motor.time().now() < hasta) fotograma();
  };
  while (!Referencias::script_gestionar_salida->salida_permitida) fotograma();
  correr(kSegundosTrasLaSalida);

  const std::size_t antes = testing_support::AllocationsSoFar();
  correr(kSegundosMedidos);
  EXPECT_EQ(testing_support::AllocationsSoFar() - antes, 0u);
}

}  // namespace
