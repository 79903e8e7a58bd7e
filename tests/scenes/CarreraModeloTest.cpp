// The race model in the real race scenes: computer cars overtaking under the race-wide lane-change
// lock, contacts that start a collision only above 20, pit stops of computer cars and of the
// user's car (the pit lane, the box, the tyres, the tank, the engine, the way back to the track,
// the stop's time and the record), and rain that starts, wets and dries the track on its timeline
// while the cars' target speeds and the computer cars' tyres follow it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/physics/Physics.hpp"
#include "game/ControlVehiculos/DetectorCoches.hpp"
#include "game/ControlVehiculos/EfectoImpacto.hpp"
#include "game/ControlVehiculos/EstrategiaIA.hpp"
#include "game/ControlVehiculos/GestionadorColisiones.hpp"
#include "game/ControlVehiculos/IndicadorProgresoCambioRuedas.hpp"
#include "game/ControlVehiculos/ModificadorVelocidadVehiculos.hpp"
#include "game/Principales/ClimaCarrera.hpp"
#include "tests/scenes/ObservadorCarrera.hpp"
#include "tests/unit/game/Principales/FixtureCarrera.hpp"

namespace carrera_test {
namespace {

constexpr float kDt = 1.0f / 60.0f;
constexpr const char* kEscena = "EscenaJuego_0";

class CarreraModeloTest : public FixtureCarrera {
 protected:
  // The season's first track, awake, before its first frame.
  void CargarEscena() {
    RegistrarEscenasCarrera();
    DatosGenerales::modo = kModoCarrera;
    ASSERT_TRUE(h.Load(kEscena));
  }

  GestionadorColisiones& gestionador(int i) { return *coche(i).script_gestionador_colisiones; }
  EstrategiaIA& estrategia(int i) { return *coche(i).script_estrategia_ia; }
  Neumaticos& neumaticos(int i) { return *coche(i).script_neumaticos; }
  ClimaCarrera& clima() { return *Referencias::script_clima_carrera; }

  std::vector<Waypoint*> Nodos() {
    std::vector<Waypoint*> nodos;
    for (engine::Transform* hijo : h.Find("Waypoints")->transform().children()) {
      nodos.push_back(hijo->object().GetComponent<Waypoint>());
    }
    return nodos;
  }
  Waypoint* Box(const std::string& nombre) {
    for (Waypoint* w : Nodos()) {
      if (w->GetEsPuntoParadaPitLane(nombre)) return w;
    }
    return nullptr;
  }
  Waypoint* Anterior(const Waypoint* w) {
    for (Waypoint* n : Nodos()) {
      if (n->GetNext() == w) return n;
    }
    return nullptr;
  }
  Waypoint* EntradaPitlane() {
    for (Waypoint* w : Nodos()) {
      if (w->GetPuntoEntradaPitLane()) return w;
    }
    return nullptr;
  }

  // Puts car i in the pit lane one node before its own box, heading for it at pit-lane speed, as
  // if it had run down the pit lane.
  void PonerAntesDelBox(int i) {
    ControlCoche& c = coche(i);
    Waypoint* box = Box(c.nombre_coche);
    Waypoint* anterior = Anterior(box);
    ASSERT_NE(box, nullptr);
    ASSERT_NE(anterior, nullptr);
    engine::Transform& t = c.transform();
    t.SetPosition(anterior->transform().position());
    t.SetRotation(engine::QuatLookRotation(glm::normalize(box->transform().position() - t.position())));
    c.PegarAlSuelo();
    c.waypoint_activo = box;
    c.carril_actual = ControlCoche::carril_central;
    c.velocidad = c.velocidad_pitlane;
  }

  // Runs until car i stands in its box; false when it never gets there.
  bool HastaLaParada(int i, float segundos) {
    return h.RunUntil([&] { return coche(i).GetEnParada(); }, static_cast<int>(segundos * 60.0f));
  }
};

// ---- Overtaking and collisions ----

TEST_F(CarreraModeloTest, ComputerCarsOvertakeOneAtATimeUnderTheRaceWideLock) {
  CargarEscena();
  HastaLaSalida();
  ObservadorCarrera observador(instanciador().GetScriptsCochesPlayers(), Referencias::script_control_coche_usuario);
  struct Adelantamiento {
    int coche;
    const ControlCoche* seguido;
    double inicio;
    bool completado = false;
  };
  std::vector<Adelantamiento> adelantamientos;
  std::array<bool, kNumeroCoches> adelantando{};
  constexpr double kDuracion = 150.0;   // s of race
  constexpr double kPlazoPasar = 15.0;  // s to get past the car followed
  const double fin = ahora() + kDuracion;
  while (ahora() < fin) {
    h.Step();
    observador.DespuesDelFotograma(ahora());
    for (int i = 1; i < kNumeroCoches; ++i) {
      const ControlCoche& c = coche(i);
      if (c.adelantando && !adelantando[static_cast<std::size_t>(i)]) {
        ASSERT_NE(c.script_coche_delante, nullptr) << "car " << i << " pulled out behind no car";
        adelantamientos.push_back({i, c.script_coche_delante, ahora()});
      }
      adelantando[static_cast<std::size_t>(i)] = c.adelantando;
    }
    // An overtake is done once the car followed is behind, close by.
    for (Adelantamiento& a : adelantamientos) {
      if (a.completado || ahora() - a.inicio > kPlazoPasar) continue;
      const engine::Transform& t = coche(a.coche).transform();
      const engine::Vec3 local = glm::inverse(t.rotation()) * (a.seguido->transform().position() - t.position());
      if (local.z < -2.0f && glm::length(local) < 30.0f) a.completado = true;
    }
  }
  ASSERT_GE(adelantamientos.size(), 3u);
  // The lock: no lane change begins within 3 s of the one before, none without the flag.
  for (std::size_t k = 1; k < adelantamientos.size(); ++k) {
    EXPECT_GT(adelantamientos[k].inicio - adelantamientos[k - 1].inicio, 3.0 - 1e-6)
        << "car " << adelantamientos[k].coche << " pulled out while car " << adelantamientos[k - 1].coche
        << " held the lock";
  }
  EXPECT_EQ(observador.violaciones_bloqueo, 0);
  const auto completados = std::count_if(adelantamientos.begin(), adelantamientos.end(),
                                         [](const Adelantamiento& a) { return a.completado; });
  EXPECT_GE(completados, 1) << "a computer car got past the car it pulled out from behind";
  std::printf("[ race ] %zu lane changes to overtake in %.0f s, %ld completed\n", adelantamientos.size(), kDuracion,
              static_cast<long>(completados));
}

TEST_F(CarreraModeloTest, AContactStartsACollisionOnlyForACarFasterThanTwenty) {
  struct Caso {
    int a, b;  // race indices
    float velocidad_a, velocidad_b;
  };
  const Caso casos[] = {
      {0, 4, 15.0f, 30.0f},  // the user's car slower
      {0, 4, 30.0f, 15.0f},  // the user's car faster
      {5, 6, 20.0f, 20.5f},  // exactly 20 is not above it
      {7, 8, 45.0f, 60.0f},
  };
  for (const Caso& caso : casos) {
    CargarEscena();
    HastaLaSalida();
    h.RunSeconds(2.0f);  // the contact handlers are armed once the cars run
    ASSERT_TRUE(gestionador(caso.a).GetColisionActivada());
    ASSERT_TRUE(gestionador(caso.b).GetColisionActivada());
    // Side by side, their contact volumes overlapping, ahead of the whole field at the start line.
    const Waypoint* delante = coche(caso.a).GetWaypointActivo();
    for (int n = 0; n < 8; ++n) delante = delante->GetNext();
    const engine::Vec3 p = delante->transform().position();
    const engine::Quat giro = delante->transform().rotation();
    coche(caso.a).transform().SetPosition(p);
    coche(caso.b).transform().SetPosition(p + giro * engine::Vec3(-1.5f, 0.0f, 0.5f));
    for (int i : {caso.a, caso.b}) {
      coche(i).transform().SetRotation(giro);
      coche(i).PegarAlSuelo();
      coche(i).waypoint_activo = delante->GetNext();
    }
    coche(caso.a).velocidad = caso.velocidad_a;
    coche(caso.b).velocidad = caso.velocidad_b;
    const int mensajes = gestionador(0).GetMensajesAccidenteMostrados();
    h.Step();
    const std::string que = "cars " + std::to_string(caso.a) + " at " + std::to_string(caso.velocidad_a) + " and " +
                            std::to_string(caso.b) + " at " + std::to_string(caso.velocidad_b);
    EXPECT_EQ(coche(caso.a).GetColisionando(), caso.velocidad_a > 20.0f) << que;
    EXPECT_EQ(coche(caso.b).GetColisionando(), caso.velocidad_b > 20.0f) << que;
    // The user's crash is reported whether or not a collision began.
    EXPECT_EQ(gestionador(0).GetMensajesAccidenteMostrados() - mensajes, caso.a == 0 ? 1 : 0) << que;

    // A collision lasts 3 s, in lane 3; then a computer car goes back to its lane.
    for (int i : {caso.a, caso.b}) {
      if (!coche(i).GetColisionando()) continue;
      const int base = coche(i).carril_base;
      h.RunSeconds(1.0f);
      EXPECT_TRUE(coche(i).GetColisionando()) << que;
      EXPECT_EQ(coche(i).GetCarrilActual(), ControlCoche::carril_pitlane) << que;
      EXPECT_LT(coche(i).GetVelocidad(), caso.velocidad_a + caso.velocidad_b) << que;
      ASSERT_TRUE(h.RunUntil([&] { return !coche(i).GetColisionando(); }, 60 * 3)) << que;
      h.Step(2);
      // A computer car goes back to its lane; the user's car waits on the apron for a lane button.
      const int esperado = i == 0 ? ControlCoche::carril_pitlane : base;
      EXPECT_EQ(coche(i).GetCarrilActual(), esperado) << que << ": car " << i;
    }
  }
}

// ---- Pit stops ----

TEST_F(CarreraModeloTest, AComputerCarPitsForItsPlannedTyresAndReturnsToItsBaseLane) {
  struct Caso {
    int carril_base;     // the lane it came back to after its last stop or started in
    int carril_entrada;  // the lane it reaches the pit entry in
    int carril_salida;   // the lane it takes after the stop
  };
  // From lane 2 it comes back to lane 2; from lane 1 (no lane stored at the entry) to its earlier
  // base lane.
  const Caso casos[] = {{1, 2, 2}, {0, 1, 0}, {2, 0, 0}};
  constexpr int kCoche = 11;
  for (const Caso& caso : casos) {
    CargarEscena();
    HastaLaSalida();
    h.RunSeconds(20.0f);  // the field is round the first bend, far from the pit entry
    ControlCoche& c = coche(kCoche);
    // Two nodes before the pit entry, in the lane the case asks for, with no overtaking on the way.
    const Waypoint* entrada = EntradaPitlane();
    Waypoint* antes = Anterior(entrada);
    c.transform().SetPosition(Anterior(antes)->PuntoCarril(caso.carril_entrada));
    c.transform().SetRotation(Anterior(antes)->transform().rotation());
    c.PegarAlSuelo();
    c.waypoint_activo = antes;
    c.tiempo_adelantamiento = 1e6f;
    c.SetCarrilActual(caso.carril_base);
    c.carril_actual = caso.carril_entrada;
    c.fallo_motor = true;  // the stop mends it
    c.estado_motor = 30.0f;
    neumaticos(kCoche).estado_neumaticos = 15.0f;
    estrategia(kCoche).SetEfectuarParada(true);
    estrategia(kCoche).neumaticos_a_montar_en_proxima_parada = TipoNeumatico::duros;
    ASSERT_TRUE(h.RunUntil([&] { return c.GetWaypointActivo() == entrada; }, 60 * 5));
    EXPECT_EQ(c.GetCarrilActual(), ControlCoche::carril_central) << "it reaches the branch on the centre line";
    EXPECT_EQ(c.carril_base, caso.carril_entrada == 1 ? caso.carril_base : caso.carril_entrada);

    ASSERT_TRUE(HastaLaParada(kCoche, 60.0f));
    const double inicio = ahora();
    EXPECT_GE(c.GetTiempoParada(), 3.5f);
    EXPECT_LE(c.GetTiempoParada(), 4.5f);
    EXPECT_EQ(c.GetNumeroParadas(), 1);
    EXPECT_EQ(neumaticos(kCoche).GetNeumaticosMontados(), TipoNeumatico::duros) << "fitted as the stop begins";
    EXPECT_EQ(neumaticos(kCoche).GetEstadoNeumaticos(), 100.0f);
    EXPECT_FALSE(estrategia(kCoche).GetEfectuarParada());
    EXPECT_FALSE(c.particulas_fallo_motor->activeSelf()) << "the smoke clears in the box";
    EXPECT_FALSE(gestionador(kCoche).GetColisionActivada()) << "no contacts in the pit lane";
    EXPECT_FALSE(c.colider->enabled());
    const engine::Vec3 en_box = c.transform().position();
    int fotogramas_movido = 0;
    ASSERT_TRUE(h.RunUntil(
        [&] {
          if (c.GetEnParada() && c.transform().position() != en_box) ++fotogramas_movido;
          return !c.GetEnParada();
        },
        60 * 5));
    EXPECT_NEAR(ahora() - inicio, c.GetTiempoParada(), kDt + 1e-4);
    EXPECT_EQ(fotogramas_movido, 0) << "it stands still in its box";
    EXPECT_FALSE(c.GetFalloMotor());
    EXPECT_EQ(c.GetEstadoMotor(), 100.0f);
    EXPECT_FALSE(c.GetIrABoxes());
    EXPECT_NEAR(neumaticos(kCoche).GetEstadoNeumaticos(), 100.0f, 0.01f) << "no wear while it stood";

    // Out of the pit lane it takes its lane back at once, and its contacts a frame later.
    ASSERT_TRUE(h.RunUntil([&] { return c.GetWaypointActivo()->GetPuntoSalidaPitLane(); }, 60 * 30));
    EXPECT_EQ(c.GetCarrilActual(), caso.carril_salida);
    ASSERT_TRUE(h.RunUntil([&] { return !c.GetWaypointActivo()->GetPuntoSalidaPitLane(); }, 60 * 10));
    h.Step(2);
    EXPECT_EQ(c.GetCarrilActual(), caso.carril_salida);
    EXPECT_TRUE(gestionador(kCoche).GetColisionActivada());
    EXPECT_TRUE(c.colider->enabled());
  }
}

// A collision that ends as a computer car heads for the pit entry leaves it in lane 3, the apron.
// It still takes the pit lane from the centre line, and after its stop it goes back to the lane it
// raced in, never to the apron, where it would run on at pit-lane speed with its contacts off.
TEST_F(CarreraModeloTest, AComputerCarThatHeadsForThePitEntryOutOfACollisionLeavesThePitsToARacingLane) {
  constexpr int kCoche = 11;
  constexpr int kCarrilCarrera = 2;
  CargarEscena();
  HastaLaSalida();
  h.RunSeconds(20.0f);
  ControlCoche& c = coche(kCoche);
  Waypoint* entrada = EntradaPitlane();
  const Waypoint* antes = Anterior(entrada);
  // Where and as the collision step leaves it: in lane 3, its active node the pit entry.
  c.transform().SetPosition(antes->PuntoCarril(ControlCoche::carril_pitlane));
  c.transform().SetRotation(antes->transform().rotation());
  c.PegarAlSuelo();
  c.waypoint_activo = entrada;
  c.tiempo_adelantamiento = 1e6f;
  c.SetCarrilActual(kCarrilCarrera);
  c.carril_actual = ControlCoche::carril_pitlane;
  estrategia(kCoche).SetEfectuarParada(true);
  h.Step(1);
  EXPECT_EQ(c.GetCarrilActual(), ControlCoche::carril_central) << "it reaches the branch on the centre line";
  EXPECT_EQ(c.carril_base, kCarrilCarrera);

  ASSERT_TRUE(HastaLaParada(kCoche, 60.0f));
  ASSERT_TRUE(h.RunUntil([&] { return c.GetWaypointActivo()->GetPuntoSalidaPitLane(); }, 60 * 30));
  EXPECT_EQ(c.GetCarrilActual(), kCarrilCarrera);
  ASSERT_TRUE(h.RunUntil([&] { return !c.GetWaypointActivo()->GetPuntoSalidaPitLane(); }, 60 * 10));
  h.Step(2);
  EXPECT_TRUE(gestionador(kCoche).GetColisionActivada());
  EXPECT_TRUE(c.colider->enabled());
  // Back up to racing speed, well above the pit lane's.
  h.RunSeconds(15.0f);
  EXPECT_NE(c.GetCarrilActual(), ControlCoche::carril_pitlane);
  EXPECT_GT(c.GetVelocidad(), c.velocidad_pitlane + 5.0f);
}

TEST_F(CarreraModeloTest, TheUsersCarWaitsOnTheApronAfterItsStopUntilALaneIsChosen) {
  CargarEscena();
  HastaLaSalida();
  ControlCoche& c = coche(0);
  c.SetIrABoxes(true);
  neumaticos(0).estado_neumaticos = 40.0f;
  c.script_deposito_gasolina->estado_deposito_gasolina = 30.0f;
  ASSERT_TRUE(HastaLaParada(0, 60.0f));
  // The tyre menu would open here; the user picks hard tyres before the stop ends.
  DatosCoches::neumaticos_seleccionados = static_cast<int>(TipoNeumatico::duros);
  IndicadorProgresoCambioRuedas& indicador = *c.script_indicador_progreso_cambio_ruedas;
  EXPECT_TRUE(indicador.object().activeSelf()) << "the gauge shows the stop";
  EXPECT_EQ(indicador.tiempo_parada, c.GetTiempoParada());
  ASSERT_TRUE(h.RunUntil([&] { return !c.GetEnParada(); }, 60 * 5));
  EXPECT_EQ(neumaticos(0).GetNeumaticosMontados(), TipoNeumatico::duros);
  // Fresh (the frame the car leaves has worn them a little already).
  EXPECT_NEAR(neumaticos(0).GetEstadoNeumaticos(), 100.0f, 0.01f);
  EXPECT_NEAR(c.script_deposito_gasolina->GetEstadoDepositoGasolina(), 100.0f, 0.01f);
  EXPECT_FALSE(c.GetIrABoxes());
  h.RunSeconds(0.2f);
  EXPECT_FALSE(indicador.object().activeSelf()) << "the gauge hides just after the stop";

  // On the apron at pit-lane speed with contacts off, for as long as no lane is chosen.
  ASSERT_TRUE(h.RunUntil([&] { return c.GetWaypointActivo()->GetPuntoSalidaPitLane(); }, 60 * 30));
  h.RunSeconds(4.0f);
  for (int segundo = 0; segundo < 30; ++segundo) {
    h.RunSeconds(1.0f);
    ASSERT_EQ(c.GetCarrilActual(), ControlCoche::carril_pitlane) << segundo << " s out of the pits";
    EXPECT_NEAR(c.GetVelocidad(), c.velocidad_pitlane, 1.0f) << segundo << " s out of the pits";
    EXPECT_FALSE(gestionador(0).GetColisionActivada());
    EXPECT_FALSE(c.colider->enabled());
  }

  // The centre-lane button.
  c.SetCarrilActual(1);
  DatosCoches::coche_adelantando = true;
  h.RunSeconds(1.0f);
  EXPECT_EQ(c.GetCarrilActual(), 1);
  EXPECT_TRUE(gestionador(0).GetColisionActivada()) << "contacts come back on the track";
  EXPECT_TRUE(c.colider->enabled());
  h.RunSeconds(6.0f);
  EXPECT_GT(c.GetVelocidad(), c.velocidad_pitlane + 3.0f) << "racing speed again";
}

TEST_F(CarreraModeloTest, AStopLastsItsTimeDrawnAroundTheBaseAndAShortOneOfTheUserSetsTheRecord) {
  struct Caso {
    float base;  // s, the team's base stop time
    int coche;
    bool record;  // whether the pit-stop record is set after the stops
  };
  const Caso casos[] = {
      {4.0f, 0, false},  // the default: 3.5 to 4.5 s, never a record
      {3.0f, 0, true},   // 2.5 to 3.5 s: some stops of 3 s or less
      {2.5f, 0, true},
      {2.5f, 9, false},  // a computer car's short stops are no record of the user's
  };
  constexpr int kParadas = 12;
  for (const Caso& caso : casos) {
    DatosGenerales::SetTiempoParadaBoxes(caso.base);
    DatosGenerales::record_pitstop = 10.0f;
    CargarEscena();
    HastaLaSalida();
    ControlCoche& c = coche(caso.coche);
    EXPECT_EQ(c.tiempo_parada_boxes, caso.base) << "every car reads the team's base at creation";
    float minimo = 100.0f, maximo = 0.0f;
    bool alguna_corta = false;
    for (int k = 0; k < kParadas; ++k) {
      if (c.soy_ia) estrategia(caso.coche).SetEfectuarParada(true);
      c.SetIrABoxes(true);
      PonerAntesDelBox(caso.coche);
      ASSERT_TRUE(HastaLaParada(caso.coche, 5.0f)) << "base " << caso.base;
      const double inicio = ahora();
      const float t = c.GetTiempoParada();
      minimo = std::min(minimo, t);
      maximo = std::max(maximo, t);
      alguna_corta = alguna_corta || t <= 3.0f;
      // The record is the user's, set as the stop begins.
      EXPECT_EQ(DatosGenerales::record_pitstop, caso.coche == 0 && alguna_corta ? 2.9f : 10.0f) << "stop " << k;
      ASSERT_TRUE(h.RunUntil([&] { return !c.GetEnParada(); }, 60 * 5));
      EXPECT_NEAR(ahora() - inicio, t, kDt + 1e-4) << "stop " << k;
    }
    EXPECT_EQ(c.GetNumeroParadas(), kParadas);
    EXPECT_GE(minimo, caso.base - 0.5f);
    EXPECT_LE(maximo, caso.base + 0.5f);
    EXPECT_GT(maximo - minimo, 0.3f) << "the time is drawn afresh at every stop";
    EXPECT_EQ(DatosGenerales::record_pitstop == 2.9f, caso.record) << "base " << caso.base;
  }
}

TEST_F(CarreraModeloTest, AStopMendsAFailedEngineOfEitherKindOfCar) {
  CargarEscena();
  HastaLaSalida();
  for (int i : {0, 14}) {
    ControlCoche& c = coche(i);
    c.fallo_motor = true;
    c.estado_motor = 4.0f;
    c.particulas_fallo_motor->SetActive(true);
    if (c.soy_ia) estrategia(i).SetEfectuarParada(true);
    c.SetIrABoxes(true);
    PonerAntesDelBox(i);
    ASSERT_TRUE(HastaLaParada(i, 5.0f)) << "car " << i;
    EXPECT_FALSE(c.particulas_fallo_motor->activeSelf()) << "car " << i;
    EXPECT_TRUE(c.GetFalloMotor()) << "car " << i << ": mended only when the stop ends";
    ASSERT_TRUE(h.RunUntil([&] { return !c.GetEnParada(); }, 60 * 5));
    EXPECT_FALSE(c.GetFalloMotor()) << "car " << i;
    EXPECT_NEAR(c.GetEstadoMotor(), 100.0f, 0.01f) << "car " << i;
  }
}

// ---- Rain ----

TEST_F(CarreraModeloTest, RainStartsWetsAndDriesTheTrackOnItsTimelineAndTheCarsFollowIt) {
  // Rain from 60 s to 180 s after the scene starts: a wet track from 80 s to 210 s.
  DatosGenerales::clima = static_cast<int>(Clima::lluvioso);
  DatosGenerales::lloviendo = false;
  DatosGenerales::tiempo_inicio_lluvia = 60.0f;
  DatosGenerales::duracion_lluvia = 120.0f;
  DatosGenerales::duracion_no_lluvia = 200.0f;
  CargarEscena();
  h.Step();
  const double inicio = ahora() - kDt;  // the scene's first frame
  const engine::Object* particulas = clima().particulas_lluvia;
  ASSERT_NE(particulas, nullptr);

  double empieza_lluvia = -1.0, mojada = -1.0, acaba_lluvia = -1.0, seca = -1.0;
  float maximo_mojado = 0.0f;
  int recalculos_secos = 0, recalculos_mojados = 0, discrepancias = 0;
  int maximo_ia_lluvia = 0, ia_lluvia_final = 0;
  ControlCoche& player = coche(0);
  float siguiente_player = player.tiempo_calculo_velocidad_player;
  constexpr double kFin = 330.0;  // s after the scene started
  while (ahora() - inicio < kFin) {
    // What the user's car's target speed is made of in the frame it is recomputed: the state of
    // the car before the frame, the track as the weather leaves it (it is stepped first).
    const float rebufo = player.potencia_extra_rebufo;
    const float estado = neumaticos(0).GetEstadoNeumaticos();
    const float gasolina = player.script_deposito_gasolina->GetEstadoDepositoGasolina();
    h.Step();
    const double t = ahora() - inicio;
    if (clima().GetLloviendo() && empieza_lluvia < 0.0) empieza_lluvia = t;
    if (!clima().GetPistaSeca() && mojada < 0.0) mojada = t;
    if (empieza_lluvia > 0.0 && !clima().GetLloviendo() && acaba_lluvia < 0.0) acaba_lluvia = t;
    if (mojada > 0.0 && clima().GetPistaSeca() && seca < 0.0) seca = t;
    EXPECT_EQ(particulas->activeSelf(), clima().GetLloviendo()) << t << " s";
    maximo_mojado = std::max(maximo_mojado, clima().GetPorcentajePistaMojada());

    if (player.tiempo_calculo_velocidad_player != siguiente_player) {
      siguiente_player = player.tiempo_calculo_velocidad_player;
      const bool pista_seca = clima().GetPistaSeca();
      const float esperada = ModificadorVelocidadVehiculos::CalcularVelocidadVehiculo(
          DatosCoches::velocidad_base_coches + rebufo, player.GetFalloMotor(), DatosGenerales::conduccion_seleccionada,
          static_cast<int>(neumaticos(0).GetNeumaticosMontados()), player.reduccion_mal_mantenimiento, estado, gasolina,
          pista_seca);
      if (player.velocidad_resultante != esperada) ++discrepancias;
      ++(pista_seca ? recalculos_secos : recalculos_mojados);
    }
    int ia_lluvia = 0;
    for (int i = 1; i < kNumeroCoches; ++i)
      ia_lluvia += EstrategiaIA::EsNeumaticoLluvia(neumaticos(i).GetNeumaticosMontados());
    maximo_ia_lluvia = std::max(maximo_ia_lluvia, ia_lluvia);
    ia_lluvia_final = ia_lluvia;
  }
  // Each step of the rain's countdown takes its frame: within a few frames of the forecast.
  constexpr double kFotogramas = 4 * kDt;
  EXPECT_NEAR(empieza_lluvia, 60.0, kFotogramas);
  EXPECT_NEAR(mojada, 80.0, kFotogramas);
  EXPECT_NEAR(acaba_lluvia, 180.0, kFotogramas);
  EXPECT_NEAR(seca, 210.0, kFotogramas);
  EXPECT_TRUE(clima().GetLluviaFinalizada());
  EXPECT_FLOAT_EQ(maximo_mojado, 75.0f) << "the wet-track percentage tops out";
  EXPECT_EQ(clima().GetPorcentajePistaMojada(), 0.0f);
  // The user's target speed follows the track at every recomputation, dry and wet.
  EXPECT_EQ(discrepancias, 0);
  EXPECT_GT(recalculos_mojados, 50);
  EXPECT_GT(recalculos_secos, 50);
  // The computer cars come in for rain tyres while it rains and for dry ones once it is over.
  EXPECT_GE(maximo_ia_lluvia, 15);
  EXPECT_LE(ia_lluvia_final, 3);
}

}  // namespace
}  // namespace carrera_test
