#include "engine/prefs/Preferences.hpp"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <utility>

#include "engine/prefs/PrefsWarning.hpp"
#include "engine/prefs/SqliteStore.hpp"
#include "engine/prefs/StoreStartup.hpp"

namespace engine {
namespace {

namespace fs = std::filesystem;
using prefs_detail::SqliteStore;
using prefs_detail::ValueMap;

// The map every read is served from, mirrored to disk when there is a disk: each Set writes (and
// commits) its row first, then updates the map.
class StoredPreferences final : public Preferences {
 public:
  StoredPreferences(fs::path data_dir, std::unique_ptr<SqliteStore> disk, ValueMap values, StoreAccess access,
                    std::string notice)
      : data_dir_(std::move(data_dir)),
        disk_(std::move(disk)),
        values_(std::move(values)),
        access_(access),
        notice_(std::move(notice)) {}

  int GetInt(std::string_view key, int default_value) const override { return Get<int>(key, default_value); }
  float GetFloat(std::string_view key, float default_value) const override { return Get<float>(key, default_value); }
  std::string GetString(std::string_view key, std::string_view default_value) const override {
    const auto it = values_.find(key);
    if (it != values_.end()) {
      if (const auto* text = std::get_if<std::string>(&it->second)) return *text;
    }
    return std::string(default_value);
  }
  bool HasKey(std::string_view key) const override { return values_.find(key) != values_.end(); }

  void SetInt(std::string_view key, int value) override { Put<int>(key, value); }
  void SetFloat(std::string_view key, float value) override { Put<float>(key, value); }
  void SetString(std::string_view key, std::string_view value) override { Put<std::string>(key, value); }

  void DeleteKey(std::string_view key) override {
    const auto it = values_.find(key);
    if (it == values_.end()) return;
    if (disk_) Saved(disk_->Erase(key), "cannot delete", key);
    values_.erase(it);
  }

  void DeleteAll() override {
    // Always reaches the disk: the file may hold rows of types this build skipped at load.
    if (disk_) Saved(disk_->EraseAll(), "cannot delete all keys", {});
    values_.clear();
  }

  std::vector<Entry> Entries() const override {
    std::vector<Entry> entries;
    entries.reserve(values_.size());
    for (const auto& [key, value] : values_) entries.push_back(Entry{key, value});
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.key < b.key; });
    return entries;
  }

  const fs::path& DataDir() const override { return data_dir_; }
  StoreAccess Access() const override { return access_; }
  const std::string& AccessNotice() const override { return notice_; }

 private:
  template <typename T>
  T Get(std::string_view key, T default_value) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return default_value;
    const T* value = std::get_if<T>(&it->second);
    return value != nullptr ? *value : default_value;
  }

  static bool Same(int stored, int value) { return stored == value; }
  // Bit equality, so 0.0 and -0.0 are different values and a NaN equals itself.
  static bool Same(float stored, float value) {
    return std::bit_cast<std::uint32_t>(stored) == std::bit_cast<std::uint32_t>(value);
  }
  static bool Same(const std::string& stored, std::string_view value) { return stored == value; }

  // Writes first, then the map: a value the game reads back is one the disk has (unless the disk
  // refused it, which is warned about and leaves the session running on memory for that key).
  template <typename T, typename Arg>
  void Put(std::string_view key, const Arg& value) {
    const auto it = values_.find(key);
    if (it != values_.end()) {
      const T* current = std::get_if<T>(&it->second);
      if (current != nullptr && Same(*current, value)) return;
    }
    if (disk_) Saved(disk_->Write(key, value), "cannot save", key);
    if (it == values_.end()) {
      values_.emplace(std::string(key), Value(std::in_place_type<T>, value));
    } else {
      it->second.template emplace<T>(value);
    }
  }

  // A disk that refuses writes (full, unplugged, made read-only under the game) is reported at its
  // first refusal, not at every change that follows; a write that succeeds again ends the spell.
  void Saved(bool written, std::string_view what, std::string_view key) {
    if (written) {
      failing_ = false;
      return;
    }
    if (failing_) return;
    failing_ = true;
    std::string message(what);
    if (!key.empty()) message.append(" \"").append(key).append("\"");
    message.append(": ").append(disk_->LastError()).append("; later changes may not be saved either");
    prefs_detail::WarnPreferences(message);
  }

  fs::path data_dir_;
  std::unique_ptr<SqliteStore> disk_;  // null for a store kept in memory only
  ValueMap values_;
  StoreAccess access_;
  std::string notice_;
  bool failing_ = false;  // the last write was refused
};

fs::path HomeDir() {
  if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') return home;
  if (const passwd* entry = getpwuid(getuid()); entry != nullptr && entry->pw_dir != nullptr) {
    return entry->pw_dir;
  }
  return {};
}

}  // namespace

std::unique_ptr<Preferences> Preferences::Open(const fs::path& data_dir) {
  try {
    ValueMap values;
    prefs_detail::StartupResult started = prefs_detail::OpenStoreAtStartup(data_dir, values);
    return std::make_unique<StoredPreferences>(data_dir, std::move(started.store), std::move(values), started.access,
                                               std::move(started.notice));
  } catch (const std::exception& error) {
    // Whatever went wrong, an empty career must not be played over the one on disk.
    std::string notice = std::string("the career file could not be opened: ") + error.what();
    prefs_detail::WarnPreferences(notice);
    return std::make_unique<StoredPreferences>(data_dir, nullptr, ValueMap{}, StoreAccess::kRefused,
                                               std::move(notice));
  }
}

std::string Preferences::Refusal(const fs::path& data_dir) { return prefs_detail::StoreRefusal(data_dir); }

std::unique_ptr<Preferences> Preferences::OpenInMemory() {
  return std::make_unique<StoredPreferences>(fs::path{}, nullptr, ValueMap{}, StoreAccess::kMemoryOnly,
                                             std::string());
}

fs::path ResolveDataDir(const fs::path& explicit_dir) {
  if (!explicit_dir.empty()) return explicit_dir;
  // The base directory rules ask for a relative XDG_DATA_HOME to be ignored.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && fs::path(xdg).is_absolute()) {
    return fs::path(xdg) / "corvanta";
  }
  return HomeDir() / ".local" / "share" / "corvanta";
}

}  // namespace engine
