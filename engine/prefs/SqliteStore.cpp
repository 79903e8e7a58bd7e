#include "engine/prefs/SqliteStore.hpp"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <system_error>
#include <utility>

#include "engine/prefs/PrefsWarning.hpp"
#include "engine/prefs/ValueTypes.hpp"

namespace engine::prefs_detail {
namespace {

namespace fs = std::filesystem;

// Bumped whenever the table changes shape; a file from a newer game is left alone.
constexpr int kSchemaVersion = 1;
// Marks a database as this game's career store (SQLite's application id, "CRVT"). Stores made
// before it was set carry 0 and are still ours when their table and version are.
constexpr std::uint32_t kApplicationId = 0x43525654;
// How long a write waits for another process (a second copy of the game, a backup tool) holding
// the file before it gives up.
constexpr int kBusyTimeout = 2000;  // milliseconds

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " type TEXT NOT NULL,"
    " value"
    ") WITHOUT ROWID";
constexpr const char* kSelectAll = "SELECT key, type, value FROM prefs";
constexpr const char* kUpsert =
    "INSERT INTO prefs (key, type, value) VALUES (?1, ?2, ?3)"
    " ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value";
constexpr const char* kErase = "DELETE FROM prefs WHERE key = ?1";
constexpr const char* kEraseAll = "DELETE FROM prefs";

constexpr std::size_t kIntType = 0;
constexpr std::size_t kFloatType = 1;
constexpr std::size_t kStringType = 2;
static_assert(kValueTypeNames[kIntType] == "int" && kValueTypeNames[kFloatType] == "float" &&
              kValueTypeNames[kStringType] == "string");

// The first bytes of every SQLite database. They are checked before SQLite sees the file: SQLite
// would otherwise rebuild the shared-memory index of a write-ahead log it finds beside a file of
// garbage, and a damaged store is to be moved aside exactly as it was found.
constexpr std::string_view kDatabaseMagic("SQLite format 3\0", 16);
constexpr std::size_t kHeaderSize = 100;             // bytes of the database header
constexpr std::size_t kUserVersionOffset = 60;       // the schema version, big-endian
constexpr std::size_t kApplicationIdOffset = 68;     // big-endian

// What a file's header says, read without SQLite.
struct FileHeader {
  int read_error = 0;      // errno when the file could not be read at all
  bool database = false;   // a whole header that starts with SQLite's magic
  std::uint32_t schema_version = 0;
  std::uint32_t application_id = 0;
};

std::uint32_t BigEndian(const unsigned char* bytes) {
  return (std::uint32_t{bytes[0]} << 24) | (std::uint32_t{bytes[1]} << 16) | (std::uint32_t{bytes[2]} << 8) |
         std::uint32_t{bytes[3]};
}

FileHeader ReadFileHeader(const fs::path& file) {
  FileHeader header;
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    header.read_error = errno;
    return header;
  }
  unsigned char bytes[kHeaderSize] = {};
  std::size_t got = 0;
  while (got < kHeaderSize) {
    const ssize_t n = ::read(fd, bytes + got, kHeaderSize - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) header.read_error = errno;
    if (n <= 0) break;
    got += static_cast<std::size_t>(n);
  }
  ::close(fd);
  // A folder opens but does not read: it is simply not a database.
  if (header.read_error == EISDIR) header.read_error = 0;
  if (header.read_error != 0 || got < kHeaderSize) return header;
  header.database = std::memcmp(bytes, kDatabaseMagic.data(), kDatabaseMagic.size()) == 0;
  header.schema_version = BigEndian(bytes + kUserVersionOffset);
  header.application_id = BigEndian(bytes + kApplicationIdOffset);
  return header;
}

// A link to nothing, or a path through something that is not a folder: no file, hence no career,
// is there to keep.
bool NamesNothing(int error) { return error == ENOENT || error == ELOOP || error == ENOTDIR; }

bool FromNewerVersion(std::uint32_t schema_version, std::uint32_t application_id) {
  return application_id == kApplicationId && schema_version > static_cast<std::uint32_t>(kSchemaVersion);
}

std::string NewerVersionReason(const fs::path& file, std::uint32_t schema_version) {
  return file.string() + " was saved by a newer version of the game (store version " +
         std::to_string(schema_version) + "; this version reads up to " + std::to_string(kSchemaVersion) + ")";
}

// Errors that mean the bytes are not a store of ours. Anything else (a lock, a permission, a full
// disk, an I/O error) says nothing about the file, which must then not be moved aside.
StoreStatus StatusFor(int code) {
  switch (code & 0xff) {
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
    case SQLITE_FORMAT:
    case SQLITE_ERROR:  // our statements are fixed, so this is a table of another shape
    case SQLITE_MISMATCH:
    case SQLITE_SCHEMA:
      return StoreStatus::kDamaged;
    default:
      return StoreStatus::kUnavailable;
  }
}

std::string ErrorText(sqlite3* db) { return std::string(db != nullptr ? sqlite3_errmsg(db) : "out of memory"); }

StoreOpenResult Failure(StoreStatus status, std::string reason) {
  StoreOpenResult result;
  result.status = status;
  result.reason = std::move(reason);
  return result;
}

StatementHandle Prepare(sqlite3* db, const char* sql, unsigned int flags, int& code) {
  sqlite3_stmt* raw = nullptr;
  code = sqlite3_prepare_v3(db, sql, -1, flags, &raw, nullptr);
  return StatementHandle(raw);
}

// Runs a statement that yields one row and reads its first column; code is the SQLite result.
std::string QueryText(sqlite3* db, const char* sql, int& code) {
  StatementHandle statement = Prepare(db, sql, 0, code);
  if (code != SQLITE_OK) return {};
  code = sqlite3_step(statement.get());
  if (code != SQLITE_ROW) return {};
  code = SQLITE_OK;
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), 0));
  return text != nullptr ? std::string(text) : std::string();
}

int QueryInt(sqlite3* db, const char* sql, int& code) {
  StatementHandle statement = Prepare(db, sql, 0, code);
  if (code != SQLITE_OK) return 0;
  code = sqlite3_step(statement.get());
  if (code != SQLITE_ROW) return 0;
  code = SQLITE_OK;
  return sqlite3_column_int(statement.get(), 0);
}

std::string ColumnString(sqlite3_stmt* statement, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  if (text == nullptr) return {};
  return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column)));
}

void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
  // An empty view may carry a null pointer, which SQLite would bind as NULL rather than "".
  sqlite3_bind_text64(statement, index, text.data() != nullptr ? text.data() : "", text.size(), SQLITE_STATIC,
                      SQLITE_UTF8);
}

// Whether an open file holds a sound store of ours: every page readable and consistent, and a
// schema this build knows.
StoreOpenResult CheckStore(sqlite3* db, const fs::path& file) {
  int code = SQLITE_OK;
  const std::string verdict = QueryText(db, "PRAGMA integrity_check(1)", code);
  if (code != SQLITE_OK) return Failure(StatusFor(code), "unreadable: " + ErrorText(db));
  if (verdict != "ok") return Failure(StoreStatus::kDamaged, "integrity check failed: " + verdict);

  const auto version = static_cast<std::uint32_t>(QueryInt(db, "PRAGMA user_version", code));
  if (code != SQLITE_OK) return Failure(StatusFor(code), "unreadable: " + ErrorText(db));
  const auto application = static_cast<std::uint32_t>(QueryInt(db, "PRAGMA application_id", code));
  if (code != SQLITE_OK) return Failure(StatusFor(code), "unreadable: " + ErrorText(db));
  if (application != 0 && application != kApplicationId) {
    return Failure(StoreStatus::kDamaged, "the file is another program's database");
  }
  if (version == 0) return Failure(StoreStatus::kDamaged, "the file holds no preferences table");
  if (FromNewerVersion(version, application)) return Failure(StoreStatus::kNewer, NewerVersionReason(file, version));
  if (version > static_cast<std::uint32_t>(kSchemaVersion)) {
    return Failure(StoreStatus::kDamaged, "the file is another program's database");
  }

  StatementHandle probe = Prepare(db, kSelectAll, 0, code);
  if (code != SQLITE_OK) return Failure(StatusFor(code), "no usable preferences table: " + ErrorText(db));
  StoreOpenResult good;
  good.status = StoreStatus::kGood;
  return good;
}

// Reads every entry; a type this build does not know is skipped (the row stays in the file).
StoreOpenResult LoadValues(sqlite3* db, ValueMap& values) {
  int code = SQLITE_OK;
  StatementHandle select = Prepare(db, kSelectAll, 0, code);
  if (code != SQLITE_OK) return Failure(StatusFor(code), "cannot read the entries: " + ErrorText(db));
  sqlite3_stmt* row = select.get();
  while ((code = sqlite3_step(row)) == SQLITE_ROW) {
    const auto* type_text = reinterpret_cast<const char*>(sqlite3_column_text(row, 1));
    const auto type = TypeIndex(type_text != nullptr ? std::string_view(type_text) : std::string_view());
    if (!type) continue;
    std::string key = ColumnString(row, 0);
    switch (*type) {
      case kIntType:
        values.insert_or_assign(std::move(key), Preferences::Value(sqlite3_column_int(row, 2)));
        break;
      case kFloatType:
        values.insert_or_assign(std::move(key), Preferences::Value(static_cast<float>(sqlite3_column_double(row, 2))));
        break;
      case kStringType:
        values.insert_or_assign(std::move(key), Preferences::Value(ColumnString(row, 2)));
        break;
      default:
        break;
    }
  }
  if (code != SQLITE_DONE) return Failure(StatusFor(code), "cannot read the entries: " + ErrorText(db));
  StoreOpenResult good;
  good.status = StoreStatus::kGood;
  return good;
}

// While an existing file is on trial, closing the connection must leave it and its write-ahead log
// byte for byte as they were: no checkpoint into the file, no removal of the log.
void KeepFilesUntouchedOnClose(sqlite3* db, bool keep) {
  int flag = keep ? 1 : 0;
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, flag, nullptr);
  sqlite3_file_control(db, "main", SQLITE_FCNTL_PERSIST_WAL, &flag);
}


// One transaction, so a file is either empty or a complete store of the current schema.
int CreateSchema(sqlite3* db) {
  const std::string create = "BEGIN IMMEDIATE; " + std::string(kCreateTable) +
                             "; PRAGMA user_version = " + std::to_string(kSchemaVersion) +
                             "; PRAGMA application_id = " + std::to_string(kApplicationId) + "; COMMIT;";
  return sqlite3_exec(db, create.c_str(), nullptr, nullptr, nullptr);
}

// Closes a connection and reports whether everything it wrote reached the file.
bool CloseCleanly(DatabaseHandle db) {
  sqlite3* handle = db.release();
  if (sqlite3_close(handle) == SQLITE_OK) return true;
  sqlite3_close_v2(handle);
  return false;
}

// A private folder in the system's temporary folder, removed with everything in it.
class ScratchFolder {
 public:
  ScratchFolder() {
    std::error_code ec;
    std::string name = (fs::temp_directory_path(ec) / "corvanta-store-XXXXXX").string();
    if (!ec && ::mkdtemp(name.data()) != nullptr) path_ = name;
  }
  ~ScratchFolder() {
    std::error_code ec;
    if (!path_.empty()) fs::remove_all(path_, ec);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

}  // namespace

void DatabaseCloser::operator()(sqlite3* db) const noexcept { sqlite3_close_v2(db); }
void StatementFinalizer::operator()(sqlite3_stmt* statement) const noexcept { sqlite3_finalize(statement); }

StoreOpenResult SqliteStore::Open(const fs::path& file, OpenMode mode, ValueMap& values) {
  values.clear();
  if (mode == OpenMode::kExisting) {
    const FileHeader header = ReadFileHeader(file);
    if (NamesNothing(header.read_error)) return Failure(StoreStatus::kDamaged, "a name that leads to no file");
    if (header.read_error != 0) {
      return Failure(StoreStatus::kUnavailable, "cannot read " + file.string() + ": " + std::strerror(header.read_error));
    }
    if (!header.database) return Failure(StoreStatus::kDamaged, "not a database file");
    if (FromNewerVersion(header.schema_version, header.application_id)) {
      return Failure(StoreStatus::kNewer, NewerVersionReason(file, header.schema_version));
    }
  }
  const int flags = SQLITE_OPEN_READWRITE | (mode == OpenMode::kCreate ? SQLITE_OPEN_CREATE : 0);
  sqlite3* raw = nullptr;
  int code = sqlite3_open_v2(file.c_str(), &raw, flags, nullptr);
  DatabaseHandle db(raw);
  if (code != SQLITE_OK) return Failure(StatusFor(code), "cannot open " + file.string() + ": " + ErrorText(raw));
  sqlite3_extended_result_codes(db.get(), 1);
  sqlite3_busy_timeout(db.get(), kBusyTimeout);

  if (mode == OpenMode::kExisting) {
    KeepFilesUntouchedOnClose(db.get(), true);
    StoreOpenResult check = CheckStore(db.get(), file);
    if (check.status != StoreStatus::kGood) return check;
    // SQLite opens a file it may not write read-only, and says so only at the first write.
    if (sqlite3_db_readonly(db.get(), "main") == 1) {
      return Failure(StoreStatus::kReadOnlyFile, file.string() + " may be read but not written");
    }
  } else {
    code = CreateSchema(db.get());
    if (code != SQLITE_OK) {
      return Failure(StoreStatus::kUnavailable, "cannot create " + file.string() + ": " + ErrorText(db.get()));
    }
  }

  // Write-ahead logging with synchronous=NORMAL: a commit is an append to the log, so a Set costs
  // microseconds, and a process killed at any moment keeps every commit that returned.
  const std::string journal = QueryText(db.get(), "PRAGMA journal_mode = WAL", code);
  if (code != SQLITE_OK) return Failure(StatusFor(code), "cannot use " + file.string() + ": " + ErrorText(db.get()));
  if (journal != "wal") WarnPreferences("write-ahead log unavailable, the store runs in " + journal + " mode");
  code = sqlite3_exec(db.get(), "PRAGMA synchronous = NORMAL", nullptr, nullptr, nullptr);
  if (code != SQLITE_OK) return Failure(StatusFor(code), "cannot use " + file.string() + ": " + ErrorText(db.get()));

  StoreOpenResult loaded = LoadValues(db.get(), values);
  if (loaded.status != StoreStatus::kGood) {
    values.clear();
    return loaded;
  }

  StatementHandle upsert = Prepare(db.get(), kUpsert, SQLITE_PREPARE_PERSISTENT, code);
  if (code == SQLITE_OK) {
    StatementHandle erase = Prepare(db.get(), kErase, SQLITE_PREPARE_PERSISTENT, code);
    if (code == SQLITE_OK) {
      StatementHandle erase_all = Prepare(db.get(), kEraseAll, SQLITE_PREPARE_PERSISTENT, code);
      if (code == SQLITE_OK) {
        KeepFilesUntouchedOnClose(db.get(), false);
        StoreOpenResult good;
        good.status = StoreStatus::kGood;
        good.store.reset(new SqliteStore(std::move(db), std::move(upsert), std::move(erase), std::move(erase_all)));
        return good;
      }
    }
  }
  values.clear();
  return Failure(StatusFor(code), "no usable preferences table: " + ErrorText(db.get()));
}

SqliteStore::SqliteStore(DatabaseHandle db, StatementHandle upsert, StatementHandle erase, StatementHandle erase_all)
    : db_(std::move(db)), upsert_(std::move(upsert)), erase_(std::move(erase)), erase_all_(std::move(erase_all)) {}

SqliteStore::~SqliteStore() {
  // Statements first: the connection can only close cleanly (checkpointing and removing its
  // write-ahead log) once none is left.
  upsert_.reset();
  erase_.reset();
  erase_all_.reset();
  db_.reset();
}

bool SqliteStore::Run(sqlite3_stmt* statement) {
  const int code = sqlite3_step(statement);
  sqlite3_reset(statement);
  sqlite3_clear_bindings(statement);
  return code == SQLITE_DONE;
}

bool SqliteStore::Write(std::string_view key, int value) {
  sqlite3_stmt* statement = upsert_.get();
  BindText(statement, 1, key);
  BindText(statement, 2, kValueTypeNames[kIntType]);
  sqlite3_bind_int(statement, 3, value);
  return Run(statement);
}

bool SqliteStore::Write(std::string_view key, float value) {
  sqlite3_stmt* statement = upsert_.get();
  BindText(statement, 1, key);
  BindText(statement, 2, kValueTypeNames[kFloatType]);
  sqlite3_bind_double(statement, 3, static_cast<double>(value));
  return Run(statement);
}

bool SqliteStore::Write(std::string_view key, std::string_view value) {
  sqlite3_stmt* statement = upsert_.get();
  BindText(statement, 1, key);
  BindText(statement, 2, kValueTypeNames[kStringType]);
  BindText(statement, 3, value);
  return Run(statement);
}

bool SqliteStore::Erase(std::string_view key) {
  sqlite3_stmt* statement = erase_.get();
  BindText(statement, 1, key);
  return Run(statement);
}

bool SqliteStore::EraseAll() { return Run(erase_all_.get()); }

std::string SqliteStore::LastError() const { return ErrorText(db_.get()); }

bool SqliteStore::CopyTo(const fs::path& dest, std::string& error) const {
  return CopyDatabase(db_.get(), dest, error);
}

StoreOpenResult SqliteStore::LoadReadOnly(const fs::path& file, ValueMap& values) {
  values.clear();
  const FileHeader header = ReadFileHeader(file);
  if (header.read_error == 0 && header.database && FromNewerVersion(header.schema_version, header.application_id)) {
    return Failure(StoreStatus::kNewer, NewerVersionReason(file, header.schema_version));
  }
  // SQLite reads a write-ahead log only where it may keep the log's index beside it, so the file
  // and its log are read from a copy in a folder of our own.
  ScratchFolder scratch;
  if (scratch.path().empty()) return Failure(StoreStatus::kUnavailable, "no temporary folder to read the store in");
  const fs::path copy = scratch.path() / file.filename();
  std::error_code ec;
  fs::copy_file(file, copy, ec);
  if (ec) {
    return Failure(NamesNothing(ec.value()) ? StoreStatus::kDamaged : StoreStatus::kUnavailable,
                   "cannot read " + file.string() + ": " + ec.message());
  }
  fs::path log = file;
  log += "-wal";
  fs::path log_copy = copy;
  log_copy += "-wal";
  if (fs::exists(log, ec)) fs::copy_file(log, log_copy, ec);
  // The copies are ours to write, whatever the permissions of the files they came from.
  for (const fs::path& mine : {copy, log_copy}) {
    fs::permissions(mine, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add, ec);
  }
  StoreOpenResult loaded = Open(copy, OpenMode::kExisting, values);
  loaded.store.reset();
  if (loaded.status == StoreStatus::kNewer) loaded.reason = file.string() + " was saved by a newer version of the game";
  return loaded;
}

bool SqliteStore::CreateEmpty(const fs::path& file, std::string& error) {
  RemoveWithSideFiles(file);
  sqlite3* raw = nullptr;
  const int code = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  DatabaseHandle db(raw);
  if (code != SQLITE_OK || CreateSchema(db.get()) != SQLITE_OK) {
    error = "cannot create " + file.string() + ": " + ErrorText(db.get());
    return false;
  }
  if (!CloseCleanly(std::move(db))) {
    error = "cannot finish " + file.string();
    return false;
  }
  return true;
}

std::string RefusalReason(const fs::path& file) {
  const FileHeader header = ReadFileHeader(file);
  if (NamesNothing(header.read_error)) return {};
  if (header.read_error != 0) {
    return "the career file " + file.string() + " cannot be read (" + std::strerror(header.read_error) +
           "); it was left as it is";
  }
  if (header.database && FromNewerVersion(header.schema_version, header.application_id)) {
    return "the career in " + NewerVersionReason(file, header.schema_version) +
           ". It was left untouched: play it with that version, or choose another data folder";
  }
  return {};
}

DatabaseHandle OpenCheckedBackup(const fs::path& file, std::string& reason) {
  const FileHeader header = ReadFileHeader(file);
  if (header.read_error != 0 || !header.database) {
    reason = "not a readable database file";
    return nullptr;
  }
  sqlite3* raw = nullptr;
  const int code = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr);
  DatabaseHandle db(raw);
  if (code != SQLITE_OK) {
    reason = ErrorText(raw);
    return nullptr;
  }
  sqlite3_busy_timeout(db.get(), kBusyTimeout);
  StoreOpenResult check = CheckStore(db.get(), file);
  if (check.status != StoreStatus::kGood) {
    reason = check.reason;
    return nullptr;
  }
  return db;
}

bool CopyDatabase(sqlite3* source, const fs::path& dest, std::string& error) {
  RemoveWithSideFiles(dest);
  sqlite3* raw = nullptr;
  int code = sqlite3_open_v2(dest.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  DatabaseHandle target(raw);
  if (code != SQLITE_OK) {
    error = "cannot create " + dest.string() + ": " + ErrorText(raw);
    return false;
  }
  sqlite3_busy_timeout(target.get(), kBusyTimeout);
  sqlite3_backup* backup = sqlite3_backup_init(target.get(), "main", source, "main");
  if (backup == nullptr) {
    error = "cannot copy to " + dest.string() + ": " + ErrorText(target.get());
    return false;
  }
  code = sqlite3_backup_step(backup, -1);
  const int finish = sqlite3_backup_finish(backup);
  if (code != SQLITE_DONE || finish != SQLITE_OK) {
    error = "cannot copy to " + dest.string() + ": " + ErrorText(target.get());
    return false;
  }
  // A copy stands alone: in rollback-journal mode it has no write-ahead log to travel with it, and
  // it can be checked read-only later.
  code = sqlite3_exec(target.get(), "PRAGMA journal_mode = DELETE", nullptr, nullptr, nullptr);
  if (code != SQLITE_OK) {
    error = "cannot finish " + dest.string() + ": " + ErrorText(target.get());
    return false;
  }
  if (!CloseCleanly(std::move(target))) {
    error = "cannot close " + dest.string();
    return false;
  }
  return true;
}

void RemoveWithSideFiles(const fs::path& file) {
  std::error_code ignored;
  fs::remove(file, ignored);
  for (const std::string_view suffix : kSideFileSuffixes) {
    fs::path side = file;
    side += suffix;
    fs::remove(side, ignored);
  }
}

}  // namespace engine::prefs_detail
