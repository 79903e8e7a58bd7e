// The race-result screen settles a championship race before its first frame: position money,
// sponsors, expenses and salary, points, experience, the champion at the last race and the
// season's advance; after training it only wears the car. The continue button at the end of a
// season shows the championship panel, then the achievements, then leaves.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.hpp"
#include "engine/prefs/Preferences.hpp"
#include "engine/ui/Label.hpp"
#include "game/ControlVehiculos/TiposCarrera.hpp"
#include "game/LogicaEscenas/LogicaEscenaResultadoEtapa.hpp"
#include "game/LogicaEscenas/Logros/GestionLogrosDesbloqueados.hpp"
#include "game/Principales/DatosPersistentes/DatosCoches.hpp"
#include "game/Principales/DatosPersistentes/DatosEstadisticos.hpp"
#include "game/Principales/DatosPersistentes/DatosGenerales.hpp"
#include "game/Principales/DatosPersistentes/DatosPatrocinadores.hpp"
#include "game/Principales/DatosPersistentes/DatosPilotos.hpp"
#include "game/Utilidades/Utilidades.hpp"
#include "tests/support/Harness.hpp"

namespace {

// Writes the outcome of a race into the static game data, loads a result scene built in code and
// compares what the settlement left in the logic component, its labels and the persistent data.
// Carrera comes before Abrir, because the settlement has already run when Abrir returns; a test
// that wants other scores or flags sets them between the two. Expenses are drawn from a range, so
// sums are checked against the amount actually drawn. The last two tests cover car wear, first by
// calling it directly and then through repeated training visits.
constexpr const char* kEscena = "ResultadoPrueba";

// Keeps pointers into the loaded scene, which Construir renews on each load. Class 0, championship
// mode and empty sponsor slots are the starting point, and a test changes only what it needs.
class ResultadoEtapaTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Static, so it outlives a test; a scene change left unfinished would otherwise reach the next
    // one.
    Utilidades::cargando_escena = false;
    auto& escenas = h.engine().scenes();
    escenas.Register(kEscena, [this](engine::Scene& e) { Construir(e); });
    for (const char* destino : {"EscenaMenuPrincipal", "EscenaDesarrolloCoche"}) {
      if (!escenas.Has(destino)) escenas.Register(destino, [](engine::Scene&) {});
    }
    DatosGenerales::modo = static_cast<int>(TipoModo::carrera);
    DatosCoches::SetCocheSeleccionado(0);
    // No sponsors: the new career's first contract ended.
    for (int s = 0; s < DatosPatrocinadores::numero_slots; ++s) DatosPatrocinadores::SetPatrocinadorActualSlot(s, -1);
  }
  void TearDown() override { Utilidades::cargando_escena = false; }

  void Construir(engine::Scene& e) {
    engine::Object& o = e.CreateObject("LogicaEscenaResultadoEtapa");
    logica = &o.AddComponent<LogicaEscenaResultadoEtapa>();
    logros = &o.AddComponent<GestionLogrosDesbloqueados>();
    logica->script_gestion_logros = logros;
    // Each label sits on an object of its own, and the tests read the text back through the
    // pointers kept in logica.
    auto etiqueta = [&e](const char* nombre) { return &e.CreateObject(nombre).AddComponent<engine::ui::Label>(); };
    logica->guitext_valor_posicion = etiqueta("Posicion");
    logica->guitext_valor_experiencia_conseguida_piloto = etiqueta("Experiencia");
    logica->guitext_valor_dinero_etapa_por_posicion = etiqueta("DineroPosicion");
    logica->guitext_valor_dinero_etapa_completada = etiqueta("DineroEtapa");
    logica->guitext_valor_dinero_objetivo_patrocinador = etiqueta("DineroObjetivo");
    logica->guitext_valor_puntos = etiqueta("Puntos");
    logica->guitext_valor_etapa_mundial = etiqueta("Etapa");
    for (const char* panel : {"MenuPrincipal", "MenuFinalCampeonato", "PanelLogro", "MenuEntrenamiento"}) {
      e.CreateObject(panel);
    }
    // The panels are fetched by name straight after they are created, before the logic has shown
    // or hidden any of them.
    logica->menu_principal = e.Find("MenuPrincipal");
    logica->menu_final_campeonato = e.Find("MenuFinalCampeonato");
    logica->panel_logro_conseguido = e.Find("PanelLogro");
    logica->menu_entrenamiento = e.Find("MenuEntrenamiento");
  }

  // The race just run: the user's 0-based place, retired or not, at a season position.
  void Carrera(int posicion, bool abandonada, int carrera = 3, int dificultad = 0) {
    DatosGenerales::SetCarreraActual(carrera, 0);
    DatosGenerales::SetDificultad(dificultad);
    DatosGenerales::posicion_player_ultima_carrera = posicion;
    DatosGenerales::abandonar_carrera = abandonada;
    DatosGenerales::mejor_tiempo_vuelta = 41.5f;
    // The user is player 0, and these points enter the season total, so a retired race has to be
    // written as 0 and not skipped.
    DatosGenerales::SetPuntuacionesPlayers(0, carrera, 0, abandonada ? 0 : DatosGenerales::GetPuntuacionPosicion(posicion));
  }
  void Abrir() {
    // A failed ASSERT returns from this helper only; the calling test goes on.
    ASSERT_TRUE(h.Load(kEscena));
    h.Step();
  }
  // An unset label reads as an empty string, so it fails a comparison instead of crashing the
  // test.
  std::string Texto(engine::ui::Label* l) const { return l ? l->text() : std::string(); }

  testing_support::Harness h;
  LogicaEscenaResultadoEtapa* logica = nullptr;
  GestionLogrosDesbloqueados* logros = nullptr;
};

// One worked race. gastos_minimos and gastos_maximos are inclusive bounds for the expenses drawn,
// dinero_posicion is the money for the place alone, and lugar is the 1-based text for the 0-based
// posicion.
struct CasoDinero {
  const char* nombre;
  int dificultad;
  int posicion;
  bool abandonada;
  int dinero_posicion;  // shown
  int gastos_minimos, gastos_maximos;
  int puntos;
  const char* experiencia;
  const char* lugar;
};

TEST_F(ResultadoEtapaTest, PaysTheRaceAsTheWorkedCasesSay) {
  // Amateur expenses lie between an eighth and a quarter of the position money: 1250 to 2500 of
  // 10000, and 62 to 125 of 500. Professional ones run from a third to two fifths of 30000. A
  // retired race pays nothing and has bounds ten times those of twentieth place, 625 to 1250.
  const std::vector<CasoDinero> casos = {
      {"win, amateur", 0, 0, false, 10000, 1250, 2500, 20, "EXP: +3", "1º"},
      {"win, professional", 2, 0, false, 30000, 10000, 12000, 20, "EXP: +5", "1º"},
      {"twentieth, amateur", 0, 19, false, 500, 62, 125, 1, "EXP: +1", "20º"},
      // Retired: nothing earned, the expenses drawn from the 500 the 20th place would have paid.
      {"retired", 0, 19, true, 0, 625, 1250, 0, "EXP: 0", "20º"},
  };
  for (const CasoDinero& c : casos) {
    SCOPED_TRACE(c.nombre);
    // Each pass settles a race, which changes the money and the contract, so both start again from
    // known values.
    DatosGenerales::SetDinero(50000);
    DatosPatrocinadores::SetExpiracionContratoSlot(0, 3);
    // Read before the scene opens, because the settlement advances this counter and the check
    // needs the value from before.
    const int ciclo = DatosPatrocinadores::GetReseteoCicloPatrocinadores();
    const int sueldo = DatosPilotos::GetSueldoPiloto(DatosPilotos::GetPilotoContratado());
    Carrera(c.posicion, c.abandonada, 3, c.dificultad);
    Abrir();
    const int gastos = DatosGenerales::gastos_actuales_equipo;
    EXPECT_EQ(logica->dinero_etapa_por_posicion, c.dinero_posicion);
    EXPECT_GE(gastos, c.gastos_minimos);
    EXPECT_LE(gastos, c.gastos_maximos);
    EXPECT_EQ(logica->gastos_piloto, sueldo);
    // The salary is paid in a retired race too, so the result there is 0 - expenses - salary,
    // below zero.
    EXPECT_EQ(logica->dinero_conseguido_etapa, c.dinero_posicion - gastos - sueldo);
    EXPECT_EQ(DatosGenerales::GetDinero(), 50000 + logica->dinero_conseguido_etapa);
    EXPECT_EQ(logica->puntos_conseguidos, c.puntos);
    EXPECT_EQ(Texto(logica->guitext_valor_experiencia_conseguida_piloto), c.experiencia);
    EXPECT_EQ(Texto(logica->guitext_valor_posicion), c.lugar);
    // Only the five-digit amounts get a thousands separator; 500 and 0 are shown as they are.
    EXPECT_EQ(Texto(logica->guitext_valor_dinero_etapa_por_posicion), c.dinero_posicion == 10000 ? "10,000"
                                                                    : c.dinero_posicion == 30000 ? "30,000"
                                                                                                 : std::to_string(c.dinero_posicion));
    // The number in brackets is 1-based: season position 3 is shown as 4.
    EXPECT_EQ(Texto(logica->guitext_valor_etapa_mundial), "Florida(4)");
    EXPECT_EQ(DatosGenerales::GetCarreraActual(0), 4) << "the season moves on by one race";
    if (c.abandonada) {
      EXPECT_LT(logica->dinero_conseguido_etapa, 0);
      // The labels show 0 although the balance for the race is negative.
      EXPECT_EQ(Texto(logica->guitext_valor_dinero_etapa_completada), "0");
      EXPECT_EQ(Texto(logica->guitext_valor_dinero_objetivo_patrocinador), "0");
      EXPECT_EQ(DatosPatrocinadores::GetExpiracionContratoSlot(0), 3) << "a retired race does not count for sponsors";
      EXPECT_EQ(DatosPatrocinadores::GetReseteoCicloPatrocinadores(), ciclo);
    } else {
      // A finished race uses up one race of the contract, 3 to 2, and moves the sponsor cycle on
      // by one.
      EXPECT_EQ(DatosPatrocinadores::GetExpiracionContratoSlot(0), 2);
      EXPECT_EQ(DatosPatrocinadores::GetReseteoCicloPatrocinadores(), ciclo + 1);
    }
  }
}

TEST_F(ResultadoEtapaTest, SponsorsPayPerRaceAndForATargetReached) {
  // Slot 0 per race (sponsor 2: 7500), slot 3 an objective sponsor (sponsor 3: 1st place, 6000).
  DatosPatrocinadores::SetPatrocinadorActualSlot(0, 2);
  DatosPatrocinadores::SetPatrocinadorActualSlot(3, 3);
  // 0-based, so this is second place: enough for the sponsor that pays per race, one short of the
  // target.
  Carrera(1, false);
  Abrir();
  EXPECT_EQ(logica->dinero_etapa_completada, 7500);
  EXPECT_EQ(logica->dinero_objetivo_patrocinador, 0) << "second place misses a first-place target";
  EXPECT_EQ(logica->dinero_etapa_por_posicion, 9500);
}

TEST_F(ResultadoEtapaTest, ATieForTheMostPointsAtTheLastRaceMakesTheUserChampion) {
  for (int k = 0; k < DatosGenerales::numero_circuitos; ++k) {
    // With 15 points in each of the fifteen earlier races and 16 in the last, the user and rival 5
    // both reach 241, while player 9 stays well below.
    DatosGenerales::SetPuntuacionesPlayers(0, k, 0, 15);
    DatosGenerales::SetPuntuacionesPlayers(5, k, 0, 15);
    DatosGenerales::SetPuntuacionesPlayers(9, k, 0, 10);
  }
  DatosGenerales::SetDinero(0);
  Carrera(4, false, 15);  // 16 points at the last race...
  // Has to follow the loop, which gave the rival 15 points for this race as well.
  DatosGenerales::SetPuntuacionesPlayers(5, 15, 0, 16);  // ...and the same for the rival
  Abrir();
  EXPECT_TRUE(logica->GetFinalCampeonato());
  EXPECT_TRUE(DatosGenerales::campeonato_ganado);
  EXPECT_EQ(DatosEstadisticos::GetCampeonatosGanados(0), 1);
  EXPECT_EQ(logica->array_puntuaciones_totales[0], logica->array_puntuaciones_totales[5]);
  EXPECT_EQ(logica->dinero_campeonato_ganado, 50000);
  // Two season payments come on top of the race: 10000 for finishing the season and 50000 for the
  // title.
  EXPECT_EQ(logica->dinero_conseguido_etapa, logica->dinero_etapa_por_posicion - DatosGenerales::gastos_actuales_equipo -
                                                 logica->gastos_piloto + 10000 + 50000);
  EXPECT_EQ(DatosGenerales::GetCarreraActual(0), 16);
}

TEST_F(ResultadoEtapaTest, ASeasonLostPaysOnlyTheFinishingBonus) {
  // The rival takes 20 points in each race, far beyond the single fourth place that the user
  // scores.
  for (int k = 0; k < DatosGenerales::numero_circuitos; ++k) DatosGenerales::SetPuntuacionesPlayers(7, k, 0, 20);
  Carrera(3, false, 15);
  // Set to true beforehand so that the check below proves the settlement clears it, and not merely
  // that it was never set.
  DatosGenerales::campeonato_ganado = true;  // another class's title, won earlier in the session
  Abrir();
  EXPECT_FALSE(DatosGenerales::campeonato_ganado);
  EXPECT_EQ(logica->dinero_campeonato_ganado, 0);
  EXPECT_EQ(logica->dinero_conseguido_etapa,
            logica->dinero_etapa_por_posicion - DatosGenerales::gastos_actuales_equipo - logica->gastos_piloto + 10000);
}

TEST_F(ResultadoEtapaTest, ContinueAtTheLastRaceShowsTheChampionshipThenTheAchievementsThenLeaves) {
  Carrera(0, false, 15);
  Abrir();
  // The season index has already moved past the last race when the first panel appears, so the
  // button cannot rely on it still being 15.
  ASSERT_EQ(DatosGenerales::GetCarreraActual(0), 16);
  logica->BotonContinuar();
  EXPECT_TRUE(logica->menu_final_campeonato->activeSelf());
  EXPECT_FALSE(logica->menu_principal->activeSelf());
  // The second press evaluates the achievements, which is why the flag for a completed
  // championship is checked only after it.
  logica->BotonContinuar();
  EXPECT_TRUE(logica->panel_logro_conseguido->activeSelf());
  EXPECT_FALSE(logica->menu_final_campeonato->activeSelf());
  EXPECT_TRUE(DatosEstadisticos::GetLogrosDesbloqueados(1, 0)) << "one championship completed";
  logica->BotonContinuar();
  // The scene change is carried out during frame steps, not inside the button's call.
  h.Step(2);
  EXPECT_EQ(h.engine().scenes().ActiveName(), "EscenaMenuPrincipal");
}

TEST_F(ResultadoEtapaTest, WearSkipsAComponentAtZeroAndSendsToTheGarageAtSevenOrBelow) {
  // Zero is the floor: wear must neither take a component below it nor count it as a reason to
  // visit the garage.
  for (int i = 0; i < DatosCoches::numero_componentes_mantenimiento; ++i) DatosCoches::SetEstadoMantenimiento(i, 0, 0);
  Carrera(5, false);
  Abrir();
  for (int i = 0; i < DatosCoches::numero_componentes_mantenimiento; ++i) {
    EXPECT_EQ(DatosCoches::GetEstadoMantenimiento(i, 0), 0);
  }
  EXPECT_FALSE(logica->GetIrAEscenaCoche()) << "a component already at 0 sends nobody to the garage";

  // Every component at 8: wear races until one drops; it drops by one, to 7, and that sends the
  // user to the garage.
  for (int i = 0; i < DatosCoches::numero_componentes_mantenimiento; ++i) DatosCoches::SetEstadoMantenimiento(i, 8, 0);
  // Cleared by hand so that only the wear in the loop can set it.
  logica->ir_a_escena_coche = false;
  int carreras = 0;
  // One call may leave the components untouched, so it is repeated; the limit of 200 ends the test
  // if none ever drops.
  while (!logica->GetIrAEscenaCoche() && carreras < 200) {
    logica->EstablecemosDesagasteCoche();
    ++carreras;
  }
  ASSERT_TRUE(logica->GetIrAEscenaCoche());
  int en_siete = 0;
  for (int i = 0; i < DatosCoches::numero_componentes_mantenimiento; ++i) {
    const int estado = DatosCoches::GetEstadoMantenimiento(i, 0);
    // The loop ends with the first drop, so a value under 7 would mean that one call took more
    // than one point.
    EXPECT_GE(estado, 7);
    en_siete += estado == 7;
  }
  EXPECT_GE(en_siete, 1);
}

TEST_F(ResultadoEtapaTest, TrainingOnlyWearsTheCar) {
  DatosGenerales::modo = static_cast<int>(TipoModo::entrenamiento);
  // Recognisable values: a settlement that ran by mistake would change the money, the season
  // position or the expenses.
  DatosGenerales::SetDinero(12345);
  DatosGenerales::SetCarreraActual(6, 0);
  DatosGenerales::gastos_actuales_equipo = 777;
  DatosGenerales::indice_circuito_entrenamiento = 2;
  // Taken after the setup above, so the test's own writes do not show up as changes.
  const auto antes = h.engine().prefs().Entries();
  // Enough visits that the car wears at least once.
  for (int visita = 0; visita < 12; ++visita) {
    ASSERT_TRUE(h.Load(kEscena));
    h.Step();
    EXPECT_TRUE(logica->menu_entrenamiento->activeSelf());
    EXPECT_FALSE(logica->menu_principal->activeSelf());
  }
  // Continue leaves at once: training evaluates no achievement.
  logica->BotonContinuar();
  h.Step(2);
  EXPECT_NE(h.engine().scenes().ActiveName(), kEscena);
  std::vector<std::string> cambiadas;
  for (const auto& e : h.engine().prefs().Entries()) {
    bool igual = false;
    for (const auto& a : antes) {
      // A key absent from the first snapshot never matches, so a newly written entry counts as
      // changed too.
      if (a.key == e.key) igual = a.value == e.value;
    }
    if (!igual) cambiadas.push_back(e.key);
  }
  // With an empty list the loop below would check nothing and still pass.
  ASSERT_FALSE(cambiadas.empty()) << "twelve visits wear the car";
  for (const std::string& clave : cambiadas) EXPECT_TRUE(clave.starts_with("Mantenimiento_")) << clave;
  // Checked on its own, since comparing the stored entries says nothing about this static value.
  EXPECT_EQ(DatosGenerales::gastos_actuales_equipo, 777);
}

}  // namespace
