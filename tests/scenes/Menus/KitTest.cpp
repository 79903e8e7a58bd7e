// The menu kit as a screen builder uses it: the frame of a menu screen with its top bar, and the
// widgets named and wired the way tests and the scripted player find them.

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/audio/AudioSource.hpp"
#include "engine/core/Engine.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/RectLayout.hpp"
#include "game/GUI/HUDDinero.hpp"
#include "game/LogicaEscenas/LogicaBarraSuperiorMenus.hpp"
#include "game/Menus/FormatoMenus.hpp"
#include "game/Principales/DatosPersistentes/DatosCoches.hpp"
#include "game/Principales/DatosPersistentes/DatosGenerales.hpp"
#include "game/TextosJuego/TextoJuego.hpp"
#include "game/TextosJuego/TextoTutoriales.hpp"
#include "scenes/Kit/Kit.hpp"
#include "assets/ResourcePaths.hpp"
#include "engine/audio/Audio.hpp"
#include "engine/resources/Resources.hpp"
#include "tests/scenes/Menus/ContadorSonidos.hpp"
#include "tests/support/Harness.hpp"
#include "tests/support/UiDriver.hpp"

namespace {

namespace kit = scenes::kit;
using testing_support::IsShown;
using testing_support::LabelText;
using testing_support::PressButton;

// Registration and loading both use this name, so they have to stay the same string.
constexpr const char* kPantallaPrueba = "PantallaKitPrueba";

// One small screen, built only with kit calls, serves all the tests below. The handles the kit
// returns are kept in members to read sizes and colours, while presses and label texts go through
// object names.
class KitTest : public ::testing::Test {
 protected:
  // The registered builder fills the handle members when the scene is built, so nothing may read
  // them before the load succeeds. A fatal failure here makes gtest skip the test body, which
  // keeps tests away from empty handles.
  void SetUp() override {
    h.engine().scenes().Register(kPantallaPrueba, [this](engine::Scene& escena) {
      pantalla = kit::CrearPantallaMenu(escena, {.titulo = "LOGROS"});
      kit::Tarjeta t = kit::CrearTarjeta(escena, "TarjetaPrueba", *pantalla.contenido, {{24, 24}, {600, 400}}, "Card");
      tarjeta = t;
      // Buttons start at x = 16, 146 and 276; being 120 wide, they leave a gap of 10. The index is
      // captured by value because the handlers run long after the loop variable is gone.
      for (int i = 0; i < 3; ++i) {
        kit::CrearBoton(escena, *t.contenido, {"BotonElegir", i}, {{16.0f + 130.0f * i, 16}, {120, 56}}, "Go",
                        [this, i] { elegido = i; });
      }
      const std::array<std::string, 3> textos = {"A", "B", "C"};
      // The callback reads the member `pestanas` when a tab is pressed, not when the callback is
      // made. By then the assignment on this line has finished, so it paints the complete set of
      // tabs.
      pestanas = kit::CrearPestanas(escena, *t.contenido, "BotonAbrirPestana", {{16, 100}, {540, 52}}, textos,
                                    [this](int i) { kit::PintarPestanas(pestanas, i); });
      const std::array<kit::Columna, 2> columnas = {kit::Columna{60.0f}, kit::Columna{200.0f}};
      lista = kit::CrearLista(escena, "ListaPrueba", *t.contenido, {{16, 170}, {540, 160}}, 4, columnas);
      barra = kit::CrearBarraProgreso(escena, "BarraPrueba", *pantalla.contenido, {{700, 100}, {400, 20}}, 0.25f, 80.0f);
    });
    ASSERT_TRUE(h.Load(kPantallaPrueba));
    h.Step();
  }

  // Declared first, so it is destroyed last, after the handles to objects of its scene.
  testing_support::Harness h;
  kit::PantallaMenu pantalla;
  kit::Tarjeta tarjeta;
  std::vector<kit::Boton> pestanas;
  kit::Lista lista;
  kit::BarraProgreso barra;
  // -1 belongs to no button, so a handler that never ran cannot pass for a press of button 0.
  int elegido = -1;
};

TEST_F(KitTest, AMenuScreenHasTheSharedObjectsTheScreensAndTheTopBarFindByName) {
  for (const char* nombre : {"SonidoPulsacion", "SonidoContratar", "GUIEscena", "BarraSuperior", "CodigoBotonAtras",
                             "CodigoBotonMenuPrincipal", "BotonTutorial", "CodigoBotonTienda", "HUDDinero",
                             "MusicaFondo"}) {
    EXPECT_NE(h.Find(nombre), nullptr) << nombre;
  }
  // Fatal, because the next check dereferences the pointer.
  ASSERT_NE(pantalla.sonido_boton, nullptr);
  EXPECT_NE(pantalla.sonido_boton->clip, nullptr) << "the click has its generated clip";
  EXPECT_EQ(LabelText(h.engine(), "TituloEscena"), "LOGROS");
  EXPECT_EQ(LabelText(h.engine(), "CodigoBotonAtras"), TextoJuego::boton_atras);
  // The screen's own widgets start under the bar.
  const engine::ui::Rect contenido = engine::ui::RectLayout::RectOf(*pantalla.contenido);
  EXPECT_FLOAT_EQ(contenido.y, scenes::tema::alto_barra_superior);
  // The content area reaches the bottom edge at 720, so its height has to shrink by as much as the
  // top bar grows.
  EXPECT_FLOAT_EQ(contenido.yMax(), 720.0f);
}

TEST_F(KitTest, ButtonsAreNamedAfterTheirHandlerWithTheIndexAndCallIt) {
  // The extra parentheses are needed: the preprocessor would take the comma inside the braces as
  // one between macro arguments. With an index the name gets "_2"; without one it gets no suffix.
  EXPECT_EQ((kit::Manejador{"BotonModoJuego", 2}.NombreObjeto()), "BotonModoJuego_2");
  EXPECT_EQ((kit::Manejador{"BotonCerrarMenus"}.NombreObjeto()), "BotonCerrarMenus");
  // The middle button tells its own index apart from the initial -1 and from the first and last
  // indices.
  ASSERT_TRUE(PressButton(h.engine(), "BotonElegir_1"));
  EXPECT_EQ(elegido, 1);
  EXPECT_EQ(LabelText(h.engine(), "BotonElegir_2"), "Go");
}

TEST_F(KitTest, TabsPaintTheChosenOneActive) {
  ASSERT_EQ(pestanas.size(), 3u);
  // Tab 0 is active before any press, so the kit paints an initial choice itself.
  EXPECT_EQ(pestanas[0].cara->color, scenes::tema::pestana.cara_activa);
  ASSERT_TRUE(PressButton(h.engine(), "BotonAbrirPestana_2"));
  EXPECT_EQ(pestanas[0].cara->color, scenes::tema::pestana.cara_inactiva);
  EXPECT_EQ(pestanas[2].cara->color, scenes::tema::pestana.cara_activa);
  EXPECT_EQ(pestanas[2].texto->color(), scenes::tema::pestana.texto_activo);
  // Side by side, none over another.
  const engine::ui::Rect a = engine::ui::RectLayout::RectOf(*pestanas[0].objeto);
  const engine::ui::Rect b = engine::ui::RectLayout::RectOf(*pestanas[1].objeto);
  // Touching edges are allowed; only an overlap fails.
  EXPECT_LE(a.xMax(), b.x);
  EXPECT_FLOAT_EQ(a.width, b.width);
}

TEST_F(KitTest, ListRowsFallOneUnderAnotherWithACellPerColumn) {
  ASSERT_EQ(lista.filas.size(), 4u);
  // The last row is checked, so the cells have to be made for the whole list and not only for its
  // first rows.
  ASSERT_EQ(lista.celdas[3].size(), 2u);
  const engine::ui::Rect f0 = engine::ui::RectLayout::RectOf(*lista.filas[0]);
  const engine::ui::Rect f1 = engine::ui::RectLayout::RectOf(*lista.filas[1]);
  // The distance from one row's top to the next is exactly the row height, which leaves no gap
  // between rows.
  EXPECT_FLOAT_EQ(f1.y - f0.y, scenes::tema::alto_fila);
  kit::ResaltarFila(lista, 2);
  EXPECT_EQ(lista.fondos[2]->color, scenes::tema::lista.fila_resaltada);
  EXPECT_NE(lista.fondos[1]->color, scenes::tema::lista.fila_resaltada);
}

TEST_F(KitTest, AProgressBarFillsItsShareAndKeepsRoomForItsFigure) {
  EXPECT_FLOAT_EQ(barra.relleno->fill_amount(), 0.25f);
  // Values above 1 are clamped: 1.7 gives a full bar of 1.0 and not an overflowing one.
  kit::EstablecerValor(barra, 1.7f);
  EXPECT_FLOAT_EQ(barra.relleno->fill_amount(), 1.0f);
  ASSERT_NE(barra.cifra, nullptr);
  const engine::ui::Rect fondo = engine::ui::RectLayout::RectOf(*barra.fondo);
  const engine::ui::Rect cifra = engine::ui::RectLayout::RectOf(barra.cifra->object());
  EXPECT_LE(fondo.xMax(), cifra.x);
}

TEST_F(KitTest, TheTutorialHidesTheBarAndTheScreenUntilItsCloseButton) {
  EXPECT_FALSE(IsShown(h.engine(), "PanelTutorial"));
  ASSERT_TRUE(PressButton(h.engine(), "BotonTutorial"));
  h.Step();
  EXPECT_TRUE(IsShown(h.engine(), "PanelTutorial"));
  EXPECT_FALSE(IsShown(h.engine(), "BarraSuperior"));
  EXPECT_FALSE(IsShown(h.engine(), "GUIEscena"));
  EXPECT_EQ(LabelText(h.engine(), "BotonAbrirPanel_0"), TextoTutoriales::boton_neumaticos_menu_tutorial);
  EXPECT_EQ(LabelText(h.engine(), "PaginaTutorial_0"), TextoTutoriales::tutorial_neumaticos);
  // Pages are exclusive: opening page 3 has to hide page 0, the one shown when the tutorial opens.
  ASSERT_TRUE(PressButton(h.engine(), "BotonAbrirPanel_3"));
  EXPECT_FALSE(IsShown(h.engine(), "PaginaTutorial_0"));
  EXPECT_EQ(LabelText(h.engine(), "PaginaTutorial_3"), TextoTutoriales::tutorial_mejoras);
  ASSERT_TRUE(PressButton(h.engine(), "CodigoBotonCerrar"));
  EXPECT_FALSE(IsShown(h.engine(), "PanelTutorial"));
  EXPECT_TRUE(IsShown(h.engine(), "BarraSuperior"));
  EXPECT_TRUE(IsShown(h.engine(), "GUIEscena"));
}

TEST_F(KitTest, TheShopListsTheClassPricesAndClosesBackToTheScreen) {
  // The screen was already built in SetUp, so the shop has to pick up this purchase afterwards for
  // class 1 to show as owned. Class 2 stays unbought as the contrast.
  DatosCoches::SetCocheComprado(1);
  ASSERT_TRUE(PressButton(h.engine(), "CodigoBotonTienda"));
  h.Step();
  EXPECT_TRUE(IsShown(h.engine(), "MenuTienda"));
  EXPECT_FALSE(IsShown(h.engine(), "BarraSuperior"));
  EXPECT_EQ(LabelText(h.engine(), "CanvasMenu/MenuTienda/Tarjeta/Contenido/ClaseTienda_2/Contenido/Precio"), "2,000,000");
  // An owned class shows a tick (U+2713) in the label that otherwise holds its price, and its
  // padlock is hidden.
  EXPECT_EQ(LabelText(h.engine(), "CanvasMenu/MenuTienda/Tarjeta/Contenido/ClaseTienda_1/Contenido/Precio"), "\u2713");
  EXPECT_FALSE(IsShown(h.engine(), "CanvasMenu/MenuTienda/Tarjeta/Contenido/ClaseTienda_1/Contenido/Candado"));
  EXPECT_TRUE(IsShown(h.engine(), "CanvasMenu/MenuTienda/Tarjeta/Contenido/ClaseTienda_2/Contenido/Candado"));
  ASSERT_TRUE(PressButton(h.engine(), "BotonCerrarTienda"));
  EXPECT_FALSE(IsShown(h.engine(), "MenuTienda"));
  EXPECT_TRUE(IsShown(h.engine(), "BarraSuperior"));
  EXPECT_TRUE(IsShown(h.engine(), "CodigoBotonTienda")) << "the shop can be opened again";
}

TEST_F(KitTest, TheMoneyShowsRedInDebtAndRingsTheTillOnceAfterItsAnimation) {
  std::map<std::string, int> sonidos;
  // The backend counts into the local map, so it has to be removed before the map goes out of
  // scope; the last line of the test does that.
  h.engine().audio().SetBackend(std::make_unique<testing_support::ContadorSonidos>(sonidos));
  HUDDinero& dinero = *pantalla.barra.dinero;
  engine::ui::Label& texto = *dinero.guitext_dinero;
  // The resting size is read before any animation, as every later size is measured against it.
  const float tamano = texto.font_size;
  EXPECT_EQ(texto.text(), "50,000") << "a new career's money";
  EXPECT_EQ(texto.color(), scenes::tema::dinero_normal);

  DatosGenerales::SetDinero(-1500);
  dinero.ActualizarHUDDinero(false);
  EXPECT_EQ(texto.text(), "-1,500");
  EXPECT_EQ(texto.color(), scenes::tema::dinero_numeros_rojos);
  // Zero is not debt: the colour goes back to normal at exactly 0.
  DatosGenerales::SetDinero(0);
  dinero.ActualizarHUDDinero(true);
  EXPECT_EQ(texto.color(), scenes::tema::dinero_normal);
  // The text jumps to three times its size within the call, before a frame has run, and then
  // shrinks back over the following frames.
  EXPECT_FLOAT_EQ(texto.font_size, 3.0f * tamano);
  h.Step(10);
  EXPECT_LT(texto.font_size, 3.0f * tamano);
  // A second change before the first settles starts the animation over; the till rings once.
  dinero.ActualizarHUDDinero(true);
  EXPECT_FLOAT_EQ(texto.font_size, 3.0f * tamano);
  h.RunSeconds(2.0f);
  EXPECT_FLOAT_EQ(texto.font_size, tamano);
  EXPECT_FALSE(dinero.iniciar_progresion);
  const std::shared_ptr<engine::AudioClip> cajero = h.engine().resources().Load<engine::AudioClip>(assets::kPurchaseSound);
  // Two animations were started but only the second ran to its end, so one ring shows that the
  // sound belongs to the end and not to the start.
  EXPECT_EQ(sonidos[cajero->name], 1);
  EXPECT_EQ(sonidos.size(), 1u) << "nothing else played";
  h.engine().audio().SetBackend(nullptr);
}

TEST(FormatoMenusMiles, GroupsThousandsWithCommasAndKeepsTheSign) {
  // The cases sit on the edges of grouping: 999 takes no comma and 1000 takes the first. -999
  // shows that the sign does not count as a digit, which would give "-,999". The last value is the
  // lowest 32-bit integer, whose positive counterpart does not fit in 32 bits.
  const std::array<std::pair<long long, const char*>, 8> casos = {{{0, "0"},
                                                                   {999, "999"},
                                                                   {1000, "1,000"},
                                                                   {50000, "50,000"},
                                                                   {1000000, "1,000,000"},
                                                                   {-1500, "-1,500"},
                                                                   {-999, "-999"},
                                                                   {-2147483648LL, "-2,147,483,648"}}};
  for (const auto& [valor, texto] : casos) EXPECT_EQ(FormatoMenus::Miles(valor), texto) << valor;
}

}  // namespace
