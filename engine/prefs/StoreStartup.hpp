#pragma once
// What the game does with its career file at start-up, before the first read: trust a good file
// and keep a copy of it, replace a damaged or missing one by the newest good copy, read a file it
// may not write without changing anything, and leave alone a file it must not use.
//
// Every change on disk is a whole file written under a scratch name, synced, and renamed over its
// place (the folder synced after), so a start killed at any instant leaves either the store as it
// was or its replacement, and every backup either as it was or the next one.

#include <filesystem>
#include <memory>
#include <string>

#include "engine/prefs/Preferences.hpp"
#include "engine/prefs/SqliteStore.hpp"

namespace engine::prefs_detail {

inline constexpr std::string_view kStoreFileName = "prefs.sqlite3";

// The backup slot n (1 is the newest good copy).
std::filesystem::path BackupPath(const std::filesystem::path& data_dir, int n);

struct StartupResult {
  std::unique_ptr<SqliteStore> store;  // null: nothing reaches the disk this run
  Preferences::StoreAccess access = Preferences::StoreAccess::kMemoryOnly;
  std::string notice;  // for the player, already logged; empty when all is well
};

// Opens prefs.sqlite3 in data_dir, creating the folder and the file as needed, and loads its
// entries into values (left empty when the file is refused).
StartupResult OpenStoreAtStartup(const std::filesystem::path& data_dir, ValueMap& values);

// Why the store in data_dir must be refused; empty when it may be opened. Changes nothing.
std::string StoreRefusal(const std::filesystem::path& data_dir);

}  // namespace engine::prefs_detail
