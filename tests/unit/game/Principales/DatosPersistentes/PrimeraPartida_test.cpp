// A new career across the general, statistics, driver and sponsor stores: what a first run reads,
// the exact keys the stores write, what survives a restart, and saves damaged by hand.

#include <algorithm>
#include <climits>
#include <limits>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "game/Principales/GameLogic.hpp"
#include "tests/unit/game/Principales/DatosPersistentes/FixtureAlmacenes.hpp"

namespace {

using almacenes_test::FixtureAlmacenes;
using PrimeraPartida = FixtureAlmacenes;

// Runs the four persistent stores against one preferences store and checks them from both sides. A
// test either calls the stores' setters and looks at the raw entries through prefs(), or plants
// raw entries and looks at what the getters make of them. The stores are reached through static
// calls and static fields, so the values held in memory are shared state, and Reiniciar() stands
// for closing and reopening the game. The parameterised suites cover damaged integers, one planted
// value per case: a bad index falls back to its key's default, a bad quantity moves to the nearest
// end of its range.
std::vector<std::string> Claves(const engine::Preferences& prefs) {
  std::vector<std::string> claves;
  for (const auto& entrada : prefs.Entries()) claves.push_back(entrada.key);
  return claves;
}

// Calls the getters with no entry stored, so each value expected here is the default its getter
// supplies. The loops walk every class, player, circuit, achievement and upgrade step, because
// each combination has a key of its own and could carry a wrong default on its own.
TEST_F(PrimeraPartida, FirstRunReadsTheDefaultsAndWritesNothing) {
  EXPECT_EQ(DatosGenerales::GetDinero(), 50000);
  EXPECT_EQ(DatosGenerales::GetDificultad(), 0);
  EXPECT_EQ(DatosGenerales::GetIdiomaSeleccionadoGuardado(), 0);
  EXPECT_FALSE(DatosGenerales::GetIdiomaEstablecido());
  EXPECT_EQ(DatosGenerales::GetConsejosMostrados(), 0);
  EXPECT_FLOAT_EQ(DatosGenerales::GetTiempoParadaBoxes(), 4.0f);
  EXPECT_EQ(DatosGenerales::GetNivelDesarrolloEquipo(), 0);
  for (int clase = 0; clase < DatosGenerales::numero_clases_coche; ++clase) {
    EXPECT_EQ(DatosGenerales::GetCarreraActual(clase), 0);
    for (int player = 0; player < DatosGenerales::numero_players; ++player) {
      for (int circuito = 0; circuito < DatosGenerales::numero_circuitos; ++circuito) {
        // ASSERT stops the test at the first wrong cell; with EXPECT a broken default would report
        // one failure for each player, circuit and class.
        ASSERT_EQ(DatosGenerales::GetPuntuacionesPlayers(player, circuito, clase), 0);
      }
    }
    for (int logro = 0; logro < DatosEstadisticos::numero_logros; ++logro) {
      EXPECT_FALSE(DatosEstadisticos::GetLogrosDesbloqueados(logro, clase));
    }
    EXPECT_EQ(DatosEstadisticos::GetCarrerasTotalesJuego(clase), 0);
    EXPECT_EQ(DatosEstadisticos::GetCarrerasGanadasTotales(clase), 0);
    EXPECT_EQ(DatosEstadisticos::GetCarrerasGanadasCampeonato(clase), 0);
    EXPECT_EQ(DatosEstadisticos::GetCampeonatosGanados(clase), 0);
    EXPECT_FLOAT_EQ(DatosEstadisticos::GetMillasRealizadas(clase), 0.0f);
    EXPECT_EQ(DatosEstadisticos::GetVelocidadMaximaconseguida(clase), 0);
  }
  for (int paso = 0; paso < DatosGenerales::numero_mejoras_sede; ++paso) {
    EXPECT_FALSE(DatosGenerales::GetMejorasSedeIngenieriaDesbloqueadas(paso));
    EXPECT_FALSE(DatosGenerales::GetMejorasSedeAerodinamicaDesbloqueadas(paso));
    EXPECT_FALSE(DatosGenerales::GetMejorasSedeFormacionIngenierosDesbloqueadas(paso));
    EXPECT_FALSE(DatosGenerales::GetMejorasSedeFormacionMecanicosDesbloqueadas(paso));
  }

  EXPECT_EQ(DatosPilotos::GetPilotoContratado(), 0);
  for (int piloto = 0; piloto < DatosPilotos::numero_pilotos_player; ++piloto) {
    for (int habilidad = 0; habilidad < DatosPilotos::numero_habilidades; ++habilidad) {
      EXPECT_EQ(DatosPilotos::GetValorHabilidadPilotos(habilidad, piloto), 0);
    }
    EXPECT_EQ(DatosPilotos::GetExperienciaDisponiblePiloto(piloto), 0);
  }
  // With no name stored, a driver's name comes from the built-in table at the same index.
  // Reordering those tables would rename drivers in careers that never saved a name.
  EXPECT_EQ(DatosPilotos::GetNombrePilotoPlayer(), DatosPilotos::array_nombres_pilotos_player[0]);
  EXPECT_EQ(DatosPilotos::GetNombresPilotosIA(7), DatosPilotos::array_nombres_pilotos_ia[7]);

  // Slot 0 starts signed with its sponsor 0 for 3 races; the other slots are empty.
  EXPECT_EQ(DatosPatrocinadores::GetEstadoSlot(0), 2);
  EXPECT_EQ(DatosPatrocinadores::GetPatrocinadorActualSlot(0), 0);
  EXPECT_EQ(DatosPatrocinadores::GetExpiracionContratoSlot(0), 3);
  for (int slot = 1; slot < DatosPatrocinadores::numero_slots; ++slot) {
    EXPECT_EQ(DatosPatrocinadores::GetEstadoSlot(slot), 0);
    // Empty is -1 and not 0, because 0 is a real sponsor index: it is the one slot 0 starts with.
    EXPECT_EQ(DatosPatrocinadores::GetPatrocinadorActualSlot(slot), -1);
    EXPECT_EQ(DatosPatrocinadores::GetExpiracionContratoSlot(slot), 0);
  }
  for (int slot = 0; slot < DatosPatrocinadores::numero_slots; ++slot) {
    EXPECT_EQ(DatosPatrocinadores::GetContadorAparicionOfertasSlot(slot), 0);
  }
  EXPECT_EQ(DatosPatrocinadores::GetReseteoCicloPatrocinadores(), 0);
  EXPECT_EQ(DatosPatrocinadores::ComprobarOfertasDisponibles(), 0);

  // This has to stay after the reads above, since it covers them all: a getter that stored its
  // default on the way would leave an entry here.
  EXPECT_TRUE(prefs().Entries().empty()) << "a read must never write its default";
}

// The finance view of a new career: per-race sponsor 6000, objectives 0, a win at the professional
// difficulty 30000, no team expenses yet, driver 0's salary 2500: balance 33500.
TEST_F(PrimeraPartida, NewCareerFinanceBalance) {
  // The prize is 3 for the professional difficulty, times the base per position, times 20 for the
  // winner. A result of 30000 means a base of 500, and the balance is then 6000 + 0 + 30000 - 2500
  // - 0 = 33500. A change to any of these constants shows up here.
  const int premio_victoria_profesional = 3 * DatosGenerales::dinero_base_etapa_por_posicion * 20;
  const int balance = DatosPatrocinadores::GetDineroEtapaPatrocinadores() +
                      DatosPatrocinadores::GetDineroObjetivoPatrocinadores(0) + premio_victoria_profesional -
                      DatosPilotos::GetSueldoPiloto(DatosPilotos::GetPilotoContratado()) -
                      DatosGenerales::gastos_actuales_equipo;
  EXPECT_EQ(balance, 33500);
}

// Pins the key text, which is the save format: renaming a key would make existing saves read as
// defaults. The whole key list is compared, so an extra entry written by a setter fails the test
// just as a missing one does.
TEST_F(PrimeraPartida, OperationsWriteExactlyTheirKeys) {
  DatosGenerales::SetDinero(1234);
  DatosGenerales::SetDificultad(2);
  DatosGenerales::SetIdiomaSeleccionadoGuardado(1);
  DatosGenerales::SetIdiomaEstablecido();
  DatosGenerales::SetConsejosMostrados(1);
  DatosGenerales::SetIndicadorCampeonatoMostrado(4, 1);
  DatosGenerales::SetMejorasSedeIngenieriaDesbloqueadas(0);
  DatosGenerales::SetMejorasSedeAerodinamicaDesbloqueadas(15);
  DatosGenerales::SetMejorasSedeFormacionIngenierosDesbloqueadas(3);
  DatosGenerales::SetMejorasSedeFormacionMecanicosDesbloqueadas(7);
  DatosGenerales::SetTiempoParadaBoxes(3.5f);
  DatosGenerales::SetNivelDesarrolloEquipo(4);
  // Argument order differs between setters: here the value comes first and the class second, while
  // the skill setter below takes skill, driver and value. Where the numbers differ, a swap changes
  // the key: exchanging 5 and 2 here would write NumeroCarreraActual_Coche5 instead of _Coche2.
  DatosGenerales::SetCarreraActual(5, 2);
  DatosGenerales::SetPuntuacionesPlayers(19, 15, 2, 1);
  DatosEstadisticos::SetLogrosDesbloqueados(39, 2);
  DatosEstadisticos::SetCarrerasTotalesJuego(1, 0);
  DatosEstadisticos::SetCarrerasGanadasTotales(1, 1);
  DatosEstadisticos::SetCarrerasGanadasCampeonato(1, 2);
  DatosEstadisticos::SetCampeonatosGanados(1, 0);
  DatosEstadisticos::SetMillasRealizadas(2.5f, 1);
  DatosEstadisticos::SetVelocidadMaximaconseguida(191, 2);
  DatosPilotos::SetPilotoContratado(8);
  DatosPilotos::SetValorHabilidadPilotos(3, 8, 10);
  DatosPilotos::SetExperienciaDisponiblePiloto(8, 2);
  DatosPilotos::SetNombrePilotoPlayer("Z. Nadie");
  DatosPilotos::SetNombresPilotosIA("Y. Otro", 18);
  DatosPatrocinadores::SetEstadoSlot(5, 1);
  DatosPatrocinadores::SetPatrocinadorActualSlot(4, 2);
  DatosPatrocinadores::SetExpiracionContratoSlot(3, 4);
  DatosPatrocinadores::SetContadorAparicionOfertasSlot(2, 3);
  DatosPatrocinadores::SetReseteoCicloPatrocinadores(9);

  std::vector<std::string> esperadas = {
      "Money",
      "Dificultad",
      "Idioma",
      "IdiomaEstablecido",
      "ConsejosMostrados",
      "IndicadorCampeonatoMostrado_4",
      "MejorasSedeIngenieriaDesbloqueada0",
      "MejorasSedeAerodinamicaDesbloqueada15",
      "MejorasSedeFormacionIngenierosDesbloqueada3",
      "MejorasSedeFormacionMecanicosDesbloqueada7",
      "TiempoParadaBoxes",
      "NivelDesarrolloEquipo",
      "NumeroCarreraActual_Coche2",
      "PUNTUACION_PLAYER_19_CIRCUITO_15_COCHE_2",
      "Logro_39Desbloqueado_Coche2",
      "CarrerasTotalesJuego_Coche0",
      "CarrerasGanadasTotales_Coche1",
      "CarrerasGanadasCampeonato_Coche2",
      "CampeonatosGanados_Coche0",
      "MillasRealizadas_Coche1",
      "VelocidadMaximaConseguida_Coche2",
      "Valor_Habilidad_3_Piloto_8",
      "ExperienciaDisponiblePiloto_8",
      "Nombre_Piloto_Player",
      "Nombre_Piloto_IA_18",
      "EstadoSlot_5",
      "PatrocinadorSlot_4",
      "ExpiracionContratoSlot_3",
      "ContadorSlot_2",
      "ReseteoCicloPatrocinadores",
  };
  // Hiring one driver writes a flag for every driver, not just for the one hired, so the single
  // call with 8 accounts for all of these keys.
  for (int piloto = 0; piloto < DatosPilotos::numero_pilotos_player; ++piloto) {
    esperadas.push_back("PilotoContratado" + std::to_string(piloto));
  }
  // Only the expected list is sorted. Claves keeps the order in which Entries() hands the keys
  // out, so the comparison also requires that order to be ascending by key.
  std::sort(esperadas.begin(), esperadas.end());
  EXPECT_EQ(Claves(prefs()), esperadas);

  // Booleans are stored as the integer 1; skills and the hired flag as plain integers.
  EXPECT_EQ(prefs().GetInt("IdiomaEstablecido", -1), 1);
  // The -1 given as fallback is a value no setter call above stored, so a missing key cannot pass
  // for a stored 1 or 0.
  EXPECT_EQ(prefs().GetInt("MejorasSedeAerodinamicaDesbloqueada15", -1), 1);
  EXPECT_EQ(prefs().GetInt("Logro_39Desbloqueado_Coche2", -1), 1);
  EXPECT_EQ(prefs().GetInt("PilotoContratado8", -1), 1);
  // Hiring driver 8 has to clear the others: a 0 is really stored for driver 0, where an absent
  // key would have given -1.
  EXPECT_EQ(prefs().GetInt("PilotoContratado0", -1), 0);
  EXPECT_FLOAT_EQ(prefs().GetFloat("TiempoParadaBoxes", -1.0f), 3.5f);
  EXPECT_FLOAT_EQ(prefs().GetFloat("MillasRealizadas_Coche1", -1.0f), 2.5f);
  EXPECT_EQ(prefs().GetString("Nombre_Piloto_IA_18"), "Y. Otro");
}

// Readers must test for non-zero and not compare with 1, or a flag holding 7, -1 or 2 would read
// as locked. The values are planted directly because the setters store 1.
TEST_F(PrimeraPartida, StoredBooleansReadTrueForAnyNonZeroValue) {
  prefs().SetInt("IdiomaEstablecido", 7);
  prefs().SetInt("MejorasSedeFormacionMecanicosDesbloqueada2", -1);
  prefs().SetInt("Logro_5Desbloqueado_Coche1", 2);
  EXPECT_TRUE(DatosGenerales::GetIdiomaEstablecido());
  EXPECT_TRUE(DatosGenerales::GetMejorasSedeFormacionMecanicosDesbloqueadas(2));
  EXPECT_TRUE(DatosEstadisticos::GetLogrosDesbloqueados(5, 1));
}

// Separates what belongs to the save from what belongs to the session. The first four calls go
// through setters that write entries; the mode, training lap, speed record, current name and
// active slot live in static fields and must be back at their starting values after the restart.
TEST_F(PrimeraPartida, PersistedValuesSurviveARestartInMemoryOnesDoNot) {
  DatosGenerales::SetDinero(-1500);
  DatosGenerales::SetCarreraActual(7, 1);
  DatosPilotos::SetPilotoContratado(3);
  // Signing does more than fill the slot: it also pays the sponsor's advance into the stored
  // money, so it has to come after SetDinero, which would overwrite the sum.
  DatosPatrocinadores::FirmarContratoSlot(4, 1);
  DatosGenerales::modo = 1;
  DatosGenerales::GuardarDatosVueltaEntrenamiento(0, 41.5f, 2, 1, 1, 0, 2);
  DatosEstadisticos::velocidad_record_player = 240.0f;
  DatosPilotos::nombre_player_actual = "X";
  DatosPatrocinadores::indice_slot_activo = 4;

  Reiniciar();

  // The debt of 1500 plus sponsor 1's advance of 8000 leaves 6500. Negative money is a legal
  // stored value and survives the restart unchanged.
  EXPECT_EQ(DatosGenerales::GetDinero(), -1500 + 8000);
  EXPECT_EQ(DatosGenerales::GetCarreraActual(1), 7);
  EXPECT_EQ(DatosPilotos::GetPilotoContratado(), 3);
  EXPECT_EQ(DatosPatrocinadores::GetPatrocinadorActualSlot(4), 1);
  EXPECT_EQ(DatosGenerales::modo, 0);
  // An untouched training time is 300 seconds and not 0, so the 41.5 stored before the restart
  // must be gone.
  EXPECT_FLOAT_EQ(DatosGenerales::array_tiempos_entrenamiento[0], 300.0f);
  EXPECT_FLOAT_EQ(DatosEstadisticos::velocidad_record_player, 0.0f);
  EXPECT_EQ(DatosPilotos::nombre_player_actual, "");
  EXPECT_EQ(DatosPatrocinadores::indice_slot_activo, 0);
}

// A save damaged or edited by hand: a stored value that is used as an index into a table reads as
// its key's default instead of reaching outside the table.
struct IndiceDanado {
  const char* clave;
  int valor;
  // A plain function pointer, so the lambdas in the table can capture nothing; each one fixes its
  // own class, driver or slot. It must read the same key that clave names, or the case would only
  // check an untouched default.
  int (*leer)();
  int esperado;
};
// GoogleTest finds this by argument lookup and uses it to show the case as key and value; without
// it a failure would print the struct's raw bytes.
void PrintTo(const IndiceDanado& caso, std::ostream* os) { *os << caso.clave << " = " << caso.valor; }

// TEST_P needs a fixture that also carries the parameter type, so the plain alias used by the
// other tests will not do.
class IndicesDanados : public FixtureAlmacenes, public ::testing::WithParamInterface<IndiceDanado> {};

TEST_P(IndicesDanados, ReadAsTheKeyDefault) {
  const IndiceDanado& caso = GetParam();
  // The value goes straight into the preferences, past the setters, so the getter alone has to
  // deal with it.
  prefs().SetInt(caso.clave, caso.valor);
  EXPECT_EQ(caso.leer(), caso.esperado) << caso.clave << " = " << caso.valor;
}

// Several cases sit right beside the valid range: difficulty 3 where 2 is valid, season position
// 17 where 16 is valid, sponsor 6 where 5 is valid. The low sponsor case is -2 because -1 is the
// legitimate empty value. Slot 0 has defaults of its own, so the same kind of damage gives sponsor
// 0, state 2 and 3 races there, but -1, 0 and 0 in the other slots.
INSTANTIATE_TEST_SUITE_P(
    PrimeraPartida, IndicesDanados,
    ::testing::Values(
        IndiceDanado{"Dificultad", 3, [] { return DatosGenerales::GetDificultad(); }, 0},
        IndiceDanado{"Dificultad", -1, [] { return DatosGenerales::GetDificultad(); }, 0},
        IndiceDanado{"Idioma", 2, [] { return DatosGenerales::GetIdiomaSeleccionadoGuardado(); }, 0},
        IndiceDanado{"Idioma", INT_MIN, [] { return DatosGenerales::GetIdiomaSeleccionadoGuardado(); }, 0},
        IndiceDanado{"NumeroCarreraActual_Coche1", 17, [] { return DatosGenerales::GetCarreraActual(1); }, 0},
        IndiceDanado{"NumeroCarreraActual_Coche1", -2, [] { return DatosGenerales::GetCarreraActual(1); }, 0},
        IndiceDanado{"PatrocinadorSlot_0", 6, [] { return DatosPatrocinadores::GetPatrocinadorActualSlot(0); }, 0},
        IndiceDanado{"PatrocinadorSlot_3", 42, [] { return DatosPatrocinadores::GetPatrocinadorActualSlot(3); }, -1},
        IndiceDanado{"PatrocinadorSlot_3", -2, [] { return DatosPatrocinadores::GetPatrocinadorActualSlot(3); }, -1},
        IndiceDanado{"EstadoSlot_0", 3, [] { return DatosPatrocinadores::GetEstadoSlot(0); }, 2},
        IndiceDanado{"EstadoSlot_2", -1, [] { return DatosPatrocinadores::GetEstadoSlot(2); }, 0},
        IndiceDanado{"ExpiracionContratoSlot_0", -4, [] { return DatosPatrocinadores::GetExpiracionContratoSlot(0); },
                     3},
        IndiceDanado{"ExpiracionContratoSlot_2", INT_MAX,
                     [] { return DatosPatrocinadores::GetExpiracionContratoSlot(2); }, 0},
        IndiceDanado{"ContadorSlot_1", -1, [] { return DatosPatrocinadores::GetContadorAparicionOfertasSlot(1); }, 0},
        IndiceDanado{"ContadorSlot_4", 5, [] { return DatosPatrocinadores::GetContadorAparicionOfertasSlot(4); }, 0},
        IndiceDanado{"ReseteoCicloPatrocinadores", 121,
                     [] { return DatosPatrocinadores::GetReseteoCicloPatrocinadores(); }, 0},
        IndiceDanado{"ReseteoCicloPatrocinadores", INT_MAX,
                     [] { return DatosPatrocinadores::GetReseteoCicloPatrocinadores(); }, 0}));

// A stored quantity that feeds a sum (money, a skill, a count) is brought to the nearest end of
// its range instead, so no sum the game makes with it can overflow.
struct CantidadDanada {
  const char* clave;
  int valor;
  int (*leer)();
  // What the getter must return: an end of the range for a value outside it, or the value itself
  // when it is legal.
  int esperado;
};
void PrintTo(const CantidadDanada& caso, std::ostream* os) { *os << caso.clave << " = " << caso.valor; }

// A second fixture class is needed because its parameter type differs from that of the index
// cases.
class CantidadesDanadas : public FixtureAlmacenes, public ::testing::WithParamInterface<CantidadDanada> {};

TEST_P(CantidadesDanadas, AreBroughtIntoTheirRange) {
  const CantidadDanada& caso = GetParam();
  prefs().SetInt(caso.clave, caso.valor);
  EXPECT_EQ(caso.leer(), caso.esperado) << caso.clave << " = " << caso.valor;
}

// The money limit of 1000000000 leaves room to add: even two such amounts make 2000000000, still
// under the int maximum of 2147483647. The case of -5000 guards against a lower limit of 0, since
// debt is allowed. Other cases pass a limit by one: skill 101 reads 100 and level 65 reads 64.
// Points stop at 20, the score of a race win, so a stored 99 cannot inflate a championship.
INSTANTIATE_TEST_SUITE_P(
    PrimeraPartida, CantidadesDanadas,
    ::testing::Values(
        CantidadDanada{"Money", INT_MAX, [] { return DatosGenerales::GetDinero(); }, 1000000000},
        CantidadDanada{"Money", INT_MIN, [] { return DatosGenerales::GetDinero(); }, -1000000000},
        CantidadDanada{"Money", -5000, [] { return DatosGenerales::GetDinero(); }, -5000},
        CantidadDanada{"Valor_Habilidad_2_Piloto_0", 101, [] { return DatosPilotos::GetValorHabilidadPilotos(2, 0); },
                       100},
        CantidadDanada{"Valor_Habilidad_0_Piloto_8", INT_MIN,
                       [] { return DatosPilotos::GetValorHabilidadPilotos(0, 8); }, 0},
        CantidadDanada{"ExperienciaDisponiblePiloto_3", INT_MAX,
                       [] { return DatosPilotos::GetExperienciaDisponiblePiloto(3); }, 100000000},
        CantidadDanada{"ExperienciaDisponiblePiloto_3", -1,
                       [] { return DatosPilotos::GetExperienciaDisponiblePiloto(3); }, 0},
        CantidadDanada{"PUNTUACION_PLAYER_0_CIRCUITO_3_COCHE_1", 99,
                       [] { return DatosGenerales::GetPuntuacionesPlayers(0, 3, 1); }, 20},
        CantidadDanada{"PUNTUACION_PLAYER_19_CIRCUITO_15_COCHE_2", -3,
                       [] { return DatosGenerales::GetPuntuacionesPlayers(19, 15, 2); }, 0},
        CantidadDanada{"NivelDesarrolloEquipo", 65, [] { return DatosGenerales::GetNivelDesarrolloEquipo(); }, 64},
        CantidadDanada{"ConsejosMostrados", -1, [] { return DatosGenerales::GetConsejosMostrados(); }, 0},
        CantidadDanada{"CarrerasTotalesJuego_Coche0", INT_MAX,
                       [] { return DatosEstadisticos::GetCarrerasTotalesJuego(0); }, 100000000},
        CantidadDanada{"CampeonatosGanados_Coche2", -7, [] { return DatosEstadisticos::GetCampeonatosGanados(2); }, 0},
        CantidadDanada{"VelocidadMaximaConseguida_Coche1", 999,
                       [] { return DatosEstadisticos::GetVelocidadMaximaconseguida(1); }, 251},
        CantidadDanada{"PuntosTotalesGlobales", INT_MAX, [] { return GameLogic::GetPuntosTotalesGlobales(); },
                       100000000}));

// Finite values go to the nearest end of the range, but infinities and NaN go to the key's
// default. A clamp made only of comparisons would let NaN through, since every ordered comparison
// with it is false.
TEST_F(PrimeraPartida, DamagedFloatsReadInRangeAndNeverAsANonNumber) {
  const float infinito = std::numeric_limits<float>::infinity();
  const float no_numero = std::numeric_limits<float>::quiet_NaN();
  // Pairs of stored and expected seconds. The range runs from 2.4 to 4.0, and 4.0 is also the
  // default, so minus infinity is the telling case: clamped it would read 2.4, as a default it
  // reads 4.0.
  const std::vector<std::pair<float, float>> paradas = {
      {1.0f, 2.4f}, {100.0f, 4.0f}, {3.1f, 3.1f}, {infinito, 4.0f}, {-infinito, 4.0f}, {no_numero, 4.0f}};
  for (const auto& [guardado, esperado] : paradas) {
    prefs().SetFloat("TiempoParadaBoxes", guardado);
    EXPECT_FLOAT_EQ(DatosGenerales::GetTiempoParadaBoxes(), esperado) << guardado;
  }
  // For miles the positive infinity is the telling case: 1.0e30 is finite and reads as the upper
  // end, 1.0e9, while infinity reads as the default, 0.
  const std::vector<std::pair<float, float>> millas = {
      {-5.0f, 0.0f}, {1.0e30f, 1.0e9f}, {12.5f, 12.5f}, {infinito, 0.0f}, {no_numero, 0.0f}};
  for (const auto& [guardado, esperado] : millas) {
    prefs().SetFloat("MillasRealizadas_Coche1", guardado);
    EXPECT_FLOAT_EQ(DatosEstadisticos::GetMillasRealizadas(1), esperado) << guardado;
  }
}

TEST_F(PrimeraPartida, DamagedValuesNeverReachOutsideATable) {
  // Values in range are read as they are.
  prefs().SetInt("Dificultad", 2);
  prefs().SetInt("NumeroCarreraActual_Coche0", 16);  // between the last results and the next season
  prefs().SetInt("PatrocinadorSlot_5", 5);
  EXPECT_EQ(DatosGenerales::GetDificultad(), 2);
  EXPECT_EQ(DatosGenerales::GetCarreraActual(0), 16);
  EXPECT_EQ(DatosPatrocinadores::GetPatrocinadorActualSlot(5), 5);

  // Damaged sponsor indices pay as the defaults would: slot 0's own sponsor, nothing elsewhere.
  for (int slot = 0; slot < DatosPatrocinadores::numero_slots; ++slot) {
    // Each slot gets an index far beyond the sponsor table, so a payment that used the raw entry
    // instead of the checked getter would read outside it.
    prefs().SetInt("PatrocinadorSlot_" + std::to_string(slot), 1000 + slot);
  }
  // Slot 0 falls back to sponsor 0 and the rest to -1, so the total equals the 6000 of a new
  // career.
  EXPECT_EQ(DatosPatrocinadores::GetDineroEtapaPatrocinadores(), 6000);
  EXPECT_EQ(DatosPatrocinadores::GetDineroObjetivoPatrocinadores(0), 0);

  // Skill values far out of range count as the maximum, 100, in the salary and the hiring cost.
  for (int habilidad = 0; habilidad < DatosPilotos::numero_habilidades; ++habilidad) {
    DatosPilotos::SetValorHabilidadPilotos(habilidad, 0, INT_MAX);
  }
  // The same driver costs 2500 with every skill at 0; at the maximum the salary is 7300. These
  // exact figures show that INT_MAX counted as 100 and not as a larger number.
  EXPECT_EQ(DatosPilotos::GetSueldoPiloto(0), 7300);
  EXPECT_EQ(DatosPilotos::GetCosteContratacionPiloto(0), 92500);
  EXPECT_TRUE(DatosPilotos::ComprobarTodasHabilidadesMaximoNivelPiloto(0));

  // Money at the top of an int takes a sponsor's advance without overflowing.
  prefs().SetInt("Money", INT_MAX);
  // The stored INT_MAX counts as 1000000000 before the advance is added, so the sum fits in an
  // int, and the total still reads as the limit afterwards.
  DatosPatrocinadores::FirmarContratoSlot(1, 0);
  EXPECT_EQ(DatosGenerales::GetDinero(), 1000000000);

  // A damaged season position sends the next race to circuit 0's scene, and the race setup finds
  // its laps in the table.
  prefs().SetInt("NumeroCarreraActual_Coche0", 99);
  EXPECT_EQ(DatosGenerales::CarreraACargar(), "EscenaJuego_0");
  // The position passed on is the checked one: the stored 99 is above 16, so it reads as 0 and the
  // lap lookup stays at circuit 0.
  DatosGenerales::EstablecerVueltasCarrera(DatosGenerales::GetCarreraActual(0), 0);
  EXPECT_EQ(DatosGenerales::numero_vueltas_circuito, 14);
}

}  // namespace
