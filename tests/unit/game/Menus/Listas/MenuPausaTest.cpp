// The pause menu in the real race scene, driven through its buttons: pausing freezes and silences
// the race behind a veil that takes every tap, continue lets it run on, Esc opens and closes it,
// and retiring ends the race as the race logic does: the user last with no points, the cars that
// were behind one place up, the next scene on its way; a training run ends without points.

#include <gtest/gtest.h>

#include <array>
#include <functional>

#include "engine/core/Engine.hpp"
#include "game/GUI/GUICarrera.hpp"
#include "game/GUI/MensajeCentralInformacion.hpp"
#include "game/Menus/MenuAbandonarEtapa.hpp"
#include "game/Menus/MenuListadoClasificacion.hpp"
#include "game/Menus/MenuListadoEntrenamiento.hpp"
#include "game/Principales/Cronometro.hpp"
#include "game/Principales/DatosPersistentes/DatosPilotos.hpp"
#include "game/Principales/GestionadorSonido.hpp"
#include "scenes/Hud/ConstruirHudCarrera.hpp"
#include "tests/support/AllocationCounter.hpp"
#include "tests/unit/game/Menus/Listas/FixtureVistas.hpp"

namespace vistas_test {
namespace {

constexpr int kCoches = GameLogic::numero_coches;
constexpr const char* kEscenaCarrera = "EscenaJuego_0";

class MenuPausaTest : public FixtureVistas {
 protected:
  // The season's first race on its own track, as the race scene builder makes it: the HUD switches
  // its panels, the pause panel among them.
  void CargarCarreraReal(int modo) {
    DatosGenerales::modo = modo;
    DatosCoches::SetCocheSeleccionado(0);
    DatosGenerales::SetCarreraActual(0, 0);
    Cargar(
        [](engine::Scene& escena) { scenes::ConstruirEscenaCarrera(escena, 0); },
        kEscenaCarrera);
  }
  MenuAbandonarEtapa& menu() { return Componente<MenuAbandonarEtapa>("CanvasMenuPausa"); }
  bool PausaMostrada() { return testing_support::IsShown(h.engine(), "MenuPausa"); }
  std::array<int, kCoches> Posiciones() {
    std::array<int, kCoches> p{};
    for (int i = 0; i < kCoches; ++i) p[static_cast<std::size_t>(i)] = coche(i).GetPosicion();
    return p;
  }
  // Runs the race until the field has been ordered with the user neither first nor last.
  void HastaPosicionIntermedia() {
    HastaLaSalida();
    ASSERT_TRUE(h.RunUntil(
        [this] {
          const int p = coche(0).GetPosicion();
          return logica().GetLap() >= 1 && p > 0 && p < GameLogic::posicion_ultima && h.engine().time().now() > 15.0;
        },
        60 * 60));
  }
};

TEST_F(MenuPausaTest, PauseFreezesTheRaceAndContinueLetsItRunOn) {
  CargarCarreraReal(kModoCarrera);
  HastaLaSalida();
  h.RunSeconds(2.0f);
  EXPECT_FALSE(PausaMostrada());

  ASSERT_TRUE(Pulsar("BotonSalir"));
  EXPECT_EQ(h.engine().time().timeScale(), 0.0f);
  EXPECT_TRUE(PausaMostrada());
  EXPECT_TRUE(Componente<GestionadorSonido>(Referencias::nombre_objeto_gamelogic).sonido_viento->mute);
  const engine::Vec3 antes = coche(5).transform().position();
  const float crono = Referencias::script_gamelogic->script_cronometro->tiempo_crono;
  h.Step(60);
  EXPECT_EQ(coche(5).transform().position(), antes);
  EXPECT_EQ(Referencias::script_gamelogic->script_cronometro->tiempo_crono, crono);
  // The veil takes the tap meant for the pause button beneath it.
  EXPECT_FALSE(testing_support::Tap(h.engine(), {1280.0f - 48.0f, 48.0f}));

  ASSERT_TRUE(Pulsar("BotonContinuar"));
  EXPECT_EQ(h.engine().time().timeScale(), 1.0f);
  EXPECT_FALSE(PausaMostrada());
  EXPECT_FALSE(Componente<GestionadorSonido>(Referencias::nombre_objeto_gamelogic).sonido_viento->mute);
  h.Step(10);
  EXPECT_NE(coche(5).transform().position(), antes);
  EXPECT_GT(Referencias::script_gamelogic->script_cronometro->tiempo_crono, crono);
  EXPECT_FALSE(logica().GetFinalCarrera());
}

TEST_F(MenuPausaTest, EscOpensAndClosesThePauseMenu) {
  cerrar_avisos = false;  // Esc is what closes them here
  CargarCarreraReal(kModoCarrera);
  h.Step();
  h.engine().input().PushKey(engine::Key::Escape);
  h.Step();
  EXPECT_TRUE(PausaMostrada());
  EXPECT_EQ(h.engine().time().timeScale(), 0.0f);
  h.engine().input().PushKey(engine::Key::Escape);
  h.Step();
  EXPECT_FALSE(PausaMostrada());
  EXPECT_EQ(h.engine().time().timeScale(), 1.0f);
  // Over another in-race menu or a central warning (the race already frozen) Esc closes that
  // instead of opening the pause menu, and the race runs on.
  GUICarrera& gui = Componente<GUICarrera>(Referencias::nombre_objeto_gamelogic);
  auto& avisos = Componente<MensajeCentralInformacion>(Referencias::nombre_objeto_gamelogic);
  const std::function<void()> abrir[] = {
      [&gui] { gui.BotonAbrirMenuEstrategiaNeumaticos(); },
      [&gui] { gui.BotonAbrirMenuEstadoCoche(); },
      [&avisos] { avisos.ActivarMensajeCentralAviso(MensajeCentralInformacion::panel_neumaticos_gastados); }};
  for (const auto& abre : abrir) {
    abre();
    ASSERT_EQ(h.engine().time().timeScale(), 0.0f);
    h.engine().input().PushKey(engine::Key::Escape);
    h.Step();
    EXPECT_FALSE(PausaMostrada());
    EXPECT_FALSE(gui.GetMenuAbierto());
    EXPECT_EQ(gui.GetPanelInformacionVisible(), -1);
    EXPECT_EQ(h.engine().time().timeScale(), 1.0f);
  }
}

// Retiring in position p: the user is classified last and scores nothing, every car that was
// behind p moves up one, the others keep their places and score 20 - position.
TEST_F(MenuPausaTest, RetiringPutsTheUserLastWithNoPointsAndMovesTheCarsBehindUp) {
  CargarCarreraReal(kModoCarrera);
  HastaPosicionIntermedia();
  const int puntos_globales = GameLogic::GetPuntosTotalesGlobales();
  ASSERT_TRUE(Pulsar("BotonSalir"));
  const std::array<int, kCoches> antes = Posiciones();
  const int p = antes[0];
  SCOPED_TRACE(testing::Message() << "retiring from position " << p);

  ASSERT_TRUE(Pulsar("BotonAbandonar"));
  EXPECT_TRUE(logica().GetFinalCarrera());
  EXPECT_TRUE(DatosGenerales::abandonar_carrera);
  EXPECT_EQ(h.engine().time().timeScale(), 1.0f);
  EXPECT_FALSE(PausaMostrada());
  EXPECT_EQ(coche(0).GetPosicion(), GameLogic::posicion_ultima);
  EXPECT_EQ(DatosGenerales::posicion_player_ultima_carrera, GameLogic::posicion_ultima);
  EXPECT_EQ(DatosGenerales::GetPuntuacionesPlayers(0, 0, 0), 0);
  EXPECT_EQ(GameLogic::GetPuntosTotalesGlobales(), puntos_globales);
  for (int i = 1; i < kCoches; ++i) {
    const int previa = antes[static_cast<std::size_t>(i)];
    const int esperada = previa > p ? previa - 1 : previa;
    EXPECT_EQ(coche(i).GetPosicion(), esperada) << "car " << i;
    EXPECT_EQ(DatosGenerales::GetPuntuacionesPlayers(i, 0, 0), 20 - esperada) << "car " << i;
  }
  // The pause button does nothing once the race is over: a frozen clock would hold the delayed
  // scene change, which runs its 5 seconds.
  EXPECT_TRUE(Utilidades::cargando_escena);
  ASSERT_TRUE(Pulsar("BotonSalir"));
  EXPECT_EQ(h.engine().time().timeScale(), 1.0f);
  EXPECT_FALSE(PausaMostrada());
  h.RunSeconds(GameLogic::retardo_escena_intermedia + 0.1f);
  EXPECT_FALSE(Utilidades::cargando_escena);
}

TEST_F(MenuPausaTest, RetiringFromTrainingEndsTheRunWithoutPoints) {
  DatosGenerales::SetPuntuacionesPlayers(0, 0, 0, 11);
  CargarCarreraReal(kModoEntrenamiento);
  HastaLaSalida();
  h.RunSeconds(3.0f);
  ASSERT_TRUE(Pulsar("BotonSalir"));
  ASSERT_TRUE(Pulsar("BotonAbandonar"));
  EXPECT_TRUE(logica().GetFinalCarrera());
  EXPECT_EQ(h.engine().time().timeScale(), 1.0f);
  EXPECT_EQ(DatosGenerales::GetPuntuacionesPlayers(0, 0, 0), 11);
  EXPECT_TRUE(Utilidades::cargando_escena);
}

// The pause menu goes through the HUD's panel switch: pausing closes any
// other panel, retiring ends on the final panel; and the HUD's central warnings silence the race
// through the same sound manager.
TEST_F(MenuPausaTest, WithTheHudThePanelsAreSwitchedByIt) {
  cerrar_avisos = false;
  CargarCarreraReal(kModoCarrera);
  GUICarrera& gui = Componente<GUICarrera>(Referencias::nombre_objeto_gamelogic);
  ASSERT_NE(gui.menu_pausa, nullptr);
  EXPECT_EQ(gui.menu_pausa->name(), "MenuPausa");
  ASSERT_EQ(menu().script_guicarrera, &gui);
  // The controls reminder stops the race a second after the start; close it as the user would.
  HastaLaSalida();
  ASSERT_TRUE(h.RunUntil([&gui] { return gui.array_paneles_informacion[0]->activeSelf(); }, 120));
  ASSERT_TRUE(Pulsar("BotonCerrar"));
  HastaPosicionIntermedia();

  // A warning was up when the pause came (its shield keeps taps off the pause button: the pause
  // button's own handler).
  gui.array_paneles_informacion[1]->SetActive(true);
  menu().BotonSalir();
  EXPECT_TRUE(PausaMostrada());
  EXPECT_FALSE(gui.array_paneles_informacion[1]->activeSelf());
  ASSERT_TRUE(Pulsar("BotonContinuar"));
  EXPECT_FALSE(PausaMostrada());

  auto& sonido = Componente<GestionadorSonido>(Referencias::nombre_objeto_gamelogic);
  auto& avisos = Componente<MensajeCentralInformacion>(Referencias::nombre_objeto_gamelogic);
  avisos.ActivarMensajeCentralAviso(MensajeCentralInformacion::panel_fallo_motor);
  EXPECT_TRUE(sonido.sonido_viento->mute);
  avisos.BotonCerrar();
  EXPECT_FALSE(sonido.sonido_viento->mute);

  ASSERT_TRUE(Pulsar("BotonSalir"));
  ASSERT_TRUE(Pulsar("BotonAbandonar"));
  EXPECT_FALSE(PausaMostrada());
  EXPECT_TRUE(gui.gui_final_carrera->activeSelf());
  EXPECT_EQ(coche(0).GetPosicion(), GameLogic::posicion_ultima);
  EXPECT_EQ(DatosGenerales::GetPuntuacionesPlayers(0, 0, 0), 0);
}

// Beside continue and retire the pause menu shows the table of the race's mode: the championship
// standings of the class in a championship race (the stored points, best total first), the laps of
// the run in training, filled again each time the menu opens so the latest lap is listed.
TEST_F(MenuPausaTest, ThePauseMenuShowsTheStandingsInARaceAndTheLapTableInTraining) {
  DatosGenerales::SetPuntuacionesPlayers(3, 0, 0, 17);
  CargarCarreraReal(kModoCarrera);
  HastaLaSalida();
  EXPECT_EQ(h.Find("MenuListadoEntrenamiento"), nullptr);
  ASSERT_TRUE(Pulsar("BotonSalir"));
  EXPECT_TRUE(testing_support::IsShown(h.engine(), "MenuListadoClasificacion"));
  std::array<MenuListadoClasificacion::TextosFila, MenuListadoClasificacion::numero_filas> clasificacion;
  Componente<MenuListadoClasificacion>("MenuListadoClasificacion").LeerFilas(clasificacion);
  EXPECT_EQ(clasificacion[0][MenuListadoClasificacion::columna_piloto], DatosPilotos::GetNombresPilotosIA(2));
  EXPECT_EQ(clasificacion[0][MenuListadoClasificacion::columna_total], "17");
  ASSERT_TRUE(Pulsar("BotonContinuar"));
  EXPECT_FALSE(testing_support::IsShown(h.engine(), "MenuListadoClasificacion"));

  CargarCarreraReal(kModoEntrenamiento);
  HastaLaSalida();
  EXPECT_EQ(h.Find("MenuListadoClasificacion"), nullptr);
  auto primera_fila = [this] {
    std::array<MenuListadoEntrenamiento::TextosFila, MenuListadoEntrenamiento::numero_filas> filas;
    Componente<MenuListadoEntrenamiento>("MenuListadoEntrenamiento").LeerFilas(filas);
    return filas[0];
  };
  DatosGenerales::GuardarDatosVueltaEntrenamiento(0, 41.5f, 2, 0, 1, 1, 1);
  ASSERT_TRUE(Pulsar("BotonSalir"));
  EXPECT_TRUE(testing_support::IsShown(h.engine(), "MenuListadoEntrenamiento"));
  EXPECT_EQ(primera_fila()[MenuListadoEntrenamiento::columna_vuelta], "1");
  ASSERT_TRUE(Pulsar("BotonContinuar"));
  DatosGenerales::GuardarDatosVueltaEntrenamiento(1, 39.25f, 2, 0, 1, 1, 1);
  ASSERT_TRUE(Pulsar("BotonSalir"));
  EXPECT_EQ(primera_fila()[MenuListadoEntrenamiento::columna_vuelta], "2") << "the new fastest lap";
  EXPECT_EQ(primera_fila()[MenuListadoEntrenamiento::columna_tiempo], Cronometro::FormatearTiempo(39.25f));
}

// The views, sounds and menus add nothing to allocate in a race frame.
TEST_F(MenuPausaTest, ARaceFrameWithTheViewsAllocatesNothing) {
  CargarCarreraReal(kModoCarrera);
  HastaLaSalida();
  h.RunSeconds(3.0f);
  const std::size_t antes = testing_support::AllocationsSoFar();
  h.RunSeconds(10.0f);
  EXPECT_EQ(testing_support::AllocationsSoFar(), antes);
}

}  // namespace
}  // namespace vistas_test
