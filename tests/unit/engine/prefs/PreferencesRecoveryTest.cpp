// The career file under stress: a process killed mid-season, a file damaged on disk, and the
// start-up backups that bring the newest good copy back.

#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Log.hpp"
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

// The store's warnings while it is alive.
class CapturedWarnings {
 public:
  CapturedWarnings() {
    engine::Log::SetSink([this](engine::LogLevel level, std::string_view line) {
      if (level >= engine::LogLevel::Warn) lines_.emplace_back(line);
    });
  }
  ~CapturedWarnings() { engine::Log::SetSink({}); }
  CapturedWarnings(const CapturedWarnings&) = delete;
  CapturedWarnings& operator=(const CapturedWarnings&) = delete;

  int Mentioning(std::string_view text) const {
    int count = 0;
    for (const std::string& line : lines_) count += line.find(text) != std::string::npos ? 1 : 0;
    return count;
  }
  std::string All() const {
    std::string all;
    for (const std::string& line : lines_) all += line + "\n";
    return all;
  }

 private:
  std::vector<std::string> lines_;
};

// A start killed between moving a damaged store aside and bringing its copy back left no store at
// all: the next start must bring the career back from the backups, not begin an empty one that
// later starts rotate into them.
TEST(PreferencesBackups, AMissingStoreBesideGoodBackupsIsRestoredFromTheNewest) {
  TempFolder folder;
  const fs::path dir = folder.path();
  PlaySessions(dir, 1, 4);  // backups hold sessions 3, 2, 1
  fs::rename(dir / kStore, dir / "prefs.sqlite3.corrupt-x");
  {
    CapturedWarnings warnings;
    EXPECT_EQ(Preferences::Open(dir)->GetInt("session", -1), 3);
    EXPECT_GE(warnings.Mentioning("prefs.backup-1"), 1) << warnings.All();
  }
  for (int start = 0; start < 3; ++start) EXPECT_EQ(Preferences::Open(dir)->GetInt("session", -1), 3);
  for (int n = 1; n <= 3; ++n) EXPECT_GE(SessionIn(Backup(dir, n)), 1) << "backup " << n << " holds a career";
}

// A store that holds nothing (a fresh one, whatever made it) is never copied into the backups:
// they keep the career.
TEST(PreferencesBackups, AnEmptyStoreIsNeverBackedUpOverACareer) {
  TempFolder folder, elsewhere;
  const fs::path dir = folder.path();
  PlaySessions(dir, 1, 4);
  Preferences::Open(elsewhere.path()).reset();  // an empty store of the current schema
  fs::copy_file(elsewhere.path() / kStore, dir / kStore, fs::copy_options::overwrite_existing);
  const std::vector<std::string> backups_before = {ReadBytes(Backup(dir, 1)), ReadBytes(Backup(dir, 2)),
                                                   ReadBytes(Backup(dir, 3))};
  for (int start = 0; start < 4; ++start) Preferences::Open(dir).reset();
  for (int n = 1; n <= 3; ++n) EXPECT_EQ(ReadBytes(Backup(dir, n)), backups_before[static_cast<std::size_t>(n - 1)]);
  EXPECT_EQ(SessionIn(Backup(dir, 1)), 3);
}

// Every file of a folder with the size and a digest of its bytes, to show a start changed nothing.
std::map<std::string, std::string> FolderContents(const fs::path& dir) {
  std::map<std::string, std::string> contents;
  for (const std::string& name : FileNames(dir)) {
    const std::string bytes = fs::is_directory(dir / name) ? std::string("<folder>") : ReadBytes(dir / name);
    contents.emplace(name, std::to_string(bytes.size()) + " bytes, digest " +
                               std::to_string(std::hash<std::string>{}(bytes)));
  }
  return contents;
}

// Writes a schema version into a closed store's header (big-endian at offset 60), as a newer
// version of the game would leave it.
void WriteSchemaVersion(const fs::path& file, int version) {
  std::string bytes = ReadBytes(file);
  ASSERT_GE(bytes.size(), 100u);
  for (int i = 0; i < 4; ++i) bytes[static_cast<std::size_t>(63 - i)] = static_cast<char>((version >> (8 * i)) & 0xff);
  WriteBytes(file, bytes);
}

// A career saved by a newer version of the game: this version cannot read it, so it must neither
// play it as an empty career nor change a byte of it.
TEST(PreferencesVersions, AStoreFromANewerVersionIsRefusedAndLeftUntouched) {
  TempFolder folder;
  const fs::path dir = folder.path();
  PlaySessions(dir, 1, 3);
  WriteSchemaVersion(dir / kStore, 2);
  const auto before = FolderContents(dir);

  CapturedWarnings warnings;
  auto prefs = Preferences::Open(dir);
  EXPECT_EQ(prefs->Access(), Preferences::StoreAccess::kRefused);
  EXPECT_NE(prefs->AccessNotice().find("newer version"), std::string::npos) << prefs->AccessNotice();
  EXPECT_EQ(Preferences::Refusal(dir), prefs->AccessNotice());
  prefs->SetInt("session", 99);  // a program that ignored the refusal still writes nothing
  prefs.reset();
  EXPECT_EQ(FolderContents(dir), before);
  EXPECT_TRUE(Preferences::Refusal(folder.path() / "no-career-yet").empty());
}

// Runs `start` in a child process that cannot write to `dir` (a root test run drops to an
// unprivileged user first, since root writes anywhere) and returns what it reported, or "skip:
// <why>" when this machine cannot make such a folder.
std::string InFolderItCannotWrite(const fs::path& dir, const std::function<std::string()>& start) {
  int pipe_fds[2];
  if (pipe(pipe_fds) != 0) return "skip: no pipe";
  chmod(dir.c_str(), 0555);
  const pid_t child = fork();
  if (child == 0) {
    close(pipe_fds[0]);
    std::string report;
    constexpr uid_t kNobody = 65534;
    if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0)) {
      report = "skip: cannot drop root privileges to make a folder read-only";
    } else if (const int probe = open((dir / "probe").c_str(), O_CREAT | O_EXCL | O_WRONLY, 0600); probe >= 0) {
      close(probe);
      unlink((dir / "probe").c_str());
      report = "skip: the folder stays writable for this user";
    } else {
      report = start();
    }
    const char* data = report.data();
    std::size_t left = report.size();
    while (left > 0) {
      const ssize_t written = write(pipe_fds[1], data, left);
      if (written <= 0) break;
      data += written;
      left -= static_cast<std::size_t>(written);
    }
    _exit(0);
  }
  close(pipe_fds[1]);
  std::string report;
  char buffer[4096];
  for (ssize_t n; (n = read(pipe_fds[0], buffer, sizeof buffer)) > 0;) report.append(buffer, static_cast<std::size_t>(n));
  close(pipe_fds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  chmod(dir.c_str(), 0755);
  if (!WIFEXITED(status)) return "the child was killed by signal " + std::to_string(WTERMSIG(status));
  return report;
}

// The career in a folder the game may not write to (a read-only disk, a copied-in save without
// write permission): it loads and plays, and the player is told once that progress stays unsaved.
TEST(PreferencesAccess, AReadOnlyFolderLoadsTheCareerAndSaysOnceThatNothingIsSaved) {
  TempFolder folder;
  const fs::path dir = folder.path();
  PlaySessions(dir, 1, 3);
  fs::permissions(folder.path().parent_path(), fs::perms::others_exec, fs::perm_options::add);
  const auto before = FolderContents(dir);

  const std::string report = InFolderItCannotWrite(dir, [&] {
    CapturedWarnings warnings;
    auto prefs = Preferences::Open(dir);
    std::ostringstream out;
    out << "session " << prefs->GetInt("session", -1) << "\n";
    out << "history " << (prefs->GetString("history") == History(3) ? "kept" : "lost") << "\n";
    prefs->SetInt("session", 4);
    prefs->SetString("history", History(4));
    out << "after " << prefs->GetInt("session", -1) << "\n";
    out << "read-only " << (prefs->Access() == Preferences::StoreAccess::kReadOnly ? "yes" : "no") << "\n";
    out << "notices " << warnings.Mentioning("cannot be saved") << "\n";
    out << "warnings " << warnings.Mentioning("") << "\n" << warnings.All();
    return out.str();
  });
  if (report.starts_with("skip: ")) GTEST_SKIP() << report.substr(6);
  EXPECT_NE(report.find("session 3\n"), std::string::npos) << report;
  EXPECT_NE(report.find("history kept\n"), std::string::npos) << report;
  EXPECT_NE(report.find("after 4\n"), std::string::npos) << report;
  EXPECT_NE(report.find("read-only yes\n"), std::string::npos) << report;
  EXPECT_NE(report.find("notices 1\nwarnings 1\n"), std::string::npos) << report;
  EXPECT_EQ(FolderContents(dir), before);
}

}  // namespace
