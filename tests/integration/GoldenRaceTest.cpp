// The golden races: a few seeded races whose results and frame-by-frame fingerprints are kept in
// tests/golden/. Any change to how races play changes them, and shows in review as a change of
// those files; scripts/golden_races.sh writes them anew when the change is meant.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "corvanta-sim/HuellaCarrera.hpp"
#include "corvanta-sim/SimRace.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"

namespace {

struct CarreraDorada {
  int clase = 0;
  int circuito = 0;
  std::uint64_t semilla = 0;
  std::string politica;
  // Serves both as the base name of the golden files and as the test's name, for example
  // race_c2_k3_s7_default. GoogleTest accepts only letters, digits and underscores there, which
  // limits how a policy may be called.
  std::string Nombre() const {
    return "race_c" + std::to_string(clase) + "_k" + std::to_string(circuito) + "_s" + std::to_string(semilla) + "_" +
           politica;
  }
};

// GoogleTest finds this by argument lookup and prints the race's name in its messages instead of
// raw bytes.
void PrintTo(const CarreraDorada& c, std::ostream* os) { *os << c.Nombre(); }

// A file that can't be opened gives an empty string, not an error; callers have to notice that
// themselves.
std::string Leer(const std::string& ruta) {
  std::ifstream f(ruta);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

std::vector<CarreraDorada> Carreras() {
  std::vector<CarreraDorada> carreras;
  std::istringstream lista(Leer(std::string(CORVANTA_GOLDEN_DIR) + "/races.txt"));
  std::string linea;
  while (std::getline(lista, linea)) {
    if (linea.empty() || linea[0] == '#') continue;
    std::istringstream campos(linea);
    CarreraDorada c;
    // A line holds class, circuit, seed and policy separated by spaces, such as "2 3 7 default".
    // One with a missing or malformed field adds no race.
    if (campos >> c.clase >> c.circuito >> c.semilla >> c.politica) carreras.push_back(c);
  }
  return carreras;
}

class GoldenRaceTest : public ::testing::TestWithParam<CarreraDorada> {};

TEST_P(GoldenRaceTest, TheRacePlaysAsItsGoldenFilesSay) {
  const CarreraDorada& c = GetParam();
  const std::string base = std::string(CORVANTA_GOLDEN_DIR) + "/" + c.Nombre();
  // With exceptions turned off, empty or broken text yields a discarded value, which is no object,
  // so the assertion below stops the test with the file's name.
  const nlohmann::json esperado = nlohmann::json::parse(Leer(base + ".json"), nullptr, false);
  ASSERT_TRUE(esperado.is_object()) << base << ".json is missing or not JSON";
  std::string huella_esperada = Leer(base + ".fingerprint");
  while (!huella_esperada.empty() && huella_esperada.back() == '\n') huella_esperada.pop_back();

  // As `corvanta-sim --seed S race --json` on a fresh career, and as bench/race_fingerprint.
  engine::Log::SetLevel(engine::LogLevel::Silent);
  engine::EngineConfig config;
  // The seed has to be in the configuration before the engine is constructed from it.
  config.seed = c.semilla;
  config.presentation = false;
  engine::Engine motor(config);
  sim::OpcionesCarrera opciones;
  opciones.clase = c.clase;
  opciones.circuito = c.circuito;
  opciones.politica = c.politica;
  opciones.json = true;
  opciones.progreso = false;
  sim::HuellaCarrera huella;
  std::ostringstream out, err;
  ASSERT_EQ(sim::CorrerCarrera(motor, opciones, out, err, &huella), 0) << err.str();
  nlohmann::json resultado = nlohmann::json::parse(out.str());
  // These two depend on the machine's speed, not on the race. They are removed from the result
  // only, so the golden JSON must not contain them.
  resultado.erase("wall_seconds");
  resultado.erase("realtime_factor");

  const std::string regenerar = "; if the change is meant, write the golden races anew with scripts/golden_races.sh";
  // An expectation rather than an assertion, so the fingerprint is still compared when the results
  // differ.
  EXPECT_EQ(resultado, esperado) << c.Nombre() << " changed: " << nlohmann::json::diff(esperado, resultado).dump()
                                 << regenerar;
  EXPECT_EQ(huella.Linea(), huella_esperada) << c.Nombre() << " runs differently frame by frame" << regenerar;
}

INSTANTIATE_TEST_SUITE_P(Golden, GoldenRaceTest, ::testing::ValuesIn(Carreras()),
                         [](const ::testing::TestParamInfo<CarreraDorada>& info) { return info.param.Nombre(); });

}  // namespace
