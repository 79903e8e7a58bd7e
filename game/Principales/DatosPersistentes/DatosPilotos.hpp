#pragma once
// The driver store. The team always employs exactly one of nine hireable drivers; each has four
// skills (0 engine performance, 1 cornering, 2 tyre wear, 3 vehicle integrity; 0-100) raised with
// experience earned in championship races, five fixed personality traits shown as bars, and a
// per-race salary and hiring cost that grow with the skills. The nineteen computer cars have named
// drivers too, and the player can rename every driver.
//
// Static members only: the roster tables are fixed; hiring, skills, unspent experience and edited
// names live in the preferences store and are read and written at every call. Skills and experience
// are kept per driver, so a driver hired again gets them back; the edited name of the team's driver
// is one value that survives a change of driver.

#include <array>
#include <string>
#include <string_view>

class DatosPilotos {
 public:
  DatosPilotos() = delete;

  static constexpr int numero_pilotos_player = 9;  // the hireable roster
  static constexpr int numero_pilotos_ia = 19;     // driver k drives the car "PlayerIA_" + k
  static constexpr int numero_habilidades = 4;
  static constexpr int numero_rasgos_personalidad = 5;
  static constexpr int nivel_maximo_habilidad = 100;
  static constexpr int sueldo_por_punto_habilidad = 12;               // money per race per skill point
  static constexpr int coste_contratacion_por_punto_habilidad = 200;  // money per skill point

  // Default names, initial + ". " + surname.
  inline static const std::array<std::string, numero_pilotos_player> array_nombres_pilotos_player = {
      "T. Ardwell", "M. Brennick", "J. Castellow", "D. Farrowby",  "L. Quenby",
      "S. Marwood", "P. Oakridge", "K. Tressler",  "A. Vandermere"};
  inline static const std::array<std::string, numero_pilotos_ia> array_nombres_pilotos_ia = {
      "B. Ashcombe", "C. Dunmore",     "E. Fennimore",    "F. Gorrell",  "G. Halloway", "H. Inchley",     "I. Jarnow",
      "J. Kestrel",  "K. Lorimer",     "L. Merriweather", "M. Northam",  "N. Pellow",   "O. Quarrington", "P. Rudgley",
      "R. Stanwick", "S. Thistlewood", "T. Upwell",       "V. Wexcombe", "W. Yarrowby"};

  static constexpr std::array<int, numero_pilotos_player> array_sueldo_base_pilotos = {2500, 3150, 3400, 2550, 5000,
                                                                                       6000, 3240, 5300, 4000};
  static constexpr std::array<int, numero_pilotos_player> array_coste_base_contratacion_pilotos = {
      12500, 11150, 10400, 13550, 9900, 9800, 12240, 10300, 11200};

  // Personality traits, 0-10, shown only: 0 charisma, 1 aggressiveness, 2 experience,
  // 3 motivation, 4 overtaking.
  static constexpr std::array<float, numero_pilotos_player> array_valores_personalidad_0_pilotos = {
      8.2f, 6.6f, 6.0f, 6.1f, 5.2f, 6.0f, 6.8f, 8.1f, 8.9f};
  static constexpr std::array<float, numero_pilotos_player> array_valores_personalidad_1_pilotos = {
      5.6f, 7.7f, 6.2f, 6.4f, 5.2f, 7.8f, 9.2f, 7.6f, 7.9f};
  static constexpr std::array<float, numero_pilotos_player> array_valores_personalidad_2_pilotos = {
      6.8f, 6.5f, 5.4f, 8.1f, 9.6f, 9.4f, 7.4f, 5.4f, 7.2f};
  static constexpr std::array<float, numero_pilotos_player> array_valores_personalidad_3_pilotos = {
      6.8f, 6.5f, 5.4f, 7.1f, 8.6f, 6.4f, 7.4f, 8.4f, 8.2f};
  static constexpr std::array<float, numero_pilotos_player> array_valores_personalidad_4_pilotos = {
      5.8f, 6.5f, 7.4f, 8.1f, 8.6f, 6.4f, 7.4f, 7.4f, 5.2f};

  // Name of the hired driver used in race messages; the main menu and a new hire set it. Not
  // persisted; empty at the start of a run.
  static std::string nombre_player_actual;

  // Restores nombre_player_actual, as a new run of the game begins.
  static void ReiniciarValoresEnMemoria();

  // The hired driver: the first of 0-8 whose flag is set; 0 when none is (a fresh installation).
  static int GetPilotoContratado();
  // Clears the nine flags, then sets the one of `indice`.
  static void SetPilotoContratado(int indice);

  static int GetValorHabilidadPilotos(int indice_habilidad, int indice_piloto);
  static void SetValorHabilidadPilotos(int indice_habilidad, int indice_piloto, int valor_habilidad);
  // All four skills at 100 or more.
  static bool ComprobarTodasHabilidadesMaximoNivelPiloto(int indice_piloto);
  static int GetExperienciaDisponiblePiloto(int indice_piloto);
  static void SetExperienciaDisponiblePiloto(int indice_piloto, int exp);

  // From the driver's current skills: (sum of skills) x 12 + base salary, and
  // (sum of skills) x 200 + base hiring cost. A driver outside the roster has base 0.
  static int GetSueldoPiloto(int indice_piloto);
  static int GetCosteContratacionPiloto(int indice_piloto);

  // Personality trait `indice_rasgo` (0-4) of a roster driver; 0 outside the tables.
  static float GetValorPersonalidadPiloto(int indice_rasgo, int indice_piloto);
  // Default name of a roster driver or a computer driver; "" outside the tables.
  static std::string GetNombreDefectoPilotoPlayer(int indice_piloto);
  static std::string GetNombreDefectoPilotoIA(int indice);

  // Edited names: the team's driver (default: the hired driver's default name) and computer
  // driver `indice` (default: its default name).
  static std::string GetNombrePilotoPlayer();
  static void SetNombrePilotoPlayer(std::string_view n);
  static std::string GetNombresPilotosIA(int indice);
  static void SetNombresPilotosIA(std::string_view n, int indice);

  // Default (never edited) driver name by car object name: "Player" -> the hired driver,
  // "PlayerIA_" + k (k 0-18) -> computer driver k, anything else -> "".
  static std::string GetNombrePilotoPorNombreCoche(std::string_view tag);

  // Experience a championship race earns the hired driver: difficulty + 3 for a win, difficulty + 1
  // for 2nd or 3rd, 1 for any other place (0-based position `posicion`).
  static int CalcularExperienciaCarrera(int posicion, int dificultad);
  // Awards that experience to the hired driver after a race the player did not retire from; a
  // driver with every skill at the maximum has the unspent experience set to 0 instead. Returns the
  // gain, which the results screen shows in either case.
  static int OtorgarExperienciaCarrera(int posicion, int dificultad);
};
