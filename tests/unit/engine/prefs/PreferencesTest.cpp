/*
 * Checks that preferences come back with the value and type they were stored with, first in tests
 * run against both a disk store and a memory one, then in tests of reopening, the JSON dump and
 * the choice of data folder. The fixture hands out either store behind the same pointer, Set
 * writes a variant through the typed setters, and Contents gathers the entries into a map so that
 * a whole store compares in one equality. A store is closed before its folder is opened again.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/prefs/Preferences.hpp"
#include "tests/unit/engine/prefs/TempFolder.hpp"

namespace {

using engine::Preferences;
using prefs_test::TempFolder;

using Snapshot = std::map<std::string, Preferences::Value>;

// The map drops the order of Entries and would hide a repeated key, since emplace keeps the first,
// so the ordering test reads Entries itself.
Snapshot Contents(const Preferences& prefs) {
  Snapshot snapshot;
  for (const auto& entry : prefs.Entries()) snapshot.emplace(entry.key, entry.value);
  return snapshot;
}

void Set(Preferences& prefs, const std::string& key, const Preferences::Value& value) {
  std::visit(
      [&](const auto& v) {
        using T = std::decay_t<decltype(v)>;
        // Discarded branches are not instantiated, which lets one generic lambda name setters that
        // would not accept every type. A type added to Value needs a branch here, or Set would
        // silently write nothing for it.
        if constexpr (std::is_same_v<T, int>) prefs.SetInt(key, v);
        if constexpr (std::is_same_v<T, float>) prefs.SetFloat(key, v);
        if constexpr (std::is_same_v<T, std::string>) prefs.SetString(key, v);
      },
      value);
}

// The same behaviour is asked of the file store and of the memory-only one.
struct Backend {
  const char* name;
  bool on_disk;
};

void PrintTo(const Backend& backend, std::ostream* out) { *out << backend.name; }

// GoogleTest builds a new fixture for each test, so no values carry over. The folder is a member
// and the store a local of the test body, so the store closes before its folder is removed.
class PreferencesValues : public testing::TestWithParam<Backend> {
 protected:
  std::unique_ptr<Preferences> Make() {
    return GetParam().on_disk ? Preferences::Open(folder_.path()) : Preferences::OpenInMemory();
  }
  TempFolder folder_;
};

TEST_P(PreferencesValues, EachTypeReadsBackAndEveryOtherReadGetsItsDefault) {
  const std::vector<std::pair<std::string, Preferences::Value>> cases = {
      {"money", 1250000},
      {"upgrades.engine_bought", 1},  // a boolean, stored as int 1
      {"debt", INT_MIN},
      {"tyre_wear", 0.35f},
      {"best_lap", 83.517f},
      {"team_name", std::string("Rosso Vento")},
      {"empty_note", std::string()},
  };
  auto prefs = Make();
  for (const auto& [key, value] : cases) Set(*prefs, key, value);

  // None of the defaults equals a stored value, so a fallback cannot pass for a real read.
  constexpr int kIntDefault = -7;
  constexpr float kFloatDefault = -7.5f;
  const std::string kStringDefault = "default";
  for (const auto& [key, value] : cases) {
    SCOPED_TRACE(key);
    EXPECT_TRUE(prefs->HasKey(key));
    const int* as_int = std::get_if<int>(&value);
    const float* as_float = std::get_if<float>(&value);
    const std::string* as_string = std::get_if<std::string>(&value);
    // Each key goes through all three getters and only the matching one may find it: "debt" gives
    // INT_MIN as an int, but -7.5 as a float and "default" as a string. The stored empty string
    // must come back empty, not as the default.
    EXPECT_EQ(prefs->GetInt(key, kIntDefault), as_int ? *as_int : kIntDefault);
    EXPECT_EQ(prefs->GetFloat(key, kFloatDefault), as_float ? *as_float : kFloatDefault);
    EXPECT_EQ(prefs->GetString(key, kStringDefault), as_string ? *as_string : kStringDefault);
  }
  EXPECT_FALSE(prefs->HasKey("never_set"));
  EXPECT_EQ(prefs->GetInt("never_set", kIntDefault), kIntDefault);
  EXPECT_EQ(prefs->GetFloat("never_set", kFloatDefault), kFloatDefault);
  EXPECT_EQ(prefs->GetString("never_set", kStringDefault), kStringDefault);
  EXPECT_EQ(prefs->GetInt("never_set"), 0);
}

TEST_P(PreferencesValues, ASetOfAnotherTypeReplacesTheValueAndDeletesForget) {
  auto prefs = Make();
  prefs->SetInt("sponsor", 3);
  prefs->SetString("sponsor", "Nordlicht");
  // A key holds one value whatever its type, so the earlier 3 must be gone and the int read falls
  // back to -1.
  EXPECT_EQ(prefs->GetInt("sponsor", -1), -1);
  EXPECT_EQ(prefs->GetString("sponsor"), "Nordlicht");

  prefs->SetInt("position", 4);
  prefs->DeleteKey("sponsor");
  // Deleting an absent key must leave the other entries alone.
  prefs->DeleteKey("never_set");
  EXPECT_EQ(Contents(*prefs), (Snapshot{{"position", 4}}));
  prefs->DeleteAll();
  EXPECT_TRUE(prefs->Entries().empty());
}

TEST_P(PreferencesValues, EntriesAreSortedByKey) {
  auto prefs = Make();
  // Inserted in exactly the reverse of the expected order, so insertion order cannot pass; "a"
  // precedes "a.z" because a prefix sorts first.
  for (const char* key : {"season", "money", "b", "a.z", "a"}) prefs->SetInt(key, 1);
  std::vector<std::string> keys;
  for (const auto& entry : prefs->Entries()) keys.push_back(entry.key);
  EXPECT_EQ(keys, (std::vector<std::string>{"a", "a.z", "b", "money", "season"}));
}

INSTANTIATE_TEST_SUITE_P(Backends, PreferencesValues, testing::Values(Backend{"File", true}, Backend{"Memory", false}),
                         [](const testing::TestParamInfo<Backend>& info) { return std::string(info.param.name); });

TEST(PreferencesFile, EverythingPersistsAcrossReopenInAFolderItCreated) {
  TempFolder folder;
  const auto data_dir = folder.path() / "nested" / "corvanta";
  // The floats are compared exactly, so a lossy round trip fails. The explicit lengths 8 and 3
  // keep the embedded nul, where a plain literal would stop at "with" and "a".
  const Snapshot expected = {
      {"money", INT_MAX},
      {"fuel_per_lap", 0.1f},
      {"third", 1.0f / 3.0f},
      {"driver.name", std::string("Jörg \"Blitz\" Ålund")},
      {"", std::string("an empty key is still a key")},
      {"history", std::string(20000, 'x')},
      {std::string("with\0nul", 8), std::string("a\0b", 3)},
  };
  {
    auto prefs = Preferences::Open(data_dir);
    EXPECT_EQ(prefs->DataDir(), data_dir);
    for (const auto& [key, value] : expected) Set(*prefs, key, value);
    prefs->SetInt("sold_car", 1);
    prefs->DeleteKey("sold_car");
    // Changes type twice under one key; after reopening, the last write must win with its float
    // type.
    prefs->SetString("third", "overwritten");
    prefs->SetFloat("third", 1.0f / 3.0f);
  }
  EXPECT_TRUE(std::filesystem::exists(data_dir / "prefs.sqlite3"));
  auto reopened = Preferences::Open(data_dir);
  EXPECT_EQ(Contents(*reopened), expected);

  reopened->DeleteAll();
  reopened.reset();
  EXPECT_TRUE(Contents(*Preferences::Open(data_dir)).empty());
}

TEST(PreferencesMemory, KeepsNoFolder) {
  auto prefs = Preferences::OpenInMemory();
  prefs->SetInt("money", 5);
  EXPECT_TRUE(prefs->DataDir().empty());
  // A second memory store must not see the 5 written to the first.
  EXPECT_EQ(Preferences::OpenInMemory()->GetInt("money", -1), -1);
}

TEST(PreferencesJson, ObjectSortedByKeyWithTypeAndValue) {
  auto prefs = Preferences::OpenInMemory();
  EXPECT_EQ(engine::DumpPreferencesJson(*prefs), "{}");
  prefs->SetString("team", "Rosso \"RV\" Vento");
  prefs->SetFloat("fuel", 0.1f);
  prefs->SetInt("money", -5);
  EXPECT_EQ(engine::DumpPreferencesJson(*prefs),
            "{\n"
            "  \"fuel\": {\n"
            "    \"type\": \"float\",\n"
            "    \"value\": 0.1\n"
            "  },\n"
            "  \"money\": {\n"
            "    \"type\": \"int\",\n"
            "    \"value\": -5\n"
            "  },\n"
            "  \"team\": {\n"
            "    \"type\": \"string\",\n"
            "    \"value\": \"Rosso \\\"RV\\\" Vento\"\n"
            "  }\n"
            "}");
}

// Sets an environment variable for one scope, restoring what was there.
class ScopedEnv {
 public:
  // A nullopt value unsets the variable, which is distinct from setting it to an empty string. The
  // old value is copied because setenv may invalidate the pointer from getenv.
  ScopedEnv(const char* name, const std::optional<std::string>& value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) {
      setenv(name, value->c_str(), 1);
    } else {
      unsetenv(name);
    }
  }
  ~ScopedEnv() {
    if (old_) {
      setenv(name_, old_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  // Borrowed, not copied: the name must outlive this object, as a string literal does.
  const char* name_;
  std::optional<std::string> old_;
};

TEST(ResolveDataDir, ExplicitThenXdgThenHome) {
  struct Case {
    const char* what;
    std::filesystem::path explicit_dir;
    std::optional<std::string> xdg;
    std::filesystem::path expected;
  };
  // An explicit folder is used as given, while the other sources get a subfolder appended: "/xdg"
  // becomes "/xdg/corvanta".
  const std::vector<Case> cases = {
      {"explicit wins", "/games/corvanta-test", std::string("/xdg"), "/games/corvanta-test"},
      {"xdg data home", {}, std::string("/xdg"), "/xdg/corvanta"},
      {"no xdg", {}, std::nullopt, "/home/player/.local/share/corvanta"},
      {"empty xdg", {}, std::string(""), "/home/player/.local/share/corvanta"},
      {"relative xdg is ignored", {}, std::string("relative/data"), "/home/player/.local/share/corvanta"},
  };
  ScopedEnv home("HOME", std::string("/home/player"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Restored at the end of each pass, so one case's value cannot leak into the next.
    ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
    EXPECT_EQ(engine::ResolveDataDir(c.explicit_dir), c.expected);
  }
}

}  // namespace
