// The drivers screen as a player uses it: salary and hiring cost from the skills, experience spent
// one point a press, the roster browser and the confirmed replacement that leaves every driver his
// own skills and points.

#include <array>
#include <string>

#include "tests/scenes/Equipo/FixtureEquipo.hpp"

namespace equipo_test {
namespace {

// Drives the drivers screen by object names and compares what its labels show with the values
// stored in DatosPilotos and DatosGenerales. Where a test needs starting skills, points or a name,
// it writes them before Abrir, then presses buttons and reads the result back. The figures follow
// two sums: salary is 2,500 plus 12 per skill point of the hired driver, and hiring cost is a base
// of the candidate's own plus 200 per skill point. Skills and experience are kept by driver index,
// which is why a replaced driver can come back unchanged.
constexpr const char* kPilotos = "EscenaPilotos";

class PilotosTest : public FixtureEquipo {
 protected:
  // Writes the four skills and the unspent points of one driver straight into the store, so no
  // experience is charged. The tests call it before Abrir, and the screen is then built on these
  // values.
  static void FijarHabilidades(int piloto, std::array<int, 4> valores, int experiencia) {
    for (int h = 0; h < 4; ++h) DatosPilotos::SetValorHabilidadPilotos(h, piloto, valores[static_cast<std::size_t>(h)]);
    DatosPilotos::SetExperienciaDisponiblePiloto(piloto, experiencia);
  }
  // Opens the hiring view on candidate `candidato`.
  void VerCandidato(int candidato) {
    // The browser starts at candidate 0, so `candidato` presses to the right reach the wanted one.
    // ASSERT_ macros need a function that returns void, so this helper can't hand back a result.
    ASSERT_TRUE(Pulsar("AbrirMenuContratacion"));
    for (int k = 0; k < candidato; ++k) ASSERT_TRUE(Pulsar("BotonDerechaPiloto"));
  }
  std::string Habilidad(int h) { return Texto("GuiPrincipal/HabilidadesPiloto/Contenido/ValorHabilidad_" + std::to_string(h)); }
  std::string Experiencia() { return Texto("ExperienciaDisponible"); }
};

TEST_F(PilotosTest, AFreshCareerPaysTwentyFiveHundredAndDriverFourCostsNinetyNineHundred) {
  Abrir(kPilotos);
  EXPECT_EQ(Texto("GuiPrincipal/PilotoActual/Contenido/ValorSueldo"), "2,500");
  EXPECT_EQ(Texto("GuiPrincipal/PilotoActual/Contenido/NombrePiloto"), "T. Ardwell");
  EXPECT_EQ(Experiencia(), "+0\nEXP");
  VerCandidato(0);
  // The counter is one-based: candidate 0 reads 1|9, and four presses later candidate 4 reads 5|9.
  EXPECT_EQ(Texto("IndicadorPiloto"), "1|9");
  EXPECT_FALSE(Mostrado("AbrirPanelValidacion")) << "candidate 0 is the team's driver";
  EXPECT_FALSE(Mostrado("BarraSuperior"));
  for (int k = 0; k < 4; ++k) ASSERT_TRUE(Pulsar("BotonDerechaPiloto"));
  EXPECT_EQ(Texto("IndicadorPiloto"), "5|9");
  EXPECT_EQ(Texto("ValorCosteContratacion"), "9,900");
  EXPECT_EQ(Texto("PilotoDisponibleContratacion/Contenido/NombrePiloto"), "L. Quenby");
  EXPECT_TRUE(Mostrado("AbrirPanelValidacion"));
}

TEST_F(PilotosTest, TheBrowserWrapsRoundTheNineDriversBothWays) {
  Abrir(kPilotos);
  ASSERT_TRUE(Pulsar("AbrirMenuContratacion"));
  ASSERT_TRUE(Pulsar("BotonIzquierdaPiloto"));
  EXPECT_EQ(Texto("IndicadorPiloto"), "9|9");
  ASSERT_TRUE(Pulsar("BotonDerechaPiloto"));
  EXPECT_EQ(Texto("IndicadorPiloto"), "1|9");
  ASSERT_TRUE(Pulsar("CerrarMenuContratacion"));
  EXPECT_TRUE(Mostrado("GuiPrincipal"));
  EXPECT_TRUE(Mostrado("BarraSuperior"));
}

TEST_F(PilotosTest, EverySkillAtOneHundredPaysSeventyThreeHundredAndShowsTheMaximum) {
  FijarHabilidades(0, {100, 100, 100, 100}, 4);
  Abrir(kPilotos);
  EXPECT_EQ(Texto("GuiPrincipal/PilotoActual/Contenido/ValorSueldo"), "7,300");
  // Four points are still unspent, but with no skill left to raise the label reads MAX instead of
  // +4.
  EXPECT_EQ(Experiencia(), "MAX\nEXP");
  for (int h = 0; h < 4; ++h) {
    EXPECT_FALSE(Mostrado("AplicarMejoraHabilidad_" + std::to_string(h))) << h;
    EXPECT_TRUE(Mostrado("PanelNivelMaximo_" + std::to_string(h))) << h;
    EXPECT_EQ(Texto("PanelNivelMaximo_" + std::to_string(h)), "Nivel máximo");
  }
  VerCandidato(0);
  // A base of 12,500 plus 400 points at 200 each. The price is shown even for the driver already
  // hired, who has no hire button.
  EXPECT_EQ(Texto("ValorCosteContratacion"), "92,500");
}

TEST_F(PilotosTest, ExperienceIsSpentOnePointAPressUntilNoneIsLeft) {
  FijarHabilidades(0, {0, 0, 0, 0}, 3);
  Abrir(kPilotos);
  EXPECT_EQ(Experiencia(), "+3\nEXP");
  EXPECT_TRUE(Mostrado("AplicarMejoraHabilidad_1/FlechaMejora"));
  // Four presses for three points: skill 1 goes to 2, skill 2 goes to 1, and the last press on
  // skill 1 must leave it at 2. The button can still be pressed without points, so Pulsar returns
  // true all four times; what disappears is the arrow.
  const std::array<int, 4> pulsaciones = {1, 1, 2, 1};
  for (int k = 0; k < 4; ++k) ASSERT_TRUE(Pulsar("AplicarMejoraHabilidad_" + std::to_string(pulsaciones[static_cast<std::size_t>(k)])));
  EXPECT_EQ(DatosPilotos::GetValorHabilidadPilotos(1, 0), 2);
  EXPECT_EQ(DatosPilotos::GetValorHabilidadPilotos(2, 0), 1) << "the fourth press finds no point left";
  EXPECT_EQ(DatosPilotos::GetExperienciaDisponiblePiloto(0), 0);
  EXPECT_EQ(Habilidad(1), "2");
  EXPECT_EQ(Habilidad(2), "1");
  EXPECT_EQ(Experiencia(), "+0\nEXP");
  EXPECT_FALSE(Mostrado("AplicarMejoraHabilidad_1/FlechaMejora"));
  EXPECT_EQ(Texto("GuiPrincipal/PilotoActual/Contenido/ValorSueldo"), "2,536") << "12 a race for every skill point";
  EXPECT_EQ(Sonidos(assets::kClickSound), 3) << "a press without points is silent";
}

TEST_F(PilotosTest, ASkillAtNinetyNineReachesTheMaximumAndItsButtonGoes) {
  FijarHabilidades(0, {99, 10, 10, 10}, 5);
  Abrir(kPilotos);
  // Four points remain after this press, so the button goes because the skill has reached 100, not
  // for lack of experience.
  ASSERT_TRUE(Pulsar("AplicarMejoraHabilidad_0"));
  EXPECT_EQ(Habilidad(0), "100");
  EXPECT_FALSE(Mostrado("AplicarMejoraHabilidad_0"));
  EXPECT_TRUE(Mostrado("PanelNivelMaximo_0"));
  EXPECT_EQ(DatosPilotos::GetExperienciaDisponiblePiloto(0), 4);
}

TEST_F(PilotosTest, TheExperienceAlertAppearsAMomentAfterTheScreenOpensAndGoesOnceSpent) {
  FijarHabilidades(0, {0, 0, 0, 0}, 1);
  Abrir(kPilotos);
  EXPECT_FALSE(Mostrado("IconoExperienciaDisponible"));
  h.RunSeconds(1.6f);
  EXPECT_TRUE(Mostrado("IconoExperienciaDisponible"));
  ASSERT_TRUE(Pulsar("AplicarMejoraHabilidad_3"));
  EXPECT_FALSE(Mostrado("IconoExperienciaDisponible"));
}

TEST_F(PilotosTest, ReplacingTheDriverChargesHisCostAndEveryDriverKeepsHisOwnSkills) {
  FijarHabilidades(0, {10, 20, 30, 40}, 5);
  FijarHabilidades(4, {1, 2, 3, 4}, 0);
  // Driver 4 has 1 + 2 + 3 + 4 = 10 skill points at 200 each, on a base of 9,900: 11,900 in all.
  const int coste_4 = 10 * 200 + 9900;
  DatosGenerales::SetDinero(coste_4 - 1);
  Abrir(kPilotos);
  VerCandidato(4);
  ASSERT_TRUE(Pulsar("AbrirPanelValidacion"));
  EXPECT_FALSE(Mostrado("GuiPanelValidacion")) << "one short of the cost: the button does nothing";
  // One click opened the hiring view and four moved to candidate 4; the refused press adds none.
  EXPECT_EQ(Sonidos(assets::kClickSound), 5) << "and not even a click";

  // The hiring view is still open on candidate 4, so the new balance has to count at the press
  // itself, without opening the screen again.
  DatosGenerales::SetDinero(coste_4 + 1000);
  ASSERT_TRUE(Pulsar("AbrirPanelValidacion"));
  ASSERT_TRUE(Mostrado("GuiPanelValidacion"));
  EXPECT_EQ(Texto("CosteValidacion"), "11,900");
  ASSERT_TRUE(Pulsar("BotonCancelar"));
  EXPECT_TRUE(Mostrado("GuiPrincipal")) << "cancel goes back to the main view";
  EXPECT_EQ(DatosPilotos::GetPilotoContratado(), 0);

  VerCandidato(4);
  ASSERT_TRUE(Pulsar("AbrirPanelValidacion"));
  ASSERT_TRUE(Pulsar("BotonAceptar"));
  EXPECT_EQ(DatosPilotos::GetPilotoContratado(), 4);
  // 12,900 less 11,900. The cancelled attempt before it charged nothing.
  EXPECT_EQ(Dinero(), 1000);
  EXPECT_EQ(DatosPilotos::nombre_player_actual, "L. Quenby");
  EXPECT_TRUE(Mostrado("GuiPrincipal"));
  EXPECT_EQ(Texto("GuiPrincipal/PilotoActual/Contenido/NombrePiloto"), "L. Quenby");
  for (int h = 0; h < 4; ++h) EXPECT_EQ(Habilidad(h), std::to_string(h + 1)) << h;
  EXPECT_EQ(Experiencia(), "+0\nEXP");

  // Driver 0 comes back as he left.
  DatosGenerales::SetDinero(100000);
  // The browser opens on candidate 0 even while driver 4 is hired, so no step is needed. His 100
  // skill points cost 20,000 on a base of 12,500, which leaves 67,500.
  VerCandidato(0);
  ASSERT_TRUE(Pulsar("AbrirPanelValidacion"));
  ASSERT_TRUE(Pulsar("BotonAceptar"));
  EXPECT_EQ(DatosPilotos::GetPilotoContratado(), 0);
  EXPECT_EQ(Dinero(), 100000 - (100 * 200 + 12500));
  for (int h = 0; h < 4; ++h) EXPECT_EQ(Habilidad(h), std::to_string(10 * (h + 1))) << h;
  EXPECT_EQ(Experiencia(), "+5\nEXP");
  EXPECT_EQ(DatosPilotos::GetValorHabilidadPilotos(0, 4), 1) << "driver 4 keeps his own";
}

TEST_F(PilotosTest, AnEditedTeamDriverNameSurvivesTheReplacement) {
  DatosPilotos::SetNombrePilotoPlayer("R. Nightfall");
  Abrir(kPilotos);
  EXPECT_EQ(Texto("GuiPrincipal/PilotoActual/Contenido/NombrePiloto"), "R. Nightfall");
  VerCandidato(2);
  ASSERT_TRUE(Pulsar("AbrirPanelValidacion"));
  ASSERT_TRUE(Pulsar("BotonAceptar"));
  // The replacement in the test before this one put the new driver's name on the label. A name set
  // by the player takes precedence and stays, both on screen and in nombre_player_actual.
  EXPECT_EQ(Texto("GuiPrincipal/PilotoActual/Contenido/NombrePiloto"), "R. Nightfall");
  EXPECT_EQ(DatosPilotos::nombre_player_actual, "R. Nightfall");
}

}  // namespace
}  // namespace equipo_test
