/*
 * Boils a batch of races down to one JSON summary and prints that summary as text. The constructor
 * walks the races once, feeding running series and counters, and then lays them out under fixed
 * keys in `resumen_`. EscribirTexto reads nothing but that JSON, so a key renamed or retyped in
 * one has to change in the other. Failed races come in a list of their own and do not enter the
 * averages.
 */
#include "corvanta-sim/ResumenBatch.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <limits>
#include <ostream>

#include "corvanta-sim/EstadisticasCarrera.hpp"

namespace sim {
namespace {

constexpr int kCoches = 20;
constexpr int kCompuestos = 6;
// Indexed by the compound number found in the laps, so the order matters: compound 2 is "medium".
constexpr std::array<const char*, kCompuestos> kNombresCompuestos = {"super soft", "soft",         "medium",
                                                                      "hard",       "intermediate", "full wet"};

// Count, mean, spread (sample standard deviation), least and most of a series of figures.
class Serie {
 public:
  // Only running totals are kept, not the figures themselves, so a series stays the same size
  // however many races there are.
  void Anadir(double x) {
    ++n_;
    suma_ += x;
    suma_cuadrados_ += x * x;
    minimo_ = std::min(minimo_, x);
    maximo_ = std::max(maximo_, x);
  }
  int n() const { return n_; }
  double Media() const { return n_ > 0 ? suma_ / n_ : 0.0; }
  double Desviacion() const {
    if (n_ < 2) return 0.0;
    // The sum of squares less the square of the sum over n, divided by n - 1. For 80, 82 and 84
    // the sum is 246 and the squares add up to 20180; 20180 - 60516 / 3 = 8, 8 / 2 = 4, and the
    // spread is 2.
    const double varianza = (suma_cuadrados_ - suma_ * suma_ / n_) / (n_ - 1);
    // With nearly equal figures, rounding can bring the variance slightly below zero, where the
    // square root would be NaN.
    return varianza > 0.0 ? std::sqrt(varianza) : 0.0;
  }
  double Suma() const { return suma_; }
  nlohmann::json Json() const {
    // An empty series gives zeros throughout, so the starting limits of `minimo_` and `maximo_`
    // never reach the summary; `count` tells it from a series of real zeros.
    return {{"count", n_},
            {"mean", Media()},
            {"stdev", Desviacion()},
            {"min", n_ > 0 ? minimo_ : 0.0},
            {"max", n_ > 0 ? maximo_ : 0.0}};
  }

 private:
  int n_ = 0;
  double suma_ = 0.0;
  double suma_cuadrados_ = 0.0;
  // Started at the opposite extremes so that the first figure added replaces both.
  double minimo_ = std::numeric_limits<double>::max();
  double maximo_ = std::numeric_limits<double>::lowest();
};

// A key that is missing or null gives the default, whose type also decides how the value is read:
// 0 reads an int, 0L a long. A value of an incompatible kind, such as text for a number, makes the
// JSON library throw.
template <class T>
T Leer(const nlohmann::json& j, const char* clave, T defecto) {
  const auto it = j.find(clave);
  return it != j.end() && !it->is_null() ? it->get<T>() : defecto;
}

}  // namespace

ResumenBatch::ResumenBatch(const std::vector<nlohmann::json>& carreras, const std::vector<Fallo>& fallos,
                           int procesos, double segundos_pared) {
  Serie puesto_usuario, paradas_usuario, paradas_ia, colisiones, colisiones_salida, adelantamientos, fallos_motor;
  std::array<Serie, kCompuestos> vueltas;
  std::array<int, kCoches> victorias_por_plaza{};
  int victorias_usuario = 0;
  int coches_en_apron = 0;
  int carreras_con_coches_en_apron = 0;
  const nlohmann::json* mas_lenta = nullptr;

  for (const nlohmann::json& c : carreras) {
    colisiones.Anadir(Leer(c, "collisions", 0));
    colisiones_salida.Anadir(Leer(c, "start_collisions", 0));
    adelantamientos.Anadir(Leer(c, "overtakes", 0));
    fallos_motor.Anadir(Leer(c, "engine_failures", 0));
    const int apron = Leer(c, "cars_on_apron", 0);
    coches_en_apron += apron;
    if (apron > 0) ++carreras_con_coches_en_apron;
    // Points into `carreras`, which outlives its use here. The comparison is strict, so of two
    // equally slow races the earlier one stays.
    if (!mas_lenta || Leer(c, "wall_seconds", 0.0) > Leer(*mas_lenta, "wall_seconds", 0.0)) mas_lenta = &c;
    for (const nlohmann::json& r : c.value("results", nlohmann::json::array())) {
      const int indice = Leer(r, "race_index", -1);
      const int posicion = Leer(r, "position", -1);
      const int plaza = Leer(r, "grid_slot", -1);
      // Race index 0 is the user's car. Positions count from 0, so position 0 is a win and goes
      // into the series as place 1.
      if (indice == 0) {
        puesto_usuario.Anadir(posicion + 1);
        paradas_usuario.Anadir(Leer(r, "pit_stops", 0));
        if (posicion == 0) ++victorias_usuario;
      } else {
        paradas_ia.Anadir(Leer(r, "pit_stops", 0));
      }
      // A grid slot that is missing (-1) or outside 0 to 19 is left out, as it would index past
      // the table.
      if (posicion == 0 && plaza >= 0 && plaza < kCoches) ++victorias_por_plaza[static_cast<std::size_t>(plaza)];
    }
    // The first lap starts from the grid and a lap with a stop includes the pit lane: neither
    // tells how fast a compound is.
    for (const nlohmann::json& v : c.value("user_laps", nlohmann::json::array())) {
      const int compuesto = Leer(v, "compound", -1);
      // A lap without a number reads as 0 and is dropped along with the first. The range check on
      // the compound guards the index below.
      if (Leer(v, "lap", 0) <= 1 || Leer(v, "pit_stop", false) || compuesto < 0 || compuesto >= kCompuestos) continue;
      vueltas[static_cast<std::size_t>(compuesto)].Anadir(Leer(v, "seconds", 0.0));
    }
  }

  const auto n = static_cast<double>(carreras.size());
  nlohmann::json r;
  r["races"] = carreras.size();
  r["failed"] = fallos.size();
  r["jobs"] = procesos;
  r["wall_seconds"] = segundos_pared;
  // A wall time of zero gives a rate of 0 instead of a division by zero.
  r["races_per_second"] = segundos_pared > 0.0 ? n / segundos_pared : 0.0;
  r["user_place"] = puesto_usuario.Json();
  r["user_wins"] = victorias_usuario;
  r["wins_by_grid_slot"] = victorias_por_plaza;
  r["pit_stops"] = {{"user_mean", paradas_usuario.Media()}, {"computer_mean", paradas_ia.Media()}};
  nlohmann::json por_compuesto = nlohmann::json::array();
  for (int k = 0; k < kCompuestos; ++k) {
    const Serie& s = vueltas[static_cast<std::size_t>(k)];
    // Compounds with no counted laps are left out, so an entry's place in the array is not its
    // compound; the number is stored in the entry for that reason.
    if (s.n() == 0) continue;
    nlohmann::json e = s.Json();
    e["compound"] = k;
    e["name"] = kNombresCompuestos[static_cast<std::size_t>(k)];
    por_compuesto.push_back(e);
  }
  r["user_lap_seconds_by_compound"] = por_compuesto;
  r["engine_failures"] = {{"total", fallos_motor.Suma()}, {"per_race", fallos_motor.Media()}};
  r["collisions"] = {{"total", colisiones.Suma()},
                     {"per_race", colisiones.Media()},
                     {"stdev", colisiones.Desviacion()},
                     {"start_per_race", colisiones_salida.Media()}};
  r["overtakes"] = {{"total", adelantamientos.Suma()}, {"per_race", adelantamientos.Media()}};
  r["cars_on_apron"] = {{"total", coches_en_apron}, {"races", carreras_con_coches_en_apron}};
  // Null only when there were no races at all, which the text output tests for before it prints
  // the line.
  if (mas_lenta) {
    r["slowest_race"] = {{"seed", Leer(*mas_lenta, "seed", std::uint64_t{0})},
                         {"circuit", Leer(*mas_lenta, "circuit", 0)},
                         {"wall_seconds", Leer(*mas_lenta, "wall_seconds", 0.0)},
                         {"frames", Leer(*mas_lenta, "frames", 0L)},
                         {"realtime_factor", Leer(*mas_lenta, "realtime_factor", 0.0)}};
  } else {
    r["slowest_race"] = nullptr;
  }
  nlohmann::json lista_fallos = nlohmann::json::array();
  // Two pairs that each begin with a string become one JSON object, so every failure is a single
  // element of the array.
  for (const Fallo& f : fallos) lista_fallos.push_back({{"seed", f.semilla}, {"error", f.motivo}});
  r["failures"] = lista_fallos;
  resumen_ = std::move(r);
}

void ResumenBatch::EscribirTexto(std::ostream& out) const {
  // Through a const reference, operator[] cannot add a missing key: each key read below must have
  // been set by the constructor.
  const nlohmann::json& r = resumen_;
  // Shared by the formatted lines; snprintf cuts off whatever does not fit.
  char linea[200];
  std::snprintf(linea, sizeof linea, "%d races (%d failed) on %d workers in %.2f s: %.1f races/s\n",
                r["races"].get<int>(), r["failed"].get<int>(), r["jobs"].get<int>(), r["wall_seconds"].get<double>(),
                r["races_per_second"].get<double>());
  out << linea;
  const nlohmann::json& p = r["user_place"];
  // Places are whole numbers held as doubles, so best and worst are printed without decimals.
  std::snprintf(linea, sizeof linea, "user's place: mean %.2f, spread %.2f, best %.0f, worst %.0f; %d wins\n",
                p["mean"].get<double>(), p["stdev"].get<double>(), p["min"].get<double>(), p["max"].get<double>(),
                r["user_wins"].get<int>());
  out << linea;
  out << "wins by grid slot:";
  for (const auto& v : r["wins_by_grid_slot"]) out << ' ' << v.get<int>();
  out << '\n';
  std::snprintf(linea, sizeof linea, "pit stops: user %.2f, computer cars %.2f a race\n",
                r["pit_stops"]["user_mean"].get<double>(), r["pit_stops"]["computer_mean"].get<double>());
  out << linea;
  for (const auto& c : r["user_lap_seconds_by_compound"]) {
    std::snprintf(linea, sizeof linea, "user's laps on %s: %d, mean %.3f s, spread %.3f s, %.3f-%.3f s\n",
                  c["name"].get<std::string>().c_str(), c["count"].get<int>(), c["mean"].get<double>(),
                  c["stdev"].get<double>(), c["min"].get<double>(), c["max"].get<double>());
    out << linea;
  }
  std::snprintf(linea, sizeof linea,
                "per race: %.2f collisions (%.2f in the first %.0f s), %.2f overtaking moves, %.3f engine failures\n",
                r["collisions"]["per_race"].get<double>(), r["collisions"]["start_per_race"].get<double>(),
                EstadisticasCarrera::segundos_salida,
                r["overtakes"]["per_race"].get<double>(), r["engine_failures"]["per_race"].get<double>());
  out << linea;
  std::snprintf(linea, sizeof linea, "cars stranded on the apron: %d in %d races\n",
                r["cars_on_apron"]["total"].get<int>(), r["cars_on_apron"]["races"].get<int>());
  out << linea;
  if (!r["slowest_race"].is_null()) {
    const nlohmann::json& s = r["slowest_race"];
    // The cast makes the seed match %llu on platforms where the 64-bit type is a plain unsigned
    // long.
    std::snprintf(linea, sizeof linea, "slowest race: seed %llu, circuit %d, %.3f s (%.0fx real time)\n",
                  static_cast<unsigned long long>(s["seed"].get<std::uint64_t>()), s["circuit"].get<int>(),
                  s["wall_seconds"].get<double>(), s["realtime_factor"].get<double>());
    out << linea;
  }
  for (const auto& f : r["failures"]) {
    // Written straight to the stream, since an error message can be longer than `linea`.
    out << "failed: seed " << f["seed"].get<std::uint64_t>() << ": " << f["error"].get<std::string>() << '\n';
  }
}

}  // namespace sim
