#include "engine/prefs/StoreStartup.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <optional>
#include <string>
#include <system_error>
#include <utility>

#include "engine/prefs/PrefsWarning.hpp"

namespace engine::prefs_detail {
namespace {

namespace fs = std::filesystem;
using Access = Preferences::StoreAccess;

// Good copies of the store kept across start-ups, newest first: enough to step back past a session
// that went wrong without the folder growing.
constexpr int kBackupCount = 3;
// Names tried for a damaged file before giving up (the same second, many damaged starts).
constexpr int kMaxAsideNames = 1000;

constexpr std::string_view kBackupPrefix = "prefs.backup-";
constexpr std::string_view kAsideInfix = ".corrupt-";
// Scratch names: a whole copy is written under one of these, synced, then renamed into its place.
constexpr std::string_view kBackupTemp = "prefs.backup.tmp";
constexpr std::string_view kRestoreTemp = "prefs.sqlite3.restore-tmp";
constexpr std::string_view kFreshTemp = "prefs.sqlite3.new-tmp";
constexpr std::string_view kWriteProbe = "prefs.write-probe";

constexpr std::string_view kUnsaved = "progress cannot be saved this session";

fs::path WithSuffix(fs::path path, std::string_view suffix) {
  path += suffix;
  return path;
}

// True when anything sits at path, or when we cannot even tell whether something does.
bool PathTaken(const fs::path& path) {
  std::error_code ec;
  return fs::symlink_status(path, ec).type() != fs::file_type::not_found;
}

bool HasSideFiles(const fs::path& file) {
  for (const std::string_view suffix : kSideFileSuffixes) {
    if (PathTaken(WithSuffix(file, suffix))) return true;
  }
  return false;
}

bool NameTaken(const fs::path& path) { return PathTaken(path) || HasSideFiles(path); }

std::string UtcStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm parts{};
  gmtime_r(&now, &parts);
  char text[32] = {};
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &parts);
  return text;
}

// Flushes a file's bytes, or a folder's names, to the disk; 0 or the errno of the failure.
int Sync(const fs::path& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return errno;
  const int error = ::fsync(fd) == 0 ? 0 : errno;
  ::close(fd);
  return error;
}

// Puts a complete scratch file in the place of `to` in one step, durably: whoever looks, now or
// after a crash, finds the old file or the new one, never neither and never half of one.
bool PutInPlace(const fs::path& from, const fs::path& to, const fs::path& data_dir, std::string& error) {
  if (const int synced = Sync(from); synced != 0) {
    error = "cannot sync " + from.string() + ": " + std::strerror(synced);
    return false;
  }
  std::error_code ec;
  fs::rename(from, to, ec);
  if (ec) {
    error = "cannot put " + from.string() + " in place of " + to.string() + ": " + ec.message();
    return false;
  }
  Sync(data_dir);
  return true;
}

// Whether this process may create files in the folder, found by trying: permission bits say
// nothing for root, nor about a disk mounted read-only. Empty when it may; else why not. A probe
// a killed start left behind is removed and the try made again.
std::string CannotWrite(const fs::path& data_dir) {
  const fs::path probe = data_dir / kWriteProbe;
  int fd = ::open(probe.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0600);
  if (fd < 0 && errno == EEXIST && ::unlink(probe.c_str()) == 0) {
    fd = ::open(probe.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0600);
  }
  if (fd < 0) return std::strerror(errno);
  ::close(fd);
  ::unlink(probe.c_str());
  return {};
}

// Scratch files a killed start left behind belong to no store.
void RemoveScratchFiles(const fs::path& data_dir) {
  for (const std::string_view name : {kBackupTemp, kRestoreTemp, kFreshTemp}) RemoveWithSideFiles(data_dir / name);
}

// A damaged store, with its side files, is kept as prefs.sqlite3.corrupt-<UTC time>[-n] under a
// name nothing has yet, so no earlier damaged copy is ever replaced and the player's bytes stay on
// disk for a hand recovery. The store's own name goes on naming the damaged bytes (the kept copy
// is a second link to them) until its replacement is renamed over it. The side files move with
// the kept copy and keep SQLite's naming, so the trio opens together; left beside the replacement
// they would be replayed into it. Empty when the bytes could not be kept: then the file must not
// be replaced either.
std::optional<fs::path> KeepDamagedAside(const fs::path& file, const fs::path& data_dir) {
  const fs::path base = WithSuffix(file, std::string(kAsideInfix) + UtcStamp());
  fs::path target = base;
  for (int n = 2; NameTaken(target); ++n) {
    if (n > kMaxAsideNames) {
      WarnPreferences("no free name to keep " + file.string() + " aside");
      return std::nullopt;
    }
    target = WithSuffix(base, "-" + std::to_string(n));
  }
  std::error_code ec;
  if (PathTaken(file) && ::link(file.c_str(), target.c_str()) != 0) {
    // A folder, or a disk without hard links: the name itself moves aside. The moment with no
    // store is covered too: a missing store is brought back from the backups at the next start.
    fs::rename(file, target, ec);
    if (ec) {
      WarnPreferences("cannot keep " + file.string() + " aside: " + ec.message());
      return std::nullopt;
    }
  }
  for (const std::string_view suffix : kSideFileSuffixes) {
    const fs::path side = WithSuffix(file, suffix);
    if (!PathTaken(side)) continue;
    fs::rename(side, WithSuffix(target, suffix), ec);
    if (ec) {
      WarnPreferences("cannot move " + side.string() + " aside: " + ec.message());
      return std::nullopt;
    }
  }
  Sync(data_dir);
  return target;
}

// At each start with a good store: backup-3 gives way to 2, 2 to 1, and a fresh copy becomes 1.
// The copy is complete and synced under a scratch name before any backup moves, and each move is
// one rename, so a failed or killed start leaves every backup there, as it was or one slot on.
void RotateBackups(const SqliteStore& store, const fs::path& data_dir) {
  const fs::path temp = data_dir / kBackupTemp;
  std::string error;
  if (!store.CopyTo(temp, error)) {
    WarnPreferences("no backup made this start: " + error);
    RemoveWithSideFiles(temp);
    return;
  }
  if (const int synced = Sync(temp); synced != 0) {
    WarnPreferences("no backup made this start: cannot sync the copy: " + std::string(std::strerror(synced)));
    RemoveWithSideFiles(temp);
    return;
  }
  std::error_code ec;
  for (int n = kBackupCount - 1; n >= 1; --n) {
    const fs::path from = BackupPath(data_dir, n);
    if (!PathTaken(from)) continue;
    fs::rename(from, BackupPath(data_dir, n + 1), ec);
    if (ec) WarnPreferences("cannot rotate " + from.string() + ": " + ec.message());
  }
  if (!PutInPlace(temp, BackupPath(data_dir, 1), data_dir, error)) {
    WarnPreferences("cannot store the new backup: " + error);
    RemoveWithSideFiles(temp);
  }
}

struct Restored {
  std::unique_ptr<SqliteStore> store;
  fs::path backup;  // the copy it came from
};

// Copies the newest backup that checks out as a good store over `file` and opens it. The backups
// are only read, never changed.
Restored RestoreNewestGoodBackup(const fs::path& data_dir, const fs::path& file, ValueMap& values) {
  const fs::path temp = data_dir / kRestoreTemp;
  for (int n = 1; n <= kBackupCount; ++n) {
    const fs::path backup = BackupPath(data_dir, n);
    if (!PathTaken(backup)) continue;
    std::string reason;
    DatabaseHandle source = OpenCheckedBackup(backup, reason);
    if (!source) {
      WarnPreferences("backup " + backup.string() + " is not usable: " + reason);
      continue;
    }
    const bool copied = CopyDatabase(source.get(), temp, reason);
    source.reset();
    if (!copied || !PutInPlace(temp, file, data_dir, reason)) {
      WarnPreferences("cannot restore " + backup.string() + ": " + reason);
      RemoveWithSideFiles(temp);
      continue;
    }
    StoreOpenResult opened = SqliteStore::Open(file, OpenMode::kExisting, values);
    if (opened.status == StoreStatus::kGood) return {std::move(opened.store), backup};
    // The next good backup, or a fresh store, takes the place of this copy.
    WarnPreferences("the copy of " + backup.string() + " did not open: " + opened.reason);
  }
  values.clear();
  return {};
}

// A new, empty store put in place of whatever `file` names.
std::unique_ptr<SqliteStore> CreateFresh(const fs::path& data_dir, const fs::path& file, ValueMap& values) {
  const fs::path temp = data_dir / kFreshTemp;
  std::string error;
  if (!SqliteStore::CreateEmpty(temp, error) || !PutInPlace(temp, file, data_dir, error)) {
    WarnPreferences(error);
    RemoveWithSideFiles(temp);
    return nullptr;
  }
  StoreOpenResult fresh = SqliteStore::Open(file, OpenMode::kExisting, values);
  if (fresh.status == StoreStatus::kGood) return std::move(fresh.store);
  WarnPreferences(fresh.reason);
  return nullptr;
}

StartupResult Result(Access access, std::unique_ptr<SqliteStore> store, std::string notice) {
  if (!notice.empty()) WarnPreferences(notice);
  StartupResult result;
  result.access = access;
  result.store = std::move(store);
  result.notice = std::move(notice);
  return result;
}

StartupResult Refused(std::string notice, ValueMap& values) {
  values.clear();
  return Result(Access::kRefused, nullptr, std::move(notice));
}

// A store that cannot be written this run (the folder or the file refuses it): the career is read
// where it lies, the newest good backup standing in for a missing or damaged store, and nothing on
// disk changes. `cause` says why nothing can be saved.
StartupResult OpenWithoutWriting(const fs::path& data_dir, const fs::path& file, const std::string& cause,
                                 ValueMap& values) {
  std::string missing = "the career file is missing";
  if (PathTaken(file)) {
    StoreOpenResult loaded = SqliteStore::LoadReadOnly(file, values);
    switch (loaded.status) {
      case StoreStatus::kGood:
      case StoreStatus::kReadOnlyFile:
        return Result(Access::kReadOnly, nullptr, cause + ": the career is loaded, but " + std::string(kUnsaved));
      case StoreStatus::kNewer:
        return Refused(loaded.reason + "; it was left untouched", values);
      case StoreStatus::kUnavailable:
        return Refused("the career file cannot be read (" + loaded.reason + "); it was left as it is", values);
      case StoreStatus::kDamaged:
        missing = "the career file is damaged (" + loaded.reason + ")";
        break;
    }
  }
  for (int n = 1; n <= kBackupCount; ++n) {
    const fs::path backup = BackupPath(data_dir, n);
    if (!PathTaken(backup)) continue;
    if (SqliteStore::LoadReadOnly(backup, values).status == StoreStatus::kGood) {
      return Result(Access::kReadOnly, nullptr,
                    cause + ": " + missing + ", so its copy " + backup.string() + " is loaded, but " +
                        std::string(kUnsaved));
    }
  }
  values.clear();
  const bool nothing_there = !PathTaken(file);
  return Result(Access::kReadOnly, nullptr,
                cause + ": " + (nothing_there ? std::string() : missing + ", ") + "a new career begins, but " +
                    std::string(kUnsaved));
}

StartupResult OpenOrRecover(const fs::path& data_dir, ValueMap& values) {
  const fs::path file = data_dir / kStoreFileName;
  if (!data_dir.empty()) {
    std::error_code ec;
    fs::create_directories(data_dir, ec);
    if (ec) {
      return Result(Access::kMemoryOnly, nullptr,
                    "the data folder " + data_dir.string() + " cannot be created (" + ec.message() + "): " +
                        std::string(kUnsaved));
    }
  }
  if (std::string refusal = StoreRefusal(data_dir); !refusal.empty()) return Refused(std::move(refusal), values);
  if (const std::string why = CannotWrite(data_dir); !why.empty()) {
    return OpenWithoutWriting(data_dir, file, "the data folder " + data_dir.string() + " cannot be written (" + why + ")",
                              values);
  }
  RemoveScratchFiles(data_dir);

  std::string lost;  // what became of the store, when the backups must stand in for it
  std::string kept;  // where its damaged bytes were kept
  if (!PathTaken(file)) {
    // A log left without its file belongs to nothing and would be replayed into the new one.
    if (HasSideFiles(file)) {
      WarnPreferences("side files found without " + file.string());
      if (!KeepDamagedAside(file, data_dir)) return Refused("the side files of a missing store cannot be moved", values);
    }
    lost = "the career file was missing";
  } else {
    StoreOpenResult opened = SqliteStore::Open(file, OpenMode::kExisting, values);
    switch (opened.status) {
      case StoreStatus::kGood:
        // An empty store (just made, or emptied) has nothing to keep, and its copy would push a
        // career out of the backups.
        if (!values.empty()) RotateBackups(*opened.store, data_dir);
        return Result(Access::kReadWrite, std::move(opened.store), {});
      case StoreStatus::kReadOnlyFile:
        return OpenWithoutWriting(data_dir, file, "the career file " + file.string() + " may not be written", values);
      case StoreStatus::kNewer:
        return Refused(opened.reason + "; it was left untouched", values);
      case StoreStatus::kUnavailable:
        return Refused("the career file cannot be used now (" + opened.reason + "); it was left as it is", values);
      case StoreStatus::kDamaged:
        break;
    }
    WarnPreferences(file.string() + " cannot be opened as a store (" + opened.reason + ")");
    const std::optional<fs::path> aside = KeepDamagedAside(file, data_dir);
    if (!aside) return Refused("the damaged career file " + file.string() + " could not be kept aside", values);
    lost = "the career file was damaged";
    kept = " (the damaged file is kept as " + aside->string() + ")";
  }

  // No rotation after a lost store: the backups are the only good copies left, and pushing them
  // down would drop the oldest for a duplicate of the newest.
  bool had_backups = false;
  for (int n = 1; n <= kBackupCount; ++n) had_backups = had_backups || PathTaken(BackupPath(data_dir, n));
  if (had_backups) {
    Restored restored = RestoreNewestGoodBackup(data_dir, file, values);
    if (restored.store) {
      return Result(Access::kReadWrite, std::move(restored.store),
                    lost + kept + ": the career was restored from " + restored.backup.string());
    }
  }
  std::unique_ptr<SqliteStore> fresh = CreateFresh(data_dir, file, values);
  if (!fresh) return Result(Access::kMemoryOnly, nullptr, "no store can be made in " + data_dir.string() + ": " +
                                                              std::string(kUnsaved));
  // A first start has nothing to tell.
  if (!had_backups && kept.empty()) return Result(Access::kReadWrite, std::move(fresh), {});
  return Result(Access::kReadWrite, std::move(fresh), lost + kept + " and no good backup was found: a new career begins");
}

}  // namespace

fs::path BackupPath(const fs::path& data_dir, int n) {
  return data_dir / (std::string(kBackupPrefix) + std::to_string(n));
}

StartupResult OpenStoreAtStartup(const fs::path& data_dir, ValueMap& values) {
  StartupResult result = OpenOrRecover(data_dir, values);
  if (!result.store && result.access != Access::kReadOnly) values.clear();
  return result;
}

std::string StoreRefusal(const fs::path& data_dir) { return RefusalReason(data_dir / kStoreFileName); }

}  // namespace engine::prefs_detail
