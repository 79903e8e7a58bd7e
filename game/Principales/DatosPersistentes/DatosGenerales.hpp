#pragma once
// The career's general store: everything that belongs to no single car, driver, sponsor or
// statistic. Static members only, shared by every scene of a run.
//
// - Persisted values (money, difficulty, language, each class's season position and points table,
//   team-facility steps, pit-stop base time, team development level, one-time menu flags) are read
//   from and written to the preferences store at every call, so every screen sees the same career.
// - In-memory values carry decisions and results from one scene to the next during a run (game
//   mode, driving style, the weather drawn for the next race, the last result, the training laps)
//   and are lost when the game closes.
// - Constant tables of the championship: circuit names in season order, laps per circuit and class,
//   points per finishing place, money constants of the results and facilities screens.
//
// Indices passed by game code are trusted (class 0-2, circuit 0-15, player 0-19); the training lap
// is the one bound that is tested. Even so no lookup here reads outside its table, and a stored
// value used as an index that a damaged save put out of range reads as its key's default.

#include <array>
#include <string>

#include "engine/core/Math.hpp"

class DatosGenerales {
 public:
  DatosGenerales() = delete;

  static constexpr int numero_clases_coche = 3;
  static constexpr int numero_circuitos = 16;              // races in a season
  static constexpr int numero_players = 20;                // cars in a race: the user's and 19 computer cars
  static constexpr int numero_vueltas_entrenamiento = 20;  // rows of the training lap table
  static constexpr int numero_columnas_entrenamiento = 6;
  static constexpr int numero_mejoras_sede = 16;        // steps of each team facility
  static constexpr float tiempo_vuelta_vacia = 300.0f;  // seconds; a training lap not driven yet
  static constexpr int celda_entrenamiento_vacia = -1;

  // ---- In-memory values (restored by ReiniciarValoresEnMemoria; start values in brackets) ----
  // Enumerations are held as their integer values, as they are stored and passed everywhere.

  static int modo;                             // TipoModo: 0 championship race, 1 training [0]
  static int conduccion_seleccionada;          // TipoConduccion: 0 conservative .. 2 push [2]
  static int numero_vueltas_circuito;          // laps of the current championship race [2]
  static int posicion_player_ultima_carrera;   // user's 0-based finishing position in the last race [0]
  static float mejor_tiempo_vuelta;            // seconds; user's best lap of the current race [0]
  static bool abandonar_carrera;               // the user retired from the current race [false]
  static bool campeonato_ganado;               // the user won the championship that just ended [false]
  static int clima;                            // Clima of the next race: 0 sunny, 1 rainy [0]
  static bool lloviendo;                       // rain falls at the start of the next race [false]
  static float tiempo_inicio_lluvia;           // seconds [0]
  static float duracion_lluvia;                // seconds [0]
  static float duracion_no_lluvia;             // seconds [0]
  static float temperatura_pista;              // [0]
  static float porcentaje_pista_mojada;        // percent [0]
  static float record_pitstop;                 // seconds; 2.9 once a user's stop lasted 3 s or less [10]
  static bool venimos_de_configuracion_coche;  // left car development by the top bar's back button [false]
  static bool reproducir_musica_menus;         // menu music plays [true]
  static engine::Quat rotacion_camara_menus;   // menu camera orientation carried between menus [identity]
  static int gastos_actuales_equipo;           // team expenses of the last race, from the results [0]
  static int indice_circuito_entrenamiento;    // circuit chosen for training [0]
  // Training laps 0-19: lap time in seconds [300 each] and the setup the lap was driven with
  // [-1 everywhere]: columns 0 lap, 1 compound (TipoNeumatico), 2 engine, 3 transmission,
  // 4 suspension, 5 aerodynamics setup.
  static std::array<float, numero_vueltas_entrenamiento> array_tiempos_entrenamiento;
  static std::array<std::array<int, numero_columnas_entrenamiento>, numero_vueltas_entrenamiento>
      matriz_datos_entrenamiento;

  // ---- Constant tables of the championship ----

  inline static const std::array<std::string, numero_circuitos> array_nombres_circuitos = {
      "California", "Tennessee", "Darlington", "Florida",  "Dover",    "Madison", "Carolina", "Indiana",
      "Iowa",       "Kansas",    "Kentucky",   "Virginia", "Michigan", "Ohio",    "Texas",    "Arizona"};

  // Laps of each circuit (season order) for class 0 STANDARD, 1 ENDURANCE and 2 HIGH SPEED.
  static constexpr std::array<int, numero_circuitos> array_numero_vueltas_circuitos_modo_0 = {
      14, 18, 24, 20, 14, 22, 13, 20, 18, 24, 12, 20, 14, 16, 17, 15};
  static constexpr std::array<int, numero_circuitos> array_numero_vueltas_circuitos_modo_1 = {
      24, 20, 24, 28, 30, 35, 26, 20, 22, 24, 25, 29, 32, 20, 28, 22};
  static constexpr std::array<int, numero_circuitos> array_numero_vueltas_circuitos_modo_2 = {
      15, 18, 28, 10, 12, 26, 30, 20, 10, 22, 18, 13, 17, 12, 15, 20};

  // Championship points for finishing position 0 (the winner) to 19.
  static constexpr std::array<int, numero_players> array_puntuaciones_conseguidas = {
      20, 19, 18, 17, 16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1};

  static constexpr int dinero_base_etapa_por_posicion = 500;  // position prize unit: (dif + 1) x 500 x (20 - pos)
  static constexpr int dinero_campeonato_ganado = 50000;      // champion's bonus
  static constexpr int dinero_campeonato_finalizado = 10000;  // bonus for finishing a season
  static constexpr int coste_mejora_equipo = 20000;           // price of one team-facility step
  static constexpr int gastos_minimo_equipo = 5000;           // expenses basis of an abandoned race

  // Restores every in-memory value above to its start value, as a new run of the game begins.
  static void ReiniciarValoresEnMemoria();

  // ---- Persisted values ----

  static int GetDinero();  // shared by the three classes; may be negative
  static void SetDinero(int dinero);
  // Money paid in (or, with a negative amount, paid out) where no test of the money comes first:
  // a sponsor's advance, a repair into debt. The sum stops at the ends of what the money reads as,
  // so no career, however long or damaged, wraps its money round.
  static void SumarDinero(int cantidad);
  static int GetDificultad();  // 0 amateur, 1 advanced, 2 professional
  static void SetDificultad(int indice);
  static int GetIdiomaSeleccionadoGuardado();  // 0 Spanish, 1 English
  // Whether the stored language names one (or none is stored): a damaged value reads as Spanish
  // above, and the screens that apply the language leave it alone instead.
  static bool GetIdiomaGuardadoValido();
  static void SetIdiomaSeleccionadoGuardado(int i);
  static bool GetIdiomaEstablecido();  // the main menu has been opened once
  static void SetIdiomaEstablecido();
  static int GetConsejosMostrados();
  static void SetConsejosMostrados(int i);
  static int GetIndicadorCampeonatoMostrado(int indice_indicador);
  static void SetIndicadorCampeonatoMostrado(int indice_indicador, int i);

  // Team-facility steps 0-15; a bought step stays bought (nothing clears one).
  static bool GetMejorasSedeIngenieriaDesbloqueadas(int indice);
  static void SetMejorasSedeIngenieriaDesbloqueadas(int indice);
  static bool GetMejorasSedeAerodinamicaDesbloqueadas(int indice);
  static void SetMejorasSedeAerodinamicaDesbloqueadas(int indice);
  static bool GetMejorasSedeFormacionIngenierosDesbloqueadas(int indice);
  static void SetMejorasSedeFormacionIngenierosDesbloqueadas(int indice);
  static bool GetMejorasSedeFormacionMecanicosDesbloqueadas(int indice);
  static void SetMejorasSedeFormacionMecanicosDesbloqueadas(int indice);

  static float GetTiempoParadaBoxes();  // seconds; base duration of the user's pit stop
  static void SetTiempoParadaBoxes(float t);
  static int GetNivelDesarrolloEquipo();  // 0-64, facility steps bought
  static void SetNivelDesarrolloEquipo(int n);

  // Season position of a class: the next race, 0-15; 16 from the last race's results until the
  // race preparation starts a new season.
  static int GetCarreraActual(int indice_coche);
  static void SetCarreraActual(int c, int indice_coche);
  // Points player p (0 the user) scored at circuit c in the current season of a class. The key is
  // built at each call; screens that list the standings read it 320 times when they fill, not per
  // frame.
  static int GetPuntuacionesPlayers(int indice_player, int indice_circuito, int indice_coche);
  static void SetPuntuacionesPlayers(int indice_player, int indice_circuito, int indice_coche, int puntuacion);

  // Starts one class's season again: position 0, every points key of the class 0, championship not
  // won. Money, facilities, upgrades, statistics and the other classes are left alone.
  static void ReiniciarCampeonato(int indice_coche);

  // ---- Championship tables ----

  // Sets numero_vueltas_circuito to the laps of circuit carrera_actual for the class; a class or a
  // circuit outside the tables changes nothing.
  static void EstablecerVueltasCarrera(int carrera_actual, int coche_seleccionado);
  // Laps of a circuit for a class; 0 outside the tables.
  static int GetNumeroVueltasCircuito(int indice_circuito, int indice_coche);
  // Name of circuit `indice` in season order; "" outside the table.
  static std::string GetNombreCircuitoActual(int indice);
  // Championship points for a 0-based finishing position; 0 outside the table.
  static int GetPuntuacionPosicion(int posicion);

  // The two race scenes alternate along the season: "EscenaJuego_0" for an even circuit index,
  // "EscenaJuego_1" for an odd one. CarreraACargar uses the selected class's season position,
  // CarreraEntrenamientoACargar the training circuit.
  static std::string CarreraACargar();
  static std::string CarreraEntrenamientoACargar();

  // ---- Training run ----

  static void SetCircuitoEntrenamiento(int indice);
  static int GetCircuitoEntrenamiento();
  // Records training lap `lap` (0-19; any other lap is ignored) with its time and the compound and
  // four setup indices it was driven with.
  static void GuardarDatosVueltaEntrenamiento(int lap, float tiempo, int neumaticos, int motor, int transmision,
                                              int suspension, int aerodinamica);
  // Empties the training table: every cell -1, every lap time 300 s.
  static void LimpiarDatosEntrenamiento();
};
