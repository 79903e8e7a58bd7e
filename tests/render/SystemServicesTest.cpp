// What the window asks of the desktop: a font through fontconfig (and a clear refusal when there
// is none), xdg-open for a link, given the address as one plain argument, and the desktop's file
// chooser for a picture.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

#include "engine/platform/Links.hpp"
#include "engine/platform/SystemFilePicker.hpp"
#include "engine/render/gl/FontLocator.hpp"
#include "tests/support/Harness.hpp"

namespace {

namespace fs = std::filesystem;

// Sets an environment variable for one test, and puts back what was there.
class ScopedEnv {
 public:
  // The old value is copied into a string before setenv runs, because the pointer getenv returns
  // may not survive a change to the environment.
  ScopedEnv(const char* name, const std::string& value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    ::setenv(name, value.c_str(), 1);
  }
  ~ScopedEnv() {
    // An unset variable and one set to an empty string are different states, so a variable that
    // was absent is removed again rather than left empty.
    if (old_) {
      ::setenv(name_, old_->c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }
  // A copy would restore the variable a second time, possibly over a newer value.
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  // Only the pointer is kept, so the name must outlive the object; the tests pass string literals.
  const char* name_;
  std::optional<std::string> old_;
};

TEST(FontLocatorTest, TheSystemFontIsATrueTypeFile) {
  std::string error;
  const auto font = engine::gl::FindSystemFont(error);
  // Stops the test here on failure, since the lines below dereference the optional.
  ASSERT_TRUE(font.has_value()) << error;
  EXPECT_TRUE(fs::is_regular_file(*font));
  EXPECT_TRUE(font->extension() == ".ttf" || font->extension() == ".otf") << *font;
}

TEST(FontLocatorTest, WithoutAnyFontTheErrorNamesThePackageToInstall) {
  testing_support::TempDir dir;
  const fs::path config = dir.path() / "fonts.conf";
  // The configuration lists no font directory, so fontconfig has nothing to find, and its cache
  // stays inside the temporary directory.
  std::ofstream(config) << "<?xml version=\"1.0\"?>\n<fontconfig><cachedir>" << (dir.path() / "cache").string()
                        << "</cachedir></fontconfig>\n";
  ScopedEnv file("FONTCONFIG_FILE", config.string());
  std::string error;
  EXPECT_FALSE(engine::gl::FindSystemFont(error).has_value());
  EXPECT_NE(error.find("fonts-dejavu-core"), std::string::npos) << error;
}

TEST(LinksTest, XdgOpenGetsTheAddressAsOneUntouchedArgument) {
  testing_support::TempDir dir;
  const fs::path seen = dir.path() / "seen.txt";
  const fs::path opener = dir.path() / "xdg-open";
  // The script writes the argument count and the first argument to a ".part" file, then renames
  // it. The wait below looks only for the final name, so it cannot read a half-written result.
  std::ofstream(opener) << "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > '" << seen.string() << ".part'\nmv '"
                        << seen.string() << ".part' '" << seen.string() << "'\n";
  fs::permissions(opener, fs::perms::owner_all);
  const char* path = std::getenv("PATH");
  // The fake opener's directory goes first so that it wins the search; the rest of PATH stays
  // because the script needs mv.
  ScopedEnv search("PATH", dir.path().string() + ":" + (path ? path : "/usr/bin:/bin"));

  // Characters a shell would act on are only text to the game.
  const std::string url = "https://example.org/a;b&c=$(id)`x`";
  ASSERT_TRUE(engine::platform::OpenLink(url));
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  // The opener runs as a separate process, so its result is polled for. After ten seconds the loop
  // gives up, and the missing file reads as empty text, which fails the comparison.
  while (!fs::exists(seen) && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  std::ifstream in(seen);
  std::stringstream text;
  text << in.rdbuf();
  // The leading "1" is the script's argument count: an address split at a space or shell character
  // would change it.
  EXPECT_EQ(text.str(), "1|" + url);
}

// A stand-in for the desktop's chooser: records its arguments, prints `answer`, exits `status`.
void FakeChooser(const fs::path& dir, const char* name, const std::string& answer, int status) {
  const fs::path program = dir / name;
  // The answer sits between single quotes in the script, so it must not contain one itself.
  std::ofstream(program) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '"
                         << (dir / "args.txt").string() << "'\nprintf '%s\\n' '" << answer << "'\nexit " << status
                         << "\n";
  fs::permissions(program, fs::perms::owner_all);
}

// Polls the picker until the pick ends or ten seconds pass. "(none)" means the callback never ran,
// which keeps that apart from the empty path of a cancelled pick.
std::string PickWith(engine::platform::SystemFilePicker& picker, const std::string& title) {
  std::string answer = "(none)";
  picker.Pick({title, "image/png"}, [&answer](const std::string& path) { answer = path; });
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (picker.Pending() && std::chrono::steady_clock::now() < deadline) {
    picker.Poll();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return answer;
}

TEST(FilePickerTest, TheChooserGetsThePromptAsOneArgumentAndItsAnswerIsThePath) {
  testing_support::TempDir dir;
  // PATH holds nothing but the temporary directory, so a chooser installed on the machine cannot
  // be found. The fake is added only after the checks for having none.
  ScopedEnv search("PATH", dir.path().string());
  EXPECT_TRUE(engine::platform::SystemFilePicker::FindChooser().empty());
  engine::platform::SystemFilePicker without;
  bool answered = false;
  without.Pick({"t", "image/png"}, [&answered](const std::string&) { answered = true; });
  EXPECT_TRUE(without.NeedsPathEntry()) << "no chooser: the game's own path field takes the pick";
  without.AnswerWith("/typed/path.png");
  without.Poll();
  EXPECT_TRUE(answered);

  FakeChooser(dir.path(), "zenity", "/home/player/my car.png", 0);
  engine::platform::SystemFilePicker picker;
  const std::string title = "Selecciona una imagen PNG; $(id) `x`";
  EXPECT_EQ(PickWith(picker, title), "/home/player/my car.png");
  std::ifstream in(dir.path() / "args.txt");
  std::stringstream args;
  args << in.rdbuf();
  // The fake prints one argument per line, so a title split at its spaces would show up as extra
  // lines.
  EXPECT_EQ(args.str(), "--file-selection\n--title=" + title + "\n--file-filter=PNG | *.png *.PNG\n");
}

TEST(FilePickerTest, ClosingTheChooserCancelsAndADropAnswersInstead) {
  testing_support::TempDir dir;
  ScopedEnv search("PATH", dir.path().string());
  FakeChooser(dir.path(), "kdialog", "", 1);
  engine::platform::SystemFilePicker picker;
  EXPECT_EQ(PickWith(picker, "t"), "");

  // A chooser that would wait for ever: the dropped file answers and the dialog goes away.
  const fs::path slow = dir.path() / "kdialog";
  // The exec makes the sleep take over the shell's process, so no separate child is left when it
  // is stopped. Its full path is needed because PATH has only the temporary directory.
  std::ofstream(slow) << "#!/bin/sh\nexec /bin/sleep 60\n";
  fs::permissions(slow, fs::perms::owner_all);
  engine::platform::SystemFilePicker waiting;
  std::string answer = "(none)";
  waiting.Pick({"t", "image/png"}, [&answer](const std::string& path) { answer = path; });
  EXPECT_FALSE(waiting.NeedsPathEntry());
  waiting.OfferDroppedFile("/dropped.png");
  waiting.Poll();
  EXPECT_EQ(answer, "/dropped.png");
  // The pick is over at once, without the sixty seconds the chooser would have taken.
  EXPECT_FALSE(waiting.Pending());
}

}  // namespace
