#pragma once
// `corvanta-sim season`: championship races played one after another through exactly the screens
// and buttons a player uses — the start-up scene, the main menu's championship button, the race
// preparation (continue, the difficulty, start), the race with the scripted user, the
// advertisement scene, the results with their continue button (the end-of-championship panel and
// the achievements included), and back to the main menu, by way of car development when a
// component needs maintenance. Everything the career earns or spends is what the screens settle:
// a season played here is a season a player could have played.
//
// The season starts at the career's season position (a season past its last race starts again,
// as the preparation does) and plays the rest of the season unless told how many races.

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "corvanta-sim/SimRace.hpp"

namespace CLI {
class App;
}

namespace engine {
class Engine;
}

namespace sim {

class PoliticaTemporada;

struct OpcionesTemporada {
  std::optional<int> clase;       // the class to play; the career's selected class when absent
  std::optional<int> carreras;    // the rest of the season when absent
  std::optional<int> dificultad;  // pressed in each preparation; the stored one when absent
  std::string politica = "default";
  bool json = false;
  bool progreso = false;  // a progress line on stderr (a terminal)
};

// The money of one race as its results screen shows it.
struct DineroCarrera {
  int patrocinio_por_carrera = 0;
  int objetivos_patrocinio = 0;
  int posicion = 0;
  int gastos_equipo = 0;
  int sueldo_piloto = 0;
  int campeonato_ganado = 0;      // paid at the last race to a champion
  int campeonato_finalizado = 0;  // paid at the last race
  int neto = 0;
};

struct RegistroCarrera {
  int circuito = 0;  // season position of the race
  std::string nombre_circuito;
  int vueltas = 0;
  bool lluvia = false;
  bool abandonada = false;
  int posicion = 0;  // 0-based
  int puntos = 0;
  DineroCarrera dinero;
  int dinero_despues = 0;
  int posicion_temporada_despues = 0;
  bool campeon = false;  // the last race of a season the user won
  bool desarrollo_coche = false;  // the results led to car development (a component needs maintenance)
  std::vector<int> logros;  // unlocked on its results screen
  nlohmann::json gestion;   // what the policy did on the menu screens before the race (null: nothing)
};

struct Clasificado {
  int indice_carrera = 0;
  std::string nombre;
  int puntos = 0;
};

struct ResultadoTemporada {
  int clase = 0;
  std::vector<RegistroCarrera> carreras;
  std::vector<Clasificado> clasificacion;  // the current season's totals, most points first
  int dinero = 0;
  double segundos_simulados = 0.0;
};

CLI::App* AnadirComandoTemporada(CLI::App& app, OpcionesTemporada& opciones);

// Plays the season on an engine with the game installed. False (and `error`) when a screen got
// stuck or the race could not be played.
bool JugarTemporada(engine::Engine& motor, const OpcionesTemporada& opciones, PoliticaTemporada& politica,
                    ResultadoTemporada& resultado, std::ostream& err, std::string& error);

int EjecutarTemporada(const OpcionesGlobales& globales, const OpcionesTemporada& opciones, std::ostream& out,
                      std::ostream& err);

}  // namespace sim
