// What the window asks of the desktop: a font through fontconfig (and a clear refusal when there
// is none), and xdg-open for a link, given the address as one plain argument.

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
#include "engine/render/gl/FontLocator.hpp"
#include "tests/support/Harness.hpp"

namespace {

namespace fs = std::filesystem;

// Sets an environment variable for one test, and puts back what was there.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const std::string& value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    ::setenv(name, value.c_str(), 1);
  }
  ~ScopedEnv() {
    if (old_) {
      ::setenv(name_, old_->c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST(FontLocatorTest, TheSystemFontIsATrueTypeFile) {
  std::string error;
  const auto font = engine::gl::FindSystemFont(error);
  ASSERT_TRUE(font.has_value()) << error;
  EXPECT_TRUE(fs::is_regular_file(*font));
  EXPECT_TRUE(font->extension() == ".ttf" || font->extension() == ".otf") << *font;
}

TEST(FontLocatorTest, WithoutAnyFontTheErrorNamesThePackageToInstall) {
  testing_support::TempDir dir;
  const fs::path config = dir.path() / "fonts.conf";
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
  std::ofstream(opener) << "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > '" << seen.string() << ".part'\nmv '"
                        << seen.string() << ".part' '" << seen.string() << "'\n";
  fs::permissions(opener, fs::perms::owner_all);
  const char* path = std::getenv("PATH");
  ScopedEnv search("PATH", dir.path().string() + ":" + (path ? path : "/usr/bin:/bin"));

  // Characters a shell would act on are only text to the game.
  const std::string url = "https://example.org/a;b&c=$(id)`x`";
  ASSERT_TRUE(engine::platform::OpenLink(url));
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!fs::exists(seen) && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  std::ifstream in(seen);
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_EQ(text.str(), "1|" + url);
}

}  // namespace
