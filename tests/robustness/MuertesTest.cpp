// The unlucky player: the game killed with SIGKILL (a power cut, `kill -9`) at random moments of
// races and of the store's start-up and recovery. After every kill the store and each backup pass
// SQLite's integrity check, no key the career had is lost, and the next start plays on.

#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <filesystem>
#include <cstdio>
#include <fstream>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Log.hpp"
#include "engine/prefs/Preferences.hpp"
#include "tests/robustness/RevisionAlmacen.hpp"
#include "tests/robustness/ProcesoSimulador.hpp"
#include "tests/robustness/Robustez.hpp"

namespace robustez {
namespace {

namespace fs = std::filesystem;

constexpr const char* kAlmacen = "prefs.sqlite3";
constexpr std::uint64_t kSemilla = 20240917;

// The keys of the career as the next start of the game loads it.
std::set<std::string> ClavesAlArrancar(const std::vector<std::string>& globales, std::string& errores) {
  const FinProceso fin = Ejecutar(Argumentos(globales, {"prefs", "dump"}), kLimiteEjecucion);
  errores = fin.errores;
  std::set<std::string> claves;
  if (!fin.salio || fin.codigo != 0) return claves;
  const auto volcado = nlohmann::json::parse(fin.salida, nullptr, false);
  if (!volcado.is_object()) return claves;
  for (const auto& [clave, valor] : volcado.items()) claves.insert(clave);
  return claves;
}

// Every file of the store that is there passes the integrity check; what failed, otherwise.
std::string ArchivosDanados(const std::map<std::string, EstadoAlmacen>& estados) {
  std::string danados;
  for (const auto& [nombre, estado] : estados) {
    if (!estado.integro) danados += nombre + " (" + estado.veredicto + ") ";
  }
  return danados;
}

long Microsegundos(std::mt19937_64& azar, double segundos) {
  return std::uniform_int_distribution<long>(0, static_cast<long>(segundos * 1e6))(azar);
}

// Races at the longest frame the simulator takes, so a kill can land anywhere in a whole race
// (its start-up, the grid, the laps, the points stored at the flag) many times in a test's time.
TEST(MuertesCarrera, NoKillDuringARaceLosesAKeyOrDamagesAFile) {
  const int muertes_pedidas = Ensayos(45, 16);
  CarpetaTemporal datos;
  const std::vector<std::string> globales = {"--data-dir", datos.path().string(), "--dt", "0.1"};
  const auto carrera = [&](int semilla) {
    return Argumentos(globales, {"--seed", std::to_string(semilla), "race", "--class", "2", "--circuit",
                                 std::to_string(semilla % 16)});
  };
  // A career to lose: a whole race, timed, and a start-up alone.
  const FinProceso primera = Ejecutar(carrera(1), kLimiteEjecucion);
  ASSERT_TRUE(primera.salio && primera.codigo == 0) << primera.errores;
  const FinProceso arranque = Ejecutar(Argumentos(globales, {"prefs", "dump"}), kLimiteEjecucion);
  ASSERT_TRUE(arranque.salio && arranque.codigo == 0) << arranque.errores;
  std::set<std::string> claves = Inspeccionar(datos.path() / kAlmacen).claves;
  ASSERT_FALSE(claves.empty());

  std::mt19937_64 azar(kSemilla);
  int muertes = 0, terminadas = 0, claves_perdidas = 0, archivos_danados = 0;
  for (int i = 0; i < muertes_pedidas; ++i) {
    // Every other kill aims at the start-up, where the backups rotate; the rest anywhere.
    const double ventana = i % 2 == 0 ? 1.5 * arranque.segundos : 1.2 * primera.segundos;
    ProcesoSimulador proceso;
    ASSERT_TRUE(proceso.Iniciar(carrera(i + 2)));
    Dormir(Microsegundos(azar, ventana));
    proceso.Matar();
    const FinProceso fin = proceso.Esperar(kLimiteEjecucion);
    if (fin.senal == SIGKILL) {
      ++muertes;
    } else {
      ++terminadas;
      EXPECT_TRUE(fin.salio && fin.codigo == 0) << "run " << i << ": " << fin.errores;
    }
    const auto estados = InspeccionarCarpeta(datos.path());
    ASSERT_TRUE(estados.contains(kAlmacen)) << "no store after kill " << i;
    const std::string danados = ArchivosDanados(estados);
    archivos_danados += danados.empty() ? 0 : 1;
    EXPECT_TRUE(danados.empty()) << "after kill " << i << ": " << danados;
    const std::set<std::string> perdidas = ClavesPerdidas(claves, estados.at(kAlmacen).claves);
    claves_perdidas += static_cast<int>(perdidas.size());
    EXPECT_TRUE(perdidas.empty()) << "after kill " << i << ", lost " << perdidas.size() << " keys, first "
                                  << (perdidas.empty() ? "" : *perdidas.begin());
    claves.insert(estados.at(kAlmacen).claves.begin(), estados.at(kAlmacen).claves.end());
  }
  std::string errores;
  const std::set<std::string> al_final = ClavesAlArrancar(globales, errores);
  EXPECT_TRUE(ClavesPerdidas(claves, al_final).empty()) << errores;
  std::printf("[ robustness ] races: %d kills tried (%d runs ended before their kill), %d keys lost, %d files "
              "failed the integrity check; %zu keys in the career\n",
              muertes, terminadas, claves_perdidas, archivos_danados, al_final.size());
  RecordProperty("kills", muertes);
  RecordProperty("keys_lost", claves_perdidas);
}

// What start-up must bring back after each kind of start: the career of the newest good backup
// for a damaged or missing store, the store itself for a good one.
enum class Arranque { kAlmacenDanado, kAlmacenPerdido, kAlmacenBueno };

std::set<std::string> ClavesEsperadas(const std::map<std::string, EstadoAlmacen>& estados, Arranque arranque) {
  if (arranque == Arranque::kAlmacenBueno) return estados.at(kAlmacen).claves;
  for (const char* copia : {"prefs.backup-1", "prefs.backup-2", "prefs.backup-3"}) {
    const auto it = estados.find(copia);
    if (it != estados.end() && it->second.integro) return it->second.claves;
  }
  return {};
}

void Danar(const fs::path& almacen, std::mt19937_64& azar) {
  std::string basura(8192, '\0');
  for (char& c : basura) c = static_cast<char>(std::uniform_int_distribution<int>(0, 255)(azar));
  std::ofstream(almacen, std::ios::binary | std::ios::trunc) << basura;
}

// The start-up's own moments: a store moved aside while its copy comes back, a missing store
// restored, the backups rotating. Each kill lands somewhere in one start-up.
TEST(MuertesRecuperacion, NoKillDuringStartUpOrRecoveryLosesTheCareer) {
  const int muertes_pedidas = Ensayos(45, 24);
  CarpetaTemporal datos;
  const fs::path almacen = datos.path() / kAlmacen;
  const std::vector<std::string> globales = {"--data-dir", datos.path().string(), "--dt", "0.1"};
  const auto volcado = Argumentos(globales, {"prefs", "dump"});
  // A career with its three backups: a race, then three more starts.
  const FinProceso carrera = Ejecutar(Argumentos(globales, {"race", "--class", "2", "--circuit", "3"}), kLimiteEjecucion);
  ASSERT_TRUE(carrera.salio && carrera.codigo == 0) << carrera.errores;
  for (int i = 0; i < 3; ++i) ASSERT_EQ(Ejecutar(volcado, kLimiteEjecucion).codigo, 0);
  std::mt19937_64 azar(kSemilla);
  // A recovery, timed: the longest kind of start-up, by the program and by the call alone.
  const auto abrir = [&] {
    engine::Log::SetLevel(engine::LogLevel::Silent);
    return engine::Preferences::Open(datos.path())->Entries().empty() ? 1 : 0;
  };
  // The quickest of a few, so the kills aimed within it seldom come after the end.
  constexpr int kMedidas = 3;
  double recuperacion = kLimiteEjecucion, apertura = kLimiteEjecucion;
  for (int m = 0; m < kMedidas; ++m) {
    Danar(almacen, azar);
    const FinProceso programa = Ejecutar(volcado, kLimiteEjecucion);
    ASSERT_TRUE(programa.salio && programa.codigo == 0) << programa.errores;
    recuperacion = std::min(recuperacion, programa.segundos);
    Danar(almacen, azar);
    ProcesoSimulador medida;
    ASSERT_TRUE(medida.IniciarFuncion(abrir));
    const FinProceso llamada = medida.Esperar(kLimiteEjecucion);
    ASSERT_TRUE(llamada.salio && llamada.codigo == 0) << llamada.errores;
    apertura = std::min(apertura, llamada.segundos);
  }

  int muertes = 0, muertes_apertura = 0, claves_perdidas = 0, archivos_danados = 0, sin_almacen = 0;
  std::map<Arranque, int> por_tipo;
  for (int i = 0; i < muertes_pedidas; ++i) {
    const auto arranque = static_cast<Arranque>(i % 3);
    const auto antes = InspeccionarCarpeta(datos.path());
    ASSERT_TRUE(antes.contains(kAlmacen) && antes.at(kAlmacen).integro) << "trial " << i;
    const std::set<std::string> esperadas = ClavesEsperadas(antes, arranque);
    ASSERT_FALSE(esperadas.empty()) << "trial " << i;
    std::string danado;
    if (arranque == Arranque::kAlmacenDanado) {
      Danar(almacen, azar);
      std::ifstream in(almacen, std::ios::binary);
      danado.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    if (arranque == Arranque::kAlmacenPerdido) fs::remove(almacen);
    std::size_t copias_antes = 0;
    for (const auto& [nombre, estado] : antes) copias_antes += nombre != kAlmacen ? 1 : 0;

    // Half the kills end the real program; half end a copy of this process at one call of the
    // store's start-up, so they fall densely on its steps.
    ProcesoSimulador proceso;
    const bool apertura_sola = (i / 3) % 2 == 1;
    if (apertura_sola) {
      ASSERT_TRUE(proceso.IniciarFuncion(abrir));
    } else {
      ASSERT_TRUE(proceso.Iniciar(volcado));
    }
    Dormir(Microsegundos(azar, apertura_sola ? apertura : recuperacion));
    proceso.Matar();
    const FinProceso fin = proceso.Esperar(kLimiteEjecucion);
    if (fin.senal == SIGKILL) {
      ++muertes;
      ++por_tipo[arranque];
      muertes_apertura += apertura_sola ? 1 : 0;
    }

    // At every instant the old store (damaged, or missing when it went missing) or its
    // replacement, never neither; every backup there is whole, and at most one is in flight.
    const auto despues = InspeccionarCarpeta(datos.path());
    std::size_t copias_despues = 0;
    for (const auto& [nombre, estado] : despues) {
      if (nombre == kAlmacen) continue;
      ++copias_despues;
      archivos_danados += estado.integro ? 0 : 1;
      EXPECT_TRUE(estado.integro) << "trial " << i << ": " << nombre << " " << estado.veredicto;
    }
    EXPECT_GE(copias_despues + 1, copias_antes) << "trial " << i;
    if (!despues.contains(kAlmacen)) {
      ++sin_almacen;
      EXPECT_EQ(arranque, Arranque::kAlmacenPerdido) << "trial " << i << ": the store vanished";
    } else if (!despues.at(kAlmacen).integro) {
      std::ifstream in(almacen, std::ios::binary);
      const std::string ahora((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      EXPECT_TRUE(arranque == Arranque::kAlmacenDanado && ahora == danado)
          << "trial " << i << ": the store is damaged and it is not the damaged file of before";
    } else {
      EXPECT_TRUE(ClavesPerdidas(esperadas, despues.at(kAlmacen).claves).empty()) << "trial " << i;
    }

    // The next start brings the whole career back.
    std::string errores;
    const std::set<std::string> cargadas = ClavesAlArrancar(globales, errores);
    const std::set<std::string> perdidas = ClavesPerdidas(esperadas, cargadas);
    claves_perdidas += static_cast<int>(perdidas.size());
    EXPECT_TRUE(perdidas.empty()) << "trial " << i << ": " << perdidas.size() << " keys lost; " << errores;
  }
  std::printf("[ robustness ] start-ups: %d kills tried (%d of a damaged store, %d of a missing one, %d of a good "
              "one rotating its backups; %d within the store's opening alone), %d keys lost, %d files failed the "
              "integrity check, %d kills left the missing store still missing\n",
              muertes, por_tipo[Arranque::kAlmacenDanado], por_tipo[Arranque::kAlmacenPerdido],
              por_tipo[Arranque::kAlmacenBueno], muertes_apertura, claves_perdidas, archivos_danados, sin_almacen);
  RecordProperty("kills", muertes);
  RecordProperty("keys_lost", claves_perdidas);
}

}  // namespace
}  // namespace robustez
