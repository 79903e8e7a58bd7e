// The hostile player at the terminal: seeded random command lines for corvanta-sim, from good
// and bad words of its own language (commands, options, values in and out of range, numbers that
// wrap, stray words, repeats, a missing value). Each line either runs (exit 0) or is refused with
// a message (exit 2); none ends by a signal or runs away, and the career beside them stays whole.

#include <gtest/gtest.h>

#include <filesystem>
#include <cstdio>
#include <fstream>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "tests/robustness/RevisionAlmacen.hpp"
#include "tests/robustness/ProcesoSimulador.hpp"
#include "tests/robustness/Robustez.hpp"

namespace robustez {
namespace {

namespace fs = std::filesystem;

constexpr std::uint64_t kSemilla = 4242;
constexpr double kLimiteLinea = 240.0;  // seconds: no line given here needs a tenth of it

using Palabras = std::vector<std::string>;

class Generador {
 public:
  Generador(std::uint64_t semilla, fs::path datos) : azar_(semilla), datos_(std::move(datos)) {}

  Palabras Linea() {
    Palabras linea;
    // The career's folder first, nearly always: the lines must not reach any other folder.
    if (Probabilidad(0.95)) {
      Anadir(linea, {"--data-dir", datos_.string()});
    } else {
      Anadir(linea, {"--data-dir", Uno({"", (datos_ / "prefs.sqlite3").string(), (datos_ / "otra").string()})});
    }
    const std::string comando = Uno({"prefs", "frames", "race", "batch", "ui", "season", "fly", "", "--help"});
    // A race, a batch or a season runs at the longest frame unless the line spoils --dt: a good
    // line of them then settles in a moment, and a spoilt one is refused.
    const bool largo = comando == "race" || comando == "batch" || comando == "season";
    if (largo) {
      Anadir(linea, {"--dt", Probabilidad(0.8) ? "0.1" : Uno({"0.5", "nan", "-0.1", "abc", "0"})});
    } else if (Probabilidad(0.4)) {
      Anadir(linea, {"--dt", Uno({"0.016", "0.0001", "0.1", "0.1000001", "1", "nan", "inf", "-0", "1e-5", "x"})});
    }
    if (Probabilidad(0.4)) {
      Anadir(linea, {"--seed", Uno({"0", "7", "18446744073709551615", "-1", "18446744073709551616", "1.5", "0x10",
                                    "", "seed"})});
    }
    if (Probabilidad(0.05)) linea.push_back(Uno({"--bogus", "--dt", "--seed", "-x"}));
    if (!comando.empty()) linea.push_back(comando);
    if (comando == "prefs") {
      if (Probabilidad(0.85)) linea.push_back(Uno({"dump", "dump", "load", "--json"}));
    } else if (comando == "frames") {
      if (Probabilidad(0.6)) Anadir(linea, {"--scene", Uno({"EscenaVacia", "EscenaJuego_0", "NOSUCH", ""})});
      if (Probabilidad(0.7)) Anadir(linea, {"--count", Uno({"0", "1", "30", "-3", "100000001", "1.5", "x"})});
    } else if (comando == "race") {
      if (Probabilidad(0.7)) Anadir(linea, {"--class", Uno({"0", "1", "2", "3", "-1", "x"})});
      if (Probabilidad(0.7)) Anadir(linea, {"--circuit", Uno({"0", "3", "8", "15", "16", "-1", "Florida"})});
      if (Probabilidad(0.5)) Anadir(linea, {"--difficulty", Uno({"0", "2", "3", "-1"})});
      if (Probabilidad(0.4)) Anadir(linea, {"--policy", Uno({"default", "none", "nadie", ""})});
      if (Probabilidad(0.5)) linea.push_back("--json");
      if (Probabilidad(0.15)) linea.push_back("--training");
      if (Probabilidad(0.15)) Anadir(linea, {"--laps", Uno({"2", "0", "65", "x"})});
      if (Probabilidad(0.15)) {
        Anadir(linea, {"--report", Uno({(datos_ / "informe.svg").string(), (datos_ / "otra" / "informe.svg").string(),
                                        datos_.string(), ""})});
      }
    } else if (comando == "ui") {
      if (Probabilidad(0.6)) Anadir(linea, {"--scene", Uno({"EscenaVacia", "EscenaJuego_0", "NOSUCH", ""})});
      if (Probabilidad(0.5)) Anadir(linea, {"--frames", Uno({"0", "5", "-1", "x"})});
      if (Probabilidad(0.5)) linea.push_back(Uno({"wait:0.5", "press:NOSUCH", "wait:x", "fly:1", "key:Escape"}));
      if (Probabilidad(0.4)) linea.push_back("--json");
    } else if (comando == "season") {
      Anadir(linea, {"--races", Probabilidad(0.8) ? "1" : Uno({"0", "-1", "17", "x"})});
      if (Probabilidad(0.4)) Anadir(linea, {"--class", Uno({"2", "3", "-1"})});
      if (Probabilidad(0.3)) Anadir(linea, {"--difficulty", Uno({"1", "5"})});
      if (Probabilidad(0.3)) linea.push_back("--json");
    } else if (comando == "batch") {
      if (Probabilidad(0.7)) Anadir(linea, {"--races", Uno({"1", "2", "0", "-1", "x"})});
      if (Probabilidad(0.6)) Anadir(linea, {"--jobs", Uno({"1", "2", "0", "-2"})});
      if (Probabilidad(0.5)) Anadir(linea, {"--circuit", Uno({"3", "all", "16", "Florida"})});
      if (Probabilidad(0.4)) Anadir(linea, {"--class", Uno({"2", "3"})});
      if (Probabilidad(0.3)) Anadir(linea, {"--seed", Uno({"9", "-1", "99999999999999999999"})});
      if (Probabilidad(0.3)) linea.push_back("--json");
    }
    // Now and then a stray word, or an option given twice; rarely its value left off.
    if (Probabilidad(0.15)) linea.push_back(Uno({"extra", "--json", "--count", "5", "--", "-"}));
    if (Probabilidad(0.05) && linea.size() > 2) linea.pop_back();
    // A batch of many races would run long for a test: at most two, as the words above give.
    if (comando == "batch" && !Contiene(linea, "--races")) Anadir(linea, {"--races", "2"});
    return linea;
  }

 private:
  bool Probabilidad(double p) { return std::uniform_real_distribution<double>(0.0, 1.0)(azar_) < p; }
  std::string Uno(const Palabras& opciones) {
    return opciones[std::uniform_int_distribution<std::size_t>(0, opciones.size() - 1)(azar_)];
  }
  static void Anadir(Palabras& linea, const Palabras& palabras) { linea.insert(linea.end(), palabras.begin(), palabras.end()); }
  static bool Contiene(const Palabras& linea, const std::string& palabra) {
    for (const std::string& p : linea) {
      if (p == palabra) return true;
    }
    return false;
  }

  std::mt19937_64 azar_;
  fs::path datos_;
};

std::string Unidas(const Palabras& linea) {
  std::string texto;
  for (const std::string& p : linea) texto += (p.empty() ? "''" : p) + " ";
  return texto;
}

TEST(LineasComando, EveryRandomLineRunsOrIsRefusedWithAMessageAndTheCareerStaysWhole) {
  const int lineas = Ensayos(300, 100);
  CarpetaTemporal datos;
  // A career to keep: a race settled at the longest frame.
  const FinProceso carrera = Ejecutar({"--data-dir", datos.path().string(), "--dt", "0.1", "race", "--class", "2",
                                       "--circuit", "3"},
                                      kLimiteEjecucion);
  ASSERT_TRUE(carrera.salio && carrera.codigo == 0) << carrera.errores;
  std::set<std::string> claves = Inspeccionar(datos.path() / "prefs.sqlite3").claves;
  ASSERT_FALSE(claves.empty());

  Generador generador(kSemilla, datos.path());
  std::map<int, int> salidas;
  int senales = 0, agotadas = 0, claves_perdidas = 0;
  for (int i = 0; i < lineas; ++i) {
    const Palabras linea = generador.Linea();
    const FinProceso fin = Ejecutar(linea, kLimiteLinea);
    if (!fin.salio) ++senales;
    if (fin.agotado) ++agotadas;
    ++salidas[fin.codigo];
    EXPECT_TRUE(fin.salio && !fin.agotado) << Unidas(linea) << "ended by signal " << fin.senal << "\n" << fin.errores;
    EXPECT_TRUE(fin.codigo == 0 || fin.codigo == 2) << Unidas(linea) << "exit " << fin.codigo << "\n" << fin.errores;
    if (fin.codigo == 2) {
      EXPECT_NE(fin.errores.find("error"), std::string::npos) << Unidas(linea) << fin.errores;
    }
    if (i % 25 == 24 || i == lineas - 1) {
      const EstadoAlmacen estado = Inspeccionar(datos.path() / "prefs.sqlite3");
      EXPECT_TRUE(estado.integro) << "after line " << i << ": " << estado.veredicto;
      const std::set<std::string> perdidas = ClavesPerdidas(claves, estado.claves);
      claves_perdidas += static_cast<int>(perdidas.size());
      EXPECT_TRUE(perdidas.empty()) << "after line " << i;
      claves.insert(estado.claves.begin(), estado.claves.end());
    }
  }
  std::string exits;
  for (const auto& [codigo, veces] : salidas) exits += " " + std::to_string(veces) + " x exit " + std::to_string(codigo) + ",";
  std::printf("[ robustness ] command lines: %d tried:%s %d ended by a signal, %d ran away; %d keys lost\n", lineas,
              exits.c_str(), senales, agotadas, claves_perdidas);
  RecordProperty("lines", lineas);
}

}  // namespace
}  // namespace robustez
