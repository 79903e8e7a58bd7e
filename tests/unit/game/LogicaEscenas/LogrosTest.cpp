// Achievements: the forty conditions per class, their unlocking on the result screen's continue
// button with the announcements one by one, the achievements scene's icons and the two trophy
// displays.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.hpp"
#include "engine/prefs/Preferences.hpp"
#include "engine/resources/Sprite.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/RectLayout.hpp"
#include "game/ControlVehiculos/TiposCarrera.hpp"
#include "game/Genericos/EfectoZoom.hpp"
#include "game/LogicaEscenas/LogicaEscenaResultadoEtapa.hpp"
#include "game/LogicaEscenas/Logros/ComprobadorLogrosDesbloqueados.hpp"
#include "game/LogicaEscenas/Logros/GestionLogrosDesbloqueados.hpp"
#include "game/LogicaEscenas/Logros/GestionadorMensajesLogros.hpp"
#include "game/LogicaEscenas/Logros/GestionadorTrofeosCampeonatoGanado.hpp"
#include "game/LogicaEscenas/Logros/GestionadorTrofeosConseguidos.hpp"
#include "game/Principales/DatosPersistentes/DatosCoches.hpp"
#include "game/Principales/DatosPersistentes/DatosEstadisticos.hpp"
#include "game/Principales/DatosPersistentes/DatosGenerales.hpp"
#include "game/Principales/DatosPersistentes/DatosPatrocinadores.hpp"
#include "game/TextosJuego/TextoJuego.hpp"
#include "game/Utilidades/Utilidades.hpp"
#include "tests/support/Harness.hpp"

namespace {

// Sets the static persistent data that the achievement conditions read, loads small scenes built
// in code and compares the flags, texts and icons that result. On the result screen the order is
// fixed: the race's outcome is stored, the scene loads, and BotonContinuar then evaluates the
// conditions, stores the flags for the selected class and starts the announcements. The milestone
// table skips the scene and asks the conditions directly. The remaining tests set flags or totals
// by hand and check what the achievements scene and the trophy displays do with them.
std::vector<int> Desbloqueados(int coche) {
  std::vector<int> v;
  for (int i = 0; i < GestionLogrosDesbloqueados::numero_logros; ++i) {
    if (DatosEstadisticos::GetLogrosDesbloqueados(i, coche)) v.push_back(i);
  }
  return v;
}

// Holds one harness and raw pointers to components of the loaded scene. Each load of the result
// scene runs Construir again and replaces the pointers, so a pointer copied before a second
// Resultado must not be used after it.
class LogrosTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // This flag is static and outlives a test, so it is cleared both before and after; a scene
    // change begun by one test cannot hold up the next.
    Utilidades::cargando_escena = false;
    DatosGenerales::modo = static_cast<int>(TipoModo::carrera);
    DatosCoches::SetCocheSeleccionado(0);
    // -1 marks a slot without a sponsor, which keeps sponsor contracts out of these results.
    for (int s = 0; s < DatosPatrocinadores::numero_slots; ++s) DatosPatrocinadores::SetPatrocinadorActualSlot(s, -1);
    h.engine().scenes().Register("ResultadoLogros", [this](engine::Scene& e) { Construir(e); });
  }
  void TearDown() override { Utilidades::cargando_escena = false; }

  // A result screen with its achievement manager and the announcement widgets.
  void Construir(engine::Scene& e) {
    engine::Object& o = e.CreateObject("Logica");
    logica = &o.AddComponent<LogicaEscenaResultadoEtapa>();
    logros = &o.AddComponent<GestionLogrosDesbloqueados>();
    mensajes = &o.AddComponent<GestionadorMensajesLogros>();
    // The three components find each other only through these pointers: the screen calls the
    // achievement manager, which passes new unlocks to the announcer and can reach back to the
    // screen.
    logica->script_gestion_logros = logros;
    logros->script_gestionador_mensajes_logros = mensajes;
    logros->script_logica_escena_resultado_etapa = logica;
    engine::Object& icono = e.CreateObject("IconoLogro");
    icono.AddComponent<engine::ui::RectLayout>().Pin({0.5f, 0.5f}, {0.5f, 0.5f}, {96.0f, 96.0f}, {0.0f, 0.0f});
    mensajes->icono_logro = &icono.AddComponent<engine::ui::Image>();
    zoom = &icono.AddComponent<EfectoZoom>();
    mensajes->texto_logro = &e.CreateObject("TextoLogro").AddComponent<engine::ui::Label>();
    mensajes->boton_cerrar_mensaje_logro = &e.CreateObject("BotonCerrarPaneles");
    for (int i = 0; i < GestionadorMensajesLogros::numero_logros; ++i) {
      auto sprite = std::make_shared<engine::Sprite>();
      // The index in the name lets a test tell which icon is showing.
      sprite->name = "Logro_" + std::to_string(i);
      mensajes->array_texturas_logros[static_cast<std::size_t>(i)] = sprite;
    }
  }

  // A finished race at season position `carrera`, placed `posicion`.
  void Resultado(int carrera, int posicion, bool abandonada = false) {
    // The outcome has to be written before the load, because the screen settles the race while it
    // opens. Race and points go to the selected class, so a test picks the car before calling
    // this.
    DatosGenerales::SetCarreraActual(carrera, DatosCoches::GetCocheSeleccionado());
    DatosGenerales::posicion_player_ultima_carrera = posicion;
    DatosGenerales::abandonar_carrera = abandonada;
    // Player 0 is the user. A retired race scores 0 whatever place is passed.
    DatosGenerales::SetPuntuacionesPlayers(0, carrera, DatosCoches::GetCocheSeleccionado(),
                                           abandonada ? 0 : DatosGenerales::GetPuntuacionPosicion(posicion));
    // A failed ASSERT leaves only this helper, not the test that called it.
    ASSERT_TRUE(h.Load("ResultadoLogros"));
    h.Step();
  }

  testing_support::Harness h;
  LogicaEscenaResultadoEtapa* logica = nullptr;
  GestionLogrosDesbloqueados* logros = nullptr;
  GestionadorMensajesLogros* mensajes = nullptr;
  EfectoZoom* zoom = nullptr;
};

TEST_F(LogrosTest, AFirstWinAt235MphIsAnnouncedInIndexOrderTwoSecondsApart) {
  DatosEstadisticos::velocidad_record_player = 235.0f;
  // Takes the speed from velocidad_record_player, so the record has to be assigned first.
  DatosEstadisticos::ActualizarVelocidadMaximaConseguida(0);  // what the race stores at its end
  Resultado(3, 0);                                            // Florida: achievement 27
  ASSERT_TRUE(logros->ComprobarAlgunLogroDesbloqueado());
  logica->BotonContinuar();
  // 0 comes from finishing, 7 from the first win, 19 to 22 from the speed and 27 from the circuit:
  // circuit achievements start at 24, and season position 3 gives 24 + 3.
  EXPECT_EQ(Desbloqueados(0), (std::vector<int>{0, 7, 19, 20, 21, 22, 27}));
  // Construir leaves this panel unset, so a null pointer is accepted here.
  EXPECT_TRUE(logica->panel_logro_conseguido == nullptr || logica->panel_logro_conseguido->activeSelf());

  const std::vector<int> orden = {0, 7, 19, 20, 21, 22, 27};
  // Frames are turned into seconds with the fixed step, so the measured wait depends on game time
  // and not on the speed of the machine.
  const float dt = h.engine().time().fixedDelta();
  for (std::size_t k = 0; k < orden.size(); ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(mensajes->texto_logro->text(), GestionLogrosDesbloqueados::TituloLogro(orden[k]));
    EXPECT_EQ(mensajes->icono_logro->sprite->name, "Logro_" + std::to_string(orden[k]));
    const bool ultimo = k + 1 == orden.size();
    EXPECT_EQ(mensajes->boton_cerrar_mensaje_logro->activeSelf(), ultimo) << "close hidden while more wait";
    // Nothing follows the last message, so waiting for another change of text would run into the
    // frame limit.
    if (ultimo) break;
    // The next one follows 2 s later (within the frame that notices the end of the wait).
    int fotogramas = 0;
    ASSERT_TRUE(h.RunUntil(
        [&] {
          // The predicate doubles as the frame counter; the tolerance of two and a half frames
          // below absorbs the checks at either end of the wait.
          ++fotogramas;
          return mensajes->texto_logro->text() != GestionLogrosDesbloqueados::TituloLogro(orden[k]);
        },
        600));
    EXPECT_NEAR(static_cast<float>(fotogramas) * dt, GestionadorMensajesLogros::duracion_mensaje, 2.5f * dt);
  }
  // Longer than one message's two seconds, so a further change or a closing message would have
  // shown by now.
  h.RunSeconds(3.0f);
  EXPECT_TRUE(mensajes->boton_cerrar_mensaje_logro->activeSelf());
  EXPECT_EQ(mensajes->texto_logro->text(), GestionLogrosDesbloqueados::TituloLogro(27)) << "the last one stays";
  EXPECT_TRUE(zoom->GetAsentado());

  // Nothing new: the next result screen leaves straight away.
  Resultado(4, 5);
  logica->BotonContinuar();
  EXPECT_EQ(Desbloqueados(0), (std::vector<int>{0, 7, 19, 20, 21, 22, 27}));
}

TEST_F(LogrosTest, OneAchievementLeavesTheCloseButtonAsItWas) {
  // Tenth place meets only achievement 0, which any finished race gives.
  Resultado(2, 9);
  logica->BotonContinuar();
  EXPECT_EQ(Desbloqueados(0), (std::vector<int>{0}));
  // A single message is also the last one, so the button is not hidden for it.
  EXPECT_TRUE(mensajes->boton_cerrar_mensaje_logro->activeSelf());
  EXPECT_EQ(mensajes->texto_logro->text(), TextoJuego::titulo_logro_0);
}

TEST_F(LogrosTest, AchievementsAreKeptPerClass) {
  Resultado(0, 0);  // California with the STANDARD car
  logica->BotonContinuar();
  EXPECT_TRUE(DatosEstadisticos::GetLogrosDesbloqueados(24, 0));
  EXPECT_FALSE(DatosEstadisticos::GetLogrosDesbloqueados(24, 1));
  // Resultado reads the selected car, so from here the race, the points and the unlocks belong to
  // class 1.
  DatosCoches::SetCocheSeleccionado(1);
  Resultado(0, 0);  // and with the ENDURANCE car
  logica->BotonContinuar();
  EXPECT_TRUE(DatosEstadisticos::GetLogrosDesbloqueados(24, 1));
  // The first-win achievement is earned again, because wins are counted for each class separately.
  EXPECT_TRUE(DatosEstadisticos::GetLogrosDesbloqueados(7, 1));
}

// One row of the milestone table. preparar runs after the data has been reset, so it has to set up
// the whole state that its case needs.
struct CasoCondicion {
  const char* nombre;
  std::function<void()> preparar;
  std::vector<int> desbloqueados;  // of the milestone achievements 1-23
};

TEST_F(LogrosTest, MilestoneConditions) {
  // The rows sit on the edges of the conditions. 10000 miles and a 3.0 s stop count exactly at the
  // limit, while 190 mph has to be exceeded. Lower milestones come along with higher ones: 9999
  // miles already gives 2, 3 and 4.
  const std::vector<CasoCondicion> casos = {
      {"9999 miles", [] { DatosEstadisticos::SetMillasRealizadas(9999.0f, 0); }, {2, 3, 4}},
      {"10000 miles", [] { DatosEstadisticos::SetMillasRealizadas(10000.0f, 0); }, {2, 3, 4, 5}},
      {"a pit stop of exactly 3.0 s", [] { DatosGenerales::record_pitstop = 3.0f; }, {18}},
      {"a pit stop of 3.01 s", [] { DatosGenerales::record_pitstop = 3.01f; }, {}},
      {"a speed record of exactly 190 mph stores no milestone",
       [] {
         // The record comes first, since the call after it derives the stored milestone from that
         // value.
         DatosEstadisticos::velocidad_record_player = 190.0f;
         DatosEstadisticos::ActualizarVelocidadMaximaConseguida(0);
       },
       {}},
      {"every upgrade area at 12 but one at 11",
       [] {
         for (int a = 0; a < DatosCoches::numero_areas_mejora; ++a) DatosCoches::SetNivelMejoraCoche(0, a, 12);
         // Overwrites one area after the loop has set them all to 12; a single area one level
         // short is enough to withhold achievement 17.
         DatosCoches::SetNivelMejoraCoche(0, 5, 11);
       },
       {}},
      {"every upgrade area at level 12",
       [] {
         for (int a = 0; a < DatosCoches::numero_areas_mejora; ++a) DatosCoches::SetNivelMejoraCoche(0, a, 12);
       },
       {17}},
      {"every area's step count at 12 while the levels say otherwise (a damaged save)",
       [] {
         // Writes the step counts and leaves the levels alone, which shows that achievement 17 is
         // judged by the levels.
         for (int a = 0; a < DatosCoches::numero_areas_mejora; ++a) DatosCoches::SetMejorasDesbloqueadas(0, a, 12);
       },
       {}},
      {"ten wins and three championships",
       [] {
         DatosEstadisticos::SetCarrerasGanadasTotales(10, 0);
         DatosEstadisticos::SetCampeonatosGanados(3, 0);
       },
       {7, 8, 14, 15}},
      {"four wins in this championship", [] { DatosEstadisticos::SetCarrerasGanadasCampeonato(4, 0); }, {11}},
      {"the season's last results", [] { DatosGenerales::SetCarreraActual(16, 0); }, {1}},
  };
  for (const CasoCondicion& c : casos) {
    SCOPED_TRACE(c.nombre);
    // Stored preferences and the values held in memory are separate, so both are cleared;
    // otherwise one case's miles or wins would carry over into the next.
    h.engine().prefs().DeleteAll();
    DatosGenerales::ReiniciarValoresEnMemoria();
    DatosEstadisticos::ReiniciarValoresEnMemoria();
    c.preparar();
    std::vector<int> cumplidos;
    // Achievement 0 and the circuit ones from 24 on are left out, as they belong to the race just
    // finished and are covered through the result screen.
    for (int i = 1; i < GestionLogrosDesbloqueados::primer_logro_circuito; ++i) {
      if (GestionLogrosDesbloqueados::CondicionLogro(i, 0)) cumplidos.push_back(i);
    }
    EXPECT_EQ(cumplidos, c.desbloqueados);
  }
}

TEST_F(LogrosTest, ARetiredRaceUnlocksNothingThroughItsFinishButMilesStillCount) {
  // 150 miles meet achievement 2 without any race result, while achievement 0 stays locked because
  // the race was not finished.
  DatosEstadisticos::SetMillasRealizadas(150.0f, 0);
  Resultado(1, 19, true);
  logica->BotonContinuar();
  EXPECT_EQ(Desbloqueados(0), (std::vector<int>{2}));
}

TEST_F(LogrosTest, TheLastWinOfASeasonStillCountsForTheWinsInOneChampionship) {
  // Three wins before the last race, and the last race won: four in the season.
  DatosEstadisticos::SetCarrerasGanadasCampeonato(3, 0);
  // Position 15 is the sixteenth and last race. The win adds one to the three stored above and
  // reaches the four that achievement 11 asks for.
  Resultado(15, 0);
  logica->BotonContinuar();  // the championship panel
  logica->BotonContinuar();  // the achievements
  EXPECT_TRUE(DatosEstadisticos::GetLogrosDesbloqueados(11, 0));
}

TEST_F(LogrosTest, TheAchievementsSceneGreysTheLockedOnes) {
  // Indices 3 and 39 check one in the middle and the very last, so a loop that stops short would
  // show.
  DatosEstadisticos::SetLogrosDesbloqueados(3, 0);
  DatosEstadisticos::SetLogrosDesbloqueados(39, 0);
  ComprobadorLogrosDesbloqueados* comprobador = nullptr;
  h.engine().scenes().Register("LogrosPrueba", [&comprobador](engine::Scene& e) {
    comprobador = &e.CreateObject("Comprobador").AddComponent<ComprobadorLogrosDesbloqueados>();
    comprobador->textura_logro_vacio = std::make_shared<engine::Sprite>();
    comprobador->color_logro_bloqueado = engine::Color(0.4f, 0.4f, 0.4f, 0.6f);
    for (int i = 0; i < ComprobadorLogrosDesbloqueados::numero_logros; ++i) {
      const auto k = static_cast<std::size_t>(i);
      comprobador->array_guitextures_logros[k] =
          &e.CreateObject("Logro_" + std::to_string(i)).AddComponent<engine::ui::Image>();
      // Each index gets its own sprite object, so the pointer comparison below tells exactly which
      // picture was assigned.
      comprobador->array_texturas_logros[k] = std::make_shared<engine::Sprite>();
    }
  });
  ASSERT_TRUE(h.Load("LogrosPrueba"));
  h.Step();
  for (int i = 0; i < ComprobadorLogrosDesbloqueados::numero_logros; ++i) {
    const auto k = static_cast<std::size_t>(i);
    const bool abierto = i == 3 || i == 39;
    EXPECT_EQ(comprobador->array_guitextures_logros[k]->sprite,
              abierto ? comprobador->array_texturas_logros[k] : comprobador->textura_logro_vacio)
        << i;
    // Works both ways: an unlocked icon has to be white and a locked one must not be.
    EXPECT_EQ(comprobador->array_guitextures_logros[k]->color == engine::Color::White(), abierto) << i;
  }
}

TEST_F(LogrosTest, TheTrophyRoomShowsOneTrophyPerChampionshipWon) {
  struct Caso {
    int ganados;
    int mostrados;
  };
  // 40 titles are capped at the 16 trophies in the room, and a negative count shows none.
  for (const Caso c : {Caso{0, 0}, Caso{3, 3}, Caso{40, 16}, Caso{-2, 0}}) {
    SCOPED_TRACE(c.ganados);
    DatosEstadisticos::SetCampeonatosGanados(c.ganados, 0);
    GestionadorTrofeosConseguidos* sala = nullptr;
    // Registered again on each pass, because the builder writes to a sala that lives only for that
    // pass.
    h.engine().scenes().Register("TrofeosPrueba", [&sala](engine::Scene& e) {
      std::vector<engine::Object*> trofeos;
      for (int i = 0; i < 16; ++i) trofeos.push_back(&e.CreateObject("Trofeo_" + std::to_string(i)));
      sala = &e.CreateObject("Sala").AddComponent<GestionadorTrofeosConseguidos>();
      sala->array_trofeos = trofeos;
    });
    ASSERT_TRUE(h.Load("TrofeosPrueba"));
    h.Step();
    int mostrados = 0;
    for (std::size_t i = 0; i < sala->array_trofeos.size(); ++i) {
      const bool visible = sala->array_trofeos[i]->activeSelf();
      mostrados += visible;
      // The visible trophies have to be the first ones in the array, not merely the right number
      // of them.
      EXPECT_EQ(visible, static_cast<int>(i) < c.mostrados);
    }
    EXPECT_EQ(mostrados, c.mostrados);
  }
}

TEST_F(LogrosTest, TheChampionshipTrophyShowsOnlyInTheRunTheTitleWasWon) {
  for (const bool ganado : {false, true}) {
    DatosGenerales::campeonato_ganado = ganado;
    engine::Object* trofeo = nullptr;
    h.engine().scenes().Register("TrofeoPrueba", [&trofeo](engine::Scene& e) {
      trofeo = &e.CreateObject("Trofeo");
      // The trophy starts hidden, so seeing it in the second pass proves that the component
      // switched it on.
      trofeo->SetActive(false);
      e.CreateObject("Gestor").AddComponent<GestionadorTrofeosCampeonatoGanado>().trofeo = trofeo;
    });
    ASSERT_TRUE(h.Load("TrofeoPrueba"));
    h.Step();
    EXPECT_EQ(trofeo->activeSelf(), ganado);
  }
}

}  // namespace
