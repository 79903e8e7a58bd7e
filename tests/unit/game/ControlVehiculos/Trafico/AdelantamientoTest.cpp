// Cars in traffic on the test oval's main straight: finding the car ahead with the forward rays,
// the nearby-car box, the overtaking decision under the race-wide lane-change lock, and a
// computer car following the car ahead at a minimum gap.

#include <gtest/gtest.h>

#include "engine/physics/Physics.hpp"

#include "tests/unit/game/ControlVehiculos/Trafico/FixtureTrafico.hpp"

namespace trafico_test {
namespace {

class AdelantamientoTest : public FixtureTrafico {};

TEST_F(AdelantamientoTest, TheForwardRaysFindOnlyACarAheadInTheSameLaneWithinReach) {
  struct Caso {
    float velocidad;     // of the car behind; the rays reach 0.4 s of it plus 1, within 10..15
    float separacion;    // units between the two cars' centres
    int carril_delante;  // the car behind is in lane 1
    bool encontrado;
    const char* que;
  };
  const Caso casos[] = {
      {70.0f, 12.0f, 1, true, "close ahead in the same lane"},
      {70.0f, 19.0f, 1, true, "a ray of 15 reaches a car 19 ahead (its nose to the other's tail is 14.3)"},
      {10.0f, 19.0f, 1, false, "at low speed the rays reach only 10"},
      {10.0f, 14.0f, 1, true, "... which is enough for a car 14 ahead"},
      {70.0f, 21.0f, 1, false, "beyond every ray"},
      {70.0f, 12.0f, 2, false, "a car in the next lane is hit by a ray but not followed"},
  };
  for (const Caso& caso : casos) {
    CargarCarreraTrafico();
    SoloCoches({2, 3});
    Colocar(3, 1, 0.0f, caso.velocidad);
    Colocar(2, caso.carril_delante, caso.separacion, 55.0f);
    // Slightly aside in lane 2 the car ahead is still in front of one of the two front points.
    if (caso.carril_delante == 2)
      coche(2).transform().SetPosition({kXRectaPrincipal - 1.5f, kAlturaCoche, caso.separacion});
    h.Step();
    detector(3).EvitarColision();
    ControlCoche& c = coche(3);
    EXPECT_EQ(c.coche_delante, caso.encontrado) << caso.que;
    if (caso.encontrado) {
      EXPECT_EQ(c.script_coche_delante, &coche(2)) << caso.que;
      EXPECT_EQ(c.objeto_coche_delante, &coche(2).object()) << caso.que;
      EXPECT_EQ(c.velocidad_coche_delante, 55.0f) << caso.que;
    }
  }
}

// The rays test only the cars near this one, which is the same as testing everything while the
// cars' bodies are the only solid volumes on their layer. Anything else solid there (a barrier
// put on the cars' layer) stops the rays as before: no car is found behind it, until it goes.
TEST_F(AdelantamientoTest, ASolidVolumeThatIsNotACarStillStopsTheForwardRays) {
  CargarCarreraTrafico();
  SoloCoches({2, 3});
  Colocar(3, 1, 0.0f, 70.0f);
  Colocar(2, 1, 14.0f, 55.0f);
  h.Step();
  DatosCoches::coche_adelantando = true;  // another car holds the lock: car 3 keeps its lane
  detector(3).EvitarColision();
  ASSERT_TRUE(coche(3).coche_delante);

  engine::Object& barrera = h.scene().CreateObject("Barrera");
  barrera.SetLayer(ControlCoche::capa_coches);
  barrera.transform().SetPosition({kXRectaPrincipal, kAlturaCoche + 0.7f, 7.0f});
  auto& caja = barrera.AddComponent<engine::BoxCollider>(engine::Vec3(0.0f), engine::Vec3(4.0f, 2.0f, 0.5f));
  detector(3).EvitarColision();
  EXPECT_FALSE(coche(3).coche_delante) << "the barrier hides the car ahead";

  caja.SetEnabled(false);
  detector(3).EvitarColision();
  EXPECT_TRUE(coche(3).coche_delante) << "the barrier has gone";
}

// The rays leave the car's own body out while their points lie well ahead of its nose; whatever
// the points, the car's size, heading and place, a car finds what plain rays through the whole
// world find, its own body included when a ray starts behind it. Each case changes a car whose
// rays have already looked once, so a check kept from before the change must not hold.
TEST_F(AdelantamientoTest, TheForwardRaysFindWhatRaysThroughTheWholeWorldFind) {
  struct Caso {
    const char* que;
    float z_puntos;  // both ray points, in the car's own axes (the nose is at 2.3)
    engine::Vec3 escala;
    engine::Vec3 giro;  // degrees
    float x_lejos;      // the two cars moved this far along x
  };
  const engine::Vec3 uno(1.0f);
  const Caso casos[] = {
      {"the points as the scene sets them", 2.4f, uno, engine::Vec3(0.0f), 0.0f},
      {"the points barely ahead of the nose", 2.32f, uno, engine::Vec3(0.0f), 0.0f},
      {"the points inside the body", 2.0f, uno, engine::Vec3(0.0f), 0.0f},
      {"the points behind the tail: the rays meet the car's own body", -2.5f, uno, engine::Vec3(0.0f), 0.0f},
      {"the car mirrored front to back: the same", 2.4f, engine::Vec3(1.0f, 1.0f, -1.0f), engine::Vec3(0.0f), 0.0f},
      {"a longer car, its nose past the points", 2.4f, engine::Vec3(1.0f, 1.0f, 1.1f), engine::Vec3(0.0f), 0.0f},
      {"a longer car, the points still ahead", 2.4f, engine::Vec3(1.0f, 1.0f, 1.02f), engine::Vec3(0.0f), 0.0f},
      {"nose down and rolled", 2.4f, uno, engine::Vec3(8.0f, 3.0f, -6.0f), 0.0f},
      {"far from the world's origin", 2.4f, uno, engine::Vec3(0.0f, 1.0f, 0.0f), 6000.0f},
      {"far away, the points behind the tail", -2.5f, uno, engine::Vec3(0.0f), 6000.0f},
  };
  for (const Caso& caso : casos) {
    CargarCarreraTrafico();
    SoloCoches({2, 3});
    Colocar(3, 1, 0.0f, 70.0f);
    Colocar(2, 1, 12.0f, 55.0f);
    h.Step();
    DatosCoches::coche_adelantando = true;  // no lane change in between
    DetectorCoches& d = detector(3);
    d.EvitarColision();
    ASSERT_EQ(coche(3).objeto_coche_delante, &coche(2).object()) << caso.que;

    engine::Transform& t = coche(3).transform();
    for (engine::Vec3& p : d.array_puntos_raycast_frontales) p.z = caso.z_puntos;
    t.SetLocalScale(caso.escala);
    t.SetEulerAngles(caso.giro);
    for (int i : {2, 3}) {
      engine::Transform& ti = coche(i).transform();
      ti.SetPosition(ti.position() + engine::Vec3(caso.x_lejos, 0.0f, 0.0f));
    }
    engine::RaycastHit impacto;
    const float longitud = DetectorCoches::longitud_maxima_rayo;  // at 70
    const bool encontrado =
        h.engine().physics().Raycast(t.TransformPoint(d.array_puntos_raycast_frontales[0]), t.forward(), longitud,
                                     coche(3).layerMask, impacto) ||
        h.engine().physics().Raycast(t.TransformPoint(d.array_puntos_raycast_frontales[1]), t.forward(), longitud,
                                     coche(3).layerMask, impacto);
    coche(3).objeto_coche_delante = nullptr;
    d.EvitarColision();
    EXPECT_EQ(coche(3).objeto_coche_delante, encontrado ? impacto.object : nullptr) << caso.que;
    if (caso.z_puntos < 0.0f) {
      EXPECT_EQ(coche(3).objeto_coche_delante, &coche(3).object()) << caso.que;
    }
  }
}

TEST_F(AdelantamientoTest, AComputerCarPullsOutUnderTheLockAndNoOtherCarChangesLanesUntilItIsFree) {
  CargarCarreraTrafico();
  // Two pairs far apart on the main straight, each follower 12 behind its leader: car 2 behind
  // car 1 in the centre lane, car 4 behind car 3 in the outer lane.
  SoloCoches({1, 2, 3, 4});
  Colocar(1, 1, 12.0f, 70.0f);
  Colocar(2, 1, 0.0f, 70.0f);
  Colocar(3, 0, -48.0f, 70.0f);
  Colocar(4, 0, -60.0f, 70.0f);
  h.Step();
  ASSERT_FALSE(detector(2).GetCochesCerca()) << "the car it follows is 12 ahead, outside the box";
  ASSERT_FALSE(detector(4).GetCochesCerca());

  detector(2).EvitarColision();
  EXPECT_TRUE(coche(2).coche_delante);
  EXPECT_EQ(coche(2).GetCarrilActual(), 2) << "from the centre lane a car pulls out to the inside";
  EXPECT_EQ(coche(2).carril_base, 1) << "the lane to come back to after a stop or a crash stays";
  EXPECT_TRUE(coche(2).adelantando);
  EXPECT_TRUE(DatosCoches::coche_adelantando);
  EXPECT_NEAR(coche(2).tiempo_adelantamiento, ahora() + 5.0, 1e-4);

  // While car 2 holds the lock, car 4 may not pull out, and its 5 s do not restart.
  const double inicio = ahora();
  while (ahora() - inicio < 2.9) {
    h.Step();
    detector(4).EvitarColision();
    ASSERT_TRUE(coche(4).coche_delante);
    ASSERT_EQ(coche(4).GetCarrilActual(), 0) << "at " << ahora() - inicio << " s";
    ASSERT_EQ(coche(4).tiempo_adelantamiento, 0.0f);
    ASSERT_TRUE(DatosCoches::coche_adelantando);
  }
  // The lock goes with 3 s of its owner's frame time; then car 4 takes it.
  while (DatosCoches::coche_adelantando) {
    h.Step();
    ASSERT_LT(ahora() - inicio, 3.1) << "the lock outlived its 3 s";
  }
  EXPECT_FALSE(coche(2).adelantando);
  detector(4).EvitarColision();
  EXPECT_EQ(coche(4).GetCarrilActual(), 1) << "from the outer lane a car pulls out to the centre";
  EXPECT_TRUE(DatosCoches::coche_adelantando);
}

TEST_F(AdelantamientoTest, TheLaneAPassingCarMovesToDependsOnItsLane) {
  const int carriles[][2] = {{0, 1}, {1, 2}, {2, 1}, {3, 3}};  // from, to; never out of lane 3
  for (const auto& par : carriles) {
    CargarCarreraTrafico();
    SoloCoches({1, 2});
    Colocar(1, par[0], 12.0f, 70.0f);
    Colocar(2, par[0], 0.0f, 70.0f);
    h.Step();
    detector(2).EvitarColision();
    EXPECT_EQ(coche(2).GetCarrilActual(), par[1]) << "from lane " << par[0];
    EXPECT_EQ(DatosCoches::coche_adelantando, par[0] != par[1]) << "from lane " << par[0];
  }
}

TEST_F(AdelantamientoTest, InThePitLaneACarPullsOutPastTheCarAheadAsOnTheTrack) {
  CargarCarreraTrafico();
  SoloCoches({1, 2});
  Colocar(1, 1, 12.0f, 50.0f);
  Colocar(2, 1, 0.0f, 50.0f);
  h.Step();
  coche(2).waypoint_activo->estamos_pitlane = true;
  detector(2).EvitarColision();
  EXPECT_TRUE(coche(2).coche_delante);
  EXPECT_EQ(coche(2).GetCarrilActual(), 2);
  EXPECT_TRUE(DatosCoches::coche_adelantando);
}

TEST_F(AdelantamientoTest, ACarStaysInLaneWhenTheBoxAroundItIsNotClear) {
  struct Caso {
    float separacion;  // the car ahead, in the same lane
    int vecino;        // race index of a third car alongside in lane 2 (0: none)
    int posicion_vecino;
    bool cambia;
    const char* que;
  };
  const Caso casos[] = {
      {12.0f, 0, 0, true, "nothing in the box"},
      {6.0f, 0, 0, false, "the car ahead is itself inside the box"},
      {12.0f, 3, 3, false, "a car of a near position alongside"},
      // Side by side on the grid cars are six places apart in the race order.
      {12.0f, 3, 8, false, "a car alongside counts whatever its race position"},
      {12.0f, 3, 19, false, "... even a car a lap down"},
  };
  for (const Caso& caso : casos) {
    CargarCarreraTrafico();
    SoloCoches({1, 2, 3});
    Colocar(1, 1, caso.separacion, 70.0f);
    Colocar(2, 1, 0.0f, 70.0f);
    coche(2).SetPosicion(2);
    if (caso.vecino) {
      Colocar(3, 2, 1.0f, 70.0f);
      coche(3).SetPosicion(caso.posicion_vecino);
    } else {
      coche(3).object().SetActive(false);
    }
    h.Step();
    detector(2).EvitarColision();
    EXPECT_TRUE(coche(2).coche_delante) << caso.que;
    EXPECT_EQ(coche(2).GetCarrilActual() != 1, caso.cambia) << caso.que;
    EXPECT_NEAR(coche(2).tiempo_adelantamiento, ahora() + 5.0, 1e-4) << "a decision was taken: " << caso.que;
  }
}

TEST_F(AdelantamientoTest, OnTheGridEveryCarHasACarBesideItInItsBox) {
  // The grid fills the outer lane, then the centre, then the inner one, so the cars side by side
  // in a row are six or seven places apart in the race order: none of them may pull out there.
  CargarCarreraTrafico();
  h.Step();
  for (int i = 0; i < InstanciadorPlayers::numero_coches; ++i) {
    EXPECT_TRUE(detector(i).GetCochesCerca()) << "car " << i << " at position " << coche(i).GetPosicion();
  }
}

TEST_F(AdelantamientoTest, AStuckCarDecidesAgainOnlyFiveSecondsLater) {
  CargarCarreraTrafico();
  SoloCoches({1, 2});
  Colocar(1, 1, 6.0f, 70.0f);
  Colocar(2, 1, 0.0f, 70.0f);
  h.Step();
  detector(2).EvitarColision();
  ASSERT_EQ(coche(2).GetCarrilActual(), 1);
  const double decision = ahora();
  // The car ahead draws away to 12: still no pulling out until the next decision.
  coche(1).transform().SetPosition({kXRectaPrincipal, kAlturaCoche, 12.0f});
  while (ahora() - decision < 4.95) {
    h.Step();
    detector(2).EvitarColision();
    ASSERT_EQ(coche(2).GetCarrilActual(), 1) << "at " << ahora() - decision << " s";
  }
  h.RunSeconds(0.1f);
  detector(2).EvitarColision();
  EXPECT_EQ(coche(2).GetCarrilActual(), 2);
}

// The box is looked at only in the last second before a decision, so what it holds at the
// decision is what the frame before saw: a car that came alongside half a second before keeps
// the stuck car in its lane, one that dropped away half a second before lets it pull out,
// whatever the box held earlier in the five seconds.
TEST_F(AdelantamientoTest, TheBoxADecisionReadsIsTheOneOfTheFrameBefore) {
  struct Caso {
    bool vecino_durante_espera;
    bool vecino_al_decidir;
    bool cambia;
    const char* que;
  };
  const Caso casos[] = {
      {true, false, true, "the car alongside dropped away just before the decision"},
      {false, true, false, "a car came alongside just before the decision"},
      {true, true, false, "alongside all the while"},
      {false, false, true, "nobody alongside"},
  };
  auto vecino = [this](bool al_lado) { Colocar(3, 2, al_lado ? 1.0f : -100.0f, 70.0f); };
  for (const Caso& caso : casos) {
    CargarCarreraTrafico();
    SoloCoches({1, 2, 3});
    Colocar(1, 1, 6.0f, 70.0f);  // inside the box: the first decision keeps the lane
    Colocar(2, 1, 0.0f, 70.0f);
    vecino(caso.vecino_durante_espera);
    h.Step();
    detector(2).EvitarColision();
    ASSERT_EQ(coche(2).GetCarrilActual(), 1) << caso.que;
    const double decision = coche(2).tiempo_adelantamiento;
    coche(1).transform().SetPosition({kXRectaPrincipal, kAlturaCoche, 12.0f});
    while (ahora() < decision - 0.5) h.Step();
    vecino(caso.vecino_al_decidir);
    while (ahora() <= decision) h.Step();
    detector(2).EvitarColision();
    EXPECT_EQ(coche(2).GetCarrilActual() != 1, caso.cambia) << caso.que;
  }
}

// With the whole field in the race the box is worked out only when the decision reads it, from
// what the last look kept: the answer is still the field as that look saw it, whatever moved or
// left the race between the look and the decision.
TEST_F(AdelantamientoTest, TheBoxIsTheFieldAsTheLastLookSawItWhateverChangedSince) {
  enum class Cambio { ninguno, vecino_se_mueve, vecino_sale, coche_se_mueve };
  struct Caso {
    bool vecino_al_mirar;  // car 3 alongside car 2 at the last look
    Cambio cambio;         // what happens between that look and the decision
    bool cambia;
    const char* que;
  };
  const Caso casos[] = {
      {true, Cambio::ninguno, false, "alongside at the look"},
      {false, Cambio::ninguno, true, "nobody alongside at the look"},
      {true, Cambio::vecino_se_mueve, false, "alongside at the look, dropped away since"},
      {false, Cambio::vecino_se_mueve, true, "came alongside after the look"},
      {true, Cambio::vecino_sale, false, "alongside at the look, out of the race since"},
      {false, Cambio::coche_se_mueve, true, "the car itself moved up beside another after the look"},
  };
  auto vecino = [this](bool al_lado) { Colocar(3, 2, al_lado ? 1.0f : -100.0f, 70.0f); };
  for (const Caso& caso : casos) {
    CargarCarreraTrafico();
    // Every car stays in the race; those the test does not need wait far down the straight.
    for (int i = 4; i < InstanciadorPlayers::numero_coches; ++i) Colocar(i, 1, -1000.0f + 30.0f * static_cast<float>(i), 0.0f);
    Colocar(0, 1, -300.0f, 0.0f);
    Colocar(1, 1, 6.0f, 70.0f);  // inside the box: the first decision keeps the lane
    Colocar(2, 1, 0.0f, 70.0f);
    vecino(caso.vecino_al_mirar);
    h.Step();
    detector(2).EvitarColision();
    ASSERT_EQ(coche(2).GetCarrilActual(), 1) << caso.que;
    const double decision = coche(2).tiempo_adelantamiento;
    coche(1).transform().SetPosition({kXRectaPrincipal, kAlturaCoche, 12.0f});
    while (ahora() <= decision) h.Step();
    switch (caso.cambio) {
      case Cambio::ninguno:
        break;
      case Cambio::vecino_se_mueve:
        vecino(!caso.vecino_al_mirar);
        break;
      case Cambio::vecino_sale:
        coche(3).object().SetActive(false);
        break;
      case Cambio::coche_se_mueve:
        // Just ahead of car 4, with the car it follows as far ahead as before.
        coche(2).transform().SetPosition(coche(4).transform().position() + engine::Vec3(0.0f, 0.0f, 1.0f));
        coche(1).transform().SetPosition(coche(2).transform().position() + engine::Vec3(0.0f, 0.0f, 12.0f));
        break;
    }
    EXPECT_EQ(detector(2).GetCochesCerca(), !caso.cambia) << caso.que;
    detector(2).EvitarColision();
    EXPECT_TRUE(coche(2).coche_delante) << caso.que;
    EXPECT_EQ(coche(2).GetCarrilActual() != 1, caso.cambia) << caso.que;
  }
}

TEST_F(AdelantamientoTest, TheUsersCarNeverPullsOutByItself) {
  CargarCarreraTrafico();
  SoloCoches({0, 1});
  Colocar(1, 1, 12.0f, 60.0f);
  Colocar(0, 1, 0.0f, 70.0f);
  h.Step();
  detector(0).EvitarColision();
  EXPECT_TRUE(coche(0).coche_delante);
  EXPECT_EQ(coche(0).GetCarrilActual(), 1);
  EXPECT_FALSE(DatosCoches::coche_adelantando);
}

TEST_F(AdelantamientoTest, AFollowingCarTakesTheSpeedAheadAndBacksOffWhenTooClose) {
  struct Caso {
    float separacion;
    float esperada;  // after one frame's following step from 70 behind a car at 50
  };
  const float f = 0.5f * 10.0f * kDt;
  const float tras_seguir = 70.0f + (50.0f - 70.0f) * f;
  const Caso casos[] = {
      {12.0f, tras_seguir},
      // Inside the 7-unit gap it also drops toward 10 below the car ahead.
      {6.5f, tras_seguir + (40.0f - tras_seguir) * f},
  };
  for (const Caso& caso : casos) {
    CargarCarreraTrafico();
    SoloCoches({1, 2});
    Colocar(1, 1, caso.separacion, 50.0f);
    Colocar(2, 1, 0.0f, 70.0f);
    h.Step();
    detector(2).EvitarColision();
    ASSERT_TRUE(coche(2).coche_delante);
    detector(2).ModoSeguimiento();
    EXPECT_NEAR(coche(2).GetVelocidad(), caso.esperada, 1e-4f) << "gap " << caso.separacion;
    EXPECT_FALSE(coche(2).coche_delante) << "found again, or not, by the next frame's rays";
  }
}

TEST_F(AdelantamientoTest, InTrainingTheBoxIsAlwaysTakenAsFull) {
  CargarCarreraTrafico(carrera_test::kModoEntrenamiento);
  h.Step(10);
  EXPECT_TRUE(detector(0).GetCochesCerca());
}

}  // namespace
}  // namespace trafico_test
