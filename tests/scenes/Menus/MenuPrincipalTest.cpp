// The main menu's figures and panels as the player reads them: the next race, the development
// bars, the sponsors, the maintenance alert, the game mode and its purchases, the language, the
// names editor, the finances and the link buttons.

#include <array>
#include <string>

#include "engine/resources/Resources.hpp"
#include "engine/resources/Sprite.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectLayout.hpp"
#include "engine/ui/TextField.hpp"
#include "game/GUI/HUDDinero.hpp"
#include "game/LogicaEscenas/GestionadorCocheMenu.hpp"
#include "game/Principales/DatosPersistentes/DatosCoches.hpp"
#include "game/Principales/DatosPersistentes/DatosPatrocinadores.hpp"
#include "game/Principales/DatosPersistentes/DatosPilotos.hpp"
#include "game/TextosJuego/TextoTutoriales.hpp"
#include "game/Utilidades/ConfiguracionJuego.hpp"
#include "scenes/Registry.hpp"
#include "tests/scenes/Menus/FixtureMenus.hpp"

namespace menus_test {
namespace {

// Adds short cuts for layouts, sprites and the menu car to the shared menu fixture. Tests set the
// saved data first and then open the menu, since most of the figures checked are those it shows on
// opening.
class MenuPrincipalTest : public FixtureMenus {
 protected:
  // Gives null for a path that finds no object, so callers can assert on the result before using
  // it.
  engine::ui::RectLayout* Layout(const std::string& ruta) {
    engine::Object* o = h.Find(ruta);
    return o ? o->GetComponent<engine::ui::RectLayout>() : nullptr;
  }
  // Dereferences without a check, so it may be called only once the main menu is open.
  GestionadorCocheMenu& CocheMenu() { return *h.Find("GestionadorCocheMenu")->GetComponent<GestionadorCocheMenu>(); }
  const engine::Sprite* SpriteDe(const std::string& objeto) {
    return h.Find(objeto)->GetComponent<engine::ui::Image>()->sprite.get();
  }
  // Sprites are compared by address, which works because the resource loader hands the same shared
  // sprite to the menu and to the test. The raw pointer does not keep the sprite alive, so use it
  // only for comparing.
  const engine::Sprite* SpriteRecurso(const std::string& ruta) {
    return h.engine().resources().Load<engine::Sprite>(ruta).get();
  }
};

TEST_F(MenuPrincipalTest, TheNextRaceIsTheSeasonPositionsCircuitAndAFinishedSeasonsIsTheFirst) {
  // Pairs of season position and expected circuit. Position 16 lies past the last race and goes
  // back to circuit 0.
  const std::array<std::pair<int, int>, 3> casos = {{{0, 0}, {7, 7}, {16, 0}}};
  for (const auto& [posicion, circuito] : casos) {
    DatosGenerales::SetCarreraActual(posicion, 0);
    AbrirMenuPrincipal();
    EXPECT_EQ(Texto("TextoProximaCarrera"), "Próxima carrera: " + DatosGenerales::GetNombreCircuitoActual(circuito));
    EXPECT_EQ(SpriteDe("IconoProximaCarrera"), SpriteRecurso("Circuits/Icon_" + std::to_string(circuito)));
  }
  // The loop takes its expected names from the game's own table; this literal ties that table to a
  // known name.
  EXPECT_EQ(DatosGenerales::GetNombreCircuitoActual(0), "California");
}

TEST_F(MenuPrincipalTest, TheBarsShowTheFlooredDevelopmentAndGrowToItFromNothing) {
  // 50 of 96 upgrade steps: 52.08 %; 33 of 64 facility steps: 51.56 %.
  const std::array<int, 8> pasos = {12, 12, 12, 12, 2, 0, 0, 0};
  // The steps add up to 4 * 12 + 2 = 50, spread unevenly so that the figure has to come from the
  // sum over all areas.
  for (int area = 0; area < 8; ++area) DatosCoches::SetMejorasDesbloqueadas(0, area, pasos[static_cast<std::size_t>(area)]);
  DatosGenerales::SetNivelDesarrolloEquipo(33);
  AbrirMenuPrincipal();
  // Both cards contain a bar with the same child names, so full paths are needed to tell them
  // apart.
  const std::string coche = "CanvasMenu/GUIEscena/Contenido/MenuPrincipal/BotonEscenaCoche/BarraProgreso/";
  const std::string sede = "CanvasMenu/GUIEscena/Contenido/MenuPrincipal/BotonEscenaInfraestructura/BarraProgreso/";
  EXPECT_EQ(Texto(coche + "Cifra"), "52%");
  // 51.56 would round to 52, so "51%" shows that the figure is cut down and not rounded.
  EXPECT_EQ(Texto(sede + "Cifra"), "51%");
  engine::ui::RectLayout* relleno = Layout(coche + "Fondo/Relleno");
  ASSERT_NE(relleno, nullptr);
  EXPECT_LT(relleno->size.x, 60.0f) << "it starts from nothing";
  h.RunSeconds(5.0f);
  const float fondo = Layout(coche + "Fondo")->WorldRect().width;
  // The fill ends at the whole percentage of its track: on a track 200 wide, 52 % is 104. Half a
  // unit is allowed for the end of the animation.
  EXPECT_NEAR(relleno->size.x, 52.0f * fondo / 100.0f, 0.5f);
  const engine::ui::Rect barra = relleno->WorldRect();
  // The left edges still agree after growing, so the fill extends only to the right.
  EXPECT_FLOAT_EQ(barra.x, Layout(coche + "Fondo")->WorldRect().x) << "pinned to the left";
}

TEST_F(MenuPrincipalTest, SponsorMarksCountRunningContractsAndTheBadgeTheOpenOffers) {
  // Every slot starts free with its offer still some way off, so whatever the test sees comes from
  // the slots it changes afterwards.
  for (int s = 0; s < 6; ++s) {
    DatosPatrocinadores::SetEstadoSlot(s, 0);
    DatosPatrocinadores::SetContadorAparicionOfertasSlot(s, 5);
  }
  // Running with races left: shown; running with none left: not counted.
  DatosPatrocinadores::SetEstadoSlot(0, 2);
  DatosPatrocinadores::SetExpiracionContratoSlot(0, 3);
  DatosPatrocinadores::SetEstadoSlot(1, 2);
  DatosPatrocinadores::SetExpiracionContratoSlot(1, 0);
  DatosPatrocinadores::SetEstadoSlot(4, 2);
  DatosPatrocinadores::SetExpiracionContratoSlot(4, 2);
  // Checks the setup itself: without this, a visible badge could come from leftover offers and not
  // from the menu.
  ASSERT_EQ(DatosPatrocinadores::ComprobarOfertasDisponibles(), 0);
  AbrirMenuPrincipal();
  const std::string huecos = "CanvasMenu/GUIEscena/Contenido/MenuPrincipal/BotonEscenaSponsors/HuecoPatrocinador_";
  // Slots 0 and 4 have races left. Slot 1 is in the same state with 0 races left, so it gets no
  // mark and the total is 2, not 3.
  const std::array<bool, 6> marcas = {true, false, false, false, true, false};
  for (int s = 0; s < 6; ++s) {
    EXPECT_EQ(Visible(huecos + std::to_string(s) + "/MarcaPatrocinador"), marcas[static_cast<std::size_t>(s)]) << s;
  }
  EXPECT_EQ(Texto("TextoPatrocinadoresActivos"), "Sponsors 2/6");
  EXPECT_FALSE(Visible("HudOfertasDisponibles"));

  // Three free slots whose offers are due.
  DatosPatrocinadores::SetReseteoCicloPatrocinadores(120);
  // Only the free slots are made due. Slot 1, whose contract has run out, keeps its running state
  // and stays out of the count of 3.
  for (int s : {2, 3, 5}) DatosPatrocinadores::SetContadorAparicionOfertasSlot(s, 0);
  ASSERT_EQ(DatosPatrocinadores::ComprobarOfertasDisponibles(), 3);
  AbrirMenuPrincipal();
  EXPECT_TRUE(Visible("HudOfertasDisponibles"));
  EXPECT_EQ(Texto("HudOfertasDisponibles"), "3");
}

TEST_F(MenuPrincipalTest, TheMaintenanceAlertComesAfterAMomentWhenAComponentIsAtSevenOrBelow) {
  // The two values on either side of the limit: 8 raises no alert, 7 does.
  for (int estado : {8, 7}) {
    // All six components are put back to 10 on each pass, so component 3 alone decides the result
    // and one worn part is enough.
    for (int i = 0; i < 6; ++i) DatosCoches::SetEstadoMantenimiento(i, 10, 0);
    DatosCoches::SetEstadoMantenimiento(3, estado, 0);
    AbrirMenuPrincipal();
    EXPECT_FALSE(Visible("IconoAlertaMantenimiento"));
    // The wait is needed for 8 as well: it shows that the icon stays away and is not merely late.
    h.RunSeconds(1.6f);
    EXPECT_EQ(Visible("IconoAlertaMantenimiento"), estado == 7) << estado;
  }
}

TEST_F(MenuPrincipalTest, TheDriversCardSaysAfterAMomentWhenTheHiredDriverHasExperienceToSpend) {
  const int contratado = DatosPilotos::GetPilotoContratado();
  // The modulo keeps the index in range when the last driver is the hired one: the other driver is
  // then 0.
  const int otro = (contratado + 1) % DatosPilotos::numero_pilotos_player;
  struct Caso {
    int experiencia_contratado;
    int experiencia_otro;
    bool alerta;
  };
  // In the first case only the other driver has points, so counting all drivers would wrongly
  // raise the alert. In the second a single point is enough.
  for (const Caso& caso : {Caso{0, 5, false}, Caso{1, 0, true}}) {
    SCOPED_TRACE(testing::Message() << caso.experiencia_contratado << " points to spend");
    DatosPilotos::SetExperienciaDisponiblePiloto(contratado, caso.experiencia_contratado);
    DatosPilotos::SetExperienciaDisponiblePiloto(otro, caso.experiencia_otro);
    AbrirMenuPrincipal();
    EXPECT_FALSE(VisibleHijo("BotonEscenaPilotos", "IconoExperienciaDisponible"));
    h.RunSeconds(1.6f);
    EXPECT_EQ(VisibleHijo("BotonEscenaPilotos", "IconoExperienciaDisponible"), caso.alerta)
        << "only the hired driver's points count";
  }
}

TEST_F(MenuPrincipalTest, AFreshCareerPlaysTheFirstClassAndShowsThePricesOfTheOthers) {
  AbrirMenuPrincipal();
  ASSERT_TRUE(Pulsar("BotonMenuModoJuego"));
  EXPECT_TRUE(Visible("MenuModoJuego"));
  EXPECT_FALSE(Visible("BarraInferior"));
  EXPECT_TRUE(VisibleHijo("BotonModoJuego_0", "CuadroSeleccion"));
  EXPECT_FALSE(VisibleHijo("BotonModoJuego_1", "CuadroSeleccion"));
  // The first class is owned from the start, so it has no purchase button, while the others show
  // their price on theirs.
  EXPECT_FALSE(Visible("BotonDesbloquearCoche_0"));
  EXPECT_EQ(Texto("BotonDesbloquearCoche_1"), "1,000,000");
  EXPECT_EQ(Texto("BotonDesbloquearCoche_2"), "2,000,000");
  // A class that is not owned cannot be selected; its own button stays blocked until the purchase.
  EXPECT_FALSE(h.Find("BotonModoJuego_1")->GetComponent<engine::ui::Button>()->CanPress());
  EXPECT_TRUE(DatosCoches::GetCocheComprado(0));
  EXPECT_EQ(TextoHijo("DatosModo", "Contenido/Valor_1"), "10 - 24");
  EXPECT_EQ(CocheMenu().coche_mostrado(), 0);
}

TEST_F(MenuPrincipalTest, AClassIsBoughtWithExactlyItsPriceAndNotACoinLess) {
  // Class 1 gets its own season position, so the next race shown tells which class the menu is
  // following.
  DatosGenerales::SetCarreraActual(5, 1);
  DatosCoches::SetMejorasDesbloqueadas(1, 0, 12);  // 12 of 96 in the ENDURANCE car: 12 %
  // One short of the price. The press itself still works, but money, ownership and selection all
  // have to stay as they were.
  DatosGenerales::SetDinero(999999);
  AbrirMenuPrincipal();
  ASSERT_TRUE(Pulsar("BotonMenuModoJuego"));
  ASSERT_TRUE(Pulsar("BotonDesbloquearCoche_1"));
  EXPECT_EQ(DatosGenerales::GetDinero(), 999999);
  EXPECT_FALSE(DatosCoches::GetCocheComprado(1));
  EXPECT_EQ(DatosCoches::GetCocheSeleccionado(), 0);
  EXPECT_TRUE(Visible("BotonDesbloquearCoche_1"));

  // The money changes while the panel is open, so the purchase has to read the balance when the
  // button is pressed, not when the panel opens.
  DatosGenerales::SetDinero(1000000);
  ASSERT_TRUE(Pulsar("BotonDesbloquearCoche_1"));
  EXPECT_EQ(DatosGenerales::GetDinero(), 0);
  EXPECT_TRUE(DatosCoches::GetCocheComprado(1));
  // Buying a class also selects it, with no second press.
  EXPECT_EQ(DatosCoches::GetCocheSeleccionado(), 1);
  EXPECT_FALSE(Visible("BotonDesbloquearCoche_1"));
  EXPECT_TRUE(VisibleHijo("BotonModoJuego_1", "CuadroSeleccion"));
  EXPECT_FALSE(VisibleHijo("BotonModoJuego_0", "CuadroSeleccion"));
  EXPECT_EQ(TextoHijo("DatosModo", "Contenido/Valor_1"), "24 - 35");
  EXPECT_EQ(Texto("HUDDinero"), "0");
  EXPECT_TRUE(h.Find("HUDDinero")->GetComponent<HUDDinero>()->iniciar_progresion) << "the till animation runs";
  // The main menu follows: its car, its bars, its next race.
  EXPECT_EQ(CocheMenu().coche_mostrado(), 1);
  EXPECT_EQ(TextoDe("TextoProximaCarrera"), "Próxima carrera: " + DatosGenerales::GetNombreCircuitoActual(5));
  // 12 of 96 steps is 12.5 %, shown cut down as 12.
  EXPECT_EQ(TextoHijo("CanvasMenu", "GUIEscena/Contenido/MenuPrincipal/BotonEscenaCoche/BarraProgreso/Cifra"), "12%");
  EXPECT_EQ(TextoDe("TextoClaseSeleccionada"), TextoJuego::subtitulo_campeonato_resistencia);

  // Back to the first class with its select button: everything follows again.
  ASSERT_TRUE(Pulsar("BotonModoJuego_0"));
  // Selecting an owned class costs nothing; the balance is still 0 at the end.
  EXPECT_EQ(DatosCoches::GetCocheSeleccionado(), 0);
  EXPECT_EQ(CocheMenu().coche_mostrado(), 0);
  EXPECT_EQ(TextoDe("TextoProximaCarrera"), "Próxima carrera: California");
  EXPECT_EQ(TextoHijo("CanvasMenu", "GUIEscena/Contenido/MenuPrincipal/BotonEscenaCoche/BarraProgreso/Cifra"), "0%");
  EXPECT_EQ(DatosGenerales::GetDinero(), 0);
}

TEST_F(MenuPrincipalTest, EnglishChangesTheMainMenuTopBarAndTutorialAtOnce) {
  AbrirMenuPrincipal();
  ASSERT_TRUE(Pulsar("BotonMenuOpcionesIdioma"));
  h.Step();
  EXPECT_TRUE(VisibleHijo("BotonSeleccionIdiomas_0", "BordeSeleccion"));
  ASSERT_TRUE(Pulsar("BotonSeleccionIdiomas_1"));
  // The choice is stored as the button's index. The default of -1 would show up if nothing had
  // been stored.
  EXPECT_EQ(h.engine().prefs().GetInt("Idioma", -1), 1);
  EXPECT_TRUE(VisibleHijo("BotonSeleccionIdiomas_1", "BordeSeleccion"));
  EXPECT_FALSE(VisibleHijo("BotonSeleccionIdiomas_0", "BordeSeleccion"));
  // These labels are read without reopening the menu, so the language change has to rewrite texts
  // that are already on screen.
  EXPECT_EQ(TextoDe("BotonEscenaCampeonato"), "CONTINUE CHAMPIONSHIP");
  EXPECT_EQ(TextoDe("BotonMenuFinanzas"), "FINANCES");
  EXPECT_EQ(TextoDe("TextoProximaCarrera"), "Next race: California");
  EXPECT_EQ(Texto("CodigoBotonAtras"), "BACK");
  EXPECT_EQ(Texto("CodigoBotonMenuPrincipal"), "MAIN MENU");
  EXPECT_EQ(TextoDe("BotonTiendaModoJuego"), "GAME MODE");
  ASSERT_TRUE(Pulsar("BotonCerrarMenus"));
  ASSERT_TRUE(Pulsar("BotonTutorial"));
  // Entry 1 of each table is the English text. Comparing with the table and not with the current
  // string keeps the check independent of the switch being tested.
  EXPECT_EQ(Texto("BotonAbrirPanel_0"), TextoTutoriales::array_boton_neumaticos_menu_tutorial[1]);
  EXPECT_EQ(Texto("PaginaTutorial_0"), TextoTutoriales::array_tutorial_neumaticos[1]);
}

TEST_F(MenuPrincipalTest, AStoredLanguageThatNamesNoneAppliesNothing) {
  // The language buttons use 0 and 1, so 2 matches neither and no button gets a border.
  h.engine().prefs().SetInt("Idioma", 2);
  AbrirMenuPrincipal();
  ASSERT_TRUE(Pulsar("BotonMenuOpcionesIdioma"));
  h.Step();
  EXPECT_FALSE(VisibleHijo("BotonSeleccionIdiomas_0", "BordeSeleccion"));
  EXPECT_FALSE(VisibleHijo("BotonSeleccionIdiomas_1", "BordeSeleccion"));
  EXPECT_EQ(TextoDe("BotonEscenaCampeonato"), "CONTINUAR CAMPEONATO");
  // Nor does the start-up screen on its way to the main menu.
  TextoJuego::EstablecerIdioma(TextoJuego::indice_idioma_ingles);
  h.Restart();
  // Set again after the restart, so that English is current when start-up runs. If start-up fell
  // back to a default language, the label would no longer read "BACK".
  TextoJuego::EstablecerIdioma(TextoJuego::indice_idioma_ingles);
  ASSERT_TRUE(h.Load(scenes::EscenaInicial()));
  ASSERT_TRUE(Hasta(NombresEscenas::menu_principal, 3.0f));
  EXPECT_EQ(TextoJuego::boton_atras, "BACK");
  // The unknown value is left in the preferences, not replaced by a valid one.
  EXPECT_EQ(h.engine().prefs().GetInt("Idioma", -1), 2);
}

TEST_F(MenuPrincipalTest, TheNamesEditorStoresWhatIsTypedUnderTheDriversKey) {
  AbrirMenuPrincipal();
  ASSERT_TRUE(Pulsar("BotonMenuEdicionNombres"));
  h.Step();
  // Label 0 is the player and label n is computer driver n - 1. The number shown is the label's,
  // padded to two digits, as in "09".
  EXPECT_EQ(TextoHijo("FilaNombre_0", "Etiqueta"), "Piloto PLAYER:");
  EXPECT_EQ(TextoHijo("FilaNombre_1", "Etiqueta"), "Piloto IA 01:");
  EXPECT_EQ(TextoHijo("FilaNombre_9", "Etiqueta"), "Piloto IA 09:");
  EXPECT_EQ(TextoHijo("FilaNombre_12", "Etiqueta"), "Piloto IA 12:");
  EXPECT_EQ(TextoHijo("FilaNombre_19", "Etiqueta"), "Piloto IA 19:");
  EXPECT_EQ(Texto("AbrirInputFieldNombre_4"), DatosPilotos::GetNombresPilotosIA(3));

  // Computer driver 3 is label 4.
  ASSERT_TRUE(Pulsar("AbrirInputFieldNombre_4"));
  EXPECT_TRUE(Visible("InputFieldNombre_4"));
  EXPECT_FALSE(VisibleHijo("AbrirInputFieldNombre_4", "Texto"));
  auto* campo = h.Find("InputFieldNombre_4")->GetComponent<engine::ui::TextField>();
  // Typed text goes to the focused field, so the rest of the test means nothing unless opening the
  // field also focuses it.
  ASSERT_TRUE(campo->focused());
  // Cleared first, so that the stored value can be compared with the typed text alone.
  campo->SetText("");
  h.engine().input().PushText("Zoë Ñandú Featherstonehaugh-Smythe");
  // The text gets a frame of its own before Enter, so it is in the field by the time the entry is
  // confirmed.
  h.Step();
  h.engine().input().PushKey(engine::Key::Enter);
  h.Step();
  const std::string nombre = "Zoë Ñandú Featherstonehaugh-Smythe";
  // The key uses the computer driver's index 3, although the objects on screen carry the label 4.
  EXPECT_EQ(h.engine().prefs().GetString("Nombre_Piloto_IA_3", ""), nombre) << "stored as typed";
  EXPECT_FALSE(Visible("InputFieldNombre_4"));
  EXPECT_TRUE(VisibleHijo("AbrirInputFieldNombre_4", "Texto"));
  const std::string visible = Texto("AbrirInputFieldNombre_4");
  EXPECT_LT(visible.size(), nombre.size()) << "cut on screen";
  // `rfind` from position 0 tests for a prefix: the cut takes the end of the name and leaves the
  // accented letters at its start whole.
  EXPECT_EQ(visible.rfind("Zoë Ñandú", 0), 0u);

  // An empty name is stored too.
  ASSERT_TRUE(Pulsar("AbrirInputFieldNombre_0"));
  h.Find("InputFieldNombre_0")->GetComponent<engine::ui::TextField>()->SetText("");
  h.engine().input().PushKey(engine::Key::Enter);
  h.Step();
  // The default "?" separates a stored empty name from a key that was never written.
  EXPECT_EQ(h.engine().prefs().GetString("Nombre_Piloto_Player", "?"), "");
}

TEST_F(MenuPrincipalTest, TheFinancesOfANewCareer) {
  AbrirMenuPrincipal();
  ASSERT_TRUE(Pulsar("BotonMenuFinanzas"));
  h.Step();
  EXPECT_EQ(Texto("ValorPrimaEtapa"), "6,000");
  EXPECT_EQ(Texto("ValorPrimaObjetivos"), "0");
  EXPECT_EQ(Texto("ValorIngresosPosicion"), "30,000 [1st Pos] PROFESIONAL");
  EXPECT_EQ(Texto("ValorGastosEquipo"), "0");
  EXPECT_EQ(Texto("ValorGastosPiloto"), "2,500");
  // Income minus expenses: 6,000 + 0 + 30,000 - 0 - 2,500 = 33,500.
  EXPECT_EQ(Texto("ValorBalance"), "33,500");
  EXPECT_EQ(Texto("ConceptoBalance"), TextoJuego::balance + ": ");
}

TEST_F(MenuPrincipalTest, TheLinkButtonsAskForTheirAddressesAndAFailureChangesNothing) {
  AbrirMenuPrincipal();
  const std::array<std::pair<const char*, std::string_view>, 3> enlaces = {{
      {"BotonDiscord", ConfiguracionJuego::enlace_servidor_comunidad},
      {"BotonInstagram", ConfiguracionJuego::enlace_pagina_fotos},
      {"BotonYouTube", ConfiguracionJuego::enlace_canal_videos},
  }};
  for (const auto& [boton, direccion] : enlaces) {
    EXPECT_EQ(direccion.rfind("https://", 0), 0u);
    ASSERT_TRUE(Pulsar(boton));
    EXPECT_EQ(h.engine().links().last_requested(), direccion);
  }
  // The opener refuses: logged, and the menu goes on.
  h.engine().links().SetOpener([](std::string_view) { return false; });
  // The loop ended on the video channel's address, so seeing the community server's below shows
  // that a request is recorded even when the opener refuses it.
  ASSERT_TRUE(Pulsar("BotonDiscord"));
  ASSERT_TRUE(Pulsar("BotonFacebook"));
  // `BotonFacebook` was pressed last, yet the address is still the one `BotonDiscord` asked for,
  // so that press requests no address of its own.
  EXPECT_EQ(h.engine().links().last_requested(), ConfiguracionJuego::enlace_servidor_comunidad);
  h.Step();
  // Checked after a further frame, so a scene change set off by the failed presses would have had
  // time to show.
  EXPECT_EQ(Activa(), NombresEscenas::menu_principal);
  EXPECT_TRUE(Visible("MenuPrincipal"));
}

}  // namespace
}  // namespace menus_test
