// The race cameras: the two view buttons (switching views, stepping the four distances, every car
// told the step for its wheels), the camera key, and the follow camera's damped chase after the
// cars have moved.

#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "engine/core/Engine.hpp"
#include "engine/ui/RectLayout.hpp"
#include "game/ControlVehiculos/SmoothFollow.hpp"
#include "game/Principales/ControlCamara.hpp"
#include "tests/unit/game/Menus/Listas/FixtureVistas.hpp"

namespace vistas_test {
namespace {

constexpr int kFrontal = static_cast<int>(TipoVistaCamara::frontal);
constexpr int kTrasera = static_cast<int>(TipoVistaCamara::trasera);

class CamarasTest : public FixtureVistas {
 protected:
  ControlCamara& control() { return Componente<ControlCamara>(Referencias::nombre_objeto_gamelogic); }
  SmoothFollow& camara() { return Componente<SmoothFollow>(ControlCamara::nombre_camara_exterior); }
  float Distancia(int estado) const {
    return std::array<float, 4>{control_->distancia_cam_0, control_->distancia_cam_1, control_->distancia_cam_2,
                                control_->distancia_cam_3}[static_cast<std::size_t>(estado)];
  }
  void Cargar(int modo) {
    CargarCarreraVistas(modo);
    h.Step();
    control_ = &control();
  }
  // Low-detail wheels shown on a car, high-detail hidden.
  static bool RuedasBajas(const ControlCoche& c) {
    return c.ruedas_baja_calidad->activeSelf() && !c.ruedas_alta_calidad->activeSelf();
  }

  ControlCamara* control_ = nullptr;
};

TEST_F(CamarasTest, StartsBehindTheUsersCarAtStepOne) {
  Cargar(kModoCarrera);
  EXPECT_EQ(control().GetEstadoCamara(), 1);
  EXPECT_EQ(control().GetTipoVista(), TipoVistaCamara::trasera);
  ASSERT_NE(camara().target, nullptr);
  EXPECT_EQ(camara().target->name(), SmoothFollow::nombre_objetivo_trasero);
  // Both targets are on the user's car.
  for (engine::Object* objetivo : camara().array_objetivos) {
    ASSERT_NE(objetivo, nullptr);
    EXPECT_EQ(objetivo->transform().parent(), &Objeto("Player").transform());
  }
  EXPECT_EQ(camara().distance, Distancia(1));
  EXPECT_EQ(camara().height, Distancia(1));
  EXPECT_EQ(camara().currentDistance, Distancia(1));
}

// Presses of the view buttons and what each leaves: the step, the view, the camera's target,
// distance and height (the farthest step looks from half its distance up).
TEST_F(CamarasTest, ViewButtonsSwitchViewsAndStepDistances) {
  Cargar(kModoCarrera);
  struct Paso {
    const char* boton;
    int estado;
    TipoVistaCamara vista;
    const char* objetivo;
    float factor_altura;
  };
  const Paso pasos[] = {
      {"CambiarSiguienteVistaCamara_0", 1, TipoVistaCamara::frontal, SmoothFollow::nombre_objetivo_frontal,
       1.0f},  // view only
      {"CambiarSiguienteVistaCamara_0", 2, TipoVistaCamara::frontal, SmoothFollow::nombre_objetivo_frontal, 1.0f},
      {"CambiarSiguienteVistaCamara_0", 3, TipoVistaCamara::frontal, SmoothFollow::nombre_objetivo_frontal, 0.5f},
      {"CambiarSiguienteVistaCamara_1", 3, TipoVistaCamara::trasera, SmoothFollow::nombre_objetivo_trasero,
       0.5f},  // view only
      {"CambiarSiguienteVistaCamara_1", 0, TipoVistaCamara::trasera, SmoothFollow::nombre_objetivo_trasero, 1.0f},
      {"CambiarSiguienteVistaCamara_1", 1, TipoVistaCamara::trasera, SmoothFollow::nombre_objetivo_trasero, 1.0f},
      {"CambiarSiguienteVistaCamara_1", 2, TipoVistaCamara::trasera, SmoothFollow::nombre_objetivo_trasero, 1.0f},
  };
  for (const Paso& p : pasos) {
    SCOPED_TRACE(testing::Message() << p.boton << " -> step " << p.estado);
    ASSERT_TRUE(Pulsar(p.boton));
    EXPECT_EQ(control().GetEstadoCamara(), p.estado);
    EXPECT_EQ(control().GetTipoVista(), p.vista);
    EXPECT_EQ(camara().target->name(), p.objetivo);
    EXPECT_EQ(camara().distance, Distancia(p.estado));
    EXPECT_EQ(camara().height, Distancia(p.estado) * p.factor_altura);
  }
}

// A tap on a view button's square on screen works it like a press.
TEST_F(CamarasTest, ViewButtonsTakeTapsOnTheirSquares) {
  Cargar(kModoCarrera);
  const engine::Vec2 trasera = engine::ui::RectLayout::RectOf(Objeto("CambiarSiguienteVistaCamara_1")).center();
  const engine::Vec2 frontal = engine::ui::RectLayout::RectOf(Objeto("CambiarSiguienteVistaCamara_0")).center();
  EXPECT_GT(trasera.x, frontal.x);  // rear view nearer the corner
  ASSERT_TRUE(testing_support::Tap(h.engine(), trasera));
  EXPECT_EQ(control().GetEstadoCamara(), 2);
  ASSERT_TRUE(testing_support::Tap(h.engine(), frontal));
  EXPECT_EQ(control().GetTipoVista(), TipoVistaCamara::frontal);
  EXPECT_EQ(control().GetEstadoCamara(), 2);
}

TEST_F(CamarasTest, FourPressesOfTheShownViewReturnToTheStartingDistance) {
  Cargar(kModoCarrera);
  for (int i = 0; i < 4; ++i) ASSERT_TRUE(Pulsar("CambiarSiguienteVistaCamara_1"));
  EXPECT_EQ(control().GetEstadoCamara(), 1);
  EXPECT_EQ(camara().distance, Distancia(1));
  EXPECT_EQ(camara().height, Distancia(1));
}

// Steps 1 and 2 draw the cheap wheels on every car, 0 and 3 the detailed ones.
TEST_F(CamarasTest, EveryCarIsToldTheStepForItsWheels) {
  Cargar(kModoCarrera);
  const std::array<bool, 4> bajas_por_estado = {false, true, true, false};
  for (int paso = 0; paso < 4; ++paso) {
    ASSERT_TRUE(Pulsar("CambiarSiguienteVistaCamara_1"));
    const int estado = control().GetEstadoCamara();
    for (int i = 0; i < GameLogic::numero_coches; ++i) {
      EXPECT_EQ(RuedasBajas(coche(i)), bajas_por_estado[static_cast<std::size_t>(estado)])
          << "step " << estado << " car " << i;
    }
  }
}

TEST_F(CamarasTest, InTrainingTheUsersCarAloneIsTold) {
  Cargar(kModoEntrenamiento);
  ASSERT_TRUE(Pulsar("CambiarSiguienteVistaCamara_1"));  // step 2: cheap wheels
  EXPECT_TRUE(RuedasBajas(coche(0)));
  ASSERT_TRUE(Pulsar("CambiarSiguienteVistaCamara_1"));  // step 3
  EXPECT_FALSE(RuedasBajas(coche(0)));
}

TEST_F(CamarasTest, TheCameraKeyStepsTheShownViewButNotBehindAMenu) {
  Cargar(kModoCarrera);
  h.engine().input().PushKey(engine::Key::C);
  h.Step();
  EXPECT_EQ(control().GetEstadoCamara(), 2);
  EXPECT_EQ(control().GetTipoVista(), TipoVistaCamara::trasera);

  h.engine().time().SetTimeScale(0.0f);  // an in-race menu is open
  h.engine().input().PushKey(engine::Key::C);
  h.Step();
  EXPECT_EQ(control().GetEstadoCamara(), 2);
}

// Each frame, after the cars have moved, the camera stands currentDistance behind its target along
// its own heading, at currentHeight, looking at the target.
TEST_F(CamarasTest, TheCameraChasesTheCarAfterItMoved) {
  Cargar(kModoCarrera);
  HastaLaSalida();
  h.RunSeconds(4.0f);
  ASSERT_TRUE(Pulsar("CambiarSiguienteVistaCamara_1"));
  for (int frame = 0; frame < 90; ++frame) {
    h.Step();
    const engine::Transform& t = camara().transform();
    const engine::Vec3 objetivo = camara().target->transform().position();
    const engine::Vec3 al_objetivo = objetivo - t.position();
    EXPECT_NEAR(std::hypot(al_objetivo.x, al_objetivo.z), camara().currentDistance, 1e-3f);
    EXPECT_NEAR(t.position().y, camara().currentHeight, 1e-4f);
    EXPECT_NEAR(glm::dot(glm::normalize(al_objetivo), t.forward()), 1.0f, 1e-4f);
  }
  // The eased distance has closed most of the way to the new step's.
  EXPECT_NEAR(camara().currentDistance, Distancia(2), 0.2f);
}

// ---- The follow camera alone ----

class SeguimientoTest : public FixtureVistas {
 protected:
  // A camera at `inicio` with yaw `yaw_camara` and a still target with yaw `yaw_objetivo`.
  void Construir(engine::Vec3 inicio, float yaw_camara, float yaw_objetivo, bool con_objetivo) {
    Cargar([=, this](engine::Scene& escena) {
      engine::Object& objetivo = escena.CreateObject(SmoothFollow::nombre_objetivo_trasero);
      objetivo.transform().SetEulerAngles({0.0f, yaw_objetivo, 0.0f});
      engine::Object& c = escena.CreateObject("Camara");
      c.transform().SetPosition(inicio);
      c.transform().SetEulerAngles({0.0f, yaw_camara, 0.0f});
      seguimiento = &c.AddComponent<SmoothFollow>();
      seguimiento->distance = 10.0f;
      seguimiento->height = 4.0f;
      if (!con_objetivo) objetivo.SetActive(false);
    });
  }
  static float Fraccion(float tasa) { return tasa * engine::Time::kDefaultFixedDelta; }

  SmoothFollow* seguimiento = nullptr;
};

TEST_F(SeguimientoTest, ACameraWithoutATargetDoesNotMove) {
  Construir({3.0f, 7.0f, -2.0f}, 30.0f, 0.0f, false);
  h.Step(30);
  EXPECT_EQ(seguimiento->target, nullptr);
  EXPECT_EQ(seguimiento->transform().position(), engine::Vec3(3.0f, 7.0f, -2.0f));
}

// The heading is approached the shorter way round: from 350° toward 10° through 0°, not back
// through 180°.
TEST_F(SeguimientoTest, TheHeadingTurnsTheShortWayRound) {
  Construir({0.0f, 4.0f, -10.0f}, 350.0f, 10.0f, true);
  seguimiento->rotationDamping = 0.5f / engine::Time::kDefaultFixedDelta;  // half the gap a frame
  h.Step();
  const float yaw = seguimiento->transform().eulerAngles().y;
  EXPECT_NEAR(std::fmod(yaw + 180.0f, 360.0f), 180.0f, 1e-2f) << yaw;  // 0°
  h.Step();
  EXPECT_NEAR(seguimiento->transform().eulerAngles().y, 5.0f, 1e-2f);
}

TEST_F(SeguimientoTest, WithoutTurningTheCameraKeepsA45DegreeHeading) {
  Construir({0.0f, 4.0f, -10.0f}, 0.0f, 120.0f, true);
  seguimiento->activar_rotacion = false;
  h.Step(20);
  EXPECT_NEAR(seguimiento->transform().eulerAngles().y, 45.0f, 1e-2f);
}

// Height and distance close the same share of their gap every frame.
TEST_F(SeguimientoTest, HeightAndDistanceAreEasedIn) {
  Construir({0.0f, 0.0f, -10.0f}, 0.0f, 0.0f, true);
  seguimiento->heightDamping = 3.0f;
  seguimiento->distanceDamping = 6.0f;
  h.Step();
  EXPECT_NEAR(seguimiento->currentHeight, 4.0f * Fraccion(3.0f), 1e-4f);
  EXPECT_EQ(seguimiento->currentDistance, 10.0f);  // it starts at the wanted distance

  seguimiento->SetDistancia(20.0f);
  h.Step();
  EXPECT_NEAR(seguimiento->currentDistance, 10.0f + 10.0f * Fraccion(6.0f), 1e-4f);
  h.RunSeconds(5.0f);
  EXPECT_NEAR(seguimiento->currentDistance, 20.0f, 1e-3f);
  EXPECT_NEAR(seguimiento->currentHeight, 4.0f, 1e-3f);
  EXPECT_NEAR(seguimiento->transform().position().z, -20.0f, 1e-2f);
}

}  // namespace
}  // namespace vistas_test
