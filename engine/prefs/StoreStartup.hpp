#pragma once
// What the game does with its career file at start-up, before the first read: trust a good file
// and keep a copy of it, move a damaged one aside and bring back the newest good copy.

#include <filesystem>
#include <memory>

#include "engine/prefs/SqliteStore.hpp"

namespace engine::prefs_detail {

inline constexpr std::string_view kStoreFileName = "prefs.sqlite3";

// The backup slot n (1 is the newest good copy).
std::filesystem::path BackupPath(const std::filesystem::path& data_dir, int n);

// Opens prefs.sqlite3 in data_dir, creating the folder and the file as needed, and loads its
// entries into values. Null (with a warning, values empty) when no file can be used at all; the
// game then runs on memory alone.
std::unique_ptr<SqliteStore> OpenStoreAtStartup(const std::filesystem::path& data_dir, ValueMap& values);

}  // namespace engine::prefs_detail
