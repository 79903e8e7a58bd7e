/*
 * Judges SQLite stores by opening scratch copies, and compares the key sets found. Inspecting a
 * folder runs the single-file inspection on the store and each numbered backup; every inspection
 * makes its own temporary folder, which disappears when it returns.
 */
#include "tests/robustness/RevisionAlmacen.hpp"

#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <iterator>
#include <random>
#include <system_error>

namespace robustez {
namespace {

namespace fs = std::filesystem;

constexpr const char* kAlmacen = "prefs.sqlite3";
constexpr int kCopias = 3;

}  // namespace

CarpetaTemporal::CarpetaTemporal() {
  static std::atomic<int> contador{0};
  std::error_code ec;
  path_ = fs::temp_directory_path(ec) / ("corvanta-robustez-datos-" + std::to_string(getpid()) + "-" +
                                         std::to_string(contador++) + "-" + std::to_string(std::random_device{}()));
  fs::create_directories(path_, ec);
}

CarpetaTemporal::~CarpetaTemporal() {
  std::error_code ec;
  // A test may have made the folder read-only; without the owner's write permission its contents
  // could not be deleted.
  fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ec);
  fs::remove_all(path_, ec);
}

EstadoAlmacen Inspeccionar(const fs::path& archivo) {
  EstadoAlmacen estado;
  std::error_code ec;
  if (!fs::is_regular_file(archivo, ec)) return estado;
  estado.existe = true;
  CarpetaTemporal copia;
  const fs::path base = copia.path() / "copia.sqlite3";
  fs::copy_file(archivo, base, ec);
  fs::path registro = archivo;
  // SQLite finds the log by appending "-wal" to the database's full name, so the copy must be
  // named copia.sqlite3-wal for its commits to be read.
  registro += "-wal";
  fs::path registro_copia = base;
  registro_copia += "-wal";
  if (fs::exists(registro, ec)) fs::copy_file(registro, registro_copia, ec);

  sqlite3* db = nullptr;
  // Without the create flag, a copy that is absent gives an error instead of a new empty database.
  if (sqlite3_open_v2(base.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
    // The message belongs to the handle, so it is taken before closing; a failed open can still
    // leave a handle to release.
    estado.veredicto = db ? sqlite3_errmsg(db) : "cannot open";
    sqlite3_close_v2(db);
    return estado;
  }
  sqlite3_stmt* consulta = nullptr;
  if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &consulta, nullptr) == SQLITE_OK &&
      sqlite3_step(consulta) == SQLITE_ROW) {
    // Only the first row is read: "ok" when sound, otherwise the first problem found.
    const auto* texto = reinterpret_cast<const char*>(sqlite3_column_text(consulta, 0));
    estado.veredicto = texto ? texto : "";
  } else {
    estado.veredicto = sqlite3_errmsg(db);
  }
  sqlite3_finalize(consulta);
  bool tabla = false;
  if (sqlite3_prepare_v2(db, "SELECT key FROM prefs", -1, &consulta, nullptr) == SQLITE_OK) {
    int paso = SQLITE_OK;
    while ((paso = sqlite3_step(consulta)) == SQLITE_ROW) {
      const auto* clave = reinterpret_cast<const char*>(sqlite3_column_text(consulta, 0));
      if (clave) estado.claves.insert(clave);
    }
    // Only SQLITE_DONE means that every row was read. An error midway keeps the keys gathered so
    // far but leaves integro false, even if veredicto is "ok".
    tabla = paso == SQLITE_DONE;
  }
  sqlite3_finalize(consulta);
  sqlite3_close_v2(db);
  estado.integro = estado.veredicto == "ok" && tabla;
  return estado;
}

std::map<std::string, EstadoAlmacen> InspeccionarCarpeta(const fs::path& carpeta) {
  std::map<std::string, EstadoAlmacen> estados;
  std::vector<std::string> nombres = {kAlmacen};
  for (int n = 1; n <= kCopias; ++n) nombres.push_back("prefs.backup-" + std::to_string(n));
  for (const std::string& nombre : nombres) {
    EstadoAlmacen estado = Inspeccionar(carpeta / nombre);
    if (estado.existe) estados.emplace(nombre, std::move(estado));
  }
  return estados;
}

std::set<std::string> ClavesPerdidas(const std::set<std::string>& antes, const std::set<std::string>& despues) {
  std::set<std::string> perdidas;
  // Both inputs must be sorted, which std::set guarantees. With {a, b, c} before and {b, d} after,
  // the result is {a, c}; the new d is ignored.
  std::set_difference(antes.begin(), antes.end(), despues.begin(), despues.end(),
                      std::inserter(perdidas, perdidas.begin()));
  return perdidas;
}

}  // namespace robustez
