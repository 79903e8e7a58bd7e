// The race preparation as a player goes through it: a new season when the last one ended, the
// next race's laps, the default compound for the forecast, the choices, the difficulty panel in a
// championship only, and the start.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.hpp"
#include "engine/ui/Image.hpp"
#include "game/ControlVehiculos/TiposCarrera.hpp"
#include "game/LogicaEscenas/LogicaEscenaPreviaPartida.hpp"
#include "game/Principales/DatosPersistentes/DatosCoches.hpp"
#include "game/Principales/DatosPersistentes/DatosEstadisticos.hpp"
#include "game/Principales/DatosPersistentes/DatosGenerales.hpp"
#include "game/TextosJuego/TextoJuego.hpp"
#include "game/Utilidades/NombresEscenas.hpp"
#include "game/Utilidades/Utilidades.hpp"
#include "tests/support/Harness.hpp"
#include "tests/support/UiDriver.hpp"

namespace {

using testing_support::IsShown;
using testing_support::LabelText;
using testing_support::PressButton;

// Loads the race preparation scene in a headless harness, presses its buttons and checks the
// labels, panels and static game data that result. The career and mode live in static classes, so
// a test writes them first and then calls Abrir, which loads the scene and finds its logic
// component. From there Pulsar drives the scene a frame at a time, and logica gives access to the
// panels and icons that have no label to read. The forecast test stands apart from the fixture
// because it needs a new harness for each seed.
class PreviaPartidaTest : public ::testing::Test {
 protected:
  // GoogleTest creates the fixture without arguments, so the default gives these tests seed 1 and
  // with it the same draws on each run.
  explicit PreviaPartidaTest(std::uint64_t semilla = 1) : h(testing_support::Harness::Options{semilla}) {}
  // The flag is static and outlives the harness. Tests that press start set off a scene change, so
  // it is cleared on both sides of a test.
  void SetUp() override { Utilidades::cargando_escena = false; }
  void TearDown() override { Utilidades::cargando_escena = false; }
  // The mode has to be set before the load, because the scene sets itself up from it. The extra
  // step lets the scene run a frame before anything is checked.
  void Abrir(TipoModo modo) {
    DatosGenerales::modo = static_cast<int>(modo);
    ASSERT_TRUE(h.Load(NombresEscenas::previa_partida));
    h.Step();
    logica = h.scene().FindComponent<LogicaEscenaPreviaPartida>();
    ASSERT_NE(logica, nullptr);
  }
  // The frame runs whether or not the press was accepted, so the checks after it see the scene
  // with the press already handled.
  bool Pulsar(const char* boton) {
    const bool pulsado = PressButton(h.engine(), boton);
    h.Step();
    return pulsado;
  }

  testing_support::Harness h;
  // Points into the loaded scene, so the tests stop using it once the start button has led to
  // another scene.
  LogicaEscenaPreviaPartida* logica = nullptr;
};

TEST_F(PreviaPartidaTest, OpeningAfterTheLastRaceStartsANewSeason) {
  // Season positions run from 0 to 15, so 16 means that all sixteen races are done. It is this
  // value that makes the scene clear the standings on opening.
  DatosGenerales::SetCarreraActual(16, 0);
  DatosGenerales::SetPuntuacionesPlayers(0, 15, 0, 20);
  // A rival's points in an earlier race, to show that the reset covers the whole table and not
  // just the user's last result.
  DatosGenerales::SetPuntuacionesPlayers(7, 3, 0, 18);
  DatosEstadisticos::SetCarrerasGanadasCampeonato(5, 0);
  DatosGenerales::campeonato_ganado = true;
  Abrir(TipoModo::carrera);
  EXPECT_EQ(DatosGenerales::GetCarreraActual(0), 0);
  EXPECT_EQ(DatosGenerales::GetPuntuacionesPlayers(0, 15, 0), 0);
  EXPECT_EQ(DatosGenerales::GetPuntuacionesPlayers(7, 3, 0), 0);
  EXPECT_EQ(DatosEstadisticos::GetCarrerasGanadasCampeonato(0), 0);
  EXPECT_FALSE(DatosGenerales::campeonato_ganado);
  EXPECT_EQ(LabelText(h.engine(), "TituloProximaCarrera"), TextoJuego::proxima_carrera + ": California");
  // At position 0 no race has been run, so no icon may carry the completed texture.
  for (engine::ui::Image* icono : logica->array_iconos_mapa) EXPECT_EQ(icono->sprite, logica->textura_icono);
}

TEST_F(PreviaPartidaTest, TheMapAndTheLapsFollowTheSeasonPosition) {
  DatosCoches::SetCocheSeleccionado(1);
  // The position is stored under an index, here that of the car selected above. Reading 5 proves
  // that the scene looks up the selected car and not car 0.
  DatosGenerales::SetCarreraActual(5, 1);
  Abrir(TipoModo::carrera);
  EXPECT_EQ(LabelText(h.engine(), "NumeroVueltas"), "[ 35 " + TextoJuego::vueltas + " ]");
  EXPECT_EQ(DatosGenerales::numero_vueltas_circuito, 35);
  EXPECT_EQ(LabelText(h.engine(), "TituloProximaCarrera"), TextoJuego::proxima_carrera + ": Madison");
  // With position 5, icons 0 to 4 are races already run and show the completed texture; icon 5,
  // the next race, and those after it keep the plain one.
  for (int i = 0; i < LogicaEscenaPreviaPartida::numero_circuitos; ++i) {
    EXPECT_EQ(logica->array_iconos_mapa[static_cast<std::size_t>(i)]->sprite,
              i < 5 ? logica->textura_icono_completado : logica->textura_icono)
        << i;
  }
}

TEST_F(PreviaPartidaTest, TheChampionshipGoesThroughTheDifficultyToTheStart) {
  DatosGenerales::SetCarreraActual(3, 0);
  Abrir(TipoModo::carrera);
  EXPECT_TRUE(IsShown(h.engine(), "BotonContinuar"));
  // The start button stays hidden through the main and difficulty panels and is first pressed from
  // the tutorial panel.
  EXPECT_FALSE(IsShown(h.engine(), "BotonIniciarCarrera"));
  ASSERT_TRUE(Pulsar("BotonContinuar"));
  EXPECT_TRUE(logica->menu_dificultad->activeSelf());
  EXPECT_FALSE(logica->menu_principal->activeSelf());
  EXPECT_FALSE(IsShown(h.engine(), "BarraSuperior"));
  EXPECT_FALSE(IsShown(h.engine(), "BotonIniciarCarrera"));
  ASSERT_TRUE(Pulsar("BotonSeleccionDificultad_2"));
  EXPECT_EQ(DatosGenerales::GetDificultad(), 2);
  // This button confirms the difficulty: it closes that panel and opens the tutorial, where the
  // start button is.
  ASSERT_TRUE(Pulsar("BotonMenuDificultad"));
  EXPECT_FALSE(logica->menu_dificultad->activeSelf());
  EXPECT_TRUE(logica->menu_tutorial->activeSelf());
  EXPECT_EQ(LabelText(h.engine(), "CanvasMenu/GUIEscena/MenuTutorial/Contenido/Titulo"), TextoJuego::titulo_tutorial);
  ASSERT_TRUE(Pulsar("BotonIniciarCarrera"));
  EXPECT_TRUE(IsShown(h.engine(), "MensajeLoading"));
  // The change of scene takes some frames, with the loading message on screen meanwhile. The limit
  // of 120 frames is two seconds of game time at 60 a second.
  ASSERT_TRUE(h.RunUntil([this] { return h.engine().scenes().ActiveName() != NombresEscenas::previa_partida; }, 120));
  EXPECT_EQ(h.engine().scenes().ActiveName(), "EscenaJuego_1") << "an odd season position";
}

TEST_F(PreviaPartidaTest, TrainingNeverOffersTheDifficulty) {
  DatosGenerales::indice_circuito_entrenamiento = 6;
  Abrir(TipoModo::entrenamiento);
  EXPECT_EQ(LabelText(h.engine(), "TituloProximaCarrera"), TextoJuego::boton_entrenamiento + ": Carolina");
  EXPECT_FALSE(IsShown(h.engine(), "NumeroVueltas"));
  EXPECT_FALSE(IsShown(h.engine(), "BotonVerVideo")) << "no power for training laps";
  // The championship map shows the season's progress, while training leaves a single icon active.
  int visibles = 0;
  for (engine::ui::Image* icono : logica->array_iconos_mapa) visibles += icono->object().activeSelf();
  EXPECT_EQ(visibles, 1);
  ASSERT_TRUE(Pulsar("BotonContinuar"));
  // Continue skips the difficulty panel here and opens the tutorial directly, one press fewer than
  // in a championship.
  EXPECT_FALSE(logica->menu_dificultad->activeSelf());
  EXPECT_FALSE(IsShown(h.engine(), "BotonMenuDificultad"));
  EXPECT_TRUE(logica->menu_tutorial->activeSelf());
  ASSERT_TRUE(Pulsar("BotonIniciarCarrera"));
  ASSERT_TRUE(h.RunUntil([this] { return h.engine().scenes().ActiveName() != NombresEscenas::previa_partida; }, 120));
  // The track scene follows the parity of the circuit: 6 is even and gives EscenaJuego_0, as
  // position 3 gives EscenaJuego_1 in the championship test.
  EXPECT_EQ(h.engine().scenes().ActiveName(), "EscenaJuego_0") << "training circuit 6";
}

TEST_F(PreviaPartidaTest, TheTyreAndStyleMenusChangeWhatIsShown) {
  DatosGenerales::conduccion_seleccionada = static_cast<int>(TipoConduccion::equilibrado);
  Abrir(TipoModo::carrera);
  // Searches for the name inside the label instead of comparing the whole text, so markup around
  // the name does not matter.
  EXPECT_NE(LabelText(h.engine(), "ValorConduccion").find(TextoJuego::titulo_mapa_motor_equilibrado), std::string::npos)
      << "the style carries over";
  ASSERT_TRUE(Pulsar("BotonAbrirMenuEstrategiaNeumaticos"));
  EXPECT_FALSE(logica->menu_principal->activeSelf());
  // The number at the end of the button's name is the compound's index, so 0 must reach both the
  // saved choice and the icon texture.
  ASSERT_TRUE(Pulsar("BotonSeleccionNeumaticos_0"));
  EXPECT_EQ(DatosCoches::neumaticos_seleccionados, 0);
  EXPECT_EQ(logica->icono_neumatico_actual->sprite, logica->array_texturas_neumaticos[0]);
  ASSERT_TRUE(Pulsar("BotonCerrarPaneles"));
  EXPECT_TRUE(logica->menu_principal->activeSelf());
  // The label of the main panel wraps the compound's name in its colour, so the markup is part of
  // the expected text.
  EXPECT_EQ(LabelText(h.engine(), "ValorNeumaticos"), "<color=#ffff00>" + TextoJuego::titulo_neumaticos_super_blandos + "</color>");
  ASSERT_TRUE(Pulsar("BotonAbrirMenuEstrategiaConduccion"));
  ASSERT_TRUE(Pulsar("BotonSeleccionConduccion_0"));
  EXPECT_EQ(DatosGenerales::conduccion_seleccionada, 0);
  EXPECT_EQ(logica->icono_conduccion_actual->sprite, logica->array_texturas_conduccion[0]);
}

// The forecast is the scene's own draw: seeds that give a dry race, rain later, and rain from the
// start each get their default compound.
TEST(PreviaPartidaClimaTest, TheDefaultCompoundFollowsRainAtTheStartOnly) {
  bool lluvia_despues = false, lluvia_salida = false;
  // Tries seeds 1 to 199 and stops as soon as both kinds of rainy race have come up. Dry races met
  // on the way are checked as well.
  for (std::uint64_t semilla = 1; semilla < 200 && !(lluvia_despues && lluvia_salida); ++semilla) {
    testing_support::Harness h(testing_support::Harness::Options{semilla});
    DatosGenerales::modo = static_cast<int>(TipoModo::carrera);
    ASSERT_TRUE(h.Load(NombresEscenas::previa_partida));
    h.Step();
    const bool lluvioso = DatosGenerales::clima == static_cast<int>(Clima::lluvioso);
    // Both conditions are needed for the extreme wet compound. A rainy forecast with a dry start
    // still gives mediums, the same as a dry race.
    const int esperado = static_cast<int>(lluvioso && DatosGenerales::lloviendo ? TipoNeumatico::lluvia_extrema
                                                                               : TipoNeumatico::medios);
    EXPECT_EQ(DatosCoches::neumaticos_seleccionados, esperado) << semilla;
    lluvia_despues |= lluvioso && !DatosGenerales::lloviendo;
    lluvia_salida |= lluvioso && DatosGenerales::lloviendo;
  }
  // Without this check the test could pass on dry races alone, having never reached the cases it
  // is about.
  EXPECT_TRUE(lluvia_despues && lluvia_salida) << "both kinds of rainy race were drawn";
}

}  // namespace
