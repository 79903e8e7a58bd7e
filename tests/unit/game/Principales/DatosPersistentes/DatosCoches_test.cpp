// The car store: what a first run reads, the exact keys it writes, its price, setup and class
// tables, the maintenance penalty and repair price, and saves damaged by hand.

#include <array>
#include <functional>
#include <map>
#include <string>
#include <variant>

#include "tests/unit/game/Principales/DatosPersistentes/FixtureCoches.hpp"

namespace {

using coches_test::FixtureCoches;
using DatosCochesTest = FixtureCoches;

using Getter = int (*)(int);
using Setter = void (*)(int, int);

// The eight upgrade areas in area order, with the word their count key carries.
struct AreaMejora {
  // Printed when a named getter disagrees with the index accessor. The keys are spelled out in the
  // tests themselves, so a wrong word here would mislabel a failure without causing one.
  const char* palabra;
  // Takes the class. These are plain function pointers, so the accessors have to stay static and
  // keep this exact signature for the table to compile.
  Getter get;
  // Called as (class, count), the reverse of the order that the setup setters use. Both arguments
  // are int, so the compiler cannot catch a swap.
  Setter set;
};
// The position in this array is the area number that the tests pass to GetMejorasDesbloqueadas and
// GetNivelMejoraCoche, so the entries cannot be reordered: index 1 has to stay Motor and index 7
// Escape.
const std::array<AreaMejora, 8> areas = {{
    {"Aerodinamica", DatosCoches::GetMejorasAerodinamicaDesbloqueadas,
     DatosCoches::SetMejorasAerodinamicaDesbloqueadas},
    {"Motor", DatosCoches::GetMejorasMotorDesbloqueadas, DatosCoches::SetMejorasMotorDesbloqueadas},
    {"Neumaticos", DatosCoches::GetMejorasNeumaticosDesbloqueadas, DatosCoches::SetMejorasNeumaticosDesbloqueadas},
    {"Suspension", DatosCoches::GetMejorasSuspensionDesbloqueadas, DatosCoches::SetMejorasSuspensionDesbloqueadas},
    {"Transmision", DatosCoches::GetMejorasTransmisionDesbloqueadas, DatosCoches::SetMejorasTransmisionDesbloqueadas},
    {"Frenos", DatosCoches::GetMejorasFrenosDesbloqueadas, DatosCoches::SetMejorasFrenosDesbloqueadas},
    {"Gasolina", DatosCoches::GetMejorasGasolinaDesbloqueadas, DatosCoches::SetMejorasGasolinaDesbloqueadas},
    {"Escape", DatosCoches::GetMejorasEscapeDesbloqueadas, DatosCoches::SetMejorasEscapeDesbloqueadas},
}};

// Setup areas in panel order; the setter takes (setting, class).
struct AreaAjuste {
  const char* palabra;
  Getter get;
  Setter set;
};
// The order counts in the restart test, which stores 0 at even positions and 2 at odd ones and
// then looks for those values under named keys.
const std::array<AreaAjuste, 4> ajustes = {{
    {"Motor", DatosCoches::GetAjustesMotorGuardado, DatosCoches::SetAjustesMotorGuardado},
    {"Transmision", DatosCoches::GetAjustesTransmisionGuardado, DatosCoches::SetAjustesTransmisionGuardado},
    {"Suspension", DatosCoches::GetAjustesSuspensionGuardado, DatosCoches::SetAjustesSuspensionGuardado},
    {"Aerodinamica", DatosCoches::GetAjustesAerodinamicaGuardado, DatosCoches::SetAjustesAerodinamicaGuardado},
}};

// Copies the stored entries into a sorted map, so comparisons do not depend on the order in which
// the keys were written. Comparing whole maps also fails on a key nobody expected.
std::map<std::string, int> EnterosGuardados(const engine::Preferences& prefs) {
  std::map<std::string, int> guardados;
  for (const auto& entrada : prefs.Entries()) {
    const int* valor = std::get_if<int>(&entrada.value);
    // An entry of another type gets -99999, which no test expects, so a value saved as a float or
    // a string breaks the comparison instead of dropping out of it.
    guardados[entrada.key] = valor ? *valor : -99999;
  }
  return guardados;
}

// Spreads n upgrade steps over the eight areas of a class, at most 12 each.
void RepartirMejoras(int clase, int n) {
  // Fills the areas from the first one on: 51 steps become 12, 12, 12, 12, 3, 0, 0, 0. The zeros
  // have to be written too, because they clear counts left by an earlier call and keep the class
  // total at exactly n.
  for (const auto& area : areas) {
    const int aqui = n > 12 ? 12 : n;
    area.set(clase, aqui);
    n -= aqui;
  }
  // Eight areas of 12 hold 96 steps, so a larger n leaves a remainder and fails here. ASSERT_EQ
  // returns only from this helper; the calling test carries on.
  ASSERT_EQ(n, 0);
}

// Calls the getters on untouched preferences and then looks at the preferences themselves, so a
// getter that saved its own default while reading would be caught.
TEST_F(DatosCochesTest, FirstRunReadsTheDefaultsAndWritesNothing) {
  EXPECT_EQ(DatosCoches::GetCocheSeleccionado(), 0);
  for (int clase = 0; clase < 3; ++clase) {
    EXPECT_FALSE(DatosCoches::GetCocheComprado(clase));
    for (int area = 0; area < 8; ++area) {
      EXPECT_EQ(DatosCoches::GetNivelMejoraCoche(clase, area), 0);
      EXPECT_EQ(areas[static_cast<std::size_t>(area)].get(clase), 0);
      EXPECT_EQ(DatosCoches::GetMejorasDesbloqueadas(clase, area), 0);
    }
    EXPECT_EQ(DatosCoches::CalcularMejorasTotalesDesbloqueadas(clase), 0);
    // A setup setting starts at 1, the middle of 0 to 2, and not at 0 as the counts do.
    for (const auto& ajuste : ajustes) EXPECT_EQ(ajuste.get(clase), 1) << ajuste.palabra;
    // The arguments are (item, class). Each of the six maintenance items starts at 10, its best
    // state.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(DatosCoches::GetEstadoMantenimiento(i, clase), 10);
    // With no upgrades the repair costs the minimum, 2500.
    EXPECT_EQ(DatosCoches::GetCosteReparacionCoche(clase), 2500);
  }
  EXPECT_FLOAT_EQ(DatosCoches::ReduccionRendimientoPorMalMantenimientoCoche(), 0.0f);

  EXPECT_EQ(DatosCoches::neumaticos_seleccionados, 0);
  EXPECT_FLOAT_EQ(DatosCoches::factor_mejora_desbloqueada, 0.051f);
  EXPECT_FLOAT_EQ(DatosCoches::velocidad_base_coches, 0.0f);
  EXPECT_FALSE(DatosCoches::coche_adelantando);
  // -1 and 3 lie just outside the three classes: an unknown class has to give an empty list as
  // well, not an access out of bounds.
  for (int clase = -1; clase <= 3; ++clase) EXPECT_TRUE(DatosCoches::ObtenerArrayModeloCoches(clase).empty());

  // Has to come last, because it covers the reads made above it.
  EXPECT_TRUE(prefs().Entries().empty());
}

// Writes through the setters, compares the stored keys literally, restarts and reads back through
// the getters. Both halves are needed: a setter and getter sharing the same misspelled key would
// pass a read-back alone.
TEST_F(DatosCochesTest, OperationsWriteTheirKeysAndSurviveARestart) {
  DatosCoches::SetCocheSeleccionado(2);
  DatosCoches::SetCocheComprado(1);
  // The arguments are (class, area, level), but the key puts the area first: class 1, area 7 gives
  // NivelMejora7Coche1.
  DatosCoches::SetNivelMejoraCoche(1, 7, 3);
  // Area a gets a + 1 in class 2, so the counts run from 1 to 8 and two areas sharing a key or
  // swapped with each other would show.
  for (std::size_t a = 0; a < areas.size(); ++a) areas[a].set(2, static_cast<int>(a) + 1);
  // The values alternate between 0 and 2, both different from the default 1, so a setting that
  // failed to save cannot pass by reading its default. The class is the second argument here.
  for (std::size_t a = 0; a < ajustes.size(); ++a) ajustes[a].set(a % 2 == 0 ? 0 : 2, 1);
  // The arguments are (item, state, class): this stores 4 for item 5 of class 0, and the next call
  // stores 0 for item 0 of class 2.
  DatosCoches::SetEstadoMantenimiento(5, 4, 0);
  DatosCoches::SetEstadoMantenimiento(0, 0, 2);

  // These spellings are the save format: renaming a key in the store would leave values already
  // saved under the old name unread. Note that CocheComprado_ and Mantenimiento_ carry an
  // underscore while the other keys do not.
  const std::map<std::string, int> esperados = {
      {"CocheSeleccionado", 2},
      {"CocheComprado_1", 1},
      {"NivelMejora7Coche1", 3},
      {"MejorasAerodinamicaDesbloqueadaCoche2", 1},
      {"MejorasMotorDesbloqueadaCoche2", 2},
      {"MejorasNeumaticosDesbloqueadaCoche2", 3},
      {"MejorasSuspensionDesbloqueadaCoche2", 4},
      {"MejorasTransmisionDesbloqueadaCoche2", 5},
      {"MejorasFrenosDesbloqueadaCoche2", 6},
      {"MejorasGasolinaDesbloqueadaCoche2", 7},
      {"MejorasEscapeDesbloqueadaCoche2", 8},
      {"AjustesMotorCoche1", 0},
      {"AjustesTransmisionCoche1", 2},
      {"AjustesSuspensionCoche1", 0},
      {"AjustesAerodinamicaCoche1", 2},
      {"Mantenimiento_5Coche0", 4},
      {"Mantenimiento_0Coche2", 0},
  };
  EXPECT_EQ(EnterosGuardados(prefs()), esperados);

  // Moves the shared values off their starting ones, since otherwise the checks after the restart
  // could not tell a reset from a value that never changed.
  DatosCoches::neumaticos_seleccionados = 4;
  DatosCoches::velocidad_base_coches = 71.5f;
  DatosCoches::coche_adelantando = true;
  // From here on only what was stored may come back; the saved entries have to be the same after
  // the restart as before it.
  Reiniciar();
  EXPECT_EQ(EnterosGuardados(prefs()), esperados);
  EXPECT_EQ(DatosCoches::GetCocheSeleccionado(), 2);
  EXPECT_TRUE(DatosCoches::GetCocheComprado(1));
  EXPECT_FALSE(DatosCoches::GetCocheComprado(0));
  EXPECT_EQ(DatosCoches::GetNivelMejoraCoche(1, 7), 3);
  EXPECT_EQ(DatosCoches::GetNivelMejoraCoche(7, 1), 0);  // class and area are not interchangeable
  for (std::size_t a = 0; a < areas.size(); ++a) {
    EXPECT_EQ(DatosCoches::GetMejorasDesbloqueadas(2, static_cast<int>(a)), static_cast<int>(a) + 1);
  }
  // The sum of the eight counts stored above, 1 + 2 + ... + 8 = 36.
  EXPECT_EQ(DatosCoches::CalcularMejorasTotalesDesbloqueadas(2), 36);
  EXPECT_EQ(DatosCoches::GetAjustesTransmisionGuardado(1), 2);
  EXPECT_EQ(DatosCoches::GetEstadoMantenimiento(5, 0), 4);
  // The state 4 belongs to item 5 of class 0. With the two numbers exchanged nothing is stored, so
  // the default 10 comes back.
  EXPECT_EQ(DatosCoches::GetEstadoMantenimiento(0, 5), 10);
  // The race's shared values are for one run only.
  EXPECT_EQ(DatosCoches::neumaticos_seleccionados, 0);
  EXPECT_FLOAT_EQ(DatosCoches::velocidad_base_coches, 0.0f);
  EXPECT_FALSE(DatosCoches::coche_adelantando);
}

// Writes by area number and reads by named getter, so both routes have to reach the same key. The
// counts run from 12 down to 5, a different one for each area.
TEST_F(DatosCochesTest, AreaIndexAccessorsMatchTheNamedOnesAndIgnoreUnknownAreas) {
  for (std::size_t a = 0; a < areas.size(); ++a) {
    DatosCoches::SetMejorasDesbloqueadas(1, static_cast<int>(a), 12 - static_cast<int>(a));
    EXPECT_EQ(areas[a].get(1), 12 - static_cast<int>(a)) << areas[a].palabra;
  }
  // Taken before the two writes with unknown areas. 8 and -1 lie just past either end, and they
  // must neither add a key nor change a stored count.
  const auto antes = EnterosGuardados(prefs());
  DatosCoches::SetMejorasDesbloqueadas(1, 8, 5);
  DatosCoches::SetMejorasDesbloqueadas(1, -1, 5);
  EXPECT_EQ(EnterosGuardados(prefs()), antes);
  EXPECT_EQ(DatosCoches::GetMejorasDesbloqueadas(1, 8), 0);
  EXPECT_EQ(DatosCoches::GetMejorasDesbloqueadas(1, -1), 0);
}

TEST_F(DatosCochesTest, PriceLists) {
  // Indexed by upgrade level, 0 to 11; the three classes share the same prices.
  constexpr std::array<int, 12> precios = {1000,  3000,  5000,  8000,  10000, 15000,
                                           20000, 30000, 40000, 50000, 80000, 100000};
  for (int clase = 0; clase < 3; ++clase) {
    for (int nivel = 0; nivel < 12; ++nivel) {
      EXPECT_EQ(DatosCoches::GetCosteMejora(clase, nivel), precios[static_cast<std::size_t>(nivel)]) << nivel;
    }
    // 12 is the count of a full area, so asking what its next step costs gives 0 instead of
    // reading past the twelve prices.
    for (int nivel : {12, 13, 1000, -1}) EXPECT_EQ(DatosCoches::GetCosteMejora(clase, nivel), 0) << nivel;
  }
  // Class 0 is free, and the unknown classes 3 and -1 also give 0, so a price of 0 does not show
  // that a class exists.
  const std::array<std::pair<int, int>, 5> desbloqueo = {{{0, 0}, {1, 1000000}, {2, 2000000}, {3, 0}, {-1, 0}}};
  for (const auto& [clase, precio] : desbloqueo) EXPECT_EQ(DatosCoches::GetCosteDesbloqueoCoche(clase), precio);
}

TEST_F(DatosCochesTest, RepairPriceGrowsWithTheUpgradesBoughtInTheClass) {
  // The price is 50 per unlocked step with a minimum of 2500. At 50 steps the two meet, 51 steps
  // give 51 x 50 = 2550, and 96 steps, the most that eight areas of 12 can hold, give 4800.
  const std::array<std::pair<int, int>, 6> casos = {
      {{0, 2500}, {49, 2500}, {50, 2500}, {51, 2550}, {80, 4000}, {96, 4800}}};
  for (const auto& [pasos, precio] : casos) {
    RepartirMejoras(1, pasos);
    // Checks the total before the price, so a wrong sum is not mistaken for a wrong price rule.
    EXPECT_EQ(DatosCoches::CalcularMejorasTotalesDesbloqueadas(1), pasos);
    EXPECT_EQ(DatosCoches::GetCosteReparacionCoche(1), precio) << pasos << " steps";
    EXPECT_EQ(DatosCoches::GetCosteReparacionCoche(0), 2500);  // another class's upgrades do not count
  }
}

TEST_F(DatosCochesTest, MaintenancePenaltyOfTheClassBeingPlayed) {
  struct Caso {
    // State of the six items, 10 being perfect and 0 the worst.
    std::array<int, 6> estados;
    float penalizacion;
  };
  // The penalty is the number of points missing from 10, added over the six items and divided by
  // 12. One item at 4 misses 6 points, 6 / 12 = 0.5; six items at 5 miss 30, giving 2.5; six at 0
  // miss 60, giving the maximum of 5.
  const std::array<Caso, 5> casos = {{
      {{10, 10, 10, 10, 10, 10}, 0.0f},
      {{10, 10, 10, 10, 10, 4}, 0.5f},  // the panels show 2 x 0.5 = "-1.00 %"
      {{9, 10, 10, 10, 10, 10}, 1.0f / 12.0f},
      {{5, 5, 5, 5, 5, 5}, 2.5f},
      {{0, 0, 0, 0, 0, 0}, 5.0f},
  }};
  // The penalty function takes no class and follows the selected car, so class 2 has to be
  // selected for the states written below to count.
  DatosCoches::SetCocheSeleccionado(2);
  for (const auto& caso : casos) {
    for (int i = 0; i < 6; ++i) DatosCoches::SetEstadoMantenimiento(i, caso.estados[static_cast<std::size_t>(i)], 2);
    EXPECT_FLOAT_EQ(DatosCoches::ReduccionRendimientoPorMalMantenimientoCoche(), caso.penalizacion);
  }
  DatosCoches::SetCocheSeleccionado(0);  // class 0 is untouched
  EXPECT_FLOAT_EQ(DatosCoches::ReduccionRendimientoPorMalMantenimientoCoche(), 0.0f);
}

TEST_F(DatosCochesTest, SetupModifierTables) {
  // [area engine, transmission, suspension, aerodynamics][effect grip, acceleration, top speed,
  // braking, tyre wear][setting 0..2]
  using Tabla = std::array<std::array<std::array<float, 3>, 5>, 4>;
  // Read as [area][effect][setting]: esperada[2][3][1] is 0.9, the braking value of suspension at
  // setting 1. Setting 1 is the default but not always neutral, since the engine's acceleration
  // value there is -0.5.
  constexpr Tabla esperada = {{
      {{{0, 0, 0}, {-0.9f, -0.5f, 0.5f}, {-0.5f, 0.3f, 0.5f}, {0, 0, 0}, {-0.05f, 0, 0.1f}}},
      {{{0, 0, 0}, {-0.5f, -0.3f, 0.5f}, {-0.2f, 0, 0.2f}, {0, 0, 0}, {-0.05f, 0, 0.1f}}},
      {{{-0.5f, -0.2f, 0.5f}, {0, 0, 0}, {0, 0, 0}, {0.6f, 0.9f, 1.1f}, {-0.05f, 0, 0.1f}}},
      {{{0.2f, 0.5f, -0.5f}, {0, 0, 0}, {-0.5f, 0, 0.5f}, {0, 0, 0}, {0, 0.1f, 0.06f}}},
  }};
  using D = DatosCoches;
  // Has to follow the area and effect order of the expected table, because the loops below read
  // both with the same indices.
  const std::array<std::array<const D::ModificadorAjuste*, 5>, 4> tablas = {{
      {&D::array_modificador_motor_agarre_curva, &D::array_modificador_motor_aceleracion,
       &D::array_modificador_motor_velocidad_maxima, &D::array_modificador_motor_frenos,
       &D::array_modificador_motor_desgaste_neumaticos},
      {&D::array_modificador_transmision_agarre_curva, &D::array_modificador_transmision_aceleracion,
       &D::array_modificador_transmision_velocidad_maxima, &D::array_modificador_transmision_frenos,
       &D::array_modificador_transmision_desgaste_neumaticos},
      {&D::array_modificador_suspension_agarre_curva, &D::array_modificador_suspension_aceleracion,
       &D::array_modificador_suspension_velocidad_maxima, &D::array_modificador_suspension_frenos,
       &D::array_modificador_suspension_desgaste_neumaticos},
      {&D::array_modificador_aerodinamica_agarre_curva, &D::array_modificador_aerodinamica_aceleracion,
       &D::array_modificador_aerodinamica_velocidad_maxima, &D::array_modificador_aerodinamica_frenos,
       &D::array_modificador_aerodinamica_desgaste_neumaticos},
  }};
  for (std::size_t area = 0; area < 4; ++area) {
    for (std::size_t efecto = 0; efecto < 5; ++efecto) {
      for (std::size_t ajuste = 0; ajuste < 3; ++ajuste) {
        // The parentheses are needed: each entry points to a whole three-value table, which has to
        // be dereferenced before the setting picks a value from it.
        EXPECT_FLOAT_EQ((*tablas[area][efecto])[ajuste], esperada[area][efecto][ajuste])
            << "area " << area << " effect " << efecto << " setting " << ajuste;
      }
    }
  }
}

TEST_F(DatosCochesTest, ClassBaseFiguresAndBodyColours) {
  // Rows are classes and columns are parameters, while the function takes (parameter, class):
  // parameter 0 of class 2 is 215.
  constexpr std::array<std::array<float, 4>, 3> figuras = {
      {{190, 2.5f, 3.0f, 80}, {195, 2.6f, 2.9f, 82}, {215, 2.4f, 2.9f, 84}}};
  for (int clase = 0; clase < 3; ++clase) {
    for (int parametro = 0; parametro < 4; ++parametro) {
      EXPECT_FLOAT_EQ(DatosCoches::ModificadoresParametrosCoche(parametro, clase),
                      figuras[static_cast<std::size_t>(clase)][static_cast<std::size_t>(parametro)]);
    }
  }
  // Each pair has one argument just outside its range, 0 to 3 for the parameter or 0 to 2 for the
  // class, and has to give 0.
  for (const auto& [parametro, clase] : {std::pair{4, 0}, std::pair{0, 3}, std::pair{-1, 0}, std::pair{0, -1}}) {
    EXPECT_EQ(DatosCoches::ModificadoresParametrosCoche(parametro, clase), 0.0f) << parametro << ", " << clase;
  }

  // The position is the colour number, so reordering the list changes which colour a number means.
  const std::array<const char*, 10> hex = {"4d0304", "7e5112", "2a488d", "0c1b3f", "0d1625",
                                           "265224", "203532", "666666", "222222", "000000"};
  for (std::size_t i = 0; i < hex.size(); ++i) {
    const std::string texto = hex[i];
    const engine::Color& c = DatosCoches::array_colores_carrocerias[i];
    // Two hex digits make one channel, scaled from 0..255 to 0..1: 4d is 77, so the first colour's
    // red is 77 / 255, about 0.302.
    EXPECT_FLOAT_EQ(c.r, std::stoi(texto.substr(0, 2), nullptr, 16) / 255.0f) << texto;
    EXPECT_FLOAT_EQ(c.g, std::stoi(texto.substr(2, 2), nullptr, 16) / 255.0f) << texto;
    EXPECT_FLOAT_EQ(c.b, std::stoi(texto.substr(4, 2), nullptr, 16) / 255.0f) << texto;
    EXPECT_FLOAT_EQ(c.a, 1.0f);
  }
}

// A hand-edited or damaged save: a stored value that the game uses as an index, outside its range,
// reads as the key's default, and nothing computed from it leaves its range either.
TEST_F(DatosCochesTest, StoredIndicesOutOfRangeReadAsTheirDefaults) {
  struct Caso {
    const char* clave;
    int valor;
    // Wraps a getter with its arguments already filled in, because the getters take different
    // ones. It runs only after the bad value has been stored.
    std::function<int()> leer;
    int por_defecto;
  };
  // Bad values are replaced by the default and not moved to the nearest limit: 99 unlocked steps
  // read as 0 and not 12, and a maintenance state of -1000 reads as 10 and not 0.
  const std::array<Caso, 10> casos = {{
      {"CocheSeleccionado", 3, [] { return DatosCoches::GetCocheSeleccionado(); }, 0},
      {"CocheSeleccionado", -1, [] { return DatosCoches::GetCocheSeleccionado(); }, 0},
      {"NivelMejora2Coche0", 13, [] { return DatosCoches::GetNivelMejoraCoche(0, 2); }, 0},
      {"NivelMejora0Coche1", -5, [] { return DatosCoches::GetNivelMejoraCoche(1, 0); }, 0},
      {"MejorasMotorDesbloqueadaCoche0", 99, [] { return DatosCoches::GetMejorasMotorDesbloqueadas(0); }, 0},
      {"AjustesSuspensionCoche1", 3, [] { return DatosCoches::GetAjustesSuspensionGuardado(1); }, 1},
      {"AjustesMotorCoche2", -1, [] { return DatosCoches::GetAjustesMotorGuardado(2); }, 1},
      {"Mantenimiento_5Coche2", 11, [] { return DatosCoches::GetEstadoMantenimiento(5, 2); }, 10},
      {"Mantenimiento_0Coche0", -1000, [] { return DatosCoches::GetEstadoMantenimiento(0, 0); }, 10},
      {"Mantenimiento_3Coche0", 2147483647, [] { return DatosCoches::GetEstadoMantenimiento(3, 0); }, 10},
  }};
  for (const auto& caso : casos) {
    // The bad values stay in place from one case to the next, so the two checks after the loop run
    // against all the damaged keys together.
    prefs().SetInt(caso.clave, caso.valor);
    EXPECT_EQ(caso.leer(), caso.por_defecto) << caso.clave << " = " << caso.valor;
  }
  // The stored car is now -1, which reads as class 0. Two of that class's states are damaged and
  // read as 10, so no points are missing.
  EXPECT_FLOAT_EQ(DatosCoches::ReduccionRendimientoPorMalMantenimientoCoche(), 0.0f);
  // If the stored 99 engine steps counted, the price would be 99 x 50 = 4950; read as 0, they
  // leave it at the minimum.
  EXPECT_EQ(DatosCoches::GetCosteReparacionCoche(0), 2500);

  // A value stored under another type reads as absent; a bought flag is any non-zero integer.
  prefs().SetString("AjustesTransmisionCoche0", "2");
  // The text is not converted to the number 2; the setting falls back to its default 1.
  EXPECT_EQ(DatosCoches::GetAjustesTransmisionGuardado(0), 1);
  prefs().SetInt("CocheComprado_2", 7);
  EXPECT_TRUE(DatosCoches::GetCocheComprado(2));
}

}  // namespace
