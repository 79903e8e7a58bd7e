#pragma once
// The career's car store: everything that belongs to a car class (0 STANDARD, 1 ENDURANCE,
// 2 HIGH SPEED). Static members only, shared by every scene of a run.
//
// - Persisted values (class played, classes bought, the upgrade steps of eight areas, the saved
//   setup of four areas, the state of six maintained components) are read from and written to the
//   preferences store at every call. Nothing resets them: a new season keeps them all.
// - Constant tables: unlock, upgrade and repair prices, the setup modifier tables, the base figures
//   of each class and the ten body colours.
// - The team livery records (Coche), twenty per class, built by DatosInicializador at start-up.
// - Three values the race shares between its cars (compound to mount, base speed, overtaking in
//   progress), in memory for the run.
//
// Indices passed by game code are trusted (class 0-2, area 0-7, component 0-5), yet no lookup here
// reads outside its table. A stored value that a damaged or edited save put outside its range
// (the class played, an upgrade level or count, a setting, a maintenance state) reads as its
// key's default, exactly as a missing key does.

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/Math.hpp"
#include "game/Principales/DatosPersistentes/Coche.hpp"

namespace engine {
class Resources;
struct Texture;
}  // namespace engine

class DatosCoches {
 public:
  DatosCoches() = delete;

  static constexpr int numero_clases_coche = 3;
  static constexpr int numero_equipos = 20;                   // team records per class, one per race index
  static constexpr int numero_areas_mejora = 8;               // aerodynamics .. exhaust
  static constexpr int numero_pasos_mejora = 12;              // upgrade steps of an area
  static constexpr int numero_componentes_mantenimiento = 6;  // engine .. electrical system
  static constexpr int estado_mantenimiento_perfecto = 10;
  static constexpr int numero_ajustes = 3;           // settings of a setup area, "SET 1".."SET 3"
  static constexpr int ajuste_predeterminado = 1;    // "SET 2"
  static constexpr int numero_parametros_coche = 4;  // base figures shown per class
  static constexpr int numero_colores_carroceria = Coche::numero_colores_carroceria;

  // Resource path of the default body texture of a class: this prefix + the class number.
  static constexpr std::string_view ruta_textura_carroceria_predeterminada = "TexturasCochesLibreas/TexturaCoche_";
  // Resource path of a team's own race livery (its stripes, its sponsors and its race number, team
  // + 1): this prefix + class + "_" + team, e.g. "Cars/Livery1_7".
  static constexpr std::string_view ruta_librea_equipo = "Cars/Livery";

  // ---- Prices ----

  // Unlocking class 0, 1, 2.
  static constexpr std::array<int, numero_clases_coche> array_coste_desbloqueo_coches = {0, 1000000, 2000000};
  // The next upgrade step at level 0..11; the same list for every class and area.
  static constexpr std::array<int, numero_pasos_mejora> array_coste_mejoras = {
      1000, 3000, 5000, 8000, 10000, 15000, 20000, 30000, 40000, 50000, 80000, 100000};
  static constexpr int coste_reparacion_por_mejora = 50;  // one repair step: 50 x upgrade steps bought
  static constexpr int coste_reparacion_minimo = 2500;    // ... never less than this

  // ---- Base figures of each class, printed on the car-performance bars ----
  // 0 top speed (" mph"), 1 acceleration (" seg"), 2 third figure (" t"), 3 fourth figure ("+" .. "%").
  static constexpr std::array<std::array<float, numero_parametros_coche>, numero_clases_coche> array_parametros_coches =
      {{
          {190.0f, 2.5f, 3.0f, 80.0f},
          {195.0f, 2.6f, 2.9f, 82.0f},
          {215.0f, 2.4f, 2.9f, 84.0f},
      }};

  // ---- Setup modifiers: element = setting 0, 1, 2 of the area ----
  // For each effect the car's modifier is the sum over the four areas of the element of the area's
  // current setting.
  using ModificadorAjuste = std::array<float, numero_ajustes>;
  static constexpr ModificadorAjuste array_modificador_motor_agarre_curva = {0.0f, 0.0f, 0.0f};
  static constexpr ModificadorAjuste array_modificador_motor_aceleracion = {-0.9f, -0.5f, 0.5f};
  static constexpr ModificadorAjuste array_modificador_motor_velocidad_maxima = {-0.5f, 0.3f, 0.5f};
  static constexpr ModificadorAjuste array_modificador_motor_frenos = {0.0f, 0.0f, 0.0f};
  static constexpr ModificadorAjuste array_modificador_motor_desgaste_neumaticos = {-0.05f, 0.0f, 0.1f};
  static constexpr ModificadorAjuste array_modificador_transmision_agarre_curva = {0.0f, 0.0f, 0.0f};
  static constexpr ModificadorAjuste array_modificador_transmision_aceleracion = {-0.5f, -0.3f, 0.5f};
  static constexpr ModificadorAjuste array_modificador_transmision_velocidad_maxima = {-0.2f, 0.0f, 0.2f};
  static constexpr ModificadorAjuste array_modificador_transmision_frenos = {0.0f, 0.0f, 0.0f};
  static constexpr ModificadorAjuste array_modificador_transmision_desgaste_neumaticos = {-0.05f, 0.0f, 0.1f};
  static constexpr ModificadorAjuste array_modificador_suspension_agarre_curva = {-0.5f, -0.2f, 0.5f};
  static constexpr ModificadorAjuste array_modificador_suspension_aceleracion = {0.0f, 0.0f, 0.0f};
  static constexpr ModificadorAjuste array_modificador_suspension_velocidad_maxima = {0.0f, 0.0f, 0.0f};
  static constexpr ModificadorAjuste array_modificador_suspension_frenos = {0.6f, 0.9f, 1.1f};
  static constexpr ModificadorAjuste array_modificador_suspension_desgaste_neumaticos = {-0.05f, 0.0f, 0.1f};
  static constexpr ModificadorAjuste array_modificador_aerodinamica_agarre_curva = {0.2f, 0.5f, -0.5f};
  static constexpr ModificadorAjuste array_modificador_aerodinamica_aceleracion = {0.0f, 0.0f, 0.0f};
  static constexpr ModificadorAjuste array_modificador_aerodinamica_velocidad_maxima = {-0.5f, 0.0f, 0.5f};
  static constexpr ModificadorAjuste array_modificador_aerodinamica_frenos = {0.0f, 0.0f, 0.0f};
  static constexpr ModificadorAjuste array_modificador_aerodinamica_desgaste_neumaticos = {0.0f, 0.1f, 0.06f};

  // ---- Body colours, indexed by a livery record's colour index ----
  // Red, green and blue bytes (the colour's hexadecimal text pair by pair) over 255, fully opaque.
  static constexpr std::array<engine::Color, numero_colores_carroceria> array_colores_carrocerias = {
      engine::Color::FromBytes(0x4d, 0x03, 0x04), engine::Color::FromBytes(0x7e, 0x51, 0x12),
      engine::Color::FromBytes(0x2a, 0x48, 0x8d), engine::Color::FromBytes(0x0c, 0x1b, 0x3f),
      engine::Color::FromBytes(0x0d, 0x16, 0x25), engine::Color::FromBytes(0x26, 0x52, 0x24),
      engine::Color::FromBytes(0x20, 0x35, 0x32), engine::Color::FromBytes(0x66, 0x66, 0x66),
      engine::Color::FromBytes(0x22, 0x22, 0x22), engine::Color::FromBytes(0x00, 0x00, 0x00),
  };

  // ---- In-memory values (restored by ReiniciarValoresEnMemoria; start values in brackets) ----

  // TipoNeumatico the user's car mounts at the start and at its next pit stop, held as its integer
  // value: 0 super soft .. 5 full wet [0].
  static int neumaticos_seleccionados;
  // Base-speed bonus per upgrade step bought, in speed units per step [0.051].
  static float factor_mejora_desbloqueada;
  // Base speed of the user's car in the current race, shared by every car of the field [0].
  static float velocidad_base_coches;
  // A car is in the middle of an overtaking lane change [false].
  static bool coche_adelantando;

  // Team records of class 0, 1, 2 (element p = race index p, 0 the user's team); empty until
  // DatosInicializador builds them.
  static std::vector<Coche> array_coches_modelo_0;
  static std::vector<Coche> array_coches_modelo_1;
  static std::vector<Coche> array_coches_modelo_2;
  // Default body texture of class 0, 1, 2; null until loaded.
  static std::array<Coche::Textura, numero_clases_coche> array_texturas_carrocerias_predeterminadas;

  // Restores every in-memory value above to its start value, as a new run of the game begins (a
  // fresh engine): the team records and default textures are dropped until built again.
  static void ReiniciarValoresEnMemoria();

  // Makers of the three default body textures, by resource path; a path that already has a maker
  // (richer art registered first) keeps it.
  static void RegistrarTexturasPorDefecto(engine::Resources& resources);

  // ---- Classes ----

  static int GetCocheSeleccionado();  // the class being played, 0-2
  static void SetCocheSeleccionado(int i);
  static bool GetCocheComprado(int indice_coche);
  static void SetCocheComprado(int indice_coche);        // stores 1
  static int GetCosteDesbloqueoCoche(int indice_coche);  // 0 for a value that names no class

  // ---- Upgrades ----

  // Level 0-12 of area `indice_mejora`: it selects the price of the next step.
  static int GetNivelMejoraCoche(int indice_coche, int indice_mejora);
  static void SetNivelMejoraCoche(int indice_coche, int indice_mejora, int nivel_mejora);
  // Price of the next step at `nivel_mejora`; 0 at level 12 or above (and below 0). The class does
  // not change the price.
  static int GetCosteMejora(int indice_coche, int nivel_mejora);

  // Steps bought in each area, 0-12.
  static int GetMejorasAerodinamicaDesbloqueadas(int indice_coche);
  static void SetMejorasAerodinamicaDesbloqueadas(int indice_coche, int valor);
  static int GetMejorasMotorDesbloqueadas(int indice_coche);
  static void SetMejorasMotorDesbloqueadas(int indice_coche, int valor);
  static int GetMejorasNeumaticosDesbloqueadas(int indice_coche);
  static void SetMejorasNeumaticosDesbloqueadas(int indice_coche, int valor);
  static int GetMejorasSuspensionDesbloqueadas(int indice_coche);
  static void SetMejorasSuspensionDesbloqueadas(int indice_coche, int valor);
  static int GetMejorasTransmisionDesbloqueadas(int indice_coche);
  static void SetMejorasTransmisionDesbloqueadas(int indice_coche, int valor);
  static int GetMejorasFrenosDesbloqueadas(int indice_coche);
  static void SetMejorasFrenosDesbloqueadas(int indice_coche, int valor);
  static int GetMejorasGasolinaDesbloqueadas(int indice_coche);
  static void SetMejorasGasolinaDesbloqueadas(int indice_coche, int valor);
  static int GetMejorasEscapeDesbloqueadas(int indice_coche);
  static void SetMejorasEscapeDesbloqueadas(int indice_coche, int valor);
  // The same counts by area index 0-7 (0 aerodynamics .. 7 exhaust), for screens that walk the
  // eight areas; an area outside 0-7 reads 0 and stores nothing.
  static int GetMejorasDesbloqueadas(int indice_coche, int indice_mejora);
  static void SetMejorasDesbloqueadas(int indice_coche, int indice_mejora, int valor);
  // Sum of the eight counts, 0-96.
  static int CalcularMejorasTotalesDesbloqueadas(int indice_coche);

  // ---- Setup (setting 0-2 of each area) ----

  static int GetAjustesMotorGuardado(int indice_coche);
  static int GetAjustesTransmisionGuardado(int indice_coche);
  static int GetAjustesSuspensionGuardado(int indice_coche);
  static int GetAjustesAerodinamicaGuardado(int indice_coche);
  static void SetAjustesMotorGuardado(int indice_ajuste_motor, int indice_coche);
  static void SetAjustesTransmisionGuardado(int indice_reglajes_marchas, int indice_coche);
  static void SetAjustesSuspensionGuardado(int indice_ajuste_suspension, int indice_coche);
  static void SetAjustesAerodinamicaGuardado(int indice_ajuste_aerodinamica, int indice_coche);

  // ---- Maintenance ----

  // State 0-10 of component i (10 = perfect).
  static int GetEstadoMantenimiento(int i, int indice_coche);
  static void SetEstadoMantenimiento(int i, int valor, int indice_coche);
  // One repair step of one component: 50 x the class's upgrade steps, never less than 2500.
  static int GetCosteReparacionCoche(int indice_coche);
  // Speed penalty of the class being played: the maintenance points missing from 60, over 12
  // (0 with everything perfect, 5 with everything at 0).
  static float ReduccionRendimientoPorMalMantenimientoCoche();

  // Base figure `parametro` (0-3) of class `coche`; 0 for any other parameter or class.
  static float ModificadoresParametrosCoche(int parametro, int coche);

  // ---- Team livery records ----

  // The class's twenty records; empty for a class outside 0-2 (or before they are built).
  static std::span<Coche> ObtenerArrayModeloCoches(int indice_coche);
  // Loads the three default body textures from their resource paths.
  static void InicializarTexturasPredeterminadas();
  // Loads the default textures and gives class c's to every record of class c (each editable
  // record then takes its stored picture when there is one).
  static void ReestablecerTexturasCoches();
};
