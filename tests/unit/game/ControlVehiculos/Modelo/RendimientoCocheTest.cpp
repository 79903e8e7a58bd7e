// The base speed of the field from the career (upgrades, team facilities, the hired driver, the
// setup), the setup's five modifiers, the user's car setup during a race and the maintenance
// penalty.

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "tests/unit/game/ControlVehiculos/Modelo/FixtureModelo.hpp"

namespace modelo_test {
namespace {

// Runs the sum on its own, with no scene or career behind it. The last row gives 5, -1 and 3 for
// three areas and expects exactly the row of the all-1 setup, which pins the fallback: a bad
// setting is replaced by 1, not clamped to the nearest end or dropped from the sum.
TEST(ModificadoresAjustes, EachEffectSumsTheFourAreasSettings) {
  struct Caso {
    int motor, transmision, suspension, aerodinamica;
    ModificadoresAjustes esperado;
  };
  // Values follow the field order of the struct, so reordering its fields would silently change
  // what each number is checked against.
  const Caso casos[] = {
      // Agarre, aceleración, velocidad máxima, frenos, desgaste.
      {1, 1, 1, 1, {0.3f, -0.8f, 0.3f, 0.9f, 0.1f}},
      {0, 0, 0, 0, {-0.3f, -1.4f, -1.2f, 0.6f, -0.15f}},
      {2, 2, 2, 2, {0.0f, 1.0f, 1.2f, 1.1f, 0.36f}},
      {2, 0, 1, 0, {0.0f, 0.0f, -0.2f, 0.9f, 0.05f}},
      // A setting outside the three counts as the default one.
      {5, -1, 3, 1, {0.3f, -0.8f, 0.3f, 0.9f, 0.1f}},
  };
  for (const Caso& c : casos) {
    const ModificadoresAjustes m =
        AjustesCoche::CalcularModificadoresAjustes(c.motor, c.transmision, c.suspension, c.aerodinamica);
    // The digits run together in the failure message, so motor 2, transmission 0, suspension 1 and
    // aerodynamics 0 read "setup 2010".
    const std::string setup = "setup " + std::to_string(c.motor) + std::to_string(c.transmision) +
                              std::to_string(c.suspension) + std::to_string(c.aerodinamica);
    EXPECT_NEAR(m.agarre_curva, c.esperado.agarre_curva, 1e-5f) << setup;
    EXPECT_NEAR(m.aceleracion, c.esperado.aceleracion, 1e-5f) << setup;
    EXPECT_NEAR(m.velocidad_maxima, c.esperado.velocidad_maxima, 1e-5f) << setup;
    EXPECT_NEAR(m.frenos, c.esperado.frenos, 1e-5f) << setup;
    EXPECT_NEAR(m.desgaste_neumaticos, c.esperado.desgaste_neumaticos, 1e-5f) << setup;
  }
}

TEST(VelocidadBase, IsTheSumOfItsTerms) {
  // The terms are simply added: 68 + 0.8 + 1.0 + 4.896 + 1.2 + 1.0 = 76.896. No term scales
  // another.
  EXPECT_FLOAT_EQ(RendimientoCoche::VelocidadBaseCoches(68.0f, 0.8f, 1.0f, 4.896f, 1.2f, 1.0f), 76.896f);
  // Each unlocked upgrade is worth 0.051, so 96 of them, twelve in each of eight areas, give
  // 4.896.
  EXPECT_FLOAT_EQ(RendimientoCoche::MejorasCoche(96), 4.896f);
  EXPECT_FLOAT_EQ(RendimientoCoche::MejorasCoche(0), 0.0f);
  // Skills 0, 1 and 3 count; a fully trained driver adds 1.5.
  EXPECT_FLOAT_EQ(RendimientoCoche::ParametroHabilidadesPiloto(100, 100, 100), 1.5f);
  // Each skill point adds 0.005, the same for the three skills: 0.5 + 0.25 + 0.05 = 0.8.
  EXPECT_FLOAT_EQ(RendimientoCoche::ParametroHabilidadesPiloto(100, 50, 10), 0.8f);
  EXPECT_FLOAT_EQ(RendimientoCoche::ParametroHabilidadesPiloto(0, 0, 0), 0.0f);
}

class RendimientoCocheTest : public FixtureModelo {
 protected:
  // What the user's car computes before its first frame.
  void CalcularRendimientoPlayer() {
    // The resulting base speed lands in the static DatosCoches::velocidad_base_coches, while the
    // upgrade count and the maintenance penalty are left on the car, so the tests read both
    // places.
    RendimientoCoche::CalcularParametrosRendimientoPlayer(coche(0), ajustes(), &neumaticos(0));
  }
};

TEST_F(RendimientoCocheTest, TheBaseSpeedComesFromTheCareer) {
  struct Caso {
    const char* caso;
    int clase;
    int mejoras_por_area;
    int nivel_desarrollo;
    int habilidad_0, habilidad_1, habilidad_2, habilidad_3;
    int motor, transmision, suspension, aerodinamica;
    float esperada;
  };
  // The fresh career gives 68 - 0.8 + 0.3 = 67.5. In the last row 32 of 64 facility levels give
  // 0.5, skills 20 and 40 give 60 * 0.005 = 0.3, and three upgrades in eight areas make the 24.
  const Caso casos[] = {
      // Default setup: acceleration -0.8, top speed +0.3.
      {"a fresh career", 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 67.5f},
      {"all upgrades, facilities and skills, the fastest setup", 0, 12, 64, 100, 100, 100, 100, 2, 2, 2, 2,
       68.0f + 1.5f + 1.0f + 4.896f + 1.2f + 1.0f},
      {"the tyre-wear skill does not count", 1, 0, 0, 0, 0, 100, 0, 1, 1, 1, 1, 67.5f},
      {"half the facilities, some upgrades, the slowest setup", 2, 3, 32, 20, 0, 0, 40, 0, 0, 0, 0,
       68.0f + 0.3f + 0.5f + 24 * 0.051f - 1.2f - 1.4f},
  };
  for (const Caso& c : casos) {
    // The career data is static and outlives a scene, so without this reset a row would inherit
    // the upgrades and setups of the rows before it.
    DatosCoches::ReiniciarValoresEnMemoria();
    for (int area = 0; area < DatosCoches::numero_areas_mejora; ++area) {
      DatosCoches::SetMejorasDesbloqueadas(c.clase, area, c.mejoras_por_area);
    }
    DatosGenerales::SetNivelDesarrolloEquipo(c.nivel_desarrollo);
    const int piloto = 4;
    // The skills are stored per driver, and the speed term reads those of the hired one, so the
    // index hired here must match the one the skills are written to.
    DatosPilotos::SetPilotoContratado(piloto);
    DatosPilotos::SetValorHabilidadPilotos(0, piloto, c.habilidad_0);
    DatosPilotos::SetValorHabilidadPilotos(1, piloto, c.habilidad_1);
    DatosPilotos::SetValorHabilidadPilotos(2, piloto, c.habilidad_2);
    DatosPilotos::SetValorHabilidadPilotos(3, piloto, c.habilidad_3);
    DatosCoches::SetAjustesMotorGuardado(c.motor, c.clase);
    DatosCoches::SetAjustesTransmisionGuardado(c.transmision, c.clase);
    DatosCoches::SetAjustesSuspensionGuardado(c.suspension, c.clase);
    DatosCoches::SetAjustesAerodinamicaGuardado(c.aerodinamica, c.clase);

    // Loaded only after the career is written, because the race takes its setup from the saved one
    // of this class.
    CargarCarreraModelo(carrera_test::kModoCarrera, c.clase);
    ControlCoche& player = coche(0);
    // Pins the starting speed so that the expected sums hold exactly; it has to be set before the
    // calculation that reads it.
    player.velocidad_base_inicio_coche = 68.0f;
    CalcularRendimientoPlayer();
    EXPECT_EQ(player.mejoras_totales_desbloqueadas, 8 * c.mejoras_por_area) << c.caso;
    EXPECT_NEAR(DatosCoches::velocidad_base_coches, c.esperada, 1e-4f) << c.caso;
    EXPECT_EQ(player.reduccion_mal_mantenimiento, 0.0f) << c.caso << ": everything maintained";
  }
}

// Skills a damaged or edited save holds far outside 0-100 count as the nearest end of the range,
// and the term itself stays a plain number whatever it is given.
TEST_F(RendimientoCocheTest, StoredSkillsOutOfRangeCountAsTheNearestEnd) {
  const int piloto = 2;
  DatosPilotos::SetPilotoContratado(piloto);
  DatosPilotos::SetValorHabilidadPilotos(0, piloto, INT_MIN);
  DatosPilotos::SetValorHabilidadPilotos(1, piloto, INT_MAX);
  DatosPilotos::SetValorHabilidadPilotos(3, piloto, 250);
  // The stored values count as 0, 100 and 100, which makes 1.0. Skill 2 is left alone because it
  // has no part in the term.
  EXPECT_FLOAT_EQ(RendimientoCoche::EstablecerParametroHabilidadesPiloto(),
                  RendimientoCoche::ParametroHabilidadesPiloto(0, 100, 100));
  const float extremo = RendimientoCoche::ParametroHabilidadesPiloto(INT_MIN, INT_MAX, INT_MAX);
  EXPECT_TRUE(std::isfinite(extremo));
  EXPECT_GT(extremo, 0.0f);
}

TEST_F(RendimientoCocheTest, TheMaintenancePenaltyIsReadWithTheBase) {
  // This one changed state is enough for a penalty of 0.5, where a freshly reset career gives 0.
  DatosCoches::SetEstadoMantenimiento(5, 4, 0);
  CargarCarreraModelo(carrera_test::kModoCarrera);
  CalcularRendimientoPlayer();
  EXPECT_FLOAT_EQ(coche(0).reduccion_mal_mantenimiento, 0.5f);
}

TEST_F(RendimientoCocheTest, TheSetupStartsFromTheSavedOneOfTheClass) {
  DatosCoches::SetAjustesMotorGuardado(2, 1);
  DatosCoches::SetAjustesTransmisionGuardado(0, 1);
  DatosCoches::SetAjustesAerodinamicaGuardado(0, 1);
  // A decoy: a lookup that ignored the class would find 0 here instead of the 2 saved for class 1.
  DatosCoches::SetAjustesMotorGuardado(0, 0);  // another class's setup
  CargarCarreraModelo(carrera_test::kModoCarrera, 1);
  const AjustesCoche& a = ajustes();
  EXPECT_EQ(a.coche_seleccionado, 1);
  EXPECT_EQ(a.GetAjustesMotor(), 2);
  EXPECT_EQ(a.GetAjustesTransmision(), 0);
  // No suspension was saved for class 1, so it keeps the default of 1.
  EXPECT_EQ(a.GetAjustesSuspension(), 1);
  EXPECT_EQ(a.GetAjustesAerodinamica(), 0);
}

TEST_F(RendimientoCocheTest, ASetupChangeIsSavedAndMovesTheBaseAndTheTyreWear) {
  CargarCarreraModelo(carrera_test::kModoCarrera);
  h.Step();
  ControlCoche& player = coche(0);
  player.velocidad_base_inicio_coche = 68.0f;
  CalcularRendimientoPlayer();
  // Both values are taken with the default setup already applied, so the differences below measure
  // the engine change alone.
  const float base_antes = DatosCoches::velocidad_base_coches;
  const float desgaste_antes = neumaticos(0).desgaste_neumaticos;

  // The in-race setup menu: a new engine setting, then the car re-applies its setup.
  ajustes().SetAjustesMotor(2);
  // Applying again must replace the earlier modifiers, not stack on them.
  RendimientoCoche::EstablecerModificadoresAjustesCoche(player, ajustes(), &neumaticos(0));
  EXPECT_EQ(DatosCoches::GetAjustesMotorGuardado(0), 2);
  // Engine SET 3 against SET 2: acceleration +1.0, top speed +0.2, tyre wear +0.1.
  EXPECT_NEAR(DatosCoches::velocidad_base_coches - base_antes, 1.2f, 1e-4f);
  EXPECT_NEAR(player.GetModificadorDesgasteNeumaticos(), 0.2f, 1e-5f);
  // The total modifier is now 0.2, but the tyres gain only 0.1, because the 0.1 of the earlier
  // setup was already in their wear. Adding the whole modifier again would show 0.2 here.
  EXPECT_NEAR(neumaticos(0).desgaste_neumaticos - desgaste_antes, 0.1f, 1e-5f);
  EXPECT_NEAR(player.GetModificadorFrenos(), 0.9f, 1e-5f) << "braking is only shown";
  EXPECT_NEAR(player.GetModificadorAgarre(), 0.3f, 1e-5f) << "grip is only shown";
}

TEST_F(RendimientoCocheTest, ASettingOutsideTheThreeIsIgnored) {
  CargarCarreraModelo(carrera_test::kModoCarrera);
  AjustesCoche& a = ajustes();
  // 3 is the first value past the top of the range 0 to 2, and -1 the first below it.
  a.SetAjustesMotor(3);
  a.SetAjustesTransmision(-1);
  a.SetAjustesSuspension(7);
  a.SetAjustesAerodinamica(3);
  EXPECT_EQ(a.GetAjustesMotor(), 1);
  EXPECT_EQ(a.GetAjustesTransmision(), 1);
  EXPECT_EQ(a.GetAjustesSuspension(), 1);
  EXPECT_EQ(a.GetAjustesAerodinamica(), 1);
  // A refused value must not reach the saved setup either, or the next race of this class would
  // start from it.
  EXPECT_EQ(DatosCoches::GetAjustesMotorGuardado(0), 1);
  // Valid values are still accepted after refused ones, and the setter itself saves them: nothing
  // re-applies the setup before the checks.
  a.SetAjustesSuspension(0);
  a.SetAjustesAerodinamica(2);
  EXPECT_EQ(DatosCoches::GetAjustesSuspensionGuardado(0), 0);
  EXPECT_EQ(DatosCoches::GetAjustesAerodinamicaGuardado(0), 2);
}

}  // namespace
}  // namespace modelo_test
