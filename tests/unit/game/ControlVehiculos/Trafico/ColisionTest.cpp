// Cars touching on the test oval: which contacts start a collision, the draws of a collision, the
// collision frame with its spin, smoke and skid, the three-second restore, the car's way back to
// its lane and the body straightening.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "tests/unit/game/ControlVehiculos/Trafico/FixtureTrafico.hpp"

namespace trafico_test {
namespace {

class ColisionTest : public FixtureTrafico {
 protected:
  // Brings car b alongside car a, 1.5 to its left, so that their contact volumes overlap at the
  // start of the next frame.
  void Juntar(int a, int b) {
    const engine::Vec3 p = coche(a).transform().position();
    coche(b).transform().SetPosition(p + engine::Vec3(-1.5f, 0.0f, 0.5f));
    coche(b).transform().SetRotation(engine::QuatIdentity());
  }

  // The collision frames of a car, with its controller switched off: the collision step, then
  // the car moved toward the point it gives, as the controller's move step would.
  void PasoColision(int i) {
    h.Step();
    ControlCoche& c = coche(i);
    if (!c.GetColisionando()) return;
    const engine::Vec3 objetivo = gestionador(i).ModoColision();
    engine::Transform& t = c.transform();
    engine::Vec3 d = objetivo - t.position();
    d.y = 0.0f;
    if (glm::length(d) > 1e-5f) t.SetRotation(engine::QuatLookRotation(glm::normalize(d)));
    t.SetPosition(t.position() + t.forward() * c.GetVelocidad() * kDt);
  }
};

TEST_F(ColisionTest, OnlyTheCarFasterThanTwentyGoesIntoCollisionAndTheUsersCrashIsReportedOnce) {
  struct Caso {
    float velocidad_player;
    float velocidad_ia;
  };
  for (const Caso& caso : {Caso{15.0f, 30.0f}, Caso{30.0f, 15.0f}, Caso{20.0f, 20.5f}}) {
    CargarCarreraTrafico();
    SoloCoches({0, 1});
    Colocar(0, 1, 0.0f, caso.velocidad_player);
    Colocar(1, 1, 40.0f, caso.velocidad_ia);
    gestionador(0).SetColisionActivada(true);
    gestionador(1).SetColisionActivada(true);
    h.Step();
    Juntar(0, 1);
    h.Step();
    const std::string que =
        "user at " + std::to_string(caso.velocidad_player) + ", computer car at " + std::to_string(caso.velocidad_ia);
    EXPECT_EQ(coche(0).GetColisionando(), caso.velocidad_player > 20.0f) << que;
    EXPECT_EQ(coche(1).GetColisionando(), caso.velocidad_ia > 20.0f) << que;
    EXPECT_EQ(gestionador(0).GetMensajesAccidenteMostrados(), 1)
        << "the user's crash is reported, collision or not, once a touch: " << que;
    EXPECT_EQ(gestionador(1).GetMensajesAccidenteMostrados(), 0) << "only the user's car reports: " << que;
    for (int i : {0, 1}) {
      EXPECT_GE(coche(i).velocidad_impacto, 5.0f) << que;
      EXPECT_LE(coche(i).velocidad_impacto, 19.0f) << que;
      EXPECT_GE(efecto(i).velocidad_giro, 50.0f) << que;
      EXPECT_LE(efecto(i).velocidad_giro, 199.0f) << que;
    }
    // A touch that lasts is one contact: nothing more happens while the cars stay together.
    h.Step(10);
    EXPECT_EQ(gestionador(0).GetMensajesAccidenteMostrados(), 1) << que;
  }
}

TEST_F(ColisionTest, AContactCountsOnlyWhileTheHandlerIsArmedAndOnlyWithAnotherCar) {
  CargarCarreraTrafico();
  SoloCoches({0, 1});
  Colocar(0, 1, 0.0f, 40.0f);
  Colocar(1, 1, 40.0f, 40.0f);
  h.Step();
  Juntar(0, 1);
  h.Step();
  EXPECT_FALSE(coche(0).GetColisionando()) << "handlers start disarmed";
  EXPECT_FALSE(coche(1).GetColisionando());
  EXPECT_EQ(gestionador(0).GetMensajesAccidenteMostrados(), 0);

  // A trigger that is not a car: a box tagged otherwise, overlapping the user's car.
  gestionador(0).SetColisionActivada(true);
  coche(1).object().SetActive(false);
  h.Step();
  engine::Object& cono = h.scene().CreateObject("Cono");
  cono.SetLayer(8);
  cono.transform().SetPosition(coche(0).transform().position());
  cono.AddComponent<engine::BoxCollider>(engine::Vec3(0.0f), engine::Vec3(1.0f)).SetTrigger(true);
  h.Step(2);
  EXPECT_FALSE(coche(0).GetColisionando());
  EXPECT_EQ(gestionador(0).GetMensajesAccidenteMostrados(), 0);
}

TEST_F(ColisionTest, ItIsTheContactVolumesThatTouchNotABodyAlone) {
  // Car 1 as in the pit lane: its contact volume off and its handler disarmed; its body, tagged
  // as a car, still overlaps the armed car 2's contact volume.
  CargarCarreraTrafico();
  SoloCoches({1, 2});
  Colocar(1, 1, 40.0f, 40.0f);
  Colocar(2, 1, 0.0f, 40.0f);
  gestionador(2).SetColisionActivada(true);
  coche(1).colider->SetEnabled(false);
  h.Step();
  Juntar(2, 1);
  h.Step(2);
  EXPECT_FALSE(coche(2).GetColisionando()) << "a car whose contacts are off touches nobody";
  EXPECT_FALSE(coche(1).GetColisionando());

  // Its contact volume back on, the touch is a crash for the armed car.
  coche(1).colider->SetEnabled(true);
  h.Step();
  EXPECT_TRUE(coche(2).GetColisionando());
  EXPECT_FALSE(coche(1).GetColisionando()) << "a disarmed car goes on";
}

TEST_F(ColisionTest, TheDrawsOfACollisionCoverTheirWholeRanges) {
  CargarCarreraTrafico();
  SoloCoches({1, 2});
  GestionadorColisiones& g = gestionador(1);
  g.SetColisionActivada(true);
  engine::Collider& otro = *coche(2).colider;
  std::set<int> impactos, giros, lados;
  for (int k = 0; k < 3000; ++k) {
    coche(1).colisionando = false;
    coche(1).velocidad = 10.0f;  // slow: the draws happen but no collision starts
    g.OnTriggerEnter(otro);
    impactos.insert(static_cast<int>(coche(1).velocidad_impacto));
    giros.insert(static_cast<int>(efecto(1).velocidad_giro));
    g.CambiarDireccionColision();
    const engine::Vec3 d = coche(1).direccion_colision;
    EXPECT_EQ(d.y, 0.0f);
    EXPECT_EQ(d.z, 0.0f);
    lados.insert(static_cast<int>(d.x));
  }
  EXPECT_EQ(impactos.size(), 15u);
  EXPECT_EQ(*impactos.begin(), 5);
  EXPECT_EQ(*impactos.rbegin(), 19);
  EXPECT_EQ(giros.size(), 150u);
  EXPECT_EQ(*giros.begin(), 50);
  EXPECT_EQ(*giros.rbegin(), 199);
  EXPECT_EQ(lados, (std::set<int>{-5, -4, 4, 5})) << "4 or 5 units, left (-) or right (+) of the node";
}

TEST_F(ColisionTest, AComputerCarSpinsForThreeSecondsThenReturnsToItsLaneAndStraightensUp) {
  CargarCarreraTrafico();
  SoloCoches({1});
  ControlCoche& c = coche(1);
  Colocar(1, 0, -60.0f, 60.0f);
  salida().salida_permitida = true;
  h.RunSeconds(0.3f);
  ASSERT_EQ(c.GetWaypointActivo(), pista.nodos[0]);

  // The crash, with the controller off while the test runs the collision frames.
  c.SetEnabled(false);
  gestionador(1).SetColisionando(true);
  c.SetVelocidadEfectoImpacto(10.0f);
  efecto(1).SetVelocidadGiroImpacto(120.0f);
  ASSERT_TRUE(c.GetColisionando());
  const double inicio = ahora();
  const float yaw_inicial = carroceria(1).localEulerAngles().y;
  float velocidad_previa = c.GetVelocidad();
  PasoColision(1);
  EXPECT_EQ(c.GetCarrilActual(), 3);
  EXPECT_EQ(c.carril_base, 0);
  EXPECT_TRUE(c.restaurando_posicion);
  EXPECT_TRUE(efecto(1).GetActivarImpacto());
  EXPECT_TRUE(efecto(1).humo->activeSelf()) << "smoke pours from the car";
  EXPECT_NEAR(c.GetVelocidad(), velocidad_previa + (10.0f - velocidad_previa) * 0.3f * kDt, 1e-4f);
  EXPECT_EQ(c.posicion_objetivo, c.GetWaypointActivo()->PuntoDesplazado(c.direccion_colision))
      << "a computer car drifts to its side of the node";

  float yaw_previo = carroceria(1).localEulerAngles().y;
  float giro_total = 0.0f;
  while (ahora() - inicio < 2.95) {
    velocidad_previa = c.GetVelocidad();
    PasoColision(1);
    ASSERT_TRUE(c.GetColisionando()) << "at " << ahora() - inicio << " s";
    EXPECT_LT(c.GetVelocidad(), velocidad_previa);
    const float yaw = carroceria(1).localEulerAngles().y;
    giro_total += std::fmod(yaw - yaw_previo + 360.0f, 360.0f);
    yaw_previo = yaw;
    const engine::Vec3 angulos = carroceria(1).localEulerAngles();
    ASSERT_NEAR(std::min(angulos.x, 360.0f - angulos.x), 0.0f, 1e-3f) << "the body only turns about its up axis";
    ASSERT_NEAR(std::min(angulos.z, 360.0f - angulos.z), 0.0f, 1e-3f);
  }
  EXPECT_NEAR(giro_total, 120.0f * static_cast<float>(ahora() - inicio - kDt), 3.0f) << "120 degrees a second";
  EXPECT_NE(carroceria(1).localEulerAngles().y, yaw_inicial);

  // The restore ends it after 3 s of game time.
  for (int frame = 0; frame < 9 && c.GetColisionando(); ++frame) PasoColision(1);
  EXPECT_FALSE(c.GetColisionando());
  EXPECT_NEAR(ahora() - inicio, 3.0, 2.0 * kDt);
  EXPECT_FALSE(c.restaurando_posicion);
  EXPECT_FALSE(efecto(1).GetActivarImpacto());
  EXPECT_EQ(efecto(1).velocidad_giro, 0.0f);
  EXPECT_FALSE(efecto(1).humo->activeSelf());
  EXPECT_TRUE(enderezar(1).enabled()) << "the straightening takes over";
  EXPECT_EQ(c.GetCarrilActual(), 3) << "the crash leaves the car on the apron";

  // Back under its controller, the car returns to its lane and its body straightens.
  c.SetEnabled(true);
  h.Step();
  EXPECT_EQ(c.GetCarrilActual(), 0);
  h.RunSeconds(4.0f);
  EXPECT_LT(pista_prueba::DistanciaACarril(pista, c.GetWaypointActivo(), 0, c.transform().position()), 2.5f);
  ASSERT_TRUE(h.RunUntil([&] { return !enderezar(1).enabled(); }, 60 * 20));
  const float yaw = carroceria(1).localEulerAngles().y;
  EXPECT_LE(std::min(yaw, 360.0f - yaw), 0.01f);
}

TEST_F(ColisionTest, TheUsersCarRunsOntoTheApronWithItsControlsOffAndTheSkidPlaying) {
  CargarCarreraTrafico();
  SoloCoches({0});
  ControlCoche& c = coche(0);
  Colocar(0, 1, -60.0f, 60.0f);
  salida().salida_permitida = true;
  h.RunSeconds(0.5f);
  engine::AudioSource& frenada = *efecto(0).sonido_frenada;
  ASSERT_TRUE(efecto(0).es_player);

  c.SetEnabled(false);
  gestionador(0).SetColisionando(true);
  c.SetVelocidadEfectoImpacto(8.0f);
  efecto(0).SetVelocidadGiroImpacto(150.0f);
  PasoColision(0);
  EXPECT_EQ(c.posicion_objetivo, c.GetWaypointActivo()->PuntoCarril(3)) << "the user's car aims at the apron lane";
  EXPECT_FALSE(gestionador(0).GetControlesUsuarioActivos());
  EXPECT_FALSE(frenada.isPlaying()) << "the skid starts a frame later";
  PasoColision(0);
  EXPECT_TRUE(frenada.isPlaying());
  EXPECT_FLOAT_EQ(frenada.pitch, 0.8f);
  while (c.GetColisionando()) PasoColision(0);
  EXPECT_TRUE(gestionador(0).GetControlesUsuarioActivos());
  EXPECT_TRUE(frenada.isPlaying()) << "the skid stops a frame after the spin";
  h.Step();
  EXPECT_FALSE(frenada.isPlaying());

  // The user's car waits on the apron until the user picks a lane.
  c.SetEnabled(true);
  h.RunSeconds(2.0f);
  EXPECT_EQ(c.GetCarrilActual(), 3);
}

TEST_F(ColisionTest, ACarWhoseEngineHasFailedKeepsItsSmokeAfterTheCrash) {
  for (bool fallo : {false, true}) {
    CargarCarreraTrafico();
    SoloCoches({1});
    ControlCoche& c = coche(1);
    c.SetEnabled(false);
    c.velocidad = 60.0f;
    gestionador(1).SetColisionando(true);
    PasoColision(1);
    ASSERT_TRUE(efecto(1).humo->activeSelf());
    c.fallo_motor = fallo;
    while (c.GetColisionando()) PasoColision(1);
    EXPECT_EQ(efecto(1).humo->activeSelf(), fallo) << (fallo ? "failed engine" : "sound engine");
  }
}

TEST_F(ColisionTest, TheWaitsOfACrashRunOnTheGameClockAndStandStillWhileTheGameIsPaused) {
  CargarCarreraTrafico();
  SoloCoches({1});
  ControlCoche& c = coche(1);
  c.SetEnabled(false);
  engine::Time& tiempo = h.engine().time();

  // The contact volume: off at once, back on after its delay; a delay of 0 is the next frame.
  gestionador(1).DesactivarColisionCoche();
  EXPECT_FALSE(c.colider->enabled());
  gestionador(1).ActivarColisionCoche(0.0f);
  EXPECT_FALSE(c.colider->enabled());
  h.Step();
  EXPECT_TRUE(c.colider->enabled());
  gestionador(1).DesactivarColisionCoche();
  gestionador(1).ActivarColisionCoche(0.5f);
  tiempo.SetTimeScale(0.0f);
  h.Step(120);
  EXPECT_FALSE(c.colider->enabled()) << "paused, the delay does not run";
  tiempo.SetTimeScale(1.0f);
  h.RunSeconds(0.45f);
  EXPECT_FALSE(c.colider->enabled());
  h.RunSeconds(0.1f);
  EXPECT_TRUE(c.colider->enabled());

  // The three seconds of a crash do not pass while the game is paused.
  c.velocidad = 60.0f;
  gestionador(1).SetColisionando(true);
  PasoColision(1);
  h.RunSeconds(1.0f);
  tiempo.SetTimeScale(0.0f);
  for (int frame = 0; frame < 60 * 5; ++frame) PasoColision(1);
  EXPECT_TRUE(c.GetColisionando());
  tiempo.SetTimeScale(1.0f);
  for (int frame = 0; frame < 60 * 2 - 10; ++frame) PasoColision(1);
  EXPECT_TRUE(c.GetColisionando());
  for (int frame = 0; frame < 20; ++frame) PasoColision(1);
  EXPECT_FALSE(c.GetColisionando());
}

TEST_F(ColisionTest, TheBodyStraightensTheShortWayRoundAndOnlyOutOfACollision) {
  struct Caso {
    float yaw;
    float cabeceo;
  };
  for (const Caso& caso : {Caso{350.0f, 0.0f}, Caso{40.0f, 6.0f}, Caso{185.0f, 0.0f}}) {
    CargarCarreraTrafico();
    SoloCoches({1});
    ControlCoche& c = coche(1);
    c.SetEnabled(false);
    enderezar(1).smooth = 3.0f;
    carroceria(1).SetLocalEulerAngles({caso.cabeceo, caso.yaw, 0.0f});
    c.colisionando = true;
    enderezar(1).SetEnabled(true);
    h.Step(30);
    EXPECT_NEAR(carroceria(1).localEulerAngles().y, caso.yaw, 1e-3f) << "not during a collision";
    c.colisionando = false;
    // Signed, the yaw only ever shrinks toward 0: a body at 350 turns back 10 degrees, not 350.
    auto con_signo = [](float y) { return y > 180.0f ? y - 360.0f : y; };
    float previo = std::abs(con_signo(caso.yaw));
    int frames = 0;
    while (enderezar(1).enabled()) {
      h.Step();
      const float ahora_yaw = std::abs(con_signo(carroceria(1).localEulerAngles().y));
      ASSERT_LE(ahora_yaw, previo + 1e-4f) << "from " << caso.yaw;
      previo = ahora_yaw;
      ASSERT_LT(++frames, 60 * 20) << "never straight from " << caso.yaw;
    }
    EXPECT_LE(previo, 0.01f);
    EXPECT_NEAR(carroceria(1).localEulerAngles().x, caso.cabeceo, 1e-3f) << "the pitch stays";
  }
}

}  // namespace
}  // namespace trafico_test
