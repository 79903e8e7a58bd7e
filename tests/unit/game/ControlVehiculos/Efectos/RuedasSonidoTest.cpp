// The wheels rolling with the car's speed and still in the box, the engine note following the
// speed and which five cars are heard, and the minimap markers of the computer cars raised apart
// and riding with their cars.

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "tests/unit/game/ControlVehiculos/Efectos/FixtureEfectos.hpp"

namespace efectos_test {
namespace {

using carrera_test::kModoCarrera;
using carrera_test::kModoEntrenamiento;

// Whether two rotations turn alike (q and -q are the same turn).
bool MismaRotacion(const engine::Quat& a, const engine::Quat& b) {
  // The dot product is the cosine of half the angle between the rotations, so this tolerance lets
  // through a difference of about half a degree.
  return std::abs(glm::dot(glm::normalize(a), glm::normalize(b))) > 1.0f - 1e-5f;
}

class RuedasSonidoTest : public FixtureEfectos {};

TEST_F(RuedasSonidoTest, TheWheelsRollByFiveHundredDegreesPerUnitDriven) {
  struct Caso {
    float velocidad;  // units/s, held for one second
    bool en_parada;
    float grados;  // the front pivot's turn about its own right axis
  };
  // The turn is -500 degrees times the speed, so 0.25 gives -125. The small speeds stay under one
  // full turn and pin the rate itself; 70 gives -35000, which is 97 whole turns and -80 degrees,
  // and only that remainder is compared.
  for (const Caso& caso : {Caso{0.0f, false, 0.0f}, Caso{0.1f, false, -50.0f}, Caso{0.25f, false, -125.0f},
                           Caso{0.5f, false, -250.0f}, Caso{70.0f, false, -35000.0f}, Caso{30.0f, true, 0.0f}}) {
    SCOPED_TRACE("speed " + std::to_string(caso.velocidad) + (caso.en_parada ? " in the box" : ""));
    CargarCarreraEfectos(kModoEntrenamiento);
    // With the controllers running, the speed set below could be overwritten during the second
    // that is measured.
    CongelarCoches();
    Salida();
    ControlCoche& c = coche(0);
    c.velocidad = caso.velocidad;
    c.en_parada = caso.en_parada;
    engine::Transform& delanteras = ruedas(0).ruedas_delanteras->transform();
    engine::Transform& traseras = ruedas(0).ruedas_traseras->transform();
    // The pivots start with a yaw of 180 degrees, so the roll is measured from this rotation and
    // not from identity. It is multiplied on the right below to turn about the pivot's own axis.
    const engine::Quat inicio = delanteras.localRotation();
    h.RunSeconds(1.0f);
    const engine::Quat esperada = inicio * glm::angleAxis(glm::radians(caso.grados), engine::Vec3(1.0f, 0.0f, 0.0f));
    EXPECT_TRUE(MismaRotacion(delanteras.localRotation(), esperada));
    EXPECT_TRUE(MismaRotacion(traseras.rotation(), delanteras.rotation())) << "both axles roll together";
  }
}

TEST_F(RuedasSonidoTest, TheEnginePitchFollowsTheSpeedBetweenHalfAndOneAndAHalf) {
  CargarCarreraEfectos(kModoEntrenamiento);
  CongelarCoches();
  ControlCoche& c = coche(0);
  const engine::AudioSource& fuente = *sonido(0).sonido_marcha;
  struct Caso {
    bool salida;
    bool en_parada;
    float velocidad;
    float tono;
  };
  // The pitch is speed / 30 held between 0.5 and 1.5: 21 gives 0.7, 36 gives 1.2, and 80 would
  // give 2.67 but stays at 1.5. In the first two rows a speed of 40 would give 1.33, so 0.5 shows
  // that waiting for the release or standing in the box overrides the speed.
  for (const Caso& caso :
       {Caso{false, false, 40.0f, 0.5f},  // at the lights
        Caso{true, true, 40.0f, 0.5f},    // in the box
        Caso{true, false, 0.0f, 0.5f}, Caso{true, false, 15.0f, 0.5f}, Caso{true, false, 21.0f, 0.7f},
        Caso{true, false, 30.0f, 1.0f}, Caso{true, false, 36.0f, 1.2f}, Caso{true, false, 45.0f, 1.5f},
        Caso{true, false, 80.0f, 1.5f}}) {
    salida().salida_permitida = caso.salida;
    c.en_parada = caso.en_parada;
    c.velocidad = caso.velocidad;
    // A single frame per case, so the pitch has to reach its value at once and not glide towards
    // it.
    h.Step();
    EXPECT_NEAR(fuente.pitch, caso.tono, 1e-5f)
        << "speed " << caso.velocidad << (caso.salida ? "" : " before the release")
        << (caso.en_parada ? " in the box" : "");
  }
}

TEST_F(RuedasSonidoTest, OnlyTheUserAndFourComputerCarsAreHeard) {
  CargarCarreraEfectos(kModoCarrera);
  std::vector<engine::Object*> activos;
  h.scene().FindAllWithTag("SonidoMotor", activos);
  std::set<std::string> oidos;
  for (engine::Object* o : activos) oidos.insert(o->transform().parent()->object().name());
  // The computer cars heard are five numbers apart, and PlayerIA_0 is race index 1, not 0.
  EXPECT_EQ(oidos, (std::set<std::string>{"Player", "PlayerIA_0", "PlayerIA_5", "PlayerIA_10", "PlayerIA_15"}));
  // The set above drops repeated names, so the plain count is needed to catch a car with two
  // engine sounds.
  EXPECT_EQ(activos.size(), 5u);
}

TEST_F(RuedasSonidoTest, ComputerCarMarkersAreRaisedByTheirNumberAndRideWithTheirCars) {
  CargarCarreraEfectos(kModoCarrera);
  auto altura = [this](int i) {
    return objeto(i).FindChild("IndicadorMinimap")->transform().position().y - objeto(i).transform().position().y;
  };
  // Index 0 is the user's car with nothing added. Index 1 is PlayerIA_0 and also adds 0, so both
  // markers ride at 50, while index 5 rides at 54.
  for (int i = 0; i < InstanciadorPlayers::numero_coches; ++i) {
    // Race index i >= 1 is "PlayerIA_" + (i - 1).
    const float esperada = kAlturaIndicador + (i == 0 ? 0.0f : static_cast<float>(i - 1));
    EXPECT_NEAR(altura(i), esperada, 1e-3f) << objeto(i).name();
  }
  Salida();
  h.RunSeconds(4.0f);
  for (int i = 0; i < InstanciadorPlayers::numero_coches; ++i) {
    const engine::Vec3 marcador = objeto(i).FindChild("IndicadorMinimap")->transform().position();
    const engine::Vec3 p = objeto(i).transform().position();
    // Only the horizontal distance is checked, since the height differs from car to car; a marker
    // left behind at the start would fail here.
    EXPECT_NEAR(glm::length(engine::Vec2(marcador.x - p.x, marcador.z - p.z)), 0.0f, 0.05f) << objeto(i).name();
  }
  // Without movement the check above would pass for markers that do not follow at all, so the
  // user's car must end well away from this point of the track.
  EXPECT_GT(glm::length(coche(0).transform().position() - engine::Vec3(pista_prueba::kRadioCurva, 0.0f, 0.0f)), 20.0f)
      << "the cars have driven";
}

}  // namespace
}  // namespace efectos_test
