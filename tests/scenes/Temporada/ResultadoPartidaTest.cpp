// The race result as a player sees it: the figures on screen, and at the season's last race the
// continue button's three presses (championship panel, achievements, away); after training the
// lap list and straight away.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.hpp"
#include "game/ControlVehiculos/TiposCarrera.hpp"
#include "game/LogicaEscenas/LogicaEscenaResultadoEtapa.hpp"
#include "game/Menus/FormatoMenus.hpp"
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

class ResultadoPartidaTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Utilidades::cargando_escena = false;
    auto& escenas = h.engine().scenes();
    for (const char* destino : {NombresEscenas::menu_principal, NombresEscenas::desarrollo_coche}) {
      if (!escenas.Has(destino)) escenas.Register(destino, [](engine::Scene&) {});
    }
  }
  void TearDown() override { Utilidades::cargando_escena = false; }
  void Abrir() {
    ASSERT_TRUE(h.Load(NombresEscenas::resultado_partida));
    h.Step();
    logica = h.scene().FindComponent<LogicaEscenaResultadoEtapa>();
    ASSERT_NE(logica, nullptr);
  }
  bool Pulsar(const char* boton) {
    const bool pulsado = PressButton(h.engine(), boton);
    h.Step();
    return pulsado;
  }
  const std::string& Activa() { return h.engine().scenes().ActiveName(); }

  testing_support::Harness h;
  LogicaEscenaResultadoEtapa* logica = nullptr;
};

TEST_F(ResultadoPartidaTest, TheLastRaceShowsTheChampionshipThenTheAchievementsThenLeaves) {
  DatosGenerales::modo = static_cast<int>(TipoModo::carrera);
  DatosGenerales::SetCarreraActual(15, 0);
  DatosGenerales::posicion_player_ultima_carrera = 0;
  DatosGenerales::SetPuntuacionesPlayers(0, 15, 0, 20);
  Abrir();
  EXPECT_EQ(LabelText(h.engine(), "PosicionGrande"), "1º");
  EXPECT_EQ(LabelText(h.engine(), "TituloEscena"), "Arizona(16)");
  EXPECT_EQ(LabelText(h.engine(), "ValorDineroConseguido"), FormatoMenus::Miles(logica->dinero_conseguido_etapa));
  EXPECT_EQ(LabelText(h.engine(), "TituloDineroConseguido"), TextoJuego::dinero_conseguido_etapa + ": ");
  EXPECT_TRUE(IsShown(h.engine(), "TarjetaDinero"));

  ASSERT_TRUE(Pulsar("BotonContinuar"));
  EXPECT_TRUE(IsShown(h.engine(), "MenuFinalCampeonato"));
  EXPECT_FALSE(IsShown(h.engine(), "TarjetaDinero"));
  EXPECT_TRUE(IsShown(h.engine(), "IconoCampeonatoGanado")) << "twenty points against nobody's";
  EXPECT_TRUE(IsShown(h.engine(), "Campeon"));
  EXPECT_EQ(LabelText(h.engine(), "ValorRecompensaGanado"), "50,000");

  ASSERT_TRUE(Pulsar("BotonContinuar"));
  EXPECT_TRUE(IsShown(h.engine(), "PanelLogroConseguido"));
  EXPECT_FALSE(IsShown(h.engine(), "BotonContinuar"));
  EXPECT_EQ(LabelText(h.engine(), "TextoLogro"), TextoJuego::titulo_logro_0) << "the first in index order";
  EXPECT_FALSE(IsShown(h.engine(), "CerrarPaneles")) << "more announcements wait";
  ASSERT_TRUE(h.RunUntil([this] { return IsShown(h.engine(), "CerrarPaneles"); }, 60 * 30));
  EXPECT_TRUE(DatosEstadisticos::GetLogrosDesbloqueados(14, 0)) << "one championship won";
  ASSERT_TRUE(Pulsar("CerrarPaneles"));
  ASSERT_TRUE(Pulsar("BotonContinuar"));
  ASSERT_TRUE(h.RunUntil([this] { return Activa() != NombresEscenas::resultado_partida; }, 120));
  EXPECT_EQ(Activa(), NombresEscenas::menu_principal);
}

TEST_F(ResultadoPartidaTest, AfterTrainingTheLapListAndAway) {
  DatosGenerales::modo = static_cast<int>(TipoModo::entrenamiento);
  DatosGenerales::indice_circuito_entrenamiento = 4;
  DatosGenerales::GuardarDatosVueltaEntrenamiento(0, 41.25f, 2, 1, 1, 1, 1);
  Abrir();
  EXPECT_TRUE(IsShown(h.engine(), "MenuEntrenamiento"));
  EXPECT_FALSE(IsShown(h.engine(), "TarjetaDinero"));
  EXPECT_EQ(LabelText(h.engine(), "CanvasMenu/GUIEscena/MenuEntrenamiento/Titulo"), "Dover");
  EXPECT_EQ(LabelText(h.engine(), "CanvasMenu/GUIEscena/MenuEntrenamiento/Contenido/ListadoEntrenamiento/Filas/Fila_0/Celda_1"), "00:41,25");
  ASSERT_TRUE(Pulsar("BotonContinuar"));
  ASSERT_TRUE(h.RunUntil([this] { return Activa() != NombresEscenas::resultado_partida; }, 120));
  EXPECT_FALSE(DatosEstadisticos::GetLogrosDesbloqueados(0, 0)) << "training evaluates no achievement";
}

}  // namespace
