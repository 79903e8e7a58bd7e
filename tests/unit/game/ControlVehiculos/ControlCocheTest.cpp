// The car controller on the small test oval: waiting at the lights, following a lane, reaching
// nodes, counting positioning nodes, sitting on the road, the pause, the user's lap offset, the
// target-speed schedule, the wheel detail and the distance driven.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <random>
#include <vector>

#include "engine/physics/Physics.hpp"
#include "game/ControlVehiculos/ModificadorVelocidadVehiculos.hpp"
#include "game/ControlVehiculos/Neumaticos.hpp"
#include "game/ControlVehiculos/Waypoint.hpp"
#include "tests/unit/game/Principales/FixtureCarrera.hpp"

namespace carrera_test {
namespace {

class ControlCocheTest : public FixtureCarrera {
 protected:
  // Runs frames until the car has driven `vueltas` laps' worth of positioning nodes.
  bool ConducirVueltas(ControlCoche& c, int vueltas) {
    const int meta = c.distancia_recorrida + vueltas * pista.posicionadores;
    return h.RunUntil([&] { return c.distancia_recorrida >= meta; }, 60 * 60 * vueltas);
  }
};

TEST_F(ControlCocheTest, CarsWaitAtTheLightsEvenWhenTheirLaneChanges) {
  CargarCarreraPrueba(kModoCarrera);
  h.Step();
  engine::Vec3 antes[20];
  for (int i = 0; i < 20; ++i) antes[i] = coche(i).transform().position();
  coche(3).SetCarrilActual(2);
  coche(0).SetCarrilActual(0);
  h.RunSeconds(6.5f);
  ASSERT_FALSE(salida().salida_permitida);
  for (int i = 0; i < 20; ++i) {
    EXPECT_EQ(coche(i).GetVelocidad(), 0.0f) << "car " << i;
    EXPECT_EQ(coche(i).transform().position(), antes[i]) << "car " << i;
    EXPECT_EQ(coche(i).GetDistanciaRecorrida(), 1) << "car " << i;
  }
  EXPECT_EQ(logica().script_cronometro->tiempo_crono, 0.0f) << "the race clock reads 0 until the release";
}

TEST_F(ControlCocheTest, ACarKeepsToItsLaneRoundTheOval) {
  for (int carril = 0; carril <= 2; ++carril) {
    CargarCarreraPrueba(kModoEntrenamiento);
    HastaLaSalida();
    ControlCoche& c = coche(0);
    c.SetCarrilActual(carril);
    h.RunSeconds(3.0f);  // settle into the lane from the centre of the grid slot
    float peor = 0.0f;
    for (int frame = 0; frame < 60 * 12; ++frame) {
      h.Step();
      peor = std::max(peor,
                      pista_prueba::DistanciaACarril(pista, c.GetWaypointActivo(), carril, c.transform().position()));
    }
    // Lanes are 5 units apart: a car that keeps within 2.5 of its lane's line is in its lane.
    EXPECT_LT(peor, 2.5f) << "lane " << carril;
    EXPECT_NEAR(c.GetVelocidad(), c.velocidad_resultante, 0.5f) << "lane " << carril;
  }
}

TEST_F(ControlCocheTest, ANodeIsReachedWithinFifteenUnitsOfItsLanePoint) {
  CargarCarreraPrueba(kModoEntrenamiento);
  HastaLaSalida();
  ControlCoche& c = coche(0);
  h.RunSeconds(2.0f);
  Waypoint* activo = c.GetWaypointActivo();
  float distancia_previa = c.distancia_a_waypoint;
  int cambios = 0;
  for (int frame = 0; frame < 60 * 10; ++frame) {
    h.Step();
    if (c.GetWaypointActivo() != activo) {
      ++cambios;
      EXPECT_LT(c.distancia_a_waypoint, 15.0f);
      EXPECT_GE(distancia_previa, 15.0f) << "a node is left in the first frame within reach";
      EXPECT_EQ(c.GetWaypointActivo(), activo->GetNext()) << "no pit request: the main loop goes on";
      activo = c.GetWaypointActivo();
    }
    distancia_previa = c.distancia_a_waypoint;
  }
  EXPECT_GT(cambios, 10);
}

TEST_F(ControlCocheTest, EachPositioningNodeCountsOnceAndTheStartNodeOnlyAtTheEndOfALap) {
  CargarCarreraPrueba(kModoEntrenamiento);
  ControlCoche& c = coche(0);
  h.Step();
  EXPECT_EQ(c.GetWaypointActivo(), pista.nodos[0]);
  EXPECT_EQ(c.waypoint_anterior, pista.nodos[0]);
  HastaLaSalida();
  int cuenta = c.GetDistanciaRecorrida();
  ASSERT_EQ(cuenta, 1) << "the start node is where every car begins: it is not counted then";
  const Waypoint* contado = pista.nodos[0];
  while (logica().GetLap() < 2) {
    h.Step();
    if (c.GetDistanciaRecorrida() != cuenta) {
      // The count rises once, as a new positioning node is the car's target.
      const Waypoint* activo = c.GetWaypointActivo();
      EXPECT_EQ(c.GetDistanciaRecorrida(), cuenta + 1);
      EXPECT_TRUE(activo->GetEsPosicionador());
      EXPECT_NE(activo, contado);
      EXPECT_EQ(c.waypoint_anterior, activo);
      contado = activo;
      cuenta = c.GetDistanciaRecorrida();
    }
    ASSERT_LT(ahora(), 60.0) << "the car never came round";
  }
  // One lap: every positioning node once, the start node last.
  EXPECT_EQ(c.GetDistanciaRecorrida(), 1 + pista.posicionadores);
  EXPECT_EQ(contado, pista.nodos[0]);
}

TEST_F(ControlCocheTest, TheUsersCarOrdersTheFieldAtMostOnceASecond) {
  // Every node a positioning node: the user's car passes one about every half second.
  DatosGenerales::modo = kModoCarrera;
  Cargar([this](engine::Scene& escena) {
    pista = pista_prueba::ConstruirPistaPrueba(escena);
    for (Waypoint* w : pista.nodos) w->es_posicionador = true;
    scenes::ConstruirControladoresCarrera(escena);
  });
  HastaLaSalida();
  ControlCoche& c = coche(0);
  const int cuenta_inicial = c.GetDistanciaRecorrida();
  h.RunSeconds(3.0f);
  const int cuenta_tras_arrancar = c.GetDistanciaRecorrida();
  float siguiente = c.tiempo_calculo_posiciones;
  double ultimo_calculo = -10.0;
  int calculos = 0;
  for (int frame = 0; frame < 60 * 15; ++frame) {
    h.Step();
    if (c.tiempo_calculo_posiciones != siguiente) {
      ++calculos;
      EXPECT_GE(ahora() - ultimo_calculo, 1.0 - 1e-4) << "two computations within a second";
      EXPECT_NEAR(c.tiempo_calculo_posiciones, ahora() + 1.0, 1e-3);
      ultimo_calculo = ahora();
      siguiente = c.tiempo_calculo_posiciones;
    }
  }
  const int nodos = c.GetDistanciaRecorrida() - cuenta_tras_arrancar;
  EXPECT_GT(nodos, 25) << "every node still counts";
  EXPECT_LT(calculos, nodos);
  EXPECT_GE(calculos, 12);
  EXPECT_GT(cuenta_tras_arrancar, cuenta_inicial);
  // Computer cars never order the field: theirs is never set.
  EXPECT_EQ(coche(5).tiempo_calculo_posiciones, 0.0f);
}

TEST_F(ControlCocheTest, CarsSitOnTheRoadWhereverItIs) {
  DatosGenerales::modo = kModoEntrenamiento;
  Cargar([this](engine::Scene& escena) {
    pista = pista_prueba::ConstruirPistaPrueba(escena, 12.0f);
    scenes::ConstruirControladoresCarrera(escena);
  });
  HastaLaSalida();
  for (int frame = 0; frame < 600; frame += 30) {
    h.Step(30);
    const engine::Transform& t = coche(0).transform();
    EXPECT_NEAR(t.position().y, 12.3f, 1e-4f);
    EXPECT_NEAR(t.up().y, 1.0f, 1e-4f) << "a flat road keeps the car level";
  }
}

TEST_F(ControlCocheTest, TheGroundSnapTiltsTheCarToTheSurfaceAndLeavesItAloneOffTheRoad) {
  ControlCoche* c = nullptr;
  Cargar([&](engine::Scene& escena) {
    // A ramp rising along +z: 10 up over 100 forward.
    engine::Object& rampa = escena.CreateObject("Rampa");
    rampa.SetLayer(6);
    rampa.AddComponent<engine::MeshCollider>().SetMesh(
        {{-50.0f, 0.0f, -50.0f}, {50.0f, 0.0f, -50.0f}, {-50.0f, 10.0f, 50.0f}, {50.0f, 10.0f, 50.0f}},
        {0, 2, 1, 1, 2, 3});
    // A wall on another layer that the ground ray must not stop at.
    engine::Object& muro = escena.CreateObject("Muro");
    muro.SetLayer(8);
    muro.AddComponent<engine::BoxCollider>(engine::Vec3(0.0f, 20.0f, 0.0f), engine::Vec3(100.0f, 1.0f, 100.0f));
    c = &escena.CreateObject("Coche").AddComponent<ControlCoche>();
  });
  engine::Transform& t = c->transform();
  t.SetPosition({0.0f, 3.0f, 0.0f});
  c->PegarAlSuelo();
  EXPECT_NEAR(t.position().y, 5.3f, 1e-3f);
  EXPECT_NEAR(c->distancia_al_suelo, 5.3f, 1e-3f);
  const engine::Vec3 normal = glm::normalize(engine::Vec3(0.0f, 10.0f, -1.0f));
  EXPECT_NEAR(glm::dot(t.up(), normal), 1.0f, 1e-4f);

  t.SetPosition({500.0f, 3.0f, 0.0f});
  const engine::Quat giro = t.rotation();
  c->PegarAlSuelo();
  EXPECT_EQ(t.position(), engine::Vec3(500.0f, 3.0f, 0.0f));
  EXPECT_EQ(t.rotation(), giro);
}

TEST_F(ControlCocheTest, WhilePausedNoCarTurnsOrMoves) {
  CargarCarreraPrueba(kModoCarrera);
  HastaLaSalida();
  h.RunSeconds(2.0f);
  engine::Vec3 posiciones[20];
  engine::Quat giros[20];
  for (int i = 0; i < 20; ++i) {
    posiciones[i] = coche(i).transform().position();
    giros[i] = coche(i).transform().rotation();
  }
  h.engine().time().SetTimeScale(0.0f);
  h.Step(120);
  for (int i = 0; i < 20; ++i) {
    EXPECT_EQ(coche(i).transform().position(), posiciones[i]) << "car " << i;
    EXPECT_EQ(coche(i).transform().rotation(), giros[i]) << "car " << i;
  }
}

// The turns of the field are worked out in lanes, side by side; each must come out bit for bit as
// the plain turn of one car would: facing the point, the share of the way from the car's rotation,
// the heading alone kept. Level and tilted cars, cars facing back, a rotation with its signs
// turned (the short way round is the other one), points ahead, aside, behind, steeply below and
// above (each form of the facing rotation), straight up and no way to face at all, no turn and the
// whole turn, and the odd ones out: signed zeros that give a heading of -0, a heading just short
// of a full turn, numbers that are no numbers; then a few hundred ordinary ones; in a list whose
// length is no multiple of four and longer than one block of lanes.
TEST(GirosCoche, TurnsWorkedOutSideBySideAreBitForBitTheTurnOfOneCar) {
  auto plano = [](const ControlCoche::Giro& g) {
    engine::Vec3 d = g.punto - g.desde;
    const float l = glm::length(d);
    d = l > ControlCoche::longitud_minima_direccion ? d / l : engine::Vec3(0.0f);
    const engine::Quat girada = glm::slerp(g.rotacion, engine::QuatLookRotation(d), g.factor);
    return engine::QuatFromEuler(engine::Vec3(0.0f, engine::YawFromQuat(girada), 0.0f));
  };
  std::vector<ControlCoche::Giro> giros;
  const engine::Vec3 aqui(310.5f, 2.3f, -47.25f);
  const engine::Quat inclinado = glm::normalize(engine::Quat(0.98f, 0.05f, 0.19f, -0.03f));
  for (const engine::Quat& rotacion : {engine::QuatIdentity(), inclinado, engine::QuatFromEuler({0.0f, 200.0f, 0.0f}),
                                       -inclinado}) {
    for (const engine::Vec3& hacia : {engine::Vec3(0.0f, 0.0f, 15.0f), engine::Vec3(9.0f, 0.4f, 11.0f),
                                      engine::Vec3(-3.0f, 0.0f, -14.0f), engine::Vec3(0.0f, -10.0f, 1.0f),
                                      engine::Vec3(0.2f, 9.0f, -1.0f), engine::Vec3(0.0f, 5.0f, 0.0f),
                                      engine::Vec3(0.0f)}) {
      for (float factor : {0.0f, 2.0f / 60.0f, 1.0f}) giros.push_back({aqui, rotacion, aqui + hacia, factor});
    }
  }
  // Already facing the point (slerp's straight mix), either sign.
  const engine::Vec3 adelante = glm::normalize(engine::Vec3(9.0f, 0.4f, 11.0f));
  giros.push_back({aqui, engine::QuatLookRotation(adelante), aqui + adelante * 20.0f, 2.0f / 60.0f});
  giros.push_back({aqui, -engine::QuatLookRotation(adelante), aqui + adelante * 20.0f, 2.0f / 60.0f});
  const engine::Vec3 origen(0.0f);
  giros.push_back({origen, engine::Quat(1.0f, 0.0f, -0.0f, -0.0f), engine::Vec3(-0.0f, 0.0f, 1.0f), 1.0f});
  giros.push_back({origen, engine::QuatIdentity(), engine::Vec3(-1e-7f, 0.0f, 1.0f), 1.0f});
  giros.push_back({origen, engine::QuatIdentity(), engine::Vec3(-5e-7f, 0.0f, 1.0f), 1.0f});
  const float nan = std::numeric_limits<float>::quiet_NaN();
  giros.push_back({origen, engine::QuatIdentity(), engine::Vec3(nan, 0.0f, 1.0f), 1.0f});
  giros.push_back({origen, engine::Quat(nan, 0.0f, 0.0f, 0.0f), engine::Vec3(1.0f, 0.0f, 1.0f), 0.5f});
  giros.push_back({origen, engine::QuatIdentity(), engine::Vec3(3.0f, 0.0f, 1.0f), nan});
  giros.push_back({aqui, inclinado, aqui + engine::Vec3(-4000.0f, 30.0f, 2500.0f), 2.0f / 60.0f});
  // And a few hundred cars as a race has them: tilted a little, anywhere on the lap, with points
  // some way ahead, all around them.
  std::mt19937 azar(7);
  std::uniform_real_distribution<float> u(-1.0f, 1.0f);
  for (int i = 0; i < 400; ++i) {
    const engine::Quat rotacion =
        glm::normalize(engine::QuatFromEuler({4.0f * u(azar), 180.0f + 180.0f * u(azar), 4.0f * u(azar)}));
    const engine::Vec3 desde(500.0f * u(azar), 3.0f * u(azar), 500.0f * u(azar));
    const engine::Vec3 hacia(30.0f * u(azar), 0.5f * u(azar), 30.0f * u(azar));
    giros.push_back({desde, rotacion, desde + hacia, 2.0f / 60.0f * (1.0f + u(azar))});
  }
  ASSERT_GT(giros.size(), 32u);
  ASSERT_NE(giros.size() % 4, 0u);
  std::vector<engine::Quat> juntos(giros.size());
  ControlCoche::CalcularGiros(giros.data(), juntos.data(), giros.size());
  for (std::size_t i = 0; i < giros.size(); ++i) {
    engine::Quat solo;
    ControlCoche::CalcularGiros(&giros[i], &solo, 1);
    const engine::Quat esperado = plano(giros[i]);
    EXPECT_EQ(std::memcmp(&juntos[i], &esperado, sizeof esperado), 0) << "turn " << i;
    EXPECT_EQ(std::memcmp(&solo, &esperado, sizeof esperado), 0) << "turn " << i;
  }
}

// The first car to turn in a frame works out the whole field's turns and ground rays ahead. A hand
// on every car acts, in the frame chosen, right after the first car's frame: what it changes
// before the other cars' frames must reach them as if it had been changed before the frame.
class AnticipacionTest : public ControlCocheTest {
 protected:
  struct Mano {
    std::vector<ControlCoche*> orden;  // the cars in the order their frames run
    std::int64_t fotograma = -1;
    std::function<void()> accion;
  };
  class ManoCoche : public engine::Component {
   public:
    Mano* mano = nullptr;
    ControlCoche* coche = nullptr;
    void Update() override {
      if (mano->orden.size() < InstanciadorPlayers::numero_coches) mano->orden.push_back(coche);
      if (engine().time().frameCount() == mano->fotograma && mano->orden.front() == coche) mano->accion();
    }
  };

  // The race on the test oval, 3 s after the start, with the hands on.
  void CargarConManos() {
    Cargar([this](engine::Scene& escena) {
      pista = pista_prueba::ConstruirPistaPrueba(escena);
      scenes::ConstruirControladoresCarrera(escena);
      AmpliarPlantillasCoches(escena, [this](engine::Object& o) {
        auto& m = o.AddComponent<ManoCoche>();
        m.mano = &mano;
        m.coche = o.GetComponent<ControlCoche>();
      });
    });
    HastaLaSalida();
    h.RunSeconds(3.0f);
    ASSERT_EQ(mano.orden.size(), static_cast<std::size_t>(InstanciadorPlayers::numero_coches));
  }
  // The next frame, with the hand doing `accion` in it.
  void FotogramaConMano(std::function<void()> accion) {
    mano.fotograma = h.engine().time().frameCount() + 1;
    mano.accion = std::move(accion);
    h.Step();
  }

  Mano mano;
};

TEST_F(AnticipacionTest, ACarMovedAfterTheFieldsTurnsWereWorkedOutTurnsFromWhereItStands) {
  CargarConManos();
  ControlCoche& movido = *mano.orden.back();
  const engine::Vec3 visto = movido.transform().position();
  ControlCoche::Giro giro;
  FotogramaConMano([&] {
    engine::Transform& t = movido.transform();
    t.SetPosition(t.position() + engine::Vec3(0.7f, 0.0f, -0.4f));
    giro.desde = t.position();
    giro.rotacion = t.rotation();
  });
  ASSERT_FALSE(movido.GetColisionando());

  // On the flat test oval the ground leaves the heading alone.
  giro.punto = movido.posicion_objetivo;
  giro.factor = std::clamp(movido.velocidad_rotacion_actual * h.engine().time().delta(), 0.0f, 1.0f);
  engine::Quat esperado;
  ControlCoche::CalcularGiros(&giro, &esperado, 1);
  ControlCoche::Giro desde_lo_visto = giro;
  desde_lo_visto.desde = visto;
  engine::Quat sin_mover;
  ControlCoche::CalcularGiros(&desde_lo_visto, &sin_mover, 1);
  ASSERT_NE(engine::YawFromQuat(sin_mover), engine::YawFromQuat(esperado)) << "the move changes the turn";
  EXPECT_EQ(engine::YawFromQuat(movido.transform().rotation()), engine::YawFromQuat(esperado));
}

// The road raised by 2 and baked again after the field's rays were cast: every car whose frame
// comes later sits on the new road in that very frame; a box put on the road's layer (a shape that
// moves with its object) makes the cars cast their own rays, and they sit on it where it lies.
TEST_F(AnticipacionTest, CarsSitOnTheRoadAsItIsWhenTheirOwnFrameComes) {
  CargarConManos();
  engine::Object& carretera = *h.scene().Find("Carretera");
  FotogramaConMano([&] {
    carretera.transform().SetPosition(carretera.transform().position() + engine::Vec3(0.0f, 2.0f, 0.0f));
    carretera.GetComponent<engine::MeshCollider>()->Rebake();
  });
  EXPECT_NEAR(mano.orden.front()->transform().position().y, 0.3f, 1e-4f) << "its frame came before";
  for (std::size_t i = 1; i < mano.orden.size(); ++i) {
    EXPECT_NEAR(mano.orden[i]->transform().position().y, 2.3f, 1e-4f) << "car " << i << " of the frame";
  }

  // A slab on the road's layer under the last car, lifted after the field's rays were cast.
  ControlCoche& ultimo = *mano.orden.back();
  engine::Object& losa = h.scene().CreateObject("Losa");
  losa.SetLayer(ControlCoche::capa_carretera);
  losa.transform().SetPosition(ultimo.transform().position() - engine::Vec3(0.0f, 1.0f, 0.0f));
  losa.AddComponent<engine::BoxCollider>(engine::Vec3(0.0f), engine::Vec3(30.0f, 1.0f, 30.0f));
  h.Step();
  FotogramaConMano([&] { losa.transform().SetPosition(losa.transform().position() + engine::Vec3(0.0f, 0.5f, 0.0f)); });
  EXPECT_NEAR(ultimo.transform().position().y, losa.transform().position().y + 0.5f + 0.3f, 1e-4f);
}

TEST_F(ControlCocheTest, TheUsersLapOffsetMovesTheCarButNeverEntersItsSpeed) {
  CargarCarreraPrueba(kModoEntrenamiento);
  HastaLaSalida();
  ControlCoche& c = coche(0);
  c.SetModificadorVelocidadVuelta(0.5f);
  // Along the main straight, where the car runs straight ahead.
  ASSERT_TRUE(h.RunUntil([&] { return c.GetWaypointActivo() == pista.nodos[2]; }, 60 * 30));
  const engine::Vec3 p0 = c.transform().position();
  const float v = c.GetVelocidad();  // the frame moves the car at this speed, then chases its target
  h.Step();
  const float avance = glm::length(c.transform().position() - p0);
  EXPECT_NEAR(avance, (v + 0.5f) / 60.0f, 2e-3f);
  for (int frame = 0; frame < 600; ++frame) {
    h.Step();
    EXPECT_LE(c.GetVelocidad(), c.velocidad_resultante + 1e-3f) << "the speed chases its target from below";
  }
}

TEST_F(ControlCocheTest, TargetSpeedsAreRecomputedEveryTwoSecondsForTheUserAndTenForTheOthers) {
  CargarCarreraPrueba(kModoCarrera);
  HastaLaSalida();
  const float salida_t = static_cast<float>(ahora());
  // Each car computes its first target in its first frame after the release, from the field's
  // base with its own terms: the user's with its style, compound, maintenance, tyres and tank; a
  // computer car's with its catch-up term (0 level with the user), style and compound.
  const float base = DatosCoches::velocidad_base_coches;
  ASSERT_GT(base, 60.0f);
  for (int i = 0; i < 20; ++i) {
    const ControlCoche& c = coche(i);
    const int compuesto = static_cast<int>(c.script_neumaticos->GetNeumaticosMontados());
    const float esperada = i == 0
                               ? ModificadorVelocidadVehiculos::CalcularVelocidadVehiculo(
                                     base, false, DatosGenerales::conduccion_seleccionada, compuesto,
                                     c.reduccion_mal_mantenimiento, 100.0f, 100.0f, true)
                               : ModificadorVelocidadVehiculos::CalcularVelocidadVehiculo(
                                     base, false, c.conduccion_seleccionada_ia, compuesto, 0.0f, 100.0f, 100.0f, true);
    EXPECT_FLOAT_EQ(c.velocidad_resultante, esperada) << "car " << i;
    EXPECT_EQ(c.modificador_velocidad_ia_en_carrera, 0.0f) << "car " << i;
  }
  EXPECT_NEAR(coche(0).tiempo_calculo_velocidad_player, salida_t + 2.0f, 1e-4f);
  EXPECT_NEAR(coche(7).tiempo_calculo_velocidad_ia, salida_t + 10.0f, 1e-4f);
  h.RunSeconds(2.05f);
  EXPECT_NEAR(coche(0).tiempo_calculo_velocidad_player, salida_t + 4.0f, 0.02f);
  EXPECT_NEAR(coche(7).tiempo_calculo_velocidad_ia, salida_t + 10.0f, 1e-4f);
  coche(7).ResetearTiempoActualizacionVelocidad();
  EXPECT_NEAR(coche(7).tiempo_calculo_velocidad_ia, static_cast<float>(ahora()) + 10.0f, 1e-4f);
  h.RunSeconds(8.5f);
  EXPECT_NEAR(coche(8).tiempo_calculo_velocidad_ia, salida_t + 20.0f, 0.02f);
  EXPECT_GT(coche(7).tiempo_calculo_velocidad_ia, salida_t + 12.0f) << "postponed by the setup menu";
}

TEST_F(ControlCocheTest, TheUsersEngineWearsOnlyWhenPushingAndAFailureHoldsTheTargetAtFifty) {
  struct Caso {
    int conduccion;
    float desgaste;  // engine points lost in 20 s of driving
  };
  const Caso casos[] = {{0, 0.0f}, {1, 0.0f}, {2, 0.25f * 20.0f}};
  for (const Caso& caso : casos) {
    DatosGenerales::conduccion_seleccionada = caso.conduccion;
    CargarCarreraPrueba(kModoEntrenamiento);
    HastaLaSalida();
    ControlCoche& c = coche(0);
    h.RunSeconds(20.0f);
    EXPECT_NEAR(c.GetEstadoMotor(), 100.0f - caso.desgaste, 0.05f) << "style " << caso.conduccion;
    EXPECT_FALSE(c.GetFalloMotor()) << "style " << caso.conduccion;
  }
  // Pushing on a worn engine: it fails once below 5, and the next target is 50.
  ControlCoche& c = coche(0);
  c.estado_motor = 5.1f;
  ASSERT_TRUE(h.RunUntil([&] { return c.GetFalloMotor(); }, 60 * 2));
  EXPECT_LT(c.GetEstadoMotor(), 5.0f);
  EXPECT_GE(c.GetEstadoMotor(), 4.0f) << "the wear never takes it below 4";
  EXPECT_TRUE(c.particulas_fallo_motor->activeSelf()) << "the engine smokes";
  h.RunSeconds(2.1f);
  EXPECT_EQ(c.velocidad_resultante, 50.0f);
}

TEST_F(ControlCocheTest, WheelDetailFollowsTheCameraState) {
  CargarCarreraPrueba(kModoEntrenamiento);
  h.Step();
  ControlCoche& c = coche(0);
  ASSERT_NE(c.ruedas_alta_calidad, nullptr);
  // The race camera starts on its second step, whose distance shows the low-detail wheels.
  EXPECT_FALSE(c.ruedas_alta_calidad->activeSelf());
  EXPECT_TRUE(c.ruedas_baja_calidad->activeSelf());
  c.SwitchElementosCoche(3);
  EXPECT_TRUE(c.ruedas_alta_calidad->activeSelf());
  EXPECT_FALSE(c.ruedas_baja_calidad->activeSelf());
  for (int estado : {1, 2, 2}) {
    c.SwitchElementosCoche(estado);
    EXPECT_FALSE(c.ruedas_alta_calidad->activeSelf()) << estado;
    EXPECT_TRUE(c.ruedas_baja_calidad->activeSelf()) << estado;
  }
  c.SwitchElementosCoche(0);
  EXPECT_TRUE(c.ruedas_alta_calidad->activeSelf());
  EXPECT_FALSE(c.ruedas_baja_calidad->activeSelf());
}

TEST_F(ControlCocheTest, TheDistanceDrivenAddsMilesToTheClassBeingPlayed) {
  CargarCarreraPrueba(kModoEntrenamiento, 1);
  HastaLaSalida();
  DatosEstadisticos::SetMillasRealizadas(10.0f, 1);
  h.RunSeconds(20.0f);
  ControlCoche& c = coche(0);
  EXPECT_GT(c.distancia_total_recorrida_logros, 60.0f * 18.0f);
  c.ActualizarDistanciaRecorridaLogro();
  EXPECT_NEAR(DatosEstadisticos::GetMillasRealizadas(1), 10.0f + c.distancia_total_recorrida_logros * 0.000621371f,
              1e-4f);
  EXPECT_EQ(DatosEstadisticos::GetMillasRealizadas(0), 0.0f);
}

}  // namespace
}  // namespace carrera_test
