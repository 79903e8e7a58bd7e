// Whole races headless: a championship race of the circuit's lap count to its end (the field in
// its lanes, positions with their tie-break and gaps, every car's points, the next scene asked
// for), a race on the season's own track, a training run that times every lap and never ends by
// itself, every race scene, and a whole race with stops, crashes, overtaking and rain that
// allocates nothing once it runs while it records its race report.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <numeric>
#include <string>
#include <vector>

#include "game/ControlVehiculos/Neumaticos.hpp"
#include "game/Principales/ClimaCarrera.hpp"
#include "game/Principales/ControlCamara.hpp"
#include "game/Principales/InformeCarrera.hpp"
#include "tests/support/AllocationCounter.hpp"
#include "tests/scenes/ObservadorCarrera.hpp"
#include "driver/PoliticaUsuario.hpp"
#include "game/GUI/ControlCocheUsuario.hpp"
#include "tests/unit/game/Principales/FixtureCarrera.hpp"

namespace carrera_test {
namespace {

constexpr int kCoches = GameLogic::numero_coches;

// The positions and gaps of one computation must follow from the counts the user's car saw: its own
// count of this frame and the others' of the previous frame (the user's car is stepped first).
void ComprobarClasificacion(const std::array<int, kCoches>& d, const std::array<int, kCoches>& posiciones,
                            const std::array<float, kCoches>& gaps) {
  std::vector<int> orden(kCoches);
  std::iota(orden.begin(), orden.end(), 0);
  std::sort(orden.begin(), orden.end(), [&](int a, int b) {
    const int da = d[static_cast<std::size_t>(a)], db = d[static_cast<std::size_t>(b)];
    return da != db ? da > db : a > b;
  });
  for (int p = 0; p < kCoches; ++p) {
    EXPECT_EQ(posiciones[static_cast<std::size_t>(orden[static_cast<std::size_t>(p)])], p) << "place " << p;
  }
  std::array<int, kCoches> s = d;
  std::sort(s.begin(), s.end());
  EXPECT_EQ(gaps[0], 0.0f);
  for (int p = 1; p < kCoches; ++p) {
    const float x = static_cast<float>(s[19] - s[static_cast<std::size_t>(19 - p)]) * 0.27f;
    EXPECT_GE(gaps[static_cast<std::size_t>(p)], x + 0.01f * p - 1e-4f) << "place " << p;
    EXPECT_LE(gaps[static_cast<std::size_t>(p)], x + 0.01f * (p + 1) + 1e-4f) << "place " << p;
  }
}

class CarreraTest : public FixtureCarrera {
 protected:
  struct Recorrido {
    int frames = 0;
    int calculos = 0;          // position computations seen
    float peor_carril = 0.0f;  // units, the farthest any car strayed from its lane's line
    int muestras_carril = 0;   // lane checks made
    double segundos = 0.0;     // game time at the end
    double reloj = 0.0;        // wall seconds
  };

  std::array<int, kCoches> Distancias() {
    std::array<int, kCoches> d{};
    for (int i = 0; i < kCoches; ++i) d[static_cast<std::size_t>(i)] = coche(i).GetDistanciaRecorrida();
    return d;
  }
  std::array<int, kCoches> Posiciones() {
    std::array<int, kCoches> p{};
    for (int i = 0; i < kCoches; ++i) p[static_cast<std::size_t>(i)] = coche(i).GetPosicion();
    return p;
  }
  std::array<float, kCoches> Diferencias() {
    std::array<float, kCoches> g{};
    for (int p = 0; p < kCoches; ++p) g[static_cast<std::size_t>(p)] = logica().GetDiferenciaTiempoCoche(p);
    return g;
  }

  // Whether a car drives its lane's line: not while it changes lanes, crashes, runs in the pit
  // lane or on the apron, nor in the seconds it takes to come back to its line afterwards.
  static constexpr double kSegundosVueltaAlCarril = 3.0;
  bool EnSuCarril(int i, const pista_prueba::Pista& circuito) {
    const ControlCoche& c = coche(i);
    const bool en_bucle =
        std::find(circuito.nodos.begin(), circuito.nodos.end(), c.GetWaypointActivo()) != circuito.nodos.end();
    // The user's lane changes are the lane buttons'.
    const bool cambiando = c.adelantando || (i == 0 && Referencias::script_control_coche_usuario->GetAdelantando());
    const bool fuera =
        !en_bucle || cambiando || c.GetColisionando() || c.GetCarrilActual() == ControlCoche::carril_pitlane;
    double& desde = estable_desde_[static_cast<std::size_t>(i)];
    if (fuera) desde = ahora() + kSegundosVueltaAlCarril;
    return ahora() >= desde;
  }

  // Runs the loaded championship race to its end, checking every position computation and how
  // well the field keeps to its lanes on the main loop `circuito`; the user is scripted.
  Recorrido CorrerHastaElFinal(const pista_prueba::Pista& circuito) {
    Recorrido r;
    const auto inicio = std::chrono::steady_clock::now();
    std::array<int, kCoches> distancias_previas = Distancias();
    std::array<int, kCoches> posiciones_previas = Posiciones();
    const auto usuario = driver::CrearPolitica("default");
    estable_desde_.fill(0.0);
    while (!logica().GetFinalCarrera()) {
      usuario->AntesDelFotograma(h.engine());
      h.Step();
      if (++r.frames > 60 * 60 * 10) {
        ADD_FAILURE() << "the race never ended";
        break;
      }
      const std::array<int, kCoches> d = Distancias();
      const std::array<int, kCoches> posiciones = Posiciones();
      if (posiciones != posiciones_previas) {
        ++r.calculos;
        std::array<int, kCoches> vistas = distancias_previas;
        vistas[0] = d[0];
        ComprobarClasificacion(vistas, posiciones, Diferencias());
      }
      // Every car keeps to its lane once it has crossed the start line (before, it runs up from its
      // grid slot toward the line).
      for (int i = 0; i < kCoches; ++i) {
        const bool en_carril = EnSuCarril(i, circuito);
        if (r.frames % 15 != 0 || coche(i).GetDistanciaRecorrida() <= 1 || !en_carril) continue;
        ControlCoche& c = coche(i);
        r.peor_carril =
            std::max(r.peor_carril, pista_prueba::DistanciaACarril(circuito, c.GetWaypointActivo(), c.GetCarrilActual(),
                                                                   c.transform().position()));
        ++r.muestras_carril;
      }
      distancias_previas = d;
      posiciones_previas = posiciones;
    }
    r.segundos = ahora();
    r.reloj = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
    return r;
  }

  // What every finished championship race leaves behind.
  void ComprobarFinal(int clase, int vueltas, int puntos_previos) {
    const int n = logica().numero_posicionadores_vuelta;
    // The race ends in the frame the user's car completes its last lap.
    EXPECT_EQ(coche(0).GetDistanciaRecorrida(), vueltas * n + 1);
    EXPECT_EQ(logica().GetLap(), vueltas + 1);
    for (int i = 1; i < kCoches; ++i) {
      // Every computer car has run the race, within a couple of laps of the user's pace.
      EXPECT_NEAR(coche(i).GetDistanciaRecorrida(), vueltas * n + 1, 2 * n) << "car " << i;
    }
    const int circuito = DatosGenerales::GetCarreraActual(clase);
    std::array<bool, kCoches> plaza_ocupada{};
    for (int i = 0; i < kCoches; ++i) {
      const int p = coche(i).GetPosicion();
      ASSERT_TRUE(p >= 0 && p < kCoches);
      EXPECT_FALSE(plaza_ocupada[static_cast<std::size_t>(p)]) << "two cars in place " << p;
      plaza_ocupada[static_cast<std::size_t>(p)] = true;
      EXPECT_EQ(DatosGenerales::GetPuntuacionesPlayers(i, circuito, clase), 20 - p) << "car " << i;
    }
    EXPECT_EQ(DatosGenerales::posicion_player_ultima_carrera, coche(0).GetPosicion());
    EXPECT_EQ(GameLogic::GetPuntosTotalesGlobales(), puntos_previos + 20 - coche(0).GetPosicion());
    EXPECT_LT(DatosGenerales::mejor_tiempo_vuelta, 300.0f);
    EXPECT_GT(DatosEstadisticos::GetMillasRealizadas(clase), 0.0f);
    EXPECT_TRUE(Utilidades::cargando_escena) << "the next scene is asked for";
  }

  std::array<double, kCoches> estable_desde_{};
};

TEST_F(CarreraTest, AChampionshipRaceRunsItsLapsToTheEndAndStoresEveryCarsPoints) {
  // HIGH SPEED at circuit 3: the shortest race of the season, 10 laps.
  constexpr int kClase = 2;
  constexpr int kCircuito = 3;
  const int vueltas = DatosGenerales::GetNumeroVueltasCircuito(kCircuito, kClase);
  ASSERT_EQ(vueltas, 10);
  GameLogic::SetPuntosTotalesGlobales(37);
  bool intermedia_cargada = false;
  h.engine().scenes().Register(GameLogic::escena_intermedia, [&](engine::Scene&) { intermedia_cargada = true; });

  CargarCarreraPrueba(kModoCarrera, kClase, kCircuito);
  h.Step();
  EXPECT_EQ(DatosGenerales::numero_vueltas_circuito, vueltas) << "the race takes the circuit's lap count";
  const Recorrido r = CorrerHastaElFinal(pista);
  ComprobarFinal(kClase, vueltas, 37);
  EXPECT_GT(r.calculos, vueltas) << "positions are recomputed as the user passes its nodes";
  EXPECT_LT(r.peor_carril, 2.5f);
  EXPECT_GT(r.muestras_carril, 100 * kCoches) << "most of the race is checked";

  // Five seconds later the advertisement scene is loaded; the cars run on meanwhile.
  const int antes = coche(7).GetDistanciaRecorrida();
  h.RunSeconds(4.9f);
  EXPECT_FALSE(intermedia_cargada);
  EXPECT_GT(coche(7).GetDistanciaRecorrida(), antes);
  h.RunSeconds(0.2f);
  EXPECT_TRUE(intermedia_cargada);

  std::printf("[ race ] test oval: %d laps, %d frames (%.1f s of race), %.2f s wall\n", vueltas, r.frames, r.segundos,
              r.reloj);
}

// The season's first track: a short race (the lap count lowered once the race has set it).
TEST_F(CarreraTest, ARaceOnTheSeasonsTrackRunsToItsEnd) {
  constexpr int kVueltas = 2;
  RegistrarEscenasCarrera();
  DatosGenerales::modo = kModoCarrera;
  ASSERT_TRUE(h.Load("EscenaJuego_0"));
  h.Step();
  DatosGenerales::numero_vueltas_circuito = kVueltas;
  const pista_prueba::Pista circuito = pista_prueba::PistaDesdeEscena(h.scene());
  EXPECT_EQ(logica().numero_posicionadores_vuelta, circuito.posicionadores);
  const Recorrido r = CorrerHastaElFinal(circuito);
  ComprobarFinal(0, kVueltas, 0);
  EXPECT_LT(r.peor_carril, 2.5f);
  EXPECT_GT(r.muestras_carril, 100 * kCoches) << "most of the race is checked";
  std::printf("[ race ] EscenaJuego_0: %d laps, %d frames (%.1f s of race), %.2f s wall\n", kVueltas, r.frames,
              r.segundos, r.reloj);
}

TEST_F(CarreraTest, ATrainingRunTimesEveryLapAndNeverEndsByItself) {
  DatosCoches::neumaticos_seleccionados = 2;
  CargarCarreraPrueba(kModoEntrenamiento);
  h.Step();
  ASSERT_EQ(h.Find("PlayerIA_0"), nullptr) << "the user's car runs alone";
  const int n = logica().numero_posicionadores_vuelta;
  ControlCoche& c = coche(0);
  // 22 laps: past the twenty rows of the training table.
  constexpr int kVueltas = 22;
  ASSERT_TRUE(h.RunUntil([&] { return logica().GetLap() > kVueltas; }, 60 * 20 * kVueltas));
  EXPECT_FALSE(logica().GetFinalCarrera());
  EXPECT_EQ(c.GetDistanciaRecorrida(), kVueltas * n + 1);
  float mejor = 300.0f;
  for (int v = 0; v < DatosGenerales::numero_vueltas_entrenamiento; ++v) {
    const float t = DatosGenerales::array_tiempos_entrenamiento[static_cast<std::size_t>(v)];
    const auto& fila = DatosGenerales::matriz_datos_entrenamiento[static_cast<std::size_t>(v)];
    // The first lap includes the run from the grid; the others are flying laps of about 10 s.
    EXPECT_GT(t, 8.0f) << "lap " << v;
    EXPECT_LT(t, 14.0f) << "lap " << v;
    EXPECT_EQ(fila[0], v);
    EXPECT_EQ(fila[1], 2) << "the compound the lap was driven on";
    EXPECT_EQ(fila[2], 1);
    EXPECT_EQ(fila[5], 1);
    mejor = std::min(mejor, t);
  }
  EXPECT_LE(DatosGenerales::mejor_tiempo_vuelta, mejor) << "laps past the table still count for the best";
  EXPECT_EQ(c.GetPosicion(), 0);
  EXPECT_EQ(c.tiempo_calculo_posiciones, 0.0f) << "training never orders a field";

  // Only the retire button ends it.
  const int puntos = GameLogic::GetPuntosTotalesGlobales();
  h.RunSeconds(30.0f);
  EXPECT_FALSE(logica().GetFinalCarrera());
  logica().AbandonarCarrera();
  EXPECT_TRUE(logica().GetFinalCarrera());
  EXPECT_TRUE(Utilidades::cargando_escena);
  EXPECT_EQ(GameLogic::GetPuntosTotalesGlobales(), puntos);
  EXPECT_EQ(DatosGenerales::GetPuntuacionesPlayers(0, DatosGenerales::GetCarreraActual(0), 0), 0);
}

// The season's race scenes, on their own tracks: each loads, releases its field and runs.
TEST_F(CarreraTest, EachRaceSceneBuildsItsTrackAndRuns) {
  RegistrarEscenasCarrera();
  for (int trazado = 0; trazado < scenes::kNumeroEscenasCarrera; ++trazado) {
    DatosGenerales::modo = kModoCarrera;
    ASSERT_TRUE(h.Load(scenes::kPrefijoEscenaCarrera + std::to_string(trazado)));
    ASSERT_NE(Referencias::script_gamelogic, nullptr);
    EXPECT_EQ(Referencias::script_coche_player, &coche(0));
    // The shower falls where the player looks: its sheet rides with the race camera.
    const engine::Object* lluvia = h.Find(ClimaCarrera::nombre_objeto_particulas_lluvia);
    ASSERT_NE(lluvia, nullptr);
    const engine::Transform* padre = lluvia->transform().parent();
    ASSERT_NE(padre, nullptr);
    EXPECT_EQ(padre->object().name(), ControlCamara::nombre_camara_exterior);
    HastaLaSalida();
    EXPECT_GT(logica().numero_posicionadores_vuelta, 0);
    h.RunSeconds(20.0f);
    std::array<float, kCoches> velocidades{};
    for (int i = 0; i < kCoches; ++i) {
      EXPECT_GT(coche(i).GetDistanciaRecorrida(), 1) << "layout " << trazado << " car " << i;
      EXPECT_GT(coche(i).GetVelocidad(), 0.0f) << "layout " << trazado << " car " << i;
      velocidades[static_cast<std::size_t>(i)] = coche(i).GetVelocidad();
    }
    // The field runs at racing speed; a car caught in a crash or behind one may be slower.
    std::sort(velocidades.begin(), velocidades.end());
    EXPECT_GT(velocidades[kCoches / 2], 60.0f) << "layout " << trazado;
  }
}

// A whole race allocates nothing once it runs: no names built, no look-ups by name, no tables
// grown, no timed sequence started on the heap, through pit stops of the user and of computer
// cars, crashes, lane changes, engine failures and a shower that wets and dries the track. Only
// the frame that ends the race (which stores its results) may allocate.
TEST_F(CarreraTest, AWholeRaceWithStopsCrashesAndRainAllocatesNothing) {
  constexpr int kVueltas = 9;
  RegistrarEscenasCarrera();
  DatosGenerales::modo = kModoCarrera;
  DatosGenerales::clima = static_cast<int>(Clima::lluvioso);
  DatosGenerales::lloviendo = false;
  DatosGenerales::tiempo_inicio_lluvia = 60.0f;
  DatosGenerales::duracion_lluvia = 120.0f;
  DatosGenerales::duracion_no_lluvia = 200.0f;
  // Stops of 2 to 3 s: the user's sets the pit-stop record.
  DatosGenerales::SetTiempoParadaBoxes(2.5f);
  ASSERT_TRUE(h.Load("EscenaJuego_0"));
  h.Step();
  DatosGenerales::numero_vueltas_circuito = kVueltas;
  const auto usuario = driver::CrearPolitica("default");
  ObservadorCarrera observador(instanciador().GetScriptsCochesPlayers(), Referencias::script_control_coche_usuario);
  HastaLaSalida();
  h.RunSeconds(3.0f);  // past the lights' own timed sequences

  std::size_t asignaciones = 0;
  int salidas_apron = 0;  // the user's car waited on the apron lane, then took a lane of the track
  bool en_apron = false;
  // The compound each car had on as each of its stops ended, for the race report.
  std::array<std::vector<int>, kCoches> neumaticos_paradas;
  std::array<bool, kCoches> en_parada{};
  while (!logica().GetFinalCarrera()) {
    usuario->AntesDelFotograma(h.engine());
    const std::size_t antes = testing_support::AllocationsSoFar();
    h.Step();
    if (!logica().GetFinalCarrera()) asignaciones += testing_support::AllocationsSoFar() - antes;
    for (int i = 0; i < kCoches; ++i) {
      const auto k = static_cast<std::size_t>(i);
      if (en_parada[k] && !coche(i).GetEnParada()) {
        neumaticos_paradas[k].push_back(static_cast<int>(coche(i).script_neumaticos->GetNeumaticosMontados()));
      }
      en_parada[k] = coche(i).GetEnParada();
    }
    observador.DespuesDelFotograma(ahora());
    const bool en_apron_ahora = coche(0).GetCarrilActual() == ControlCoche::carril_pitlane;
    if (en_apron && !en_apron_ahora) ++salidas_apron;
    en_apron = en_apron_ahora;
    ASSERT_LT(ahora(), 3600.0) << "the race never ended";
  }
  EXPECT_EQ(asignaciones, 0u);

  // All of it happened.
  int paradas_ia = 0;
  for (int i = 1; i < kCoches; ++i) paradas_ia += coche(i).GetNumeroParadas();
  EXPECT_GE(coche(0).GetNumeroParadas(), 1) << "the user stopped";
  EXPECT_GE(paradas_ia, kCoches) << "computer cars stopped";
  EXPECT_FLOAT_EQ(DatosGenerales::record_pitstop, 2.9f) << "the gauge and the record of a user's stop";
  EXPECT_GT(observador.TotalColisiones(), 0);
  EXPECT_GT(observador.TotalAdelantamientos(), 0);
  EXPECT_GE(salidas_apron, 1) << "the user's car came off the apron";
  EXPECT_TRUE(Referencias::script_clima_carrera->GetLluviaFinalizada()) << "the rain came and went";
  EXPECT_TRUE(Referencias::script_clima_carrera->GetPistaSeca());
  EXPECT_EQ(observador.coches_parados, 0);

  // The race recorded its report all along: a record of every lap, the field in an order of
  // twenty places and the user's lap times adding up to the race time; every stop of every car
  // once, with the compound it fitted; the shower in the order it came; the events in time order.
  const InformeCarrera& informe = InformeCarrera::Actual();
  EXPECT_EQ(informe.VueltasPrevistas(), kVueltas);
  ASSERT_EQ(informe.Vueltas().size(), static_cast<std::size_t>(kVueltas));
  float suma = 0.0f;
  for (const VueltaInforme& v : informe.Vueltas()) {
    std::array<int, kCoches> orden{};
    for (int i = 0; i < kCoches; ++i) orden[static_cast<std::size_t>(i)] = v.posiciones[static_cast<std::size_t>(i)];
    std::sort(orden.begin(), orden.end());
    std::array<int, kCoches> lugares{};
    std::iota(lugares.begin(), lugares.end(), 0);
    EXPECT_EQ(orden, lugares) << "lap " << v.vuelta;
    suma += v.tiempo_vuelta_usuario;
    EXPECT_NEAR(v.tiempo_carrera, suma, 2e-3f) << "lap " << v.vuelta;
  }
  for (int i = 0; i < kCoches; ++i) {
    EXPECT_EQ(informe.Vueltas().back().posiciones[static_cast<std::size_t>(i)], coche(i).GetPosicion()) << "car " << i;
  }
  std::array<std::vector<int>, kCoches> paradas_informe;
  std::vector<TipoEventoCarrera> clima;
  float anterior = 0.0f;
  for (const EventoCarrera& e : informe.Eventos()) {
    EXPECT_GE(e.tiempo, anterior);
    anterior = e.tiempo;
    if (e.tipo == TipoEventoCarrera::parada_boxes) paradas_informe[static_cast<std::size_t>(e.indice_carrera)].push_back(e.neumaticos);
    if (e.indice_carrera < 0) clima.push_back(e.tipo);
  }
  for (int i = 0; i < kCoches; ++i) {
    const auto k = static_cast<std::size_t>(i);
    ASSERT_EQ(static_cast<int>(paradas_informe[k].size()), coche(i).GetNumeroParadas()) << "car " << i;
    // A stop still under way at the end is recorded without having ended.
    paradas_informe[k].resize(neumaticos_paradas[k].size());
    EXPECT_EQ(paradas_informe[k], neumaticos_paradas[k]) << "car " << i;
  }
  EXPECT_EQ(clima, (std::vector<TipoEventoCarrera>{TipoEventoCarrera::lluvia_inicio, TipoEventoCarrera::pista_mojada,
                                                   TipoEventoCarrera::lluvia_fin, TipoEventoCarrera::pista_seca}));
  EXPECT_EQ(informe.EventosPerdidos(), 0);
}

}  // namespace
}  // namespace carrera_test
