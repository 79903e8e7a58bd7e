// The career file under stress: a process killed mid-season, a file damaged on disk, and the
// start-up backups that bring the newest good copy back.

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "engine/prefs/Preferences.hpp"
#include "tests/unit/engine/prefs/TempFolder.hpp"

namespace {

namespace fs = std::filesystem;
using engine::Preferences;
using prefs_test::ReadBytes;
using prefs_test::TempFolder;
using prefs_test::WriteBytes;

constexpr const char* kStore = "prefs.sqlite3";
constexpr const char* kCorruptPrefix = "prefs.sqlite3.corrupt-";
const std::string kGarbage = std::string(3000, '\x5a') + "not a career at all";

fs::path Backup(const fs::path& dir, int n) { return dir / ("prefs.backup-" + std::to_string(n)); }

std::set<std::string> FileNames(const fs::path& dir) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) names.insert(entry.path().filename().string());
  return names;
}

// The moved-aside damaged files (the database itself, not its side files), by name.
std::map<std::string, std::string> CorruptFiles(const fs::path& dir) {
  std::map<std::string, std::string> files;
  for (const std::string& name : FileNames(dir)) {
    const bool side = name.ends_with("-wal") || name.ends_with("-shm") || name.ends_with("-journal");
    if (name.starts_with(kCorruptPrefix) && !side) files.emplace(name, ReadBytes(dir / name));
  }
  return files;
}

// A season history spanning several database pages, shorter each session so the pages it no
// longer needs go to the file's free list.
std::string History(int session) {
  constexpr int kFirstLength = 24000;      // bytes
  constexpr int kShorterBySession = 4000;  // bytes
  return std::string(static_cast<std::size_t>(kFirstLength - kShorterBySession * session),
                     static_cast<char>('a' + session));
}

// One start of the game per session: it opens the store and records which session it was.
void PlaySessions(const fs::path& dir, int first, int last) {
  for (int session = first; session <= last; ++session) {
    auto prefs = Preferences::Open(dir);
    prefs->SetInt("session", session);
    prefs->SetString("history", History(session));
  }
}

// The session a backup holds, read by opening a copy of it as the store of another folder.
int SessionIn(const fs::path& backup) {
  TempFolder scratch;
  std::error_code ec;
  fs::copy_file(backup, scratch.path() / kStore, ec);
  if (ec) return -1;
  return Preferences::Open(scratch.path())->GetInt("session", -1);
}

// Reads one byte per acknowledged Set, up to count; stops early on a closed pipe or a silence.
int ReadAcknowledgements(int fd, int count) {
  constexpr int kSilenceLimit = 20000;  // milliseconds
  int received = 0;
  while (received < count) {
    pollfd waiting{fd, POLLIN, 0};
    if (poll(&waiting, 1, kSilenceLimit) <= 0) break;
    char byte = 0;
    if (read(fd, &byte, 1) != 1) break;
    ++received;
  }
  return received;
}

TEST(PreferencesDurability, EverySetThatReturnedSurvivesAKill) {
  TempFolder folder;
  int pipe_fds[2];
  ASSERT_EQ(pipe(pipe_fds), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The game mid-race: a lap counter saved every lap, acknowledged once each Set returned,
    // until the parent kills it at a moment of its own choosing.
    close(pipe_fds[0]);
    auto prefs = Preferences::Open(folder.path());
    for (int lap = 1;; ++lap) {
      prefs->SetInt("race.lap", lap);
      const char ack = 1;
      if (write(pipe_fds[1], &ack, 1) != 1) _exit(1);
    }
  }
  close(pipe_fds[1]);
  constexpr int kAcknowledged = 300;
  const int received = ReadAcknowledgements(pipe_fds[0], kAcknowledged);
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  close(pipe_fds[0]);
  ASSERT_EQ(received, kAcknowledged);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

  auto prefs = Preferences::Open(folder.path());
  EXPECT_GE(prefs->GetInt("race.lap", 0), kAcknowledged);
}

TEST(PreferencesBackups, EachStartKeepsTheLastThreeGoodCopies) {
  TempFolder folder;
  PlaySessions(folder.path(), 1, 5);
  // Session n's start copied the store as session n-1 left it.
  EXPECT_EQ(FileNames(folder.path()),
            (std::set<std::string>{kStore, "prefs.backup-1", "prefs.backup-2", "prefs.backup-3"}));
  EXPECT_EQ(SessionIn(Backup(folder.path(), 1)), 4);
  EXPECT_EQ(SessionIn(Backup(folder.path(), 2)), 3);
  EXPECT_EQ(SessionIn(Backup(folder.path(), 3)), 2);
}

struct Damage {
  const char* name;
  std::function<std::string(const std::string& good_bytes)> apply;
};

void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.name; }

constexpr std::size_t kPageSize = 4096;  // bytes, SQLite's default page size

// Fills page number `page` (counted from 1, as SQLite does) with one byte.
std::string ScribbleOverPage(std::string bytes, std::size_t page) {
  if (page >= 1 && page * kPageSize <= bytes.size())
    bytes.replace((page - 1) * kPageSize, kPageSize, kPageSize, '\x7f');
  return bytes;
}

// The first page of the free list, from the database header (big-endian at offset 32): pages the
// overwritten history left behind, which reading every entry never touches.
std::size_t FirstFreeListPage(const std::string& bytes) {
  std::size_t page = 0;
  for (std::size_t i = 32; i < 36 && i < bytes.size(); ++i) page = page * 256 + static_cast<unsigned char>(bytes[i]);
  return page;
}

class DamagedStore : public testing::TestWithParam<Damage> {};

TEST_P(DamagedStore, IsMovedAsideAndTheNewestGoodBackupRestored) {
  TempFolder folder;
  const fs::path dir = folder.path();
  PlaySessions(dir, 1, 4);  // backups hold sessions 3, 2, 1
  const std::string damaged = GetParam().apply(ReadBytes(dir / kStore));
  WriteBytes(dir / kStore, damaged);
  const std::vector<std::string> backups_before = {ReadBytes(Backup(dir, 1)), ReadBytes(Backup(dir, 2)),
                                                   ReadBytes(Backup(dir, 3))};

  auto prefs = Preferences::Open(dir);
  EXPECT_EQ(prefs->GetInt("session", -1), 3);
  EXPECT_EQ(prefs->GetString("history"), History(3));
  const auto corrupt = CorruptFiles(dir);
  ASSERT_EQ(corrupt.size(), 1u);
  EXPECT_EQ(corrupt.begin()->second, damaged);
  // A damaged start makes no backup: the good copies are exactly as they were.
  EXPECT_EQ(ReadBytes(Backup(dir, 1)), backups_before[0]);
  EXPECT_EQ(ReadBytes(Backup(dir, 2)), backups_before[1]);
  EXPECT_EQ(ReadBytes(Backup(dir, 3)), backups_before[2]);

  prefs->SetInt("session", 5);
  prefs.reset();
  EXPECT_EQ(Preferences::Open(dir)->GetInt("session", -1), 5);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, DamagedStore,
    testing::Values(Damage{"GarbageBytes", [](const std::string&) { return kGarbage; }},
                    Damage{"TruncatedToHalf", [](const std::string& good) { return good.substr(0, good.size() / 2); }},
                    Damage{"TruncatedInsideTheHeader", [](const std::string& good) { return good.substr(0, 60); }},
                    Damage{"EmptyFile", [](const std::string&) { return std::string(); }},
                    Damage{"TablePageScribbledOver", [](const std::string& good) { return ScribbleOverPage(good, 2); }},
                    Damage{"FreeListPageScribbledOver",
                           [](const std::string& good) { return ScribbleOverPage(good, FirstFreeListPage(good)); }}),
    [](const testing::TestParamInfo<Damage>& info) { return std::string(info.param.name); });

TEST(PreferencesBackups, ADamagedBackupIsPassedOverForTheNextGoodOne) {
  TempFolder folder;
  const fs::path dir = folder.path();
  PlaySessions(dir, 1, 4);
  WriteBytes(dir / kStore, kGarbage);
  WriteBytes(Backup(dir, 1), kGarbage);

  EXPECT_EQ(Preferences::Open(dir)->GetInt("session", -1), 2);
  EXPECT_EQ(ReadBytes(Backup(dir, 1)), kGarbage);
}

TEST(PreferencesBackups, WithNoGoodBackupADamagedStoreGivesAFreshOne) {
  TempFolder folder;
  const fs::path dir = folder.path();
  PlaySessions(dir, 1, 1);  // a first start has nothing to back up
  WriteBytes(dir / kStore, kGarbage);

  auto prefs = Preferences::Open(dir);
  EXPECT_TRUE(prefs->Entries().empty());
  EXPECT_EQ(CorruptFiles(dir).size(), 1u);
  prefs->SetInt("session", 2);
  prefs.reset();
  EXPECT_EQ(Preferences::Open(dir)->GetInt("session", -1), 2);
}

TEST(PreferencesBackups, DamagedFilesNeverReplaceOneAnother) {
  TempFolder folder;
  const fs::path dir = folder.path();
  PlaySessions(dir, 1, 1);
  const std::string first = kGarbage + "first";
  const std::string second = kGarbage + "second";
  WriteBytes(dir / kStore, first);
  Preferences::Open(dir).reset();
  WriteBytes(dir / kStore, second);
  Preferences::Open(dir).reset();

  std::set<std::string> contents;
  for (const auto& [name, bytes] : CorruptFiles(dir)) contents.insert(bytes);
  EXPECT_EQ(contents, (std::set<std::string>{first, second}));
}

TEST(PreferencesBackups, TheWriteAheadLogOfADamagedStoreMovesAsideWithIt) {
  TempFolder folder;
  const fs::path dir = folder.path();
  PlaySessions(dir, 1, 2);
  const std::string wal = "log frames of a damaged store";
  const std::string shm = "index of a damaged store";
  WriteBytes(dir / kStore, kGarbage);
  WriteBytes(dir / "prefs.sqlite3-wal", wal);
  WriteBytes(dir / "prefs.sqlite3-shm", shm);

  auto prefs = Preferences::Open(dir);
  EXPECT_EQ(prefs->GetInt("session", -1), 1);
  const auto corrupt = CorruptFiles(dir);
  ASSERT_EQ(corrupt.size(), 1u);
  const fs::path aside = dir / corrupt.begin()->first;
  EXPECT_EQ(ReadBytes(fs::path(aside.string() + "-wal")), wal);
  EXPECT_EQ(ReadBytes(fs::path(aside.string() + "-shm")), shm);
}

}  // namespace
