// The window's small rules: the 16:9 letterbox taps go through, the keys the game hears, the
// links it will open, and the pace of the windowed loop at each race speed.

#include <SDL_keycode.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "corvanta/FrameClock.hpp"
#include "engine/platform/KeyMap.hpp"
#include "engine/platform/Letterbox.hpp"
#include "engine/platform/Links.hpp"

namespace {

using engine::Key;
using engine::Vec2;
using engine::platform::Letterbox;

// The canvas is 1280 by 720 units. The tighter of the two window sides sets the scale, and the
// room left over on the other side is split evenly between two bars.
TEST(LetterboxTest, TheCanvasFitsTheWindowCentredWithBarsOnTheSpareSides) {
  struct Case {
    int w, h;
    Letterbox expected;
  };
  // For example, 1280x1024 fits at scale 1 and leaves 1024 - 720 = 304 rows, so y is 152. 640x720
  // is held to scale 0.5 by its width, and 720 - 360 leaves 180 above and below.
  for (const Case& c : {Case{1280, 720, {0, 0, 1280, 720, 1.0f}}, Case{1920, 1080, {0, 0, 1920, 1080, 1.5f}},
                        Case{1600, 720, {160, 0, 1280, 720, 1.0f}}, Case{1280, 1024, {0, 152, 1280, 720, 1.0f}},
                        Case{640, 720, {0, 180, 640, 360, 0.5f}}}) {
    const Letterbox box = Letterbox::Fit(c.w, c.h);
    EXPECT_EQ(box.x, c.expected.x) << c.w << "x" << c.h;
    EXPECT_EQ(box.y, c.expected.y) << c.w << "x" << c.h;
    EXPECT_EQ(box.width, c.expected.width) << c.w << "x" << c.h;
    EXPECT_EQ(box.height, c.expected.height) << c.w << "x" << c.h;
    EXPECT_FLOAT_EQ(box.scale, c.expected.scale) << c.w << "x" << c.h;
  }
  // A window with no width must give an empty box.
  EXPECT_EQ(Letterbox::Fit(0, 720).width, 0);
}

TEST(LetterboxTest, TapsMapToCanvasUnitsAndTapsOnABarAreDropped) {
  const Letterbox wide = Letterbox::Fit(1600, 720);  // bars 160 px wide left and right
  struct Case {
    Vec2 window;
    std::optional<Vec2> canvas;
  };
  // The box's left edge is inside and its right edge outside: x 160 maps to 0 and 1439 to 1279,
  // while 159 and 1440 (160 + 1280) already lie on the bars.
  for (const Case& c : {Case{{800.0f, 360.0f}, Vec2(640.0f, 360.0f)}, Case{{160.0f, 0.0f}, Vec2(0.0f, 0.0f)},
                        Case{{159.0f, 300.0f}, std::nullopt}, Case{{1440.0f, 300.0f}, std::nullopt},
                        Case{{1439.0f, 719.0f}, Vec2(1279.0f, 719.0f)}}) {
    const auto got = wide.ToCanvas(c.window);
    // A mismatch ends the test here, so whenever got holds a value below, c.canvas does too.
    ASSERT_EQ(got.has_value(), c.canvas.has_value()) << c.window.x << "," << c.window.y;
    if (got) {
      EXPECT_EQ(*got, *c.canvas);
    }
  }
  // At scale 2 without bars, the two mappings must undo each other.
  const Letterbox big = Letterbox::Fit(2560, 1440);
  EXPECT_EQ(*big.ToCanvas({1280.0f, 720.0f}), Vec2(640.0f, 360.0f));
  EXPECT_EQ(big.ToWindow({640.0f, 360.0f}), Vec2(1280.0f, 720.0f));
}

TEST(KeyMapTest, TheGamesKeysFromTheKeyboardAndKeypad) {
  struct Case {
    SDL_Keycode code;
    std::optional<Key> key;
  };
  // Several codes may share one key: the equals key counts as Plus, so no Shift is needed where
  // both signs share a key. Codes the game has no use for must give nullopt.
  const std::vector<Case> cases = {
      {SDLK_1, Key::Digit1},
      {SDLK_KP_2, Key::Digit2},
      {SDLK_3, Key::Digit3},
      {SDLK_p, Key::P},
      {SDLK_c, Key::C},
      {SDLK_ESCAPE, Key::Escape},
      {SDLK_RETURN, Key::Enter},
      {SDLK_KP_ENTER, Key::Enter},
      {SDLK_BACKSPACE, Key::Backspace},
      {SDLK_PLUS, Key::Plus},
      {SDLK_EQUALS, Key::Plus},
      {SDLK_KP_PLUS, Key::Plus},
      {SDLK_MINUS, Key::Minus},
      {SDLK_KP_MINUS, Key::Minus},
      {SDLK_F11, Key::F11},
      {SDLK_SPACE, Key::Space},
      {SDLK_TAB, Key::Tab},
      {SDLK_a, std::nullopt},
      {SDLK_4, std::nullopt},
      {SDLK_F12, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(engine::platform::KeyFromSdl(c.code), c.key) << "key code " << c.code;
}

TEST(LinksTest, OnlyPlainHttpsAddressesAreOpened) {
  struct Case {
    std::string url;
    bool accepted;
  };
  // The scheme must be lowercase https at the very start, followed by a host. Spaces, line breaks,
  // bytes outside ASCII and very long addresses are refused, while a query with percent escapes
  // passes.
  const std::vector<Case> cases = {
      {"https://example.org/privacy", true},   {"https://example.org/a?b=c&d=%20e", true},
      {"http://example.org/", false},          {"file:///etc/passwd", false},
      {"HTTPS://example.org/", false},         {"https://", false},
      {"https:///etc/passwd", false},          {"https://example.org/a b", false},
      {"https://example.org/\n--help", false}, {"--help https://example.org", false},
      {"https://ex\xC3\xA1mple.org", false},   {"https://example.org/" + std::string(3000, 'a'), false},
  };
  for (const Case& c : cases) EXPECT_EQ(engine::platform::IsOpenableLink(c.url), c.accepted) << c.url;
  // The opening call must itself refuse a bad address and report false.
  EXPECT_FALSE(engine::platform::OpenLink("javascript:alert(1)"));
}

TEST(FrameClockTest, RealTimeIsSteppedAtTheFixedStepWhateverTheDisplay) {
  struct Case {
    double refresh_hz;
    double jitter;  // seconds, alternately added and taken
    int min_steps_per_frame, max_steps_per_frame;
  };
  constexpr double kStep = 1.0 / 60.0;
  // At 30 Hz a frame lasts two steps and at 20 Hz three. At 144 Hz a step spans 2.4 frames, so
  // some frames get none.
  for (const Case& c : {Case{60.0, 0.0, 1, 1}, Case{60.0, 0.0012, 1, 1}, Case{30.0, 0.0, 2, 2}, Case{144.0, 0.0, 0, 1},
                        Case{20.0, 0.0, 3, 3}}) {
    corvanta::FrameClock clock(kStep);
    // This call's result is left out of the total, which covers only the ten seconds below.
    clock.Advance(0.0);  // the first frame, due at once
    int total = 0;
    // Both start outside the expected range, so the first frame replaces them.
    int lo = 100, hi = -1;
    const int frames = static_cast<int>(c.refresh_hz * 10.0);  // ten seconds
    for (int i = 0; i < frames; ++i) {
      // Jittered frames alternate between about 17.87 and 15.47 ms, yet each must give exactly one
      // step. Every case has an even number of frames, so the jitter cancels out over the run.
      const double elapsed = 1.0 / c.refresh_hz + (i % 2 == 0 ? c.jitter : -c.jitter);
      const int steps = clock.Advance(elapsed);
      total += steps;
      lo = std::min(lo, steps);
      hi = std::max(hi, steps);
    }
    // Ten seconds at 60 steps a second make 600; one step may still be owed at the end.
    EXPECT_NEAR(total, 600, 1) << c.refresh_hz << " Hz";
    EXPECT_GE(lo, c.min_steps_per_frame) << c.refresh_hz << " Hz";
    EXPECT_LE(hi, c.max_steps_per_frame) << c.refresh_hz << " Hz";
  }
}

TEST(FrameClockTest, AStallCatchesUpOnlyAFewSteps) {
  corvanta::FrameClock clock(1.0 / 60.0);
  clock.Advance(0.0);
  // Three seconds are worth 180 steps, but the clock hands out no more than its cap.
  EXPECT_EQ(clock.Advance(3.0), corvanta::FrameClock::kMaxStepsOwed);
  // The rest of the stall is dropped: were it carried over, this ordinary frame would return more
  // than one step.
  EXPECT_EQ(clock.Advance(1.0 / 60.0), 1);
}

}  // namespace
