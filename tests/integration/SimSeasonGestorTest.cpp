// `corvanta-sim season --policy manager`: the scripted manager runs the team between races through
// the screens, and the season's JSON keeps with every race what it did before it; the saved
// career ends as those records say. The default policy only races.

#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "tests/support/Harness.hpp"
#include "tests/support/SimRun.hpp"

namespace {

using testing_support::Sim;
using testing_support::SimRun;

constexpr int kCarreras = 5;
// The money a new career starts with, which the manager must find before the first race.
constexpr int kDineroInicial = 50000;

// A failed run gives an empty object, so its output is not parsed.
nlohmann::json Json(const SimRun& r) {
  EXPECT_EQ(r.code, 0) << r.err;
  return r.code == 0 ? nlohmann::json::parse(r.out) : nlohmann::json::object();
}

// The dump maps each preference name to an object that holds its value. A preference not stored
// yet gives the default, so an area never upgraded counts as 0.
int Guardado(const nlohmann::json& prefs, const std::string& clave, int defecto) {
  return prefs.contains(clave) ? prefs[clave]["value"].get<int>() : defecto;
}

TEST(SimSeasonGestor, TheManagerRunsTheTeamBetweenRacesAndTheSeasonKeepsWhatItDid) {
  testing_support::TempDir dir;
  const nlohmann::json t = Json(Sim({"--data-dir", dir.path().string(), "--seed", "5", "season", "--class", "0",
                                     "--races", std::to_string(kCarreras), "--policy", "manager", "--json"}));
  ASSERT_EQ(t["races"].size(), static_cast<std::size_t>(kCarreras));
  // Links the races: the money after one must be what the manager finds before the next, so
  // nothing may change it in between.
  int dinero = kDineroInicial;
  std::size_t mejoras = 0, sede = 0, habilidades = 0, reparaciones = 0;
  for (const nlohmann::json& c : t["races"]) {
    ASSERT_TRUE(c.contains("manager"));
    const nlohmann::json& g = c["manager"];
    EXPECT_TRUE(g["errors"].empty()) << g.dump();
    EXPECT_EQ(g["money_before"], dinero) << "the manager starts from the last race's money";
    dinero = c["money_after"].get<int>();
    mejoras += g["upgrades"].size();
    sede += g["headquarters"].size();
    habilidades += g["skills"].size();
    reparaciones += g["repairs"].size();
  }
  EXPECT_GT(mejoras, 0u);
  EXPECT_GT(habilidades, 0u) << "every race earns the driver a point at least";

  // Read from the same folder after the season has ended, so the records are compared with what
  // was really saved.
  const nlohmann::json prefs = Json(Sim({"--data-dir", dir.path().string(), "prefs", "dump"}));
  int pasos = 0;
  // Each area stores how many steps car 0 has unlocked, under a key such as
  // MejorasMotorDesbloqueadaCoche0. If Motor stood at 3 and Frenos at 1, the season would have to
  // list 4 upgrades.
  for (const char* area : {"Aerodinamica", "Motor", "Neumaticos", "Suspension", "Transmision", "Frenos", "Gasolina", "Escape"}) {
    pasos += Guardado(prefs, std::string("Mejoras") + area + "DesbloqueadaCoche0", 0);
  }
  EXPECT_EQ(static_cast<std::size_t>(pasos), mejoras);
  EXPECT_EQ(static_cast<std::size_t>(Guardado(prefs, "NivelDesarrolloEquipo", 0)), sede);
  int puntos = 0;
  // The same balance for the four skills of driver 0: the points saved must equal the skill
  // records.
  for (int h = 0; h < 4; ++h) puntos += Guardado(prefs, "Valor_Habilidad_" + std::to_string(h) + "_Piloto_0", 0);
  EXPECT_EQ(static_cast<std::size_t>(puntos), habilidades);
  // A race that left a part due (its results lead to the garage) is followed by repairs.
  std::size_t con_reparacion = 0, debidas = 0;
  // Stops one race early, as no manager turn follows the last race to repair what it left due.
  // With 5 races the pairs run from 0 and 1 to 3 and 4.
  for (std::size_t k = 0; k + 1 < t["races"].size(); ++k) {
    if (!t["races"][k]["car_development"].get<bool>()) continue;
    ++debidas;
    if (!t["races"][k + 1]["manager"]["repairs"].empty()) ++con_reparacion;
  }
  EXPECT_EQ(con_reparacion, debidas);
  // One side counts single repairs and the other races followed by repairs, and one race may need
  // several.
  EXPECT_GE(reparaciones, con_reparacion);
}

TEST(SimSeasonGestor, TheDefaultPolicyOnlyRaces) {
  testing_support::TempDir dir;
  const nlohmann::json t =
      Json(Sim({"--data-dir", dir.path().string(), "--seed", "5", "season", "--class", "0", "--races", "2", "--json"}));
  ASSERT_EQ(t["races"].size(), 2u);
  // The key must be absent, not just empty.
  for (const nlohmann::json& c : t["races"]) EXPECT_FALSE(c.contains("manager"));
}

}  // namespace
