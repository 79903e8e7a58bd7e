#include "engine/prefs/StoreStartup.hpp"

#include <ctime>
#include <string>
#include <system_error>
#include <utility>

#include "engine/prefs/PrefsWarning.hpp"

namespace engine::prefs_detail {
namespace {

namespace fs = std::filesystem;

// Good copies of the store kept across start-ups, newest first: enough to step back past a session
// that went wrong without the folder growing.
constexpr int kBackupCount = 3;
// Names tried for a damaged file before giving up (the same second, many damaged starts).
constexpr int kMaxAsideNames = 1000;

constexpr std::string_view kBackupPrefix = "prefs.backup-";
constexpr std::string_view kBackupTemp = "prefs.backup.tmp";
constexpr std::string_view kRestoreTemp = "prefs.sqlite3.restore-tmp";
constexpr std::string_view kAsideInfix = ".corrupt-";

fs::path WithSuffix(fs::path path, std::string_view suffix) {
  path += suffix;
  return path;
}

// True when anything sits at path, or when we cannot even tell whether something does.
bool PathTaken(const fs::path& path) {
  std::error_code ec;
  return fs::symlink_status(path, ec).type() != fs::file_type::not_found;
}

bool NameTaken(const fs::path& path) {
  if (PathTaken(path)) return true;
  for (const std::string_view suffix : kSideFileSuffixes) {
    if (PathTaken(WithSuffix(path, suffix))) return true;
  }
  return false;
}

bool HasSideFiles(const fs::path& file) {
  for (const std::string_view suffix : kSideFileSuffixes) {
    if (PathTaken(WithSuffix(file, suffix))) return true;
  }
  return false;
}

std::string UtcStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm parts{};
  gmtime_r(&now, &parts);
  char text[32] = {};
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &parts);
  return text;
}

// A damaged store, with its side files, goes to prefs.sqlite3.corrupt-<UTC time>[-n] under a name
// nothing has yet, so no earlier damaged copy is ever replaced and the player's bytes stay on disk
// for a hand recovery. The side files keep SQLite's naming, so the moved trio opens together.
// False when the file could not be moved: then it must not be replaced either.
bool MoveAside(const fs::path& file) {
  const fs::path base = WithSuffix(file, std::string(kAsideInfix) + UtcStamp());
  fs::path target = base;
  for (int n = 2; NameTaken(target); ++n) {
    if (n > kMaxAsideNames) {
      WarnPreferences("no free name to move " + file.string() + " aside");
      return false;
    }
    target = WithSuffix(base, "-" + std::to_string(n));
  }
  std::error_code ec;
  if (PathTaken(file)) {
    fs::rename(file, target, ec);
    if (ec) {
      WarnPreferences("cannot move " + file.string() + " aside: " + ec.message());
      return false;
    }
  }
  for (const std::string_view suffix : kSideFileSuffixes) {
    const fs::path side = WithSuffix(file, suffix);
    if (!PathTaken(side)) continue;
    fs::rename(side, WithSuffix(target, suffix), ec);
    if (ec) {
      // A stale log left beside a new store would be replayed into it.
      WarnPreferences("cannot move " + side.string() + " aside: " + ec.message());
      return false;
    }
  }
  WarnPreferences("the damaged store was kept as " + target.string());
  return true;
}

// At each start with a good store: backup-3 is dropped, 2 becomes 3, 1 becomes 2, and a fresh copy
// becomes 1. The copy is written under a scratch name first, so a failed copy leaves the existing
// backups exactly as they were.
void RotateBackups(const SqliteStore& store, const fs::path& data_dir) {
  const fs::path temp = data_dir / kBackupTemp;
  std::string error;
  if (!store.CopyTo(temp, error)) {
    WarnPreferences("no backup made this start: " + error);
    RemoveWithSideFiles(temp);
    return;
  }
  std::error_code ec;
  fs::remove(BackupPath(data_dir, kBackupCount), ec);
  for (int n = kBackupCount - 1; n >= 1; --n) {
    const fs::path from = BackupPath(data_dir, n);
    if (!PathTaken(from)) continue;
    fs::rename(from, BackupPath(data_dir, n + 1), ec);
    if (ec) WarnPreferences("cannot rotate " + from.string() + ": " + ec.message());
  }
  fs::rename(temp, BackupPath(data_dir, 1), ec);
  if (ec) {
    WarnPreferences("cannot store the new backup: " + ec.message());
    RemoveWithSideFiles(temp);
  }
}

// Copies the newest backup that itself checks out as a good store to file and opens it. The
// backups are only read, never changed.
std::unique_ptr<SqliteStore> RestoreNewestGoodBackup(const fs::path& data_dir, const fs::path& file, ValueMap& values) {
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
    if (!CopyDatabase(source.get(), temp, reason)) {
      WarnPreferences("cannot restore " + backup.string() + ": " + reason);
      RemoveWithSideFiles(temp);
      continue;
    }
    source.reset();
    std::error_code ec;
    fs::rename(temp, file, ec);
    if (ec) {
      WarnPreferences("cannot restore " + backup.string() + ": " + ec.message());
      RemoveWithSideFiles(temp);
      continue;
    }
    StoreOpenResult opened = SqliteStore::Open(file, OpenMode::kExisting, values);
    if (opened.status == StoreStatus::kGood) {
      WarnPreferences("the store was restored from " + backup.string());
      return std::move(opened.store);
    }
    // Only our copy is removed; the backup it came from stays for a look by hand.
    WarnPreferences("the copy of " + backup.string() + " did not open: " + opened.reason);
    RemoveWithSideFiles(file);
  }
  return nullptr;
}

std::unique_ptr<SqliteStore> OpenFresh(const fs::path& file, ValueMap& values) {
  StoreOpenResult fresh = SqliteStore::Open(file, OpenMode::kCreate, values);
  if (fresh.status == StoreStatus::kGood) return std::move(fresh.store);
  WarnPreferences(fresh.reason);
  return nullptr;
}

std::unique_ptr<SqliteStore> OpenOrRecover(const fs::path& data_dir, ValueMap& values) {
  std::error_code ec;
  if (!data_dir.empty()) {
    fs::create_directories(data_dir, ec);
    if (ec) {
      WarnPreferences("cannot create the data folder " + data_dir.string() + ": " + ec.message());
      return nullptr;
    }
  }
  const fs::path file = data_dir / kStoreFileName;

  if (!PathTaken(file)) {
    // A first start (or a deliberate reset): a new, empty career. A log left without its file
    // belongs to nothing and would be replayed into the new one, so it goes aside.
    if (HasSideFiles(file)) {
      WarnPreferences("side files found without " + file.string());
      if (!MoveAside(file)) return nullptr;
    }
    return OpenFresh(file, values);
  }

  StoreOpenResult opened = SqliteStore::Open(file, OpenMode::kExisting, values);
  switch (opened.status) {
    case StoreStatus::kGood:
      RotateBackups(*opened.store, data_dir);
      return std::move(opened.store);
    case StoreStatus::kUnavailable:
      WarnPreferences(opened.reason);
      return nullptr;
    case StoreStatus::kDamaged:
      break;
  }

  WarnPreferences(file.string() + " cannot be opened as a store (" + opened.reason + ")");
  if (!MoveAside(file)) return nullptr;
  // No rotation after a damaged start: the backups are the only good copies left, and pushing
  // them down would drop the oldest for a duplicate of the newest.
  if (auto restored = RestoreNewestGoodBackup(data_dir, file, values)) return restored;
  WarnPreferences("no good backup: starting a fresh store");
  return OpenFresh(file, values);
}

}  // namespace

fs::path BackupPath(const fs::path& data_dir, int n) {
  return data_dir / (std::string(kBackupPrefix) + std::to_string(n));
}

std::unique_ptr<SqliteStore> OpenStoreAtStartup(const fs::path& data_dir, ValueMap& values) {
  std::unique_ptr<SqliteStore> store = OpenOrRecover(data_dir, values);
  if (!store) values.clear();
  return store;
}

}  // namespace engine::prefs_detail
