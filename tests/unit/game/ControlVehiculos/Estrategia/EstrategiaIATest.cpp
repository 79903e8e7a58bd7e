// A computer car's pit strategy (start compound, the once-a-second stop decision by weather and
// lap, the compound planned for the stop) and the race's engine failures.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/Engine.hpp"
#include "engine/core/Random.hpp"
#include "game/ControlVehiculos/ControlCoche.hpp"
#include "game/ControlVehiculos/EstrategiaIA.hpp"
#include "game/ControlVehiculos/Neumaticos.hpp"
#include "game/Principales/ClimaCarrera.hpp"
#include "game/Principales/DatosPersistentes/DatosGenerales.hpp"
#include "game/Principales/GameLogic.hpp"
#include "game/Principales/Referencias.hpp"
#include "tests/support/Harness.hpp"

namespace {

// Puts a computer car's strategy into a chosen state of lap, weather and tyres, calls a decision
// or runs frames, and reads back the wanted stop and the planned compound. EstrategiaTest hands
// the component plain race and weather objects that the test edits, while EstrategiaConClimaTest
// lets a weather component in the scene bring the rain. The engine wear tests call static methods
// on a bare ControlCoche. Random choices are checked by collecting many draws, or by comparing
// generator states to see whether a draw took place. Both fixtures reset the static race data and
// references before loading, because that state is shared between tests.
constexpr float kFrame = engine::Time::kDefaultFixedDelta;
// A planned compound no draw can give: "the plan was left alone".
constexpr auto kSinPlan = static_cast<TipoNeumatico>(99);

// The dry compounds are the values 0 to 3 and the rain compounds 4 and 5. The marker kSinPlan is
// 99, so a plan that was left alone does not count as dry.
bool EsSeco(TipoNeumatico n) { return static_cast<int>(n) >= 0 && static_cast<int>(n) <= 3; }

// One computer car (tyres and strategy) in a scene of its own. The race logic and the weather are
// plain objects of the test, so each case sets the lap and the rain state it needs.
class EstrategiaTest : public ::testing::Test {
 protected:
  void SetUp() override {
    DatosGenerales::ReiniciarValoresEnMemoria();
    Referencias::Limpiar();
    // Set after the reset, so that the reset cannot undo it; the lap limits in the tests are
    // worked out for 20 laps.
    DatosGenerales::numero_vueltas_circuito = 20;
    // The builder runs during the load below and fills the fixture's pointers. The objects belong
    // to the scene, so the pointers are good only while it is loaded.
    h.engine().scenes().Register("EscenaEstrategia", [this](engine::Scene& escena) {
      engine::Object& coche = escena.CreateObject("PlayerIA_0");
      coche.SetTag("PlayerIA");
      neumaticos = &coche.AddComponent<Neumaticos>();
      estrategia = &coche.AddComponent<EstrategiaIA>();
      estrategia->script_neumaticos = neumaticos;
      estrategia->script_gamelogic = &logica;
      estrategia->script_clima_carrera = &clima;
      humo = &escena.CreateObject("HumoMotor");
      // Starts hidden, so that finding it active later proves that an engine failure switched it
      // on.
      humo->SetActive(false);
    });
    // A fatal failure in SetUp keeps the test body from running, so the tests do not meet null
    // component pointers.
    ASSERT_TRUE(h.Load("EscenaEstrategia"));
  }

  // A strategy whose first decision is due in the next frame, with no stop wanted yet.
  void PrepararDecision() {
    // The flag must be cleared as well as the plan, because DecidirParada leaves everything as it
    // is while a stop is already wanted.
    estrategia->efectuar_parada = false;
    estrategia->neumaticos_a_montar_en_proxima_parada = kSinPlan;
  }

  // Declared before the harness so they outlive the scene that points at them.
  GameLogic logica;
  ClimaCarrera clima;
  testing_support::Harness h;
  Neumaticos* neumaticos = nullptr;
  EstrategiaIA* estrategia = nullptr;
  engine::Object* humo = nullptr;
};

TEST_F(EstrategiaTest, DryCompoundIsFreeUntilEightLapsFromTheEndThenTheSoftest) {
  struct Caso {
    int lap;
    bool libre;  // any of the four dry compounds, else always super soft
  };
  // A 20-lap race: lap 11 + 8 < 20 still chooses, lap 12 + 8 = 20 no longer does.
  const Caso casos[] = {{1, true}, {11, true}, {12, false}, {19, false}, {20, false}};
  for (const Caso& caso : casos) {
    logica.lap = caso.lap;
    std::set<int> vistos;
    // With even odds, the chance that 200 draws miss one of four compounds is negligible, so the
    // set of values seen can be compared exactly.
    for (int i = 0; i < 200; ++i) vistos.insert(static_cast<int>(estrategia->SeleccionarNeumaticosSecosAlAzar()));
    const std::set<int> esperados = caso.libre ? std::set<int>{0, 1, 2, 3} : std::set<int>{0};
    EXPECT_EQ(vistos, esperados) << "lap " << caso.lap;
  }
}

TEST_F(EstrategiaTest, RainCompoundIsEitherRainTyre) {
  std::set<int> vistos;
  // Two outcomes need fewer draws: with even odds, 100 in a row giving the same tyre is
  // practically impossible.
  for (int i = 0; i < 100; ++i) vistos.insert(static_cast<int>(estrategia->SeleccionarNeumaticosLluviaAlAzar()));
  EXPECT_EQ(vistos, (std::set<int>{4, 5}));
}

TEST_F(EstrategiaTest, StartCompoundsFollowTheRaceWeather) {
  struct Caso {
    const char* nombre;
    Clima clima;
    bool lloviendo;
    bool montados_lluvia;
    bool proxima_lluvia;
  };
  const Caso casos[] = {
      {"dry race", Clima::soleado, false, false, false},
      {"rain from the start", Clima::lluvioso, true, true, true},
      {"rain to come", Clima::lluvioso, false, false, true},
  };
  // The fitted set depends on whether it is raining now, the planned set on the kind of race: with
  // rain still to come the car starts on dry tyres and already plans rain tyres.
  for (const Caso& caso : casos) {
    clima.clima = caso.clima;
    clima.lloviendo = caso.lloviendo;
    for (int i = 0; i < 20; ++i) {
      // A rate that cannot occur, so the positive value checked below must have been written by
      // the call that follows.
      neumaticos->desgaste_neumaticos = -1.0f;
      estrategia->EstablecerNeumaticosInicioCarrera();
      const TipoNeumatico montados = neumaticos->GetNeumaticosMontados();
      const TipoNeumatico proxima = estrategia->GetNeumaticosAMontarEnProximaParadaIA();
      EXPECT_EQ(EstrategiaIA::EsNeumaticoLluvia(montados), caso.montados_lluvia) << caso.nombre;
      EXPECT_TRUE(caso.montados_lluvia || EsSeco(montados)) << caso.nombre;
      EXPECT_EQ(EstrategiaIA::EsNeumaticoLluvia(proxima), caso.proxima_lluvia) << caso.nombre;
      EXPECT_TRUE(caso.proxima_lluvia || EsSeco(proxima)) << caso.nombre;
      // The wear rate is that of the set now fitted.
      const float tasa = neumaticos->desgaste_neumaticos;
      // Computing the rate again from the fitted set must change nothing; a difference would mean
      // the rate belonged to a set chosen before the final one.
      neumaticos->RecalcularParametrosNeumaticos();
      EXPECT_GT(tasa, 0.0f) << caso.nombre;
      EXPECT_FLOAT_EQ(tasa, neumaticos->desgaste_neumaticos) << caso.nombre;
    }
  }
}

TEST_F(EstrategiaTest, StopDecisionByWeatherTyresAndLap) {
  // Ninguno expects the marker plan untouched, which is stricter than expecting no stop: on the
  // last lap a compound is still planned although the stop is refused. SuperBlandos is a dry plan
  // with no freedom left.
  enum class Plan { Ninguno, Seco, SuperBlandos, Lluvia };
  struct Caso {
    const char* nombre;
    Clima clima;
    bool lloviendo;
    bool lluvia_finalizada;
    float tiempo_inicio_lluvia;
    TipoNeumatico montados;
    float estado;
    int lap;
    bool parada;
    Plan plan;
  };
  const TipoNeumatico medios = TipoNeumatico::medios;
  const TipoNeumatico intermedios = TipoNeumatico::lluvia_intermedios;
  const TipoNeumatico extrema = TipoNeumatico::lluvia_extrema;
  const Clima sol = Clima::soleado;
  const Clima lluvia = Clima::lluvioso;
  // Worn means strictly below 20, so 15 stops and exactly 20 does not. Lap 11 of 20 still draws
  // freely among the dry compounds, lap 12 must take the softest, and lap 20 no longer stops.
  // Wrong tyres for the weather call for a stop even in good condition. With rain on its way, worn
  // tyres are changed at 90 s or more but not at 60 s, where the car waits so that one stop can
  // serve both needs.
  const Caso casos[] = {
      {"dry, worn, lap 11 of 20", sol, false, false, 0, medios, 15.0f, 11, true, Plan::Seco},
      {"dry, worn, lap 12 of 20: softest", sol, false, false, 0, medios, 15.0f, 12, true, Plan::SuperBlandos},
      {"dry, worn, lap 19", sol, false, false, 0, medios, 15.0f, 19, true, Plan::SuperBlandos},
      {"dry, worn, last lap: no stop", sol, false, false, 0, medios, 15.0f, 20, false, Plan::SuperBlandos},
      {"dry, exactly 20 %", sol, false, false, 0, medios, 20.0f, 11, false, Plan::Ninguno},
      {"dry, good tyres", sol, false, false, 0, medios, 60.0f, 3, false, Plan::Ninguno},
      {"raining, good rain tyres stay", lluvia, true, false, 0, extrema, 60.0f, 5, false, Plan::Ninguno},
      {"raining, worn rain tyres", lluvia, true, false, 0, intermedios, 10.0f, 5, true, Plan::Lluvia},
      {"raining, good dry tyres", lluvia, true, false, 0, medios, 90.0f, 5, true, Plan::Lluvia},
      {"raining, dry tyres, last lap", lluvia, true, false, 0, medios, 90.0f, 20, false, Plan::Lluvia},
      {"rain over, good rain tyres", lluvia, false, true, 0, extrema, 80.0f, 5, true, Plan::Seco},
      {"rain over, worn dry tyres", lluvia, false, true, 0, medios, 10.0f, 5, true, Plan::Seco},
      {"rain over, good dry tyres", lluvia, false, true, 0, medios, 80.0f, 5, false, Plan::Ninguno},
      {"rain over, rain tyres, last lap", lluvia, false, true, 0, intermedios, 80.0f, 20, false, Plan::SuperBlandos},
      {"rain in 120 s, worn", lluvia, false, false, 120.0f, medios, 10.0f, 5, true, Plan::Seco},
      {"rain in 90 s, worn", lluvia, false, false, 90.0f, medios, 10.0f, 5, true, Plan::Seco},
      {"rain in 60 s, worn: waits", lluvia, false, false, 60.0f, medios, 10.0f, 5, false, Plan::Ninguno},
      {"rain in 120 s, good", lluvia, false, false, 120.0f, medios, 50.0f, 5, false, Plan::Ninguno},
      {"unknown weather", static_cast<Clima>(7), true, true, 0, medios, 1.0f, 5, false, Plan::Ninguno},
  };
  for (const Caso& caso : casos) {
    clima.clima = caso.clima;
    clima.lloviendo = caso.lloviendo;
    clima.lluvia_finalizada = caso.lluvia_finalizada;
    clima.tiempo_inicio_lluvia = caso.tiempo_inicio_lluvia;
    neumaticos->SetNeumaticosMontados(static_cast<int>(caso.montados));
    // Written after the set is fitted, so the case's value stands whatever fitting does to the
    // condition.
    neumaticos->estado_neumaticos = caso.estado;
    logica.lap = caso.lap;
    // Several decisions: the plan drawn at random must hold whatever the draw.
    for (int i = 0; i < 8; ++i) {
      // Reset in each pass; otherwise the stop wanted by the first decision would be kept and the
      // later passes would only see the first draw again.
      PrepararDecision();
      estrategia->DecidirParada();
      EXPECT_EQ(estrategia->GetEfectuarParada(), caso.parada) << caso.nombre;
      const TipoNeumatico plan = estrategia->GetNeumaticosAMontarEnProximaParadaIA();
      switch (caso.plan) {
        case Plan::Ninguno:
          // The marker has to survive, which shows that no compound was drawn at all.
          EXPECT_EQ(plan, kSinPlan) << caso.nombre;
          break;
        case Plan::Seco:
          EXPECT_TRUE(EsSeco(plan)) << caso.nombre;
          break;
        case Plan::SuperBlandos:
          EXPECT_EQ(plan, TipoNeumatico::super_blandos) << caso.nombre;
          break;
        case Plan::Lluvia:
          EXPECT_TRUE(EstrategiaIA::EsNeumaticoLluvia(plan)) << caso.nombre;
          break;
      }
    }
  }
}

TEST_F(EstrategiaTest, AWantedStopIsKeptAsItWasUntilTheStopBegins) {
  // Worn dry tyres in the rain would normally lead to a rain plan, so hard tyres still being
  // planned afterwards shows that the decision was skipped.
  clima.clima = Clima::lluvioso;
  clima.lloviendo = true;
  neumaticos->SetNeumaticosMontados(static_cast<int>(TipoNeumatico::medios));
  neumaticos->estado_neumaticos = 5.0f;
  estrategia->SetEfectuarParada();
  estrategia->neumaticos_a_montar_en_proxima_parada = TipoNeumatico::duros;
  estrategia->DecidirParada();
  EXPECT_TRUE(estrategia->GetEfectuarParada());
  EXPECT_EQ(estrategia->GetNeumaticosAMontarEnProximaParadaIA(), TipoNeumatico::duros);
}

TEST_F(EstrategiaTest, DecidesOnceASecondTheFirstTime0625sAfterTheStart) {
  clima.clima = Clima::soleado;
  neumaticos->SetNeumaticosMontados(static_cast<int>(TipoNeumatico::medios));
  logica.lap = 3;
  neumaticos->estado_neumaticos = 10.0f;
  // 0.375 s + k frames exceeds 1 s first at k = 38 (0.633 s).
  h.Step(37);
  // After 37 frames the timer stands at 0.375 + 37/60 = 0.992 s, just short of the second; one
  // more frame takes it to 1.008 s.
  EXPECT_FALSE(estrategia->GetEfectuarParada());
  h.Step(1);
  EXPECT_TRUE(estrategia->GetEfectuarParada());
  // From then on, one decision per second.
  estrategia->SetEfectuarParada(false);
  // About 60 frames make up the second, where rounding could tip the result either way, so the
  // test looks at 59 frames and again at 61.
  h.Step(59);
  EXPECT_FALSE(estrategia->GetEfectuarParada());
  h.Step(2);
  EXPECT_TRUE(estrategia->GetEfectuarParada());
}

// ---- Engine failures ----

TEST(FalloMotorTest, ComputerCarsDrawBalancedOrPushingAndAFailureLapOf5To14) {
  // The fixed seed gives the same 400 draws in each run, so the exact sets expected below cannot
  // fail by bad luck.
  engine::Random random(7);
  std::set<int> estilos, vueltas;
  for (int i = 0; i < 400; ++i) {
    // A new car for each draw, so nothing is carried over from the previous one.
    ControlCoche coche;
    EstrategiaIA::SortearEstrategiaIA(coche, random);
    estilos.insert(coche.conduccion_seleccionada_ia);
    vueltas.insert(coche.numero_vuelta_fallo_motor_ia);
  }
  EXPECT_EQ(estilos,
            (std::set<int>{static_cast<int>(TipoConduccion::equilibrado), static_cast<int>(TipoConduccion::apretar)}));
  EXPECT_EQ(vueltas, (std::set<int>{5, 6, 7, 8, 9, 10, 11, 12, 13, 14}));
}

TEST(FalloMotorTest, UserEngineWearsOnlyWhenPushingAndBreaksAfter380s) {
  struct Caso {
    TipoConduccion conduccion;
    float segundos;
    bool rompe;
  };
  // Pushing takes the engine from 100 to the breaking limit of 5 in 380 s, which is 0.25 per
  // second: 379.5 s leaves about 5.1 and 380.5 s would pass the limit. The other two styles do not
  // wear it even in 1000 s.
  const Caso casos[] = {
      {TipoConduccion::conservador, 1000.0f, false},
      {TipoConduccion::equilibrado, 1000.0f, false},
      {TipoConduccion::apretar, 379.5f, false},
      {TipoConduccion::apretar, 380.5f, true},
  };
  for (const Caso& caso : casos) {
    ControlCoche coche;
    // The value -1 stands for no break yet, which also lets the loop catch a second report.
    int fotograma_rotura = -1;
    // The division is cut down to whole frames; the half second of margin around 380 s absorbs the
    // lost frame.
    const int fotogramas = static_cast<int>(caso.segundos / kFrame);
    for (int f = 0; f < fotogramas; ++f) {
      // The call returns true only in the frame of the break, while fallo_motor stays set
      // afterwards.
      if (EstrategiaIA::DesgastarMotorPlayer(coche, caso.conduccion, kFrame)) {
        EXPECT_EQ(fotograma_rotura, -1) << "breaks only once";
        fotograma_rotura = f;
      }
    }
    const int estilo = static_cast<int>(caso.conduccion);
    EXPECT_EQ(coche.fallo_motor, caso.rompe) << "style " << estilo << ", " << caso.segundos << " s";
    if (caso.conduccion != TipoConduccion::apretar) {
      EXPECT_FLOAT_EQ(coche.estado_motor, 100.0f);
    }
    if (caso.rompe) {
      EXPECT_NEAR(fotograma_rotura * kFrame, 380.0f, 0.1f);
      // Wear ends with the break, so the remaining frames must leave the condition where it was,
      // just under 5.
      EXPECT_GE(coche.estado_motor, 4.0f);
      EXPECT_LT(coche.estado_motor, 5.0f);
    }
  }
}

TEST(FalloMotorTest, WornEngineBreaksInAnyStyleAndNeverWearsBelow4) {
  ControlCoche gastado;
  // Already below the limit of 5, so the engine breaks although this style adds no wear of its
  // own.
  gastado.estado_motor = 4.9f;
  EXPECT_TRUE(EstrategiaIA::DesgastarMotorPlayer(gastado, TipoConduccion::conservador, kFrame));
  EXPECT_TRUE(gastado.fallo_motor);
  // A broken engine is left alone until a stop repairs it.
  EXPECT_FALSE(EstrategiaIA::DesgastarMotorPlayer(gastado, TipoConduccion::apretar, 100.0f));
  // Neither call may change the value: the first style does not wear the engine, and the second
  // call finds it already broken, so its 100 s do not count.
  EXPECT_FLOAT_EQ(gastado.estado_motor, 4.9f);

  ControlCoche largo;
  // One step of 1000 s would take 250 off the 100, so the result is held at 4 and the break is
  // still reported.
  EXPECT_TRUE(EstrategiaIA::DesgastarMotorPlayer(largo, TipoConduccion::apretar, 1000.0f));
  EXPECT_FLOAT_EQ(largo.estado_motor, 4.0f);
}

TEST_F(EstrategiaTest, UserEngineFailureShowsTheSmoke) {
  ControlCoche coche;
  coche.particulas_fallo_motor = humo;
  // Just under the limit, so a single frame is enough to break the engine and reach the smoke.
  coche.estado_motor = 4.99f;
  ASSERT_TRUE(EstrategiaIA::DesgastarMotorPlayer(coche, TipoConduccion::apretar, kFrame));
  EXPECT_TRUE(humo->activeSelf());
}

TEST_F(EstrategiaTest, ComputerEngineDrawsOnceOnItsLapOnly) {
  ControlCoche coche;
  coche.numero_vuelta_fallo_motor_ia = 14;
  // A 10-lap race never reaches lap 14: no draw at all.
  for (int lap = 1; lap <= 10; ++lap) {
    logica.lap = lap;
    // A copy of the generator taken before the call. If the call draws nothing, the copy and the
    // engine's generator give the same next number.
    const engine::Random antes = h.engine().random();
    EXPECT_FALSE(estrategia->ComprobarFalloMotorIA(coche));
    engine::Random copia = antes;
    // This comparison itself draws from the engine's generator, which does no harm because the
    // copy is taken afresh on the next lap.
    EXPECT_EQ(copia.NextU32(), h.engine().random().NextU32()) << "lap " << lap << " drew";
  }
  EXPECT_FALSE(coche.comprobacion_fallo_motor_ia);

  // On lap 14 one draw, the first frame only.
  logica.lap = 14;
  // The result is ignored because the engine may or may not break here; what matters is that the
  // flag records the draw.
  estrategia->ComprobarFalloMotorIA(coche);
  EXPECT_TRUE(coche.comprobacion_fallo_motor_ia);
  for (int f = 0; f < 100; ++f) {
    const engine::Random antes = h.engine().random();
    // Must be false even if the engine broke on the first frame, since a failure is reported only
    // when it is drawn.
    EXPECT_FALSE(estrategia->ComprobarFalloMotorIA(coche));
    engine::Random copia = antes;
    ASSERT_EQ(copia.NextU32(), h.engine().random().NextU32()) << "drew again";
  }
}

TEST_F(EstrategiaTest, OneComputerEngineInSixBreaksAndIsSentToThePits) {
  // The same lap as the failure lap given to the cars below, so each of them draws.
  logica.lap = 7;
  int roturas = 0;
  const int coches = 1200;
  for (int i = 0; i < coches; ++i) {
    // A new car each time, because the flag set by the first check would block another draw.
    ControlCoche coche;
    coche.numero_vuelta_fallo_motor_ia = 7;
    coche.particulas_fallo_motor = humo;
    // The smoke and the wanted stop are shared by all the cars in the loop, so both are cleared or
    // an earlier failure would show up in the next car's checks.
    humo->SetActive(false);
    estrategia->SetEfectuarParada(false);
    const bool rompe = estrategia->ComprobarFalloMotorIA(coche);
    EXPECT_EQ(coche.fallo_motor, rompe);
    EXPECT_EQ(estrategia->GetEfectuarParada(), rompe);
    EXPECT_EQ(humo->activeSelf(), rompe);
    if (rompe) ++roturas;
  }
  // About 200 failures are expected among 1200 cars. The margin of 0.04 accepts roughly 152 to
  // 248, more than three standard deviations to each side.
  EXPECT_NEAR(static_cast<double>(roturas) / coches, 1.0 / 6.0, 0.04);
}

// ---- With the real race weather: a car on worn dry tyres and rain 60 s away ----

class EstrategiaConClimaTest : public ::testing::Test {
 protected:
  void SetUp() override {
    DatosGenerales::ReiniciarValoresEnMemoria();
    Referencias::Limpiar();
    DatosGenerales::numero_vueltas_circuito = 20;
    // The weather data is written before the scene loads, so that the component starts with it: a
    // rainy race, dry at first, with rain after 60 s.
    DatosGenerales::clima = static_cast<int>(Clima::lluvioso);
    DatosGenerales::lloviendo = false;
    DatosGenerales::tiempo_inicio_lluvia = 60.0f;
    DatosGenerales::duracion_lluvia = 120.0f;
    DatosGenerales::duracion_no_lluvia = 200.0f;
    h.engine().scenes().Register("EscenaEstrategiaClima", [this](engine::Scene& escena) {
      clima = &escena.CreateObject("GameLogic").AddComponent<ClimaCarrera>();
      engine::Object& coche = escena.CreateObject("PlayerIA_0");
      neumaticos = &coche.AddComponent<Neumaticos>();
      estrategia = &coche.AddComponent<EstrategiaIA>();
      // Only the race logic is handed over, because the scene's GameLogic object carries just the
      // weather. The strategy has to find the weather, and its own tyres, by itself.
      estrategia->script_gamelogic = &logica;
    });
    ASSERT_TRUE(h.Load("EscenaEstrategiaClima"));
  }
  GameLogic logica;
  testing_support::Harness h;
  ClimaCarrera* clima = nullptr;
  Neumaticos* neumaticos = nullptr;
  EstrategiaIA* estrategia = nullptr;
};

TEST_F(EstrategiaConClimaTest, WaitsForTheRainThenPitsForRainTyres) {
  // One frame lets the components start, after which the weather reference must have been found.
  h.Step();
  ASSERT_EQ(estrategia->script_clima_carrera, clima) << "the weather is found on GameLogic";
  neumaticos->SetNeumaticosMontados(static_cast<int>(TipoNeumatico::duros));
  // Worn enough to call for a stop at once in a dry race, so the wait that follows can only come
  // from the approaching rain.
  neumaticos->estado_neumaticos = 5.0f;
  // Stays about two seconds short of the rain, while the decision made each second has to refuse
  // the stop every time.
  h.RunSeconds(58.0f);
  EXPECT_FALSE(clima->GetLloviendo());
  EXPECT_FALSE(estrategia->GetEfectuarParada()) << "the rain is less than 90 s away";
  // Takes the race to about 62 s. The rain starts at 60 s and the margin leaves room for the next
  // decision, which comes up to a second later.
  h.RunSeconds(4.0f);
  ASSERT_TRUE(clima->GetLloviendo());
  EXPECT_TRUE(estrategia->GetEfectuarParada());
  // The plan must have changed to rain tyres along with the stop, as no compound was chosen while
  // the car waited.
  EXPECT_TRUE(EstrategiaIA::EsNeumaticoLluvia(estrategia->GetNeumaticosAMontarEnProximaParadaIA()));
}

}  // namespace
