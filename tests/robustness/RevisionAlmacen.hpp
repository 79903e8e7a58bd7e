#pragma once
// Looks at a career file as SQLite sees it, without touching it: the file and its write-ahead log
// are copied to a scratch folder and the copy is opened there (so the log's commits count, and no
// side file appears beside the original).

#include <filesystem>
#include <map>
#include <set>
#include <string>

namespace robustez {

struct EstadoAlmacen {
  bool existe = false;
  bool integro = false;        // SQLite's integrity check says "ok" and the table reads
  std::string veredicto;       // what the check said otherwise
  std::set<std::string> claves;
};

EstadoAlmacen Inspeccionar(const std::filesystem::path& archivo);

// The store and its backups in a data folder, by file name (prefs.sqlite3, prefs.backup-1..3),
// for those that exist.
std::map<std::string, EstadoAlmacen> InspeccionarCarpeta(const std::filesystem::path& carpeta);

// The keys of `antes` that `despues` lacks.
std::set<std::string> ClavesPerdidas(const std::set<std::string>& antes, const std::set<std::string>& despues);

// A scratch folder per test, removed afterwards.
class CarpetaTemporal {
 public:
  CarpetaTemporal();
  ~CarpetaTemporal();
  CarpetaTemporal(const CarpetaTemporal&) = delete;
  CarpetaTemporal& operator=(const CarpetaTemporal&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace robustez
