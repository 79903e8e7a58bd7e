// A race started directly is prepared as a player's way through the menus prepares it: the saved
// language, the hired driver's name in the race messages, the flags the main menu clears and sets,
// the race preparation's class, season position, difficulty, laps and weather, and a new season
// after the last race of one.

#include <gtest/gtest.h>

#include "driver/PreparacionCarrera.hpp"
#include "game/ControlVehiculos/ControlCoche.hpp"
#include "game/ControlVehiculos/TiposCarrera.hpp"
#include "game/GUI/MensajesCarrera.hpp"
#include "game/Principales/DatosPersistentes/AlmacenDatos.hpp"
#include "game/Principales/DatosPersistentes/DatosCoches.hpp"
#include "game/Principales/DatosPersistentes/DatosEstadisticos.hpp"
#include "game/Principales/DatosPersistentes/DatosGenerales.hpp"
#include "game/Principales/DatosPersistentes/DatosPilotos.hpp"
#include "game/Principales/Referencias.hpp"
#include "game/TextosJuego/TextoJuego.hpp"
#include "game/Utilidades/Utilidades.hpp"
#include "scenes/EscenaJuego.hpp"
#include "scenes/Registry.hpp"
#include "tests/support/Harness.hpp"
#include "tests/support/UiDriver.hpp"

namespace {

class PreparacionCarreraTest : public ::testing::Test {
 protected:
  void SetUp() override {
    DatosGenerales::ReiniciarValoresEnMemoria();
    DatosEstadisticos::ReiniciarValoresEnMemoria();
    DatosCoches::ReiniciarValoresEnMemoria();
    DatosPilotos::ReiniciarValoresEnMemoria();
    Utilidades::cargando_escena = false;
    Referencias::Limpiar();
  }
  void TearDown() override {
    h.engine().scenes().LoadNow(scenes::kEscenaVacia);
    Utilidades::cargando_escena = false;
    TextoJuego::EstablecerIdioma(TextoJuego::indice_idioma_espanol);
  }

  testing_support::Harness h;
};

TEST_F(PreparacionCarreraTest, ADirectRaceIsPreparedAsTheMenusPrepareItAndTheCrashBannerNamesTheHiredDriver) {
  DatosPilotos::SetPilotoContratado(3);
  DatosGenerales::SetIdiomaSeleccionadoGuardado(TextoJuego::indice_idioma_ingles);
  DatosGenerales::SetIdiomaEstablecido();
  // What a race left behind.
  DatosGenerales::venimos_de_configuracion_coche = true;
  DatosGenerales::reproducir_musica_menus = false;
  h.engine().time().SetTimeScale(0.0f);

  const std::string escena = driver::PrepararCarreraCampeonato(h.engine(), 1, 5, 2);
  EXPECT_EQ(DatosPilotos::nombre_player_actual, "D. Farrowby");
  EXPECT_EQ(TextoJuego::mensajes_carrera_7, " has crashed") << "the saved language";
  EXPECT_FALSE(DatosGenerales::venimos_de_configuracion_coche);
  EXPECT_TRUE(DatosGenerales::reproducir_musica_menus);
  EXPECT_EQ(h.engine().time().timeScale(), 1.0f);
  EXPECT_EQ(DatosGenerales::modo, static_cast<int>(TipoModo::carrera));
  EXPECT_EQ(DatosCoches::GetCocheSeleccionado(), 1);
  EXPECT_EQ(DatosGenerales::GetCarreraActual(1), 5);
  EXPECT_EQ(DatosGenerales::GetDificultad(), 2);
  EXPECT_EQ(DatosGenerales::numero_vueltas_circuito, 35);
  EXPECT_EQ(escena, "EscenaJuego_1") << "an odd season position";

  // The user's crash, once the first lap's banner has gone.
  ASSERT_TRUE(h.Load(escena));
  MensajesCarrera& mensajes = *Referencias::script_mensajes_carrera;
  h.Step();
  ASSERT_TRUE(h.RunUntil([&] { return !mensajes.GetMostrandoMensaje(); }, 60 * 10));
  Referencias::script_coche_player->SetColisionando(true);
  EXPECT_EQ(testing_support::LabelText(h.engine(), "TextoMensaje_0"), "D. Farrowby");
  EXPECT_EQ(testing_support::LabelText(h.engine(), "TextoMensaje_1"), " has crashed");
}

TEST_F(PreparacionCarreraTest, TheNextRaceIsTheCareersAndASeasonPastItsLastRaceStartsAgain) {
  constexpr int kClase = 2;
  DatosCoches::SetCocheSeleccionado(kClase);
  DatosGenerales::SetDificultad(1);
  DatosGenerales::SetCarreraActual(7, kClase);
  EXPECT_EQ(driver::PrepararSiguienteCarrera(h.engine()), "EscenaJuego_1");
  EXPECT_EQ(DatosGenerales::GetCarreraActual(kClase), 7);
  EXPECT_EQ(DatosGenerales::GetDificultad(), 1);
  EXPECT_EQ(DatosGenerales::numero_vueltas_circuito, DatosGenerales::GetNumeroVueltasCircuito(7, kClase));

  DatosGenerales::SetPuntuacionesPlayers(0, 15, kClase, 20);
  DatosGenerales::SetCarreraActual(DatosGenerales::numero_circuitos, kClase);
  EXPECT_EQ(driver::PrepararSiguienteCarrera(h.engine()), "EscenaJuego_0");
  EXPECT_EQ(DatosGenerales::GetCarreraActual(kClase), 0);
  EXPECT_EQ(DatosGenerales::GetPuntuacionesPlayers(0, 15, kClase), 0) << "the last season's points are cleared";
}

TEST_F(PreparacionCarreraTest, ARunStartsAtTheRegistrysFirstSceneOrTheOneAskedForPreparedAsTheMenusWould) {
  DatosGenerales::SetCarreraActual(3, 0);
  DatosGenerales::SetIdiomaSeleccionadoGuardado(TextoJuego::indice_idioma_ingles);
  DatosGenerales::SetIdiomaEstablecido();
  ASSERT_TRUE(h.engine().scenes().Has(scenes::EscenaInicial()));

  // The first scene, a race until the start-up scene exists: the career's race on its own track.
  const std::string primera = driver::PrepararArranque(h.engine(), "");
  if (std::string(scenes::EscenaInicial()).starts_with(scenes::kPrefijoEscenaCarrera)) {
    EXPECT_EQ(primera, "EscenaJuego_1");
    EXPECT_EQ(DatosGenerales::numero_vueltas_circuito, DatosGenerales::GetNumeroVueltasCircuito(3, 0));
  } else {
    EXPECT_EQ(primera, scenes::EscenaInicial());
  }
  // A race asked for by name is the career's race on that track.
  DatosGenerales::numero_vueltas_circuito = 0;
  EXPECT_EQ(driver::PrepararArranque(h.engine(), "EscenaJuego_0"), "EscenaJuego_0");
  EXPECT_EQ(DatosGenerales::numero_vueltas_circuito, DatosGenerales::GetNumeroVueltasCircuito(3, 0));
  EXPECT_EQ(DatosGenerales::GetCarreraActual(0), 3);
  // Any other screen, in the saved language.
  TextoJuego::EstablecerIdioma(TextoJuego::indice_idioma_espanol);
  EXPECT_EQ(driver::PrepararArranque(h.engine(), scenes::kEscenaVacia), scenes::kEscenaVacia);
  EXPECT_EQ(TextoJuego::mensajes_carrera_7, " has crashed");
}

}  // namespace
