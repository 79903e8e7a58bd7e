#pragma once
// The persistent key-value store that holds the whole career: money, season positions, upgrades,
// drivers, sponsors, statistics. Values are int, float or string; every read names its default.
// Reads come from memory; every Set is committed to disk before it returns.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

class Preferences {
 public:
  using Value = std::variant<int, float, std::string>;
  struct Entry {
    std::string key;
    Value value;
  };

  // How this run may use the career file, as Open found it.
  enum class StoreAccess {
    kReadWrite,   // the career is loaded and every change is saved
    kReadOnly,    // the career is loaded (or a new one begun), but nothing can be saved this run
    kMemoryOnly,  // no file at all: a store kept in memory, by choice or because none can be made
    kRefused,     // the file is there but this version must not use it (see AccessNotice): it is
                  // left untouched, nothing is loaded and nothing is saved
  };

  // Opens (creating when absent) the store file prefs.sqlite3 in data_dir, creating the folder.
  // On start-up it rotates the good copies prefs.backup-1..3; a file that cannot be opened as a
  // store, or a store gone missing, is replaced by the newest good copy. Every step leaves on disk
  // either the store as it was or its replacement. Never returns null: see Access() for what
  // became of the file.
  static std::unique_ptr<Preferences> Open(const std::filesystem::path& data_dir);

  // Why the career in data_dir must not be played by this version (a newer version saved it, or it
  // cannot be read); empty when Open may go ahead. Changes nothing on disk: a program asks before
  // it starts, and refuses with this message rather than begin an empty career.
  static std::string Refusal(const std::filesystem::path& data_dir);

  // A store kept only in memory (nothing written to disk); for tools and tests that need no file.
  static std::unique_ptr<Preferences> OpenInMemory();

  virtual ~Preferences() = default;

  // A missing key, or a key stored under another type, reads as the default.
  virtual int GetInt(std::string_view key, int default_value = 0) const = 0;
  virtual float GetFloat(std::string_view key, float default_value = 0.0f) const = 0;
  virtual std::string GetString(std::string_view key, std::string_view default_value = {}) const = 0;
  virtual bool HasKey(std::string_view key) const = 0;

  virtual void SetInt(std::string_view key, int value) = 0;
  virtual void SetFloat(std::string_view key, float value) = 0;
  virtual void SetString(std::string_view key, std::string_view value) = 0;
  virtual void DeleteKey(std::string_view key) = 0;
  virtual void DeleteAll() = 0;

  // Every entry, sorted by key.
  virtual std::vector<Entry> Entries() const = 0;
  // The folder the store lives in (empty for an in-memory store). Livery pictures live here too.
  virtual const std::filesystem::path& DataDir() const = 0;

  virtual StoreAccess Access() const = 0;
  // What the player is to be told about the career file (already logged once, at open); empty
  // when there is nothing to tell.
  virtual const std::string& AccessNotice() const = 0;
};

// The store as one JSON object: {"key": {"type": "int"|"float"|"string", "value": ...}, ...}
// sorted by key, as `corvanta-sim prefs dump` prints it.
std::string DumpPreferencesJson(const Preferences& prefs);

// The data folder: the explicit one when given, else $XDG_DATA_HOME/corvanta, else
// ~/.local/share/corvanta.
std::filesystem::path ResolveDataDir(const std::filesystem::path& explicit_dir);

}  // namespace engine
