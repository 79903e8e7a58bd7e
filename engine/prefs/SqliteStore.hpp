#pragma once
// The disk side of the preferences store: one SQLite file holding the career's key-value table.
// A file is checked before the game trusts it, every entry is loaded into memory at open, each
// write is committed as its own transaction, and page-exact copies feed the start-up backups.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/prefs/Preferences.hpp"

struct sqlite3;
struct sqlite3_stmt;

namespace engine::prefs_detail {

// Hashes std::string and std::string_view alike, so a lookup by view builds no string.
struct KeyHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view key) const noexcept { return std::hash<std::string_view>{}(key); }
};

// The in-memory copy every read is served from (Entries() sorts when asked).
using ValueMap = std::unordered_map<std::string, Preferences::Value, KeyHash, std::equal_to<>>;

struct DatabaseCloser {
  void operator()(sqlite3* db) const noexcept;
};
struct StatementFinalizer {
  void operator()(sqlite3_stmt* statement) const noexcept;
};
using DatabaseHandle = std::unique_ptr<sqlite3, DatabaseCloser>;
using StatementHandle = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

enum class StoreStatus {
  kGood,          // a store of ours, checked and ready
  kDamaged,       // not a store of ours that can be read: it is to be moved aside and replaced
  kNewer,         // a store written by a newer version of the game: it must be left as it is
  kReadOnlyFile,  // a sound file that this process may read but not write
  kUnavailable,   // the file may be sound but cannot be used now (locked, no permission, I/O error)
};

enum class OpenMode {
  kExisting,  // the file is there and must prove itself a good store
  kCreate,    // no file yet: create it with the current schema
};

class SqliteStore;

struct StoreOpenResult {
  StoreStatus status = StoreStatus::kUnavailable;
  std::unique_ptr<SqliteStore> store;  // set when status is kGood
  std::string reason;                  // why it is not good
};

class SqliteStore {
 public:
  // Opens file as the store and loads every entry into values. While an existing file is being
  // checked, nothing is written to it or to its write-ahead log, so a damaged file is moved aside
  // exactly as it was found, and a file from a newer version is refused before SQLite opens it.
  static StoreOpenResult Open(const std::filesystem::path& file, OpenMode mode, ValueMap& values);

  // Loads every entry of file into values without writing anything beside it: the file and its
  // write-ahead log are read through a private copy in the temporary folder. The result holds no
  // store; its status says whether the file was a good store.
  static StoreOpenResult LoadReadOnly(const std::filesystem::path& file, ValueMap& values);

  // Writes a new, empty store of the current schema at file (replacing whatever scratch file was
  // there), complete on disk when it returns true.
  static bool CreateEmpty(const std::filesystem::path& file, std::string& error);

  SqliteStore(const SqliteStore&) = delete;
  SqliteStore& operator=(const SqliteStore&) = delete;
  ~SqliteStore();

  // Each call is one committed transaction; false (see LastError) when the disk refused it.
  bool Write(std::string_view key, int value);
  bool Write(std::string_view key, float value);
  bool Write(std::string_view key, std::string_view value);
  bool Erase(std::string_view key);
  bool EraseAll();
  std::string LastError() const;

  // A page-exact copy of the store into dest, a self-contained file with no side files.
  bool CopyTo(const std::filesystem::path& dest, std::string& error) const;

 private:
  SqliteStore(DatabaseHandle db, StatementHandle upsert, StatementHandle erase, StatementHandle erase_all);
  bool Run(sqlite3_stmt* statement);

  // Declared first so it is closed last, after its statements are finalized.
  DatabaseHandle db_;
  StatementHandle upsert_;
  StatementHandle erase_;
  StatementHandle erase_all_;
};

// Opens a backup read-only and checks it is a good store; null (with the reason) when it is not.
DatabaseHandle OpenCheckedBackup(const std::filesystem::path& file, std::string& reason);

// Why a store file must be left as it is and the career not played without it: written by a newer
// version of the game, or there but unreadable. Empty when the file can be opened or recovered
// (absent, a store of this version, or damaged). Reads only the file's first bytes.
std::string RefusalReason(const std::filesystem::path& file);

// Copies the whole database behind source into dest with SQLite's backup API (dest is replaced).
bool CopyDatabase(sqlite3* source, const std::filesystem::path& dest, std::string& error);

// Removes a scratch database and whatever side files SQLite left beside it.
void RemoveWithSideFiles(const std::filesystem::path& file);

// The files SQLite keeps beside a database: they belong to it and move with it.
inline constexpr std::string_view kSideFileSuffixes[] = {"-wal", "-shm", "-journal"};

}  // namespace engine::prefs_detail
