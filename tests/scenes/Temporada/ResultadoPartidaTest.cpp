// The race result as a player sees it: the figures on screen, and at the season's last race the
// continue button's three presses (championship panel, achievements, away); after training the
// lap list and straight away. The race report beside continue: how the race went lap by lap,
// closed by its button or Esc, in the current language, after a race, a training run or a race
// with no lap.

#include <gtest/gtest.h>

#include <string>

#include "driver/ButtonPress.hpp"
#include "driver/Widgets.hpp"
#include "engine/core/Engine.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/LineChart.hpp"
#include "engine/ui/RectLayout.hpp"
#include "game/ControlVehiculos/TiposCarrera.hpp"
#include "game/LogicaEscenas/LogicaEscenaResultadoEtapa.hpp"
#include "game/Menus/FormatoMenus.hpp"
#include "game/Menus/MenuInformeCarrera.hpp"
#include "game/Principales/Cronometro.hpp"
#include "game/Principales/FormatoInformeCarrera.hpp"
#include "game/Principales/InformeCarrera.hpp"
#include "game/Principales/NombresPilotosCarrera.hpp"
#include "game/Principales/DatosPersistentes/DatosEstadisticos.hpp"
#include "game/Principales/DatosPersistentes/DatosGenerales.hpp"
#include "game/TextosJuego/TextoJuego.hpp"
#include "game/Utilidades/NombresEscenas.hpp"
#include "game/Utilidades/Utilidades.hpp"
#include "tests/support/Harness.hpp"
#include "tests/support/InformeEjemplo.hpp"
#include "tests/support/UiDriver.hpp"

namespace {

using testing_support::IsShown;
using testing_support::LabelText;
using testing_support::PressButton;

// Opens the race result scene on prepared career data and follows the continue button out of it,
// then does the same for the race report panel. The mode, the standings and the race record are
// static, so a test fills them before Abrir loads the scene. InformeCarreraTest builds on this
// fixture: it writes a sample race into InformeCarrera::Actual(), opens the panel and compares
// charts, tables and log rows with that same record. TearDown puts the shared language and record
// back, since the next test would otherwise inherit them.
class ResultadoPartidaTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Utilidades::cargando_escena = false;
    auto& escenas = h.engine().scenes();
    // The scenes the continue button may lead to. Empty ones are enough, as the tests look just at
    // the name of the active scene.
    for (const char* destino : {NombresEscenas::menu_principal, NombresEscenas::desarrollo_coche}) {
      // Registers a name only when it is free, so a scene that the harness already provides is
      // kept.
      if (!escenas.Has(destino)) escenas.Register(destino, [](engine::Scene&) {});
    }
  }
  void TearDown() override {
    Utilidades::cargando_escena = false;
    // One test switches to English while others compare with Spanish words, so the language must
    // not carry over.
    TextoJuego::EstablecerIdioma(TextoJuego::indice_idioma_espanol);
    // Starting a new record drops the laps and events that a test wrote.
    InformeCarrera::Actual().Empezar(false, 0);
  }
  // Call it after the mode and the results are set: the scene works out its figures when it loads.
  // The extra step lets it run a frame before the checks.
  void Abrir() {
    ASSERT_TRUE(h.Load(NombresEscenas::resultado_partida));
    h.Step();
    logica = h.scene().FindComponent<LogicaEscenaResultadoEtapa>();
    ASSERT_NE(logica, nullptr);
  }
  // Runs a frame after the press even when it was refused, so a following check sees its effect.
  // The returned value tells whether the button took the press.
  bool Pulsar(const char* boton) {
    const bool pulsado = PressButton(h.engine(), boton);
    h.Step();
    return pulsado;
  }
  const std::string& Activa() { return h.engine().scenes().ActiveName(); }

  testing_support::Harness h;
  // Belongs to the loaded scene, so it is not to be used after continue has led away.
  LogicaEscenaResultadoEtapa* logica = nullptr;
};

TEST_F(ResultadoPartidaTest, TheLastRaceShowsTheChampionshipThenTheAchievementsThenLeaves) {
  DatosGenerales::modo = static_cast<int>(TipoModo::carrera);
  // Positions count from 0, so 15 is the sixteenth and last race, which the title shows as 16.
  DatosGenerales::SetCarreraActual(15, 0);
  // Counts from 0 too: 0 is the winner and appears as 1º.
  DatosGenerales::posicion_player_ultima_carrera = 0;
  // Gives the user twenty points and leaves the rivals with none, which is enough to win the
  // championship.
  DatosGenerales::SetPuntuacionesPlayers(0, 15, 0, 20);
  Abrir();
  EXPECT_EQ(LabelText(h.engine(), "PosicionGrande"), "1º");
  EXPECT_EQ(LabelText(h.engine(), "TituloEscena"), "Arizona(16)");
  // The prize is read from the scene's logic, so this checks that the label shows that amount with
  // the menus' format and does not fix the amount itself.
  EXPECT_EQ(LabelText(h.engine(), "ValorDineroConseguido"), FormatoMenus::Miles(logica->dinero_conseguido_etapa));
  EXPECT_EQ(LabelText(h.engine(), "TituloDineroConseguido"), TextoJuego::dinero_conseguido_etapa + ": ");
  EXPECT_TRUE(IsShown(h.engine(), "TarjetaDinero"));

  // First press: the championship panel takes the place of the result cards, and the scene stays
  // loaded.
  ASSERT_TRUE(Pulsar("BotonContinuar"));
  EXPECT_TRUE(IsShown(h.engine(), "MenuFinalCampeonato"));
  EXPECT_FALSE(IsShown(h.engine(), "TarjetaDinero"));
  EXPECT_TRUE(IsShown(h.engine(), "IconoCampeonatoGanado")) << "twenty points against nobody's";
  EXPECT_TRUE(IsShown(h.engine(), "Campeon"));
  EXPECT_EQ(LabelText(h.engine(), "ValorRecompensaGanado"), "50,000");

  // Second press: the achievements come up one after another, and continue is hidden until their
  // panel is closed.
  ASSERT_TRUE(Pulsar("BotonContinuar"));
  EXPECT_TRUE(IsShown(h.engine(), "PanelLogroConseguido"));
  EXPECT_FALSE(IsShown(h.engine(), "BotonContinuar"));
  EXPECT_EQ(LabelText(h.engine(), "TextoLogro"), TextoJuego::titulo_logro_0) << "the first in index order";
  EXPECT_FALSE(IsShown(h.engine(), "CerrarPaneles")) << "more announcements wait";
  // The close button appears once the queue of announcements has run out. The limit is 1800
  // frames, thirty seconds at 60 a second.
  ASSERT_TRUE(h.RunUntil([this] { return IsShown(h.engine(), "CerrarPaneles"); }, 60 * 30));
  EXPECT_TRUE(DatosEstadisticos::GetLogrosDesbloqueados(14, 0)) << "one championship won";
  ASSERT_TRUE(Pulsar("CerrarPaneles"));
  // Third press: with nothing left to show, continue leaves for the main menu.
  ASSERT_TRUE(Pulsar("BotonContinuar"));
  ASSERT_TRUE(h.RunUntil([this] { return Activa() != NombresEscenas::resultado_partida; }, 120));
  EXPECT_EQ(Activa(), NombresEscenas::menu_principal);
}

TEST_F(ResultadoPartidaTest, AfterTrainingTheLapListAndAway) {
  DatosGenerales::modo = static_cast<int>(TipoModo::entrenamiento);
  DatosGenerales::indice_circuito_entrenamiento = 4;
  // Stores a lap of 41.25 seconds in row 0 of the training list, where the table must show it as
  // 00:41,25, with minutes, seconds and hundredths.
  DatosGenerales::GuardarDatosVueltaEntrenamiento(0, 41.25f, 2, 1, 1, 1, 1);
  Abrir();
  EXPECT_TRUE(IsShown(h.engine(), "MenuEntrenamiento"));
  EXPECT_FALSE(IsShown(h.engine(), "TarjetaDinero"));
  EXPECT_EQ(LabelText(h.engine(), "CanvasMenu/GUIEscena/MenuEntrenamiento/Titulo"), "Dover");
  EXPECT_EQ(LabelText(h.engine(), "CanvasMenu/GUIEscena/MenuEntrenamiento/Contenido/ListadoEntrenamiento/Filas/Fila_0/Celda_1"), "00:41,25");
  // Training has neither championship panel nor achievements in between, so a single press leaves
  // the scene.
  ASSERT_TRUE(Pulsar("BotonContinuar"));
  ASSERT_TRUE(h.RunUntil([this] { return Activa() != NombresEscenas::resultado_partida; }, 120));
  EXPECT_FALSE(DatosEstadisticos::GetLogrosDesbloqueados(0, 0)) << "training evaluates no achievement";
}

// ---- The race report ----

class InformeCarreraTest : public ResultadoPartidaTest {
 protected:
  // Expects the mode and the race record to be written already, since the panel is filled from
  // them when its button is pressed. It also checks that the panel starts hidden.
  void AbrirInforme() {
    Abrir();
    informe = logica->script_menu_informe_carrera;
    ASSERT_NE(informe, nullptr);
    EXPECT_FALSE(IsShown(h.engine(), "PanelInformeCarrera"));
    ASSERT_TRUE(Pulsar("BotonInformeCarrera"));
    ASSERT_TRUE(IsShown(h.engine(), "PanelInformeCarrera"));
  }
  const InformeCarrera& Datos() const { return InformeCarrera::Actual(); }
  // Text of a visible row, counted from the top of the list. After scrolling, row 0 is no longer
  // event 0.
  std::string Fila(int f) const { return informe->filas_registro[static_cast<std::size_t>(f)]->text(); }
  // Formats event i straight from the record, without going through the panel, to give the
  // expected text of a row. The names are loaded on each call, so the line uses the language
  // current at that moment.
  std::string Linea(std::size_t i) const {
    NombresPilotosCarrera nombres;
    nombres.Cargar();
    return FormatoInformeCarrera::LineaEvento(Datos().Eventos()[i], nombres);
  }

  // Set by AbrirInforme and owned by the scene, like logica.
  MenuInformeCarrera* informe = nullptr;
};

TEST_F(InformeCarreraTest, TheButtonBesideContinueOpensTheRaceLapByLapAndCloseOrEscShutsIt) {
  DatosGenerales::modo = static_cast<int>(TipoModo::carrera);
  testing_support::EscribirCarreraLluviosa(InformeCarrera::Actual(), 35);
  AbrirInforme();
  EXPECT_EQ(informe->titulo->text(), TextoJuego::informe_carrera);
  EXPECT_TRUE(IsShown(h.engine(), "VistaCarrera"));
  EXPECT_FALSE(IsShown(h.engine(), "VistaEntrenamiento"));

  // Twenty lines of places, the user's last (on top) and bold, each through its car's places.
  const engine::ui::LineChart& lugares = *informe->posiciones.grafico;
  ASSERT_EQ(lugares.series().size(), 20u);
  // The user is car 0 in the record but the last series in the chart, because later series are
  // drawn on top.
  const engine::ui::LineChart::Series& usuario = lugares.series().back();
  EXPECT_GT(usuario.width, lugares.series().front().width);
  ASSERT_EQ(usuario.points.size(), 35u);
  for (std::size_t v = 0; v < 35; ++v) {
    // The record counts places from 0 and the chart from 1, so the leader's 0 is drawn at 1.
    EXPECT_EQ(usuario.points[v].y, static_cast<float>(Datos().Vueltas()[v].posiciones[0] + 1)) << "lap " << v + 1;
    // With the user moved to the end, the rivals shift down by one: series 4 holds car 5.
    EXPECT_EQ(lugares.series()[4].points[v].y, static_cast<float>(Datos().Vueltas()[v].posiciones[5] + 1));
  }
  EXPECT_TRUE(lugares.y_axis().inverted) << "the leader on top";
  EXPECT_EQ(lugares.y_axis().min, 1.0f);
  EXPECT_EQ(lugares.y_axis().max, 20.0f);
  // The user's two pit stops marked on the user's line, on the laps they were made.
  std::vector<int> paradas;
  for (const EventoCarrera& e : Datos().Eventos()) {
    // Laps count from 1 and chart points from 0, so a stop on lap 12 would mark point 11. Index 0
    // keeps the user's stops and leaves out those of the rivals.
    if (e.tipo == TipoEventoCarrera::parada_boxes && e.indice_carrera == 0) paradas.push_back(e.vuelta - 1);
  }
  ASSERT_EQ(paradas.size(), 2u);
  EXPECT_EQ(usuario.markers, paradas);
  EXPECT_EQ(lugares.series()[4].markers.size(), 2u) << "the field's stops too";

  // The user's lap times in the colour of each stint's compound, with the compounds' legend.
  const engine::ui::LineChart::Series& tiempos = informe->tiempos_carrera.grafico->series().front();
  ASSERT_EQ(tiempos.points.size(), 35u);
  // Point 20 is lap 21, read from the same index in the record.
  EXPECT_EQ(tiempos.points[20].y, Datos().Vueltas()[20].tiempo_vuelta_usuario);
  // Two stops split the race into three stints, and each one is a coloured range of the line.
  ASSERT_EQ(tiempos.ranges.size(), 3u) << "mediums, intermediates, mediums";
  // The second stint's colour begins at the point of the lap on which the first stop was made.
  EXPECT_EQ(tiempos.ranges[1].first_point, paradas[0]);
  EXPECT_EQ(tiempos.ranges[1].color, informe->colores_neumaticos[static_cast<std::size_t>(TipoNeumatico::lluvia_intermedios)]);
  // The legend lists compounds, not stints. Mediums are used twice but appear once, so two entries
  // are filled and the third is hidden.
  EXPECT_EQ(informe->leyenda_tiempos_carrera[0].texto->text(), TextoJuego::titulo_neumaticos_medios);
  EXPECT_EQ(informe->leyenda_tiempos_carrera[1].texto->text(), TextoJuego::titulo_neumaticos_lluvia_intermedios);
  EXPECT_FALSE(informe->leyenda_tiempos_carrera[2].raiz->activeInHierarchy());

  // The race log: every event, in order, in the race log's words.
  ASSERT_EQ(informe->LineasRegistro().size(), Datos().Eventos().size());
  EXPECT_EQ(Fila(0), Linea(0));
  EXPECT_EQ(Fila(5), Linea(5));

  // The simulator's screen listing shows both charts (and the legend's samples) and what they hold.
  std::vector<driver::Widget> widgets;
  driver::VisibleWidgets(h.engine(), widgets);
  // Finds a chart in the listing by its object path and returns its kind and text. A chart that is
  // absent gives a text that fails the comparison with a readable message.
  auto listada = [&](const engine::ui::LineChart& grafico) {
    for (const driver::Widget& w : widgets) {
      if (w.path == driver::ObjectPath(grafico.object())) return std::string(driver::NombreTipoWidget(w.kind)) + " " + w.text;
    }
    return std::string("not listed");
  };
  // Twenty cars with 35 laps each make 700 points.
  EXPECT_EQ(listada(*informe->posiciones.grafico), "chart 20 lines, 700 points");
  EXPECT_EQ(listada(*informe->tiempos_carrera.grafico), "chart 1 line, 35 points");

  ASSERT_TRUE(Pulsar("BotonCerrarInformeCarrera"));
  EXPECT_FALSE(IsShown(h.engine(), "PanelInformeCarrera"));
  ASSERT_TRUE(Pulsar("BotonInformeCarrera"));
  // The key is queued as input and read during the next step, so the panel is still open until
  // that frame has run.
  h.engine().input().PushKey(engine::Key::Escape);
  h.Step();
  EXPECT_FALSE(IsShown(h.engine(), "PanelInformeCarrera")) << "Esc closes it";
  EXPECT_TRUE(IsShown(h.engine(), "TarjetaDinero")) << "the results as they were";
  EXPECT_TRUE(Pulsar("BotonContinuar")) << "and the way on open again";
}

TEST_F(InformeCarreraTest, ThePanelSpeaksTheLanguageCurrentWhenItOpens) {
  DatosGenerales::modo = static_cast<int>(TipoModo::carrera);
  testing_support::EscribirCarreraLluviosa(InformeCarrera::Actual(), 12);
  AbrirInforme();
  EXPECT_EQ(informe->titulo->text(), "INFORME DE CARRERA");
  EXPECT_EQ(informe->posiciones.eje_x->text(), "Vuelta");
  EXPECT_EQ(LabelText(h.engine(), "BotonInformeCarrera"), "INFORME");
  const std::string en_espanol = Fila(0);
  // Searching backwards from position 0 can match only at the start, so this tests that the line
  // begins with the word.
  EXPECT_EQ(en_espanol.rfind("Vuelta ", 0), 0u) << en_espanol;
  ASSERT_TRUE(Pulsar("BotonCerrarInformeCarrera"));

  // The language changes while the panel is closed and the scene stays loaded, so the new words
  // must come from the panel filling itself again on opening.
  TextoJuego::EstablecerIdioma(TextoJuego::indice_idioma_ingles);
  ASSERT_TRUE(Pulsar("BotonInformeCarrera"));
  EXPECT_EQ(informe->titulo->text(), "RACE REPORT");
  EXPECT_EQ(informe->posiciones.eje_x->text(), "Lap");
  EXPECT_EQ(informe->posiciones.eje_y->text(), "Position");
  EXPECT_EQ(informe->leyenda_posiciones[2].texto->text(), "Pit stop");
  EXPECT_EQ(informe->leyenda_tiempos_carrera[0].texto->text(), "Medium");
  // Linea follows the current language as well, so this proves that row and record agree; the next
  // check proves that the language is English.
  EXPECT_EQ(Fila(0), Linea(0));
  EXPECT_EQ(Fila(0).rfind("Lap ", 0), 0u) << Fila(0);
}

TEST_F(InformeCarreraTest, TheRaceLogScrollsAPageAtATimeOrByDragging) {
  DatosGenerales::modo = static_cast<int>(TipoModo::carrera);
  testing_support::EscribirCarreraLluviosa(InformeCarrera::Actual(), 35);
  AbrirInforme();
  const auto filas = static_cast<std::size_t>(MenuInformeCarrera::numero_filas_registro);
  const std::size_t total = informe->LineasRegistro().size();
  // More than three pages of events, so the presses and the drag below do not run into the end of
  // the list.
  ASSERT_GT(total, 3 * filas);
  // A button that cannot scroll any further refuses the press, so Pulsar returns false.
  EXPECT_FALSE(Pulsar("BotonSubirRegistro")) << "already at the top";
  EXPECT_EQ(informe->registro.indicador->text(), "1-13 / " + std::to_string(total));
  ASSERT_TRUE(Pulsar("BotonBajarRegistro"));
  // With 13 rows a page moves 12 lines: row 0 now shows event 12, the thirteenth, and the
  // indicator goes from 1-13 to 13-25.
  EXPECT_EQ(Fila(0), Linea(filas - 1)) << "a page on, the last row seen stays at the top";
  EXPECT_EQ(informe->registro.indicador->text(), "13-25 / " + std::to_string(total));
  ASSERT_TRUE(Pulsar("BotonSubirRegistro"));
  EXPECT_EQ(Fila(0), Linea(0));

  // A hand on the list that moves up by two rows and a half shows two rows further on.
  engine::Input& entrada = h.engine().input();
  const engine::ui::Rect zona = engine::ui::RectLayout::RectOf(*informe->registro.filas);
  // The press has to land inside the list and be held for a frame before the drag, so that the
  // list takes the movement as its own.
  entrada.PushTap(zona.center());
  entrada.SetPointerHeld(true);
  h.Step();
  // Negative y is upwards, and the distance is measured in row heights. The list moves by whole
  // rows, so 2.5 heights advance it by 2.
  entrada.PushDrag({0.0f, -2.5f * informe->registro.alto_fila});
  h.Step();
  EXPECT_EQ(Fila(0), Linea(2));
  entrada.SetPointerHeld(false);
  // The same kind of movement, longer but with the pointer released, must not scroll.
  entrada.PushDrag({0.0f, -5.0f * informe->registro.alto_fila});
  h.Step();
  EXPECT_EQ(Fila(0), Linea(2)) << "let go, the list stays";
  while (informe->DesplazamientoRegistro().PuedeBajar()) ASSERT_TRUE(Pulsar("BotonBajarRegistro"));
  // The last page is full: the final line sits in the bottom row, with no empty rows after it.
  EXPECT_EQ(Fila(static_cast<int>(filas) - 1), informe->LineasRegistro().back()) << "the end of the race in the last row";
  EXPECT_FALSE(Pulsar("BotonBajarRegistro"));
}

TEST_F(InformeCarreraTest, TrainingShowsEachLapsTimeCompoundAndSetup) {
  DatosGenerales::modo = static_cast<int>(TipoModo::entrenamiento);
  testing_support::EscribirEntrenamiento(InformeCarrera::Actual(), 9);
  AbrirInforme();
  EXPECT_TRUE(IsShown(h.engine(), "VistaEntrenamiento"));
  EXPECT_FALSE(IsShown(h.engine(), "VistaCarrera")) << "no places, no log, when the car ran alone";

  const auto& v = Datos().Vueltas();
  using Fila = std::array<std::string, MenuInformeCarrera::numero_columnas_vueltas>;
  // The local type Fila hides the fixture's method of that name within this test. The columns are
  // lap number, time, compound and four setup values.
  const Fila primera = {"1", Cronometro::FormatearTiempo(v[0].tiempo_vuelta_usuario), "Blandos", "SET 2", "SET 2", "SET 2", "SET 2"};
  // The sixth lap is index 5. It comes after the change of compound and has different setups, so a
  // table that repeated the first lap's values would fail.
  const Fila sexta = {"6", Cronometro::FormatearTiempo(v[5].tiempo_vuelta_usuario), "Duros", "SET 3", "SET 2", "SET 2", "SET 1"};
  ASSERT_EQ(informe->FilasVueltas().size(), 9u);
  EXPECT_EQ(informe->FilasVueltas()[0], primera);
  EXPECT_EQ(informe->FilasVueltas()[5], sexta);
  // FilasVueltas holds the rows as data; this checks that the labels on screen carry the same
  // texts.
  for (std::size_t c = 0; c < primera.size(); ++c) EXPECT_EQ(informe->celdas_vueltas[0][c]->text(), primera[c]);
  EXPECT_EQ(informe->cabeceras_vueltas[2]->text(), TextoJuego::titulo_neumaticos);
  // Nine laps in seven rows: the table scrolls.
  ASSERT_TRUE(Pulsar("BotonBajarVueltas"));
  // Nine laps in seven rows leave two to scroll, so one press stops there: the first row shows lap
  // 3 and the last one lap 9.
  EXPECT_EQ(informe->celdas_vueltas[0][0]->text(), "3");
  EXPECT_EQ(informe->celdas_vueltas[6][0]->text(), "9");

  const engine::ui::LineChart::Series& tiempos = informe->tiempos_entrenamiento.grafico->series().front();
  EXPECT_EQ(tiempos.points.size(), 9u);
  // A single change of compound gives two coloured ranges.
  EXPECT_EQ(tiempos.ranges.size(), 2u) << "softs, then hards";
  EXPECT_EQ(informe->leyenda_tiempos_entrenamiento[1].texto->text(), TextoJuego::titulo_neumaticos_duros);
}

TEST_F(InformeCarreraTest, ARaceWithNoLapCompletedSaysSoAndLogsWhatHappenedAndOneLapShowsDots) {
  DatosGenerales::modo = static_cast<int>(TipoModo::carrera);
  InformeCarrera& datos = InformeCarrera::Actual();
  // Begins an empty record for a race of 35 laps. The accident is added as an event and no lap is,
  // which is the case under test.
  datos.Empezar(false, 35);
  EventoCarrera accidente;
  accidente.tipo = TipoEventoCarrera::accidente;
  accidente.vuelta = 1;
  accidente.indice_carrera = 0;
  datos.AnotarEvento(accidente);
  // The retirement is marked on the record apart from its events, so Eventos() still holds just
  // the accident.
  datos.MarcarAbandono();
  AbrirInforme();
  // With no laps there is nothing to plot, so the message takes the place of both charts while the
  // log still works.
  EXPECT_TRUE(informe->sin_vueltas_carrera->object().activeInHierarchy());
  EXPECT_EQ(informe->sin_vueltas_carrera->text(), TextoJuego::informe_sin_vueltas);
  EXPECT_FALSE(informe->posiciones.raiz->activeInHierarchy());
  EXPECT_FALSE(informe->tiempos_carrera.raiz->activeInHierarchy());
  NombresPilotosCarrera nombres;
  nombres.Cargar();
  // One line for the accident and one that the panel adds for the retirement.
  ASSERT_EQ(informe->LineasRegistro().size(), 2u);
  EXPECT_EQ(Fila(0), Linea(0));
  // The closing line has no event behind it, so the expected text comes from LineaAbandono for lap
  // 1 and not from Linea.
  EXPECT_EQ(Fila(1), FormatoInformeCarrera::LineaAbandono(1, nombres)) << "the log ends where the race did";
  // Rows beyond the last line are blanked and keep no earlier text.
  EXPECT_EQ(Fila(2), "");

  // With nothing recorded at all, the log says that too.
  ASSERT_TRUE(Pulsar("BotonCerrarInformeCarrera"));
  // Starting again removes the accident and the retirement. The scene is not reloaded, so the
  // panel has to read the record anew when it opens.
  datos.Empezar(false, 35);
  ASSERT_TRUE(Pulsar("BotonInformeCarrera"));
  EXPECT_EQ(Fila(0), TextoJuego::informe_sin_eventos);

  // One lap gives no line to draw: every car's place is a dot.
  ASSERT_TRUE(Pulsar("BotonCerrarInformeCarrera"));
  // Fills the same record with a race of one lap, which must bring the charts back in place of the
  // message.
  testing_support::EscribirCarreraLluviosa(datos, 1);
  ASSERT_TRUE(Pulsar("BotonInformeCarrera"));
  EXPECT_FALSE(informe->sin_vueltas_carrera->object().activeInHierarchy());
  // A segment needs two points and each car has one, so its place can be seen only as a marker.
  EXPECT_TRUE(informe->posiciones.grafico->segments().empty());
  // At least one dot for each of the twenty cars; the lower bound leaves room for other marks on
  // the chart.
  EXPECT_GE(informe->posiciones.grafico->markers().size(), 20u);
}

}  // namespace
