// The headquarters as a player uses them: levels bought one after another at 20,000, the marks
// and the titles following, the team development and the pit-stop time they give.

#include <array>
#include <string>

#include "engine/ui/Image.hpp"
#include "scenes/Kit/Tema.hpp"
#include "tests/scenes/Equipo/FixtureEquipo.hpp"

namespace equipo_test {
namespace {

// Checks the four headquarters areas, each with 16 levels, by filling them through the setters or
// buying them with the buttons, then reading the titles, marks, money and derived figures. An
// area's level is the length of its unbroken run of bought levels from 0, and the team development
// is the sum over the four areas. The area number ties everything together: it picks the button,
// the setter and the object on screen.
constexpr const char* kSede = "EscenaDesarrolloEquipo";
constexpr std::array<const char*, 4> kBotones = {"BotonMejorarIngenieria", "BotonMejorarAerodinamica",
                                                 "BotonMejorarFormacionIngenieros", "BotonMejorarFormacionMecanicos"};
// Same order as kBotones: entry n must unlock levels of the area that button n sells, since the
// tests use one index for both.
constexpr std::array<void (*)(int), 4> kComprar = {
    &DatosGenerales::SetMejorasSedeIngenieriaDesbloqueadas, &DatosGenerales::SetMejorasSedeAerodinamicaDesbloqueadas,
    &DatosGenerales::SetMejorasSedeFormacionIngenierosDesbloqueadas,
    &DatosGenerales::SetMejorasSedeFormacionMecanicosDesbloqueadas};

class SedeTest : public FixtureEquipo {
 protected:
  // Unlocks levels 0 to 15 directly in the store, so no money is spent and no sound is played.
  static void Completar(int area) {
    for (int i = 0; i < 16; ++i) kComprar[static_cast<std::size_t>(area)](i);
  }
  engine::Color Marca(int area, int n) {
    engine::Object* marca = Objeto("AreaSede_" + std::to_string(area) + "/Contenido/MarcaNivel_" + std::to_string(n));
    // A missing mark gives the clear colour, so the comparison fails in the test instead of a null
    // pointer being followed.
    return marca ? marca->GetComponent<engine::ui::Image>()->color : engine::Color::Clear();
  }
  std::string Titulo(int area) { return Texto("AreaSede_" + std::to_string(area) + "/Contenido/TituloNivel"); }
};

TEST_F(SedeTest, AFreshCareerShowsLevelZeroAFourSecondStopAndNoPerformance) {
  Abrir(kSede);
  EXPECT_EQ(Titulo(0), "Nivel Ingeniería: <color=#ffff00>0</color>");
  EXPECT_EQ(Titulo(3), "Nivel Formación Mecánicos: <color=#ffff00>0</color>");
  EXPECT_EQ(Texto("TiempoParadaBoxes"), "Tiempo de parada en boxes: <color=#ffff00>+ - 4 seg</color>");
  EXPECT_EQ(Texto("NivelMejoraRendimiento"), "Mejora de rendimiento del coche: <color=#ffff00>0%</color>");
  EXPECT_EQ(Texto(kBotones[0]), "20,000");
  EXPECT_EQ(DatosGenerales::GetTiempoParadaBoxes(), 4.0f);
  EXPECT_EQ(DatosGenerales::GetNivelDesarrolloEquipo(), 0);
}

TEST_F(SedeTest, ExactlyTheLevelsPriceBuysItAndOneLessDoesNot) {
  // The order matters: the refused purchase at 19,999 leaves level 0 unsold, so the second pass
  // still starts from an empty area.
  for (int dinero : {19999, 20000}) {
    SCOPED_TRACE(dinero);
    DatosGenerales::SetDinero(dinero);
    sonidos.clear();
    Abrir(kSede);
    ASSERT_TRUE(Pulsar(kBotones[1]));
    const bool compra = dinero >= 20000;
    EXPECT_EQ(Dinero(), compra ? 0 : dinero);
    EXPECT_EQ(DatosGenerales::GetMejorasSedeAerodinamicaDesbloqueadas(0), compra);
    EXPECT_EQ(Titulo(1), std::string("Nivel Aerodinámica: <color=#ffff00>") + (compra ? "1" : "0") + "</color>");
    EXPECT_EQ(Marca(1, 0), compra ? scenes::tema::acento : scenes::tema::superficie_elevada);
    EXPECT_EQ(Sonidos(assets::kRepairSound), compra ? 1 : 0);
    EXPECT_EQ(Sonidos(assets::kClickSound), 1) << "the click, bought or not";
  }
}

TEST_F(SedeTest, BothTrainingAreasCompleteGiveTwoPointFourSecondsAndTheOthersDoNot) {
  Completar(0);
  Completar(1);
  Abrir(kSede);
  EXPECT_EQ(DatosGenerales::GetTiempoParadaBoxes(), 4.0f);
  // Two complete areas give 2 * 16 = 32 levels of development, yet the stop stays at four seconds
  // because neither is a training area.
  EXPECT_EQ(DatosGenerales::GetNivelDesarrolloEquipo(), 32);
  Completar(2);
  // Leaves just the last level of area 3 to the button, so the 2.4 seconds come from a real
  // purchase and the open screen has to refresh its labels.
  for (int i = 0; i < 15; ++i) kComprar[3](i);
  DatosGenerales::SetDinero(20000);
  Abrir(kSede);
  ASSERT_TRUE(Pulsar(kBotones[3]));
  EXPECT_FLOAT_EQ(DatosGenerales::GetTiempoParadaBoxes(), 2.4f);
  EXPECT_EQ(Texto("TiempoParadaBoxes"), "Tiempo de parada en boxes: <color=#ffff00>+ - 2.4 seg</color>");
  EXPECT_EQ(DatosGenerales::GetNivelDesarrolloEquipo(), 64);
  // 64 levels show as 6.4%, a tenth of a percent for each.
  EXPECT_EQ(Texto("NivelMejoraRendimiento"), "Mejora de rendimiento del coche: <color=#ffff00>6.4%</color>");

  // Everything bought: no more sales.
  DatosGenerales::SetDinero(100000);
  // The buttons can still be pressed when their area is complete; the untouched balance shows that
  // nothing was sold.
  for (const char* boton : kBotones) ASSERT_TRUE(Pulsar(boton));
  EXPECT_EQ(Dinero(), 100000);
}

TEST_F(SedeTest, ALevelAfterAGapDoesNotCountAndTheNextPurchaseFillsTheGap) {
  // Levels 0 to 3 form the run and 5 stands alone, so the area counts as 4. One purchase fills
  // level 4, the first gap, which joins 5 to the run: the level jumps from 4 to 6 for a single
  // payment of 20,000.
  for (int i : {0, 1, 2, 3, 5}) kComprar[0](i);
  DatosGenerales::SetDinero(40000);
  Abrir(kSede);
  EXPECT_EQ(Titulo(0), "Nivel Ingeniería: <color=#ffff00>4</color>");
  EXPECT_EQ(Marca(0, 3), scenes::tema::acento);
  EXPECT_EQ(Marca(0, 5), scenes::tema::superficie_elevada) << "bought after a gap, so not shown";
  EXPECT_EQ(DatosGenerales::GetNivelDesarrolloEquipo(), 4);
  ASSERT_TRUE(Pulsar(kBotones[0]));
  EXPECT_TRUE(DatosGenerales::GetMejorasSedeIngenieriaDesbloqueadas(4));
  EXPECT_EQ(Titulo(0), "Nivel Ingeniería: <color=#ffff00>6</color>");
  EXPECT_EQ(DatosGenerales::GetNivelDesarrolloEquipo(), 6);
  EXPECT_EQ(Dinero(), 20000);
}

}  // namespace
}  // namespace equipo_test
