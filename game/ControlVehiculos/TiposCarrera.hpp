#pragma once
// The small vocabularies a race is described in. The career stores keep and pass them as their
// integer values (a save holds the number), so each one fixes its numbers here once; code that
// reads a stored or passed integer converts it with static_cast and checks its range where a
// value from outside could land in a table.

// How hard the driver pushes: harder is faster and wears the tyres and the engine more.
enum class TipoConduccion : int {
  conservador = 0,
  equilibrado = 1,
  apretar = 2,
};

// Tyre compounds: four for a dry track from the softest (fastest, wears most) to the hardest, and
// two for rain.
enum class TipoNeumatico : int {
  super_blandos = 0,
  blandos = 1,
  medios = 2,
  duros = 3,
  lluvia_intermedios = 4,
  lluvia_extrema = 5,
};

// Weather of a race.
enum class Clima : int {
  soleado = 0,
  lluvioso = 1,
};

// Game mode of the race being prepared or run.
enum class TipoModo : int {
  carrera = 0,        // a championship race
  entrenamiento = 1,  // the user's car alone, laps timed
};

// Where the race camera sits.
enum class TipoVistaCamara : int {
  frontal = 0,
  trasera = 1,
};

inline constexpr int numero_tipos_conduccion = 3;
inline constexpr int numero_tipos_neumatico = 6;

constexpr bool EsTipoConduccionValido(int valor) { return valor >= 0 && valor < numero_tipos_conduccion; }
constexpr bool EsTipoNeumaticoValido(int valor) { return valor >= 0 && valor < numero_tipos_neumatico; }
