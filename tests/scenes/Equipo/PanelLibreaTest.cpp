// The garage's livery panel as a player uses it: stepping through the twenty teams, a colour from
// the table, a picture from the player's files (and what a cancelled or broken one does), the
// reset, and the strip of pages that slides with its arrows.

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/platform/GalleryPicker.hpp"
#include "engine/platform/ImageCodec.hpp"
#include "engine/prefs/Preferences.hpp"
#include "engine/resources/Material.hpp"
#include "engine/resources/Texture.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectLayout.hpp"
#include "engine/ui/TextField.hpp"
#include "game/LogicaEscenas/Carrousel/GestionCarrousel.hpp"
#include "game/LogicaEscenas/LogicaEscenaDesarrolloCoche.hpp"
#include "game/Principales/DatosPersistentes/Coche.hpp"
#include "tests/scenes/Equipo/FixtureEquipo.hpp"

namespace equipo_test {
namespace {

namespace fs = std::filesystem;

// The tests press the panel's buttons and then look at two places: the stored team through Equipo
// and the material on the show car through CocheExpuesto. A change has to reach both, so several
// tests check the two against each other.
class PanelLibreaTest : public FixtureEquipo {
 protected:
  // The ASSERT inside ends only this helper when it fails; the calling test records the failure
  // and carries on with its next line.
  void AbrirPanel() {
    Abrir("EscenaDesarrolloCoche");
    ASSERT_TRUE(Pulsar("BotonPanelEdicionCoches"));
  }
  // Team indices start at 0 while the panel shows them from 1, so the team shown as "20" is
  // Equipo(19) and the player's own is Equipo(0). The reference points into the live array of the
  // selected car model, so writes and repaints show through it.
  Coche& Equipo(int t) { return DatosCoches::ObtenerArrayModeloCoches(DatosCoches::GetCocheSeleccionado())[t]; }
  // The picture and colour the show car wears now.
  const engine::Material& CocheExpuesto() {
    // Looked up again on each call, because the tests reopen and restart the scene and a reference
    // kept from before would belong to the old one.
    auto* logica = h.Find("LogicaEscenaDesarrolloCoche")->GetComponent<LogicaEscenaDesarrolloCoche>();
    return *logica->array_materiales_modelo_coche[static_cast<std::size_t>(logica->coche_seleccionado)];
  }
  // Writes a one-colour PNG of the given size and returns its path. The name is fixed, so a second
  // call in the same test replaces the first picture.
  fs::path Foto(int ancho, int alto) {
    const fs::path ruta = fuera_.path() / "foto.png";
    // EXPECT and not ASSERT: a fatal assertion needs a function returning void, and this one
    // returns the path.
    EXPECT_TRUE(engine::image::EncodePngFile(
        *engine::Texture::Solid("foto", ancho, alto, engine::Color::FromBytes(250, 10, 200)), ruta));
    return ruta;
  }
  // Plays the part of the file chooser. An empty path stands for a cancelled pick, and the frames
  // run afterwards let the panel deal with the answer before the test looks at it.
  void Responder(const std::string& ruta) {
    h.engine().gallery().AnswerWith(ruta);
    h.Step();
    h.Step();
  }
  // Holds the player's pictures apart from h.data_dir(), so a file found in the data directory was
  // put there by the game and not by the test.
  testing_support::TempDir fuera_;
};

TEST_F(PanelLibreaTest, TheArrowsWrapRoundTheTwentyTeamsAndRepaintTheShowCar) {
  AbrirPanel();
  EXPECT_EQ(Texto("NumeroEquipo"), "1");
  EXPECT_EQ(Texto("NombrePiloto"), DatosPilotos::GetNombrePilotoPlayer());
  ASSERT_TRUE(Pulsar("BotonFlechaIzquierdaPiloto"));
  EXPECT_EQ(Texto("NumeroEquipo"), "20");
  // The AI names leave out the player, so they sit one lower than the team index: team "20" is
  // index 19 and its driver is AI name 18.
  EXPECT_EQ(Texto("NombrePiloto"), DatosPilotos::GetNombresPilotosIA(18));
  EXPECT_EQ(CocheExpuesto().GetTexture("_DecTex"), Equipo(19).GetTexturaPintada());
  ASSERT_TRUE(Pulsar("BotonFlechaDerechaPiloto"));
  // The first press wraps from 20 back to 1 and this second one reaches 2, so both ends of the
  // wrap are covered.
  ASSERT_TRUE(Pulsar("BotonFlechaDerechaPiloto"));
  EXPECT_EQ(Texto("NumeroEquipo"), "2");
  EXPECT_EQ(CocheExpuesto().GetTexture("_DecTex"), Equipo(1).GetTexturaPintada());
}

TEST_F(PanelLibreaTest, AColourIsStoredSurvivesARestartAndTheResetPutsTheTeamsOwnBack) {
  AbrirPanel();
  ASSERT_TRUE(Pulsar("BotonFlechaDerechaPiloto"));  // team 2, race index 1
  ASSERT_TRUE(Pulsar("BotonPanelEdicionColores_0"));
  EXPECT_TRUE(Mostrado("PanelEdicionColores"));
  EXPECT_FALSE(Mostrado("PanelPrincipalEdicion"));
  ASSERT_TRUE(Pulsar("BotonColor_7"));
  EXPECT_EQ(CocheExpuesto().GetColor("_Color"), DatosCoches::array_colores_carrocerias[7]);
  // The key ends in the zero-based race index, so team 2 is Piloto_1. The default of -1 is no
  // palette index, which makes a missing key fail here.
  EXPECT_EQ(h.engine().prefs().GetInt("IndiceColorCarroceriaCoche_0_Piloto_1", -1), 7);

  h.Restart();
  AbrirPanel();
  // Read before the arrow moves to team 2: the saved colour must already be loaded when the panel
  // opens, not only once the team is shown.
  EXPECT_EQ(Equipo(1).GetIndiceColorCarroceria(), 7);
  // The reopened panel starts at team 1 again, and the reset acts on the team shown, so the step
  // to team 2 has to come first.
  ASSERT_TRUE(Pulsar("BotonFlechaDerechaPiloto"));
  ASSERT_TRUE(Pulsar("ResetearCarroceriaEquipo"));
  // Team 2's own colour is the palette entry with its race index, 1, so the stored 7 must be gone.
  EXPECT_EQ(Equipo(1).GetIndiceColorCarroceria(), 1);
  EXPECT_EQ(CocheExpuesto().GetColor("_Color"), DatosCoches::array_colores_carrocerias[1]);
}

TEST_F(PanelLibreaTest, APictureFromThePlayersFilesPaintsTheTeamUntilItIsReset) {
  AbrirPanel();
  ASSERT_TRUE(Pulsar("BotonCargarTexturaCarroceria"));
  // Headless there is no chooser dialog: the panel's own path field takes the pick.
  EXPECT_TRUE(Mostrado("FilaRutaTextura"));
  auto* campo = h.Find("CampoRutaTextura")->GetComponent<engine::ui::TextField>();
  campo->SetText(Foto(1000, 500).string());
  ASSERT_TRUE(Pulsar("BotonConfirmarRutaTextura"));
  h.Step();
  EXPECT_FALSE(Mostrado("FilaRutaTextura"));
  const auto pintada = Equipo(0).GetTexturaCarroceria();
  // Stops here on a null texture, since the next lines dereference it.
  ASSERT_TRUE(pintada);
  // Each side is brought to a power of two: 1000 becomes 1024 and 500 becomes 512.
  EXPECT_EQ(pintada->width, 1024);
  EXPECT_EQ(pintada->height, 512);
  EXPECT_EQ(CocheExpuesto().GetTexture("_DecTex"), pintada);
  // The picture is kept under the car model and race index, both 0 here, and the file must exist
  // as soon as the pick is confirmed.
  EXPECT_TRUE(fs::exists(h.data_dir() / "modelo_0_piloto_0"));

  // The reset has two halves: the default texture goes back on the team and the saved file is
  // deleted. With the file left behind, the picture could return at a later load.
  ASSERT_TRUE(Pulsar("ResetearCarroceriaEquipo"));
  EXPECT_EQ(Equipo(0).GetTexturaCarroceria(), Equipo(0).textura_carroceria_predeterminada);
  EXPECT_FALSE(fs::exists(h.data_dir() / "modelo_0_piloto_0"));
}

TEST_F(PanelLibreaTest, ACancelledOrBrokenPickOpensTheWarningAndLeavesTheTeamAsItWas) {
  const fs::path rota = fuera_.path() / "rota.png";
  // The stream is a temporary, so it is flushed and closed at the end of this statement and the
  // panel reads a complete file.
  std::ofstream(rota) << "not a picture";
  for (const std::string& respuesta : {std::string(), rota.string()}) {
    SCOPED_TRACE(respuesta);
    AbrirPanel();
    // Taken before the pick so that the later comparison shows the very same texture object is
    // still in place, not merely a similar one.
    const auto antes = Equipo(0).GetTexturaCarroceria();
    ASSERT_TRUE(Pulsar("BotonCargarTexturaCarroceria"));
    Responder(respuesta);
    EXPECT_TRUE(Mostrado("PanelAvisoTexturaIncorrecta"));
    EXPECT_FALSE(Mostrado("PanelPrincipalEdicion"));
    EXPECT_EQ(Equipo(0).GetTexturaCarroceria(), antes);
    EXPECT_FALSE(fs::exists(h.data_dir() / "modelo_0_piloto_0"));
    ASSERT_TRUE(Pulsar("BotonCerrarAvisoLibrea"));
    EXPECT_TRUE(Mostrado("PanelPrincipalEdicion"));
  }
}

TEST_F(PanelLibreaTest, ASecondPressKeepsThePickOpenAndLeavingTheGarageLeavesNothingToAnswer) {
  AbrirPanel();
  ASSERT_TRUE(Pulsar("BotonCargarTexturaCarroceria"));
  ASSERT_TRUE(Pulsar("BotonCargarTexturaCarroceria"));
  EXPECT_FALSE(Mostrado("PanelAvisoTexturaIncorrecta")) << "nothing failed";
  EXPECT_TRUE(Mostrado("FilaRutaTextura")) << "the same pick waits for its answer";
  // Without a pick really waiting, the check after the change of scene would pass while proving
  // nothing.
  ASSERT_TRUE(h.engine().gallery().Pending());

  Abrir("EscenaDesarrolloEquipo");
  EXPECT_FALSE(h.engine().gallery().Pending()) << "the garage took its pick with it";
  // A picture dropped on the window later is kept for the next livery screen, not answered to
  // the garage that has gone.
  h.engine().gallery().OfferDroppedFile(Foto(64, 64).string());
  h.Step();
  EXPECT_FALSE(fs::exists(h.data_dir() / "modelo_0_piloto_0"));
}

TEST_F(PanelLibreaTest, APictureDroppedOverTheWarningPaintsTheTeamAndTheWarningGoes) {
  AbrirPanel();
  ASSERT_TRUE(Pulsar("BotonCargarTexturaCarroceria"));
  // An empty answer uses up the pick and raises the warning, so the drop below arrives with the
  // warning open.
  Responder("");
  ASSERT_TRUE(Mostrado("PanelAvisoTexturaIncorrecta"));
  h.engine().gallery().OfferDroppedFile(Foto(64, 64).string());
  h.Step();
  h.Step();
  ASSERT_TRUE(Equipo(0).GetTexturaCarroceria());
  // 64 is already a power of two, so the dropped picture keeps its width.
  EXPECT_EQ(Equipo(0).GetTexturaCarroceria()->width, 64);
  EXPECT_FALSE(Mostrado("PanelAvisoTexturaIncorrecta"));
  EXPECT_TRUE(Mostrado("PanelPrincipalEdicion"));
}

// Builds a carousel by hand in an empty scene: five pages side by side, one dot per page and two
// arrow objects. The page counter, arrows and dots change at the press, while the pages take time
// to slide.
TEST(GestionCarrouselTest, TheArrowsStepThePagesTheDotsFollowAndThePagesSlideIntoPlace) {
  testing_support::Harness h;
  h.Load("EscenaVacia");
  engine::Scene& escena = h.scene();
  engine::Object& raiz = escena.CreateObject("Carrusel");
  auto& carrusel = raiz.AddComponent<GestionCarrousel>();
  carrusel.ancho_pantalla = 1280.0f;
  for (int k = 0; k < 5; ++k) {
    engine::Object& pagina = escena.CreateObject("Pagina_" + std::to_string(k), &raiz.transform());
    // Page k starts at 1280k, the same spacing as ancho_pantalla, so page 0 fills the screen and
    // page 4 waits at 5120.
    pagina.AddComponent<engine::ui::RectLayout>().position.x = 1280.0f * static_cast<float>(k);
    carrusel.array_paneles.push_back(&pagina);
    engine::Object& punto = escena.CreateObject("Punto_" + std::to_string(k), &raiz.transform());
    // Dots are added in page order, because the page number also picks the dot to light.
    carrusel.array_indicadores_carrousel.push_back(&punto.AddComponent<engine::ui::Image>());
  }
  carrusel.boton_izquierda = &escena.CreateObject("Izquierda", &raiz.transform());
  carrusel.boton_derecha = &escena.CreateObject("Derecha", &raiz.transform());
  // One frame lets the component set its opening state: page 0 is current, so the left arrow is
  // hidden.
  h.Step();
  EXPECT_FALSE(carrusel.boton_izquierda->activeSelf());
  EXPECT_EQ(carrusel.array_indicadores_carrousel[0]->color, carrusel.color_activado);

  carrusel.BotonDesplazamiento(0);  // never before the first page
  EXPECT_EQ(carrusel.contador, 0);
  // The argument gives the direction: 1 goes forward, 0 goes back.
  carrusel.BotonDesplazamiento(1);
  carrusel.BotonDesplazamiento(1);
  EXPECT_EQ(carrusel.contador, 2);
  // No frame has run since the presses, so BotonDesplazamiento itself must update arrows and dots.
  EXPECT_TRUE(carrusel.boton_izquierda->activeSelf());
  EXPECT_EQ(carrusel.array_indicadores_carrousel[2]->color, carrusel.color_activado);
  EXPECT_EQ(carrusel.array_indicadores_carrousel[0]->color, carrusel.color_desactivado);
  // Gives the slide time to finish before positions are read. With page 2 current, page k rests at
  // 1280 * (k - 2), which puts page 0 at -2560 and page 4 at 2560.
  h.RunSeconds(3.0f);
  const auto x = [&](int k) { return carrusel.array_paneles[k]->GetComponent<engine::ui::RectLayout>()->position.x; };
  EXPECT_NEAR(x(2), 0.0f, 1.0f);      // the current page where the first one started
  EXPECT_NEAR(x(0), -2560.0f, 1.0f);  // the ones before wait a screen apart to the left
  EXPECT_NEAR(x(4), 2560.0f, 1.0f);
  // Five presses from page 2 would lead to 7; the counter must stop at the last page, 4.
  for (int i = 0; i < 5; ++i) carrusel.BotonDesplazamiento(1);
  EXPECT_EQ(carrusel.contador, 4);
  EXPECT_FALSE(carrusel.boton_derecha->activeSelf());
}

}  // namespace
}  // namespace equipo_test
