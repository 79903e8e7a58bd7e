// A career file damaged in every way a disk, a tool or a player can damage it, each met by the
// real corvanta-sim: it either brings back the newest good copy (saying so), begins a new career
// only when no good copy is left (keeping the damaged file), plays a career it may not write
// (saying once that nothing is saved), or refuses a career it must not use (leaving it as it is).

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/prefs/Preferences.hpp"
#include "tests/robustness/RevisionAlmacen.hpp"
#include "tests/robustness/ProcesoSimulador.hpp"
#include "tests/robustness/Robustez.hpp"

namespace robustez {
namespace {

namespace fs = std::filesystem;

constexpr const char* kAlmacen = "prefs.sqlite3";
constexpr int kClavesCarrera = 40;  // keys of the career besides the session number

std::string Leer(const fs::path& archivo) {
  std::ifstream in(archivo, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void Escribir(const fs::path& archivo, const std::string& bytes) {
  std::ofstream(archivo, std::ios::binary | std::ios::trunc) << bytes;
}

// Four starts of the game: the store holds session 4 and the backups sessions 3, 2 and 1, each
// with a career of some forty keys.
void CarreraDeCuatroSesiones(const fs::path& carpeta) {
  for (int sesion = 1; sesion <= 4; ++sesion) {
    auto prefs = engine::Preferences::Open(carpeta);
    prefs->SetInt("session", sesion);
    for (int k = 0; k < kClavesCarrera; ++k) prefs->SetInt("Valor_" + std::to_string(k), sesion * 100 + k);
  }
}

// Every file of the folder with its bytes (a folder or a link as a mark): a start that must leave
// everything as it was is held to this.
std::map<std::string, std::string> Contenido(const fs::path& carpeta) {
  std::map<std::string, std::string> contenido;
  for (const auto& entrada : fs::directory_iterator(carpeta)) {
    const fs::path p = entrada.path();
    std::string bytes = fs::is_symlink(p) ? "<link>" : fs::is_directory(p) ? "<folder>" : Leer(p);
    contenido.emplace(p.filename().string(), std::to_string(std::hash<std::string>{}(bytes)));
  }
  return contenido;
}

int ArchivosApartados(const fs::path& carpeta) {
  int n = 0;
  for (const auto& entrada : fs::directory_iterator(carpeta)) {
    const std::string nombre = entrada.path().filename().string();
    const bool lateral = nombre.ends_with("-wal") || nombre.ends_with("-shm") || nombre.ends_with("-journal");
    n += nombre.starts_with("prefs.sqlite3.corrupt-") && !lateral ? 1 : 0;
  }
  return n;
}

// How a start must end.
enum class Final {
  kCopia1,      // the career of prefs.backup-1 comes back, with a warning; the damaged file is kept
  kCopia2,      // the newest backup is damaged too: prefs.backup-2's career comes back
  kNueva,       // no good copy: a new career begins, with a warning; the damaged file is kept
  kRechazada,   // a career this version must not use: exit 4, a message, nothing changed
  kSoloLectura, // a folder it may not write: the career plays, one notice, nothing changed
};

struct Dano {
  const char* nombre;
  std::function<void(const fs::path& carpeta)> aplicar;
  Final final;
};

void PrintTo(const Dano& dano, std::ostream* out) { *out << dano.nombre; }

std::string Aleatorios(std::size_t n) {
  std::mt19937 azar(7);
  std::string bytes(n, '\0');
  for (char& c : bytes) c = static_cast<char>(std::uniform_int_distribution<int>(0, 255)(azar));
  return bytes;
}

// An SQLite file of another program: a sound database, but no career store.
void OtraBaseDeDatos(const fs::path& archivo) {
  fs::remove(archivo);
  sqlite3* db = nullptr;
  sqlite3_open(archivo.c_str(), &db);
  sqlite3_exec(db, "CREATE TABLE notas (texto TEXT); INSERT INTO notas VALUES ('la compra');", nullptr, nullptr,
               nullptr);
  sqlite3_close(db);
}

// The schema version in a closed store's header (big-endian at offset 60), as a newer version of
// the game leaves it.
void VersionMasNueva(const fs::path& archivo) {
  std::string bytes = Leer(archivo);
  bytes[63] = 2;
  Escribir(archivo, bytes);
}

const Dano kDanos[] = {
    {"Truncated", [](const fs::path& c) { Escribir(c / kAlmacen, Leer(c / kAlmacen).substr(0, 5000)); },
     Final::kCopia1},
    {"RandomBytes", [](const fs::path& c) { Escribir(c / kAlmacen, Aleatorios(16384)); }, Final::kCopia1},
    {"ZeroedHeader",
     [](const fs::path& c) {
       std::string bytes = Leer(c / kAlmacen);
       bytes.replace(0, 100, 100, '\0');
       Escribir(c / kAlmacen, bytes);
     },
     Final::kCopia1},
    {"Empty", [](const fs::path& c) { Escribir(c / kAlmacen, ""); }, Final::kCopia1},
    {"Text", [](const fs::path& c) { Escribir(c / kAlmacen, "my career, please keep it safe\n"); }, Final::kCopia1},
    {"AFolder",
     [](const fs::path& c) {
       fs::remove(c / kAlmacen);
       fs::create_directory(c / kAlmacen);
       Escribir(c / kAlmacen / "inside", "a file in the folder");
     },
     Final::kCopia1},
    {"AnotherSqliteFile", [](const fs::path& c) { OtraBaseDeDatos(c / kAlmacen); }, Final::kCopia1},
    {"DanglingSymlink",
     [](const fs::path& c) {
       fs::remove(c / kAlmacen);
       fs::create_symlink(c / "nowhere" / "prefs.sqlite3", c / kAlmacen);
     },
     Final::kCopia1},
    {"DamagedStoreAndNewestBackup",
     [](const fs::path& c) {
       Escribir(c / kAlmacen, Aleatorios(9000));
       Escribir(c / "prefs.backup-1", Leer(c / "prefs.backup-1").substr(0, 3000));
     },
     Final::kCopia2},
    {"DamagedStoreNoBackups",
     [](const fs::path& c) {
       Escribir(c / kAlmacen, Aleatorios(9000));
       for (int n = 1; n <= 3; ++n) fs::remove(c / ("prefs.backup-" + std::to_string(n)));
     },
     Final::kNueva},
    {"NewerSchema", [](const fs::path& c) { VersionMasNueva(c / kAlmacen); }, Final::kRechazada},
    {"ReadOnlyFolder", [](const fs::path& c) { chmod(c.c_str(), 0555); }, Final::kSoloLectura},
};

const char* Descripcion(Final final) {
  switch (final) {
    case Final::kCopia1:
      return "restored from prefs.backup-1, damaged file kept";
    case Final::kCopia2:
      return "restored from prefs.backup-2, damaged file kept";
    case Final::kNueva:
      return "a new career, with a warning, damaged file kept";
    case Final::kRechazada:
      return "refused with exit code 4, folder untouched";
    case Final::kSoloLectura:
      return "career played, nothing saved, said once, folder untouched";
  }
  return "";
}

// The session a dump holds, -1 for none; and its keys' count.
int SesionDe(const std::string& salida, std::size_t& claves) {
  const auto volcado = nlohmann::json::parse(salida, nullptr, false);
  claves = volcado.is_object() ? volcado.size() : 0;
  if (!volcado.is_object() || !volcado.contains("session")) return -1;
  return volcado["session"]["value"].get<int>();
}

int Lineas(const std::string& texto, const std::string& frase) {
  int n = 0;
  for (std::size_t i = texto.find(frase); i != std::string::npos; i = texto.find(frase, i + 1)) ++n;
  return n;
}

class AlmacenDanado : public testing::TestWithParam<Dano> {};

TEST_P(AlmacenDanado, EndsAsItShould) {
  const Dano& dano = GetParam();
  CarpetaTemporal datos;
  const fs::path carpeta = datos.path();
  fs::permissions(carpeta, fs::perms::others_read | fs::perms::others_exec, fs::perm_options::add);
  CarreraDeCuatroSesiones(carpeta);
  const bool sin_privilegios = dano.final == Final::kSoloLectura && geteuid() == 0;
  if (sin_privilegios && !PuedeQuitarPrivilegios()) {
    GTEST_SKIP() << "running as root without the means to drop privileges, so no folder is read-only here";
  }
  dano.aplicar(carpeta);
  const auto antes = Contenido(carpeta);
  const std::vector<std::string> volcado = {"--data-dir", carpeta.string(), "prefs", "dump"};

  const FinProceso fin = Ejecutar(volcado, kLimiteEjecucion, sin_privilegios);
  ASSERT_TRUE(fin.salio) << "ended by signal " << fin.senal << ": " << fin.errores;
  std::size_t claves = 0;
  const int sesion = SesionDe(fin.salida, claves);
  switch (dano.final) {
    case Final::kCopia1:
    case Final::kCopia2: {
      const int copia = dano.final == Final::kCopia1 ? 1 : 2;
      EXPECT_EQ(fin.codigo, 0) << fin.errores;
      EXPECT_EQ(sesion, 4 - copia) << fin.salida;
      EXPECT_EQ(claves, static_cast<std::size_t>(kClavesCarrera + 1));
      EXPECT_GE(Lineas(fin.errores, "restored from " + (carpeta / ("prefs.backup-" + std::to_string(copia))).string()),
                1)
          << fin.errores;
      EXPECT_EQ(ArchivosApartados(carpeta), 1) << "the damaged file is kept";
      break;
    }
    case Final::kNueva:
      EXPECT_EQ(fin.codigo, 0) << fin.errores;
      EXPECT_EQ(claves, 0u) << fin.salida;
      EXPECT_GE(Lineas(fin.errores, "a new career begins"), 1) << fin.errores;
      EXPECT_EQ(ArchivosApartados(carpeta), 1) << "the damaged file is kept";
      break;
    case Final::kRechazada:
      EXPECT_EQ(fin.codigo, 4) << fin.errores;
      EXPECT_GE(Lineas(fin.errores, "newer version"), 1) << fin.errores;
      EXPECT_TRUE(fin.salida.empty());
      EXPECT_EQ(Contenido(carpeta), antes);
      break;
    case Final::kSoloLectura:
      EXPECT_EQ(fin.codigo, 0) << fin.errores;
      EXPECT_EQ(sesion, 4) << fin.salida;
      EXPECT_EQ(Lineas(fin.errores, "cannot be saved"), 1) << fin.errores;
      EXPECT_EQ(Lineas(fin.errores, "\n"), 1) << "one line, nothing else: " << fin.errores;
      EXPECT_EQ(Contenido(carpeta), antes);
      break;
  }

  // Whatever came back stays: the next start finds the same career, with nothing to say.
  if (dano.final != Final::kRechazada && dano.final != Final::kSoloLectura) {
    const FinProceso otra = Ejecutar(volcado, kLimiteEjecucion);
    std::size_t claves_otra = 0;
    EXPECT_EQ(otra.codigo, 0) << otra.errores;
    EXPECT_EQ(SesionDe(otra.salida, claves_otra), sesion);
    EXPECT_EQ(claves_otra, claves);
    EXPECT_TRUE(Inspeccionar(carpeta / kAlmacen).integro);
  }
  if (!HasFailure()) std::printf("[ robustness ] damaged store: %s -> %s\n", dano.nombre, Descripcion(dano.final));
}

INSTANTIATE_TEST_SUITE_P(Casos, AlmacenDanado, testing::ValuesIn(kDanos),
                         [](const testing::TestParamInfo<Dano>& info) { return std::string(info.param.nombre); });

}  // namespace
}  // namespace robustez
