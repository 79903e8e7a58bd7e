// The road through the screens by presses: the first run and every later one, the delayed load
// that a second press cannot change, the top bar's back and home in every screen that has it, and
// the welcome tip once per installation.

#include <array>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.hpp"
#include "engine/ui/Button.hpp"
#include "game/LogicaEscenas/GestionadorIndicadorRutaCampeonato.hpp"
#include "game/Principales/DatosPersistentes/DatosGenerales.hpp"
#include "game/TextosJuego/TextoTutoriales.hpp"
#include "scenes/Registry.hpp"
#include "tests/scenes/Menus/FixtureMenus.hpp"

namespace menus_test {
namespace {

// Walks the real scenes from start-up to the main menu and on to the screens behind its buttons,
// checking the active scene, the visible panels and the saved flags. A press that changes scene
// raises Utilidades::cargando_escena and the load follows a moment later, so the tests wait with
// Hasta instead of looking at once. Most tests mark the language as established and the tip as
// seen before loading, because otherwise the main menu would open on the language panel or the
// tip. Saved values outlive Restart, which is how a later start is played.
class FlujoEscenasTest : public FixtureMenus {};

TEST_F(FlujoEscenasTest, TheFirstRunGoesThroughTheFirstRunSceneToTheLanguagePanelThenTheTipOnce) {
  ASSERT_TRUE(h.Load(scenes::EscenaInicial()));
  // Brackets the delay: still here at 1.9 seconds, gone at most half a second later. The next
  // scene is timed the same way around three seconds.
  h.RunSeconds(1.9f);
  EXPECT_EQ(Activa(), scenes::EscenaInicial()) << "the start-up screen stays two seconds";
  ASSERT_TRUE(Hasta(NombresEscenas::opciones, 0.5f));
  h.RunSeconds(2.8f);
  EXPECT_EQ(Activa(), NombresEscenas::opciones) << "the first-run scene stays three seconds";
  ASSERT_TRUE(Hasta(NombresEscenas::menu_principal, 0.5f));
  h.Step();

  // The main menu marks the language established and opens on the language panel, tip unseen.
  EXPECT_TRUE(DatosGenerales::GetIdiomaEstablecido());
  EXPECT_TRUE(Visible("MenuOpcionesIdioma"));
  EXPECT_FALSE(Visible("MenuPrincipal"));
  EXPECT_FALSE(Visible("BarraInferior"));
  EXPECT_FALSE(Visible("PanelInformacion"));
  // The language panel comes first and the tip is not marked as seen yet, so closing the panel can
  // still show it.
  EXPECT_EQ(DatosGenerales::GetConsejosMostrados(), 0);

  ASSERT_TRUE(Pulsar("BotonSeleccionIdiomas_1"));
  EXPECT_EQ(h.engine().prefs().GetInt("Idioma", -1), 1);
  // Closing the panel shows the tip, once.
  ASSERT_TRUE(Pulsar("BotonCerrarMenus"));
  EXPECT_TRUE(Visible("PanelInformacion"));
  EXPECT_EQ(Texto("TextoConsejo"), TextoJuego::informacion_menu_principal);
  EXPECT_EQ(DatosGenerales::GetConsejosMostrados(), 1);
  ASSERT_TRUE(Pulsar("BotonCerrarMenus"));
  EXPECT_TRUE(Visible("MenuPrincipal"));
  EXPECT_TRUE(Visible("BarraInferior"));
  EXPECT_FALSE(Visible("PanelInformacion"));
  h.Step();

  // Every later start: straight to the main menu, in the saved language, no tip.
  h.Restart();
  // The language lives in static texts that a restart of the engine does not reset. Going back to
  // Spanish here means the texts with index 1 checked below can come only from the saved
  // preference.
  TextoJuego::EstablecerIdioma(TextoJuego::indice_idioma_espanol);
  ASSERT_TRUE(h.Load(scenes::EscenaInicial()));
  bool paso_por_opciones = false;
  ASSERT_TRUE(h.RunUntil(
      [&] {
        // Looks at each frame on the way, since checking just the final scene would miss a short
        // pass through the first-run scene.
        paso_por_opciones = paso_por_opciones || Activa() == NombresEscenas::opciones;
        return Activa() == NombresEscenas::menu_principal;
      },
      200));
  h.Step();
  EXPECT_FALSE(paso_por_opciones);
  EXPECT_TRUE(Visible("MenuPrincipal"));
  EXPECT_FALSE(Visible("PanelInformacion"));
  EXPECT_EQ(Texto("BotonEscenaCampeonato"), TextoJuego::array_boton_continuar_mundial[1]);
  EXPECT_EQ(Texto("CodigoBotonAtras"), TextoJuego::array_boton_atras[1]);
  EXPECT_EQ(TextoTutoriales::tutorial_neumaticos, TextoTutoriales::array_tutorial_neumaticos[1]);
  EXPECT_EQ(DatosGenerales::GetConsejosMostrados(), 1);
}

TEST_F(FlujoEscenasTest, ASecondPressWithinTheClickIsIgnoredWhicheverSceneItAsksFor) {
  AbrirMenuPrincipal();
  ASSERT_TRUE(Pulsar("BotonEscenaPilotos"));
  EXPECT_TRUE(Utilidades::cargando_escena);
  h.Step();
  EXPECT_EQ(Activa(), NombresEscenas::menu_principal) << "the click is heard before the screen changes";
  // The button accepts this press, so Pulsar is true, but a load is already pending and its target
  // stays the drivers screen.
  ASSERT_TRUE(Pulsar("BotonEscenaLogros"));
  ASSERT_TRUE(Hasta(NombresEscenas::pilotos, 1.0f));
  // A second load that was merely queued would show up within this extra second.
  h.RunSeconds(1.0f);
  EXPECT_EQ(Activa(), NombresEscenas::pilotos);
  EXPECT_FALSE(Utilidades::cargando_escena);
}

TEST_F(FlujoEscenasTest, EveryMainMenuButtonLoadsItsScene) {
  struct Caso {
    const char* boton;
    const char* escena;
    // 0 is the championship and 1 is training.
    int modo;  // the game mode it sets; -1 none
  };
  const std::array<Caso, 8> casos = {{
      {"BotonEscenaPilotos", NombresEscenas::pilotos, -1},
      {"BotonEscenaInfraestructura", NombresEscenas::desarrollo_equipo, -1},
      {"BotonEscenaCoche", NombresEscenas::desarrollo_coche, -1},
      {"BotonEscenaLogros", NombresEscenas::logros, -1},
      {"BotonEscenaTrofeos", NombresEscenas::trofeos, -1},
      {"BotonEscenaSponsors", NombresEscenas::patrocinadores, -1},
      {"BotonEscenaCampeonato", NombresEscenas::previa_partida, 0},
      {"BotonEscenaEntrenamiento", NombresEscenas::seleccion_circuito_entrenamiento, 1},
  }};
  for (const Caso& caso : casos) {
    AbrirMenuPrincipal();
    // 5 is a mark that none of the buttons sets, so finding it afterwards proves that the button
    // left the mode alone.
    DatosGenerales::modo = 5;
    ASSERT_TRUE(Pulsar(caso.boton)) << caso.boton;
    EXPECT_TRUE(Hasta(caso.escena, 1.0f)) << caso.boton;
    EXPECT_EQ(DatosGenerales::modo, caso.modo < 0 ? 5 : caso.modo) << caso.boton;
  }
}

TEST_F(FlujoEscenasTest, HomeAndBackLeadToTheMainMenuFromEveryScreenWithTheTopBar) {
  const std::array<const char*, 8> escenas = {
      NombresEscenas::pilotos,          NombresEscenas::desarrollo_equipo,
      NombresEscenas::logros,           NombresEscenas::trofeos,
      NombresEscenas::patrocinadores,   NombresEscenas::seleccion_circuito_entrenamiento,
      NombresEscenas::previa_partida,   NombresEscenas::desarrollo_coche,
  };
  DatosGenerales::SetIdiomaEstablecido();
  DatosGenerales::SetConsejosMostrados(1);
  for (const char* escena : escenas) {
    for (const char* boton : {"CodigoBotonMenuPrincipal", "CodigoBotonAtras"}) {
      ASSERT_TRUE(h.Load(escena)) << escena;
      h.Step();
      ASSERT_TRUE(Pulsar(boton)) << escena << " " << boton;
      // Only back from car development takes the detour; home from the same screen goes straight
      // to the main menu. The boton is made a std::string so that its text is compared, not its
      // address.
      const bool por_intersticial = std::string(boton) == "CodigoBotonAtras" && escena == NombresEscenas::desarrollo_coche;
      if (por_intersticial) {
        // Back from car development passes the advertisement scene, never the race result.
        ASSERT_TRUE(Hasta(NombresEscenas::intermedia_intersticial, 1.0f)) << escena;
        EXPECT_TRUE(DatosGenerales::venimos_de_configuracion_coche);
      }
      // The limit is longer than the usual second because the detour scene stays on screen for a
      // while before it moves on.
      ASSERT_TRUE(Hasta(NombresEscenas::menu_principal, 4.0f)) << escena << " " << boton;
      h.Step();
      EXPECT_FALSE(DatosGenerales::venimos_de_configuracion_coche) << "the main menu clears the flag";
    }
  }
}

TEST_F(FlujoEscenasTest, BackAndHomeDoNothingInTheMainMenuAndTheRaceResult) {
  DatosGenerales::SetIdiomaEstablecido();
  DatosGenerales::SetConsejosMostrados(1);
  for (const char* escena : {NombresEscenas::menu_principal, NombresEscenas::resultado_partida}) {
    ASSERT_TRUE(h.Load(escena));
    h.Step();
    for (const char* boton : {"CodigoBotonMenuPrincipal", "CodigoBotonAtras"}) {
      ASSERT_NE(h.Find(boton), nullptr) << escena;
      EXPECT_TRUE(Visible(boton)) << escena << " " << boton;
      // The buttons are on screen but cannot be pressed, so Pulsar returns false; the second that
      // follows confirms that no load was started.
      EXPECT_FALSE(Pulsar(boton)) << escena << " " << boton;
    }
    h.RunSeconds(1.0f);
    EXPECT_EQ(Activa(), escena);
    EXPECT_FALSE(Utilidades::cargando_escena);
  }
}

TEST_F(FlujoEscenasTest, TheTipIsShownOncePerInstallationWhicheverComponentFindsItFirst) {
  DatosGenerales::SetIdiomaEstablecido();
  ASSERT_TRUE(h.Load(NombresEscenas::menu_principal));
  h.Step();
  EXPECT_TRUE(Visible("PanelInformacion"));
  EXPECT_FALSE(Visible("MenuPrincipal"));
  // The tip counts as seen as soon as it is shown, not when it is closed, and closing it does not
  // count it again.
  EXPECT_EQ(DatosGenerales::GetConsejosMostrados(), 1);
  ASSERT_TRUE(Pulsar("BotonCerrarMenus"));
  EXPECT_EQ(DatosGenerales::GetConsejosMostrados(), 1);
  // Two restarts, because the saved mark has to hold on every later start and not just on the
  // first.
  for (int vez = 0; vez < 2; ++vez) {
    h.Restart();
    ASSERT_TRUE(h.Load(NombresEscenas::menu_principal));
    h.Step();
    EXPECT_FALSE(Visible("PanelInformacion"));
    EXPECT_TRUE(Visible("MenuPrincipal"));
    EXPECT_EQ(DatosGenerales::GetConsejosMostrados(), 1);
  }
}

TEST_F(FlujoEscenasTest, TheShopOfAnotherScreenLeadsToTheGameModePanel) {
  DatosGenerales::SetIdiomaEstablecido();
  DatosGenerales::SetConsejosMostrados(1);
  ASSERT_TRUE(h.Load(NombresEscenas::logros));
  h.Step();
  ASSERT_TRUE(Pulsar("CodigoBotonTienda"));
  // The panel asked for is in another scene, so the request has to survive the load of the main
  // menu and open the panel there.
  ASSERT_TRUE(Pulsar("BotonTiendaModoJuego"));
  ASSERT_TRUE(Hasta(NombresEscenas::menu_principal, 1.0f));
  h.Step();
  EXPECT_TRUE(Visible("MenuModoJuego"));
  EXPECT_FALSE(Visible("MenuPrincipal"));
  // In the main menu itself the shop opens the panel at once.
  ASSERT_TRUE(Pulsar("BotonMenuPrincipal"));
  // The main menu loads itself here, so its name is active all along and Hasta would return at
  // once; the count of loads tells the new build from the old.
  ASSERT_TRUE(HastaRecarga());
  h.Step();
  EXPECT_TRUE(Visible("MenuPrincipal")) << "a later visit opens on the main panel";
  ASSERT_TRUE(Pulsar("CodigoBotonTienda"));
  ASSERT_TRUE(Pulsar("BotonTiendaModoJuego"));
  EXPECT_TRUE(Visible("MenuModoJuego"));
  EXPECT_TRUE(Visible("BarraSuperior"));
  EXPECT_FALSE(Visible("MenuTienda"));
}

TEST_F(FlujoEscenasTest, TheGuideMarkShowsUntilTheFirstChampionshipIsStarted) {
  // Training does not count as taking the championship road.
  AbrirMenuPrincipal();
  EXPECT_TRUE(Visible("IndicadorRutaCampeonato"));
  DatosGenerales::modo = 1;
  // Calls the component directly while the mode is training, and the stored mark must stay 0. The
  // championship button below sets mode 0 first, so the same road then stores 1.
  Buscar("IndicadorRutaCampeonato")->GetComponent<GestionadorIndicadorRutaCampeonato>()->IndicadorMostrado();
  EXPECT_EQ(DatosGenerales::GetIndicadorCampeonatoMostrado(0), 0);
  ASSERT_TRUE(Pulsar("BotonEscenaCampeonato"));
  EXPECT_EQ(DatosGenerales::GetIndicadorCampeonatoMostrado(0), 1);
  // The mark is read when the menu is built again, so the indicator is checked after a fresh load.
  AbrirMenuPrincipal();
  EXPECT_FALSE(Visible("IndicadorRutaCampeonato"));
}

TEST_F(FlujoEscenasTest, TheMenuMusicRunsOnAcrossScreensAndIsSilentWhileTheFlagIsDown) {
  AbrirMenuPrincipal();
  h.Step();
  engine::Object* musica = h.Find("MusicaFondo");
  ASSERT_NE(musica, nullptr);
  auto* fuente = musica->GetComponent<engine::AudioSource>();
  ASSERT_NE(fuente, nullptr);
  EXPECT_TRUE(fuente->isPlaying());
  EXPECT_FALSE(fuente->mute);
  ASSERT_TRUE(Pulsar("BotonEscenaLogros"));
  ASSERT_TRUE(Hasta(NombresEscenas::logros, 1.0f));
  h.Step();
  // The same object, not just one of the same name: the player survives the change of scene, so
  // the music does not start over.
  EXPECT_EQ(h.Find("MusicaFondo"), musica) << "one player for the whole run";
  std::vector<engine::AudioSource*> fuentes;
  h.engine().scenes().active()->FindComponents(fuentes);
  h.engine().scenes().persistent().FindComponents(fuentes);
  int reproductores = 0;
  // Counts just the looping sources that are playing, so the sound of a click is not taken for a
  // second music player.
  for (engine::AudioSource* f : fuentes) reproductores += f->loop && f->isPlaying() ? 1 : 0;
  EXPECT_EQ(reproductores, 1);
  DatosGenerales::reproducir_musica_menus = false;
  h.Step();
  // The flag mutes the source and does not stop it, so the music can be heard again once the main
  // menu raises the flag.
  EXPECT_TRUE(fuente->mute);
  // The main menu sets it again.
  ASSERT_TRUE(Pulsar("CodigoBotonMenuPrincipal"));
  ASSERT_TRUE(Hasta(NombresEscenas::menu_principal, 1.0f));
  h.Step();
  EXPECT_FALSE(fuente->mute);
}

}  // namespace
}  // namespace menus_test
