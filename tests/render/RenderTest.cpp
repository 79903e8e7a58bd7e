// The game's window under a private Xvfb (Mesa's software OpenGL): the program's screenshot of a
// scene, its start-up time and failures, and the renderer drawing small scenes whose pictures are
// checked pixel by pixel — widgets and their states, text with its colours, the sky, fog, the
// sun, a minimap camera, rain, the letterbox — and the draw calls of a race-like frame with its
// HUD, which must stay within the frame's budget.

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Engine.hpp"
#include "engine/platform/ImageCodec.hpp"
#include "engine/platform/Window.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Light.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/RenderSettings.hpp"
#include "engine/render/gl/GlRenderer.hpp"
#include "engine/resources/Material.hpp"
#include "engine/resources/Mesh.hpp"
#include "engine/resources/Sprite.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/RectLayout.hpp"
#include "engine/ui/TextField.hpp"
#include "tests/support/AllocationCounter.hpp"
#include "tests/render/ChildProcess.hpp"
#include "tests/render/XvfbDisplay.hpp"
#include "scenes/EscenaJuego.hpp"
#include "driver/PreparacionCarrera.hpp"
#include "tests/support/Harness.hpp"

namespace {

using engine::Color;
using engine::Vec2;
using engine::Vec3;

constexpr int kDrawCallBudget = 150;  // per drawn frame of a race with its HUD
// Start-up time is a figure of the optimised build, asserted there with wide room to spare (on two
// busy cores its first race frame comes in about 650 ms, 1.2 s with every core of the machine
// building): the test catches a start-up that does work it should not, not a slow machine. A Debug
// or sanitizer build is several times slower by design, so there the time is only printed.
constexpr double kFirstFrameBudgetMs = 10000.0;
constexpr bool kTimedBuild = CORVANTA_OPTIMISED_BUILD;
constexpr double kProgramTimeout = 60.0;  // seconds

struct Rgb {
  int r = 0, g = 0, b = 0;
  bool operator<(const Rgb& o) const { return std::tie(r, g, b) < std::tie(o.r, o.g, o.b); }
  bool operator==(const Rgb&) const = default;
  bool Near(const Rgb& o, int tolerance) const {
    return std::abs(r - o.r) <= tolerance && std::abs(g - o.g) <= tolerance && std::abs(b - o.b) <= tolerance;
  }
  bool Black() const { return r < 8 && g < 8 && b < 8; }
};

std::ostream& operator<<(std::ostream& out, const Rgb& c) {
  return out << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}

Rgb At(const engine::Texture& t, int x, int y) {
  const std::size_t i =
      (static_cast<std::size_t>(y) * static_cast<std::size_t>(t.width) + static_cast<std::size_t>(x)) * 4;
  return {t.rgba[i], t.rgba[i + 1], t.rgba[i + 2]};
}

std::size_t DistinctColours(const engine::Texture& t) {
  std::set<Rgb> colours;
  for (int y = 0; y < t.height; y += 2) {
    for (int x = 0; x < t.width; x += 2) colours.insert(At(t, x, y));
  }
  return colours.size();
}

// With CORVANTA_RENDER_SHOTS set to a folder, the pictures the tests check are kept there, to look at.
void Keep(const engine::Texture& t, const std::string& name) {
  if (const char* folder = std::getenv("CORVANTA_RENDER_SHOTS")) {
    engine::image::EncodePngFile(t, std::filesystem::path(folder) / (name + ".png"));
  }
}

// ---- The program ----

std::string Program() { return CORVANTA_PROGRAM; }

// The "first frame shown N ms" the program logs, or a negative time when it logged none.
double FirstFrameMs(const std::string& output) {
  std::smatch m;
  if (!std::regex_search(output, m, std::regex("first frame shown ([0-9]+) ms"))) return -1.0;
  return std::stod(m[1].str());
}

void ExpectFirstFrameWithinBudget(double first_frame_ms) {
  if (kTimedBuild) {
    EXPECT_LT(first_frame_ms, kFirstFrameBudgetMs);
  } else {
    std::printf("(start-up time is asserted in the optimised build only)\n");
  }
}

class ProgramTest : public ::testing::Test {
 protected:
  testing_support::TempDir dir_;
};

TEST_F(ProgramTest, TheTrackBuildingSceneShowsItsTrackWithinTheFirstFrameBudget) {
  const auto shot = dir_.path() / "pista.png";
  const auto run =
      render_testing::RunProgram({Program(), "--data-dir", dir_.path().string(), "--scene", "EscenaCreadorPista",
                                  "--screenshot", shot.string(), "--quit-after-frames", "5"},
                                 {}, kProgramTimeout);
  ASSERT_EQ(run.exit_code, 0) << run.output;
  const auto picture = engine::image::DecodePngFile(shot);
  ASSERT_TRUE(picture.has_value());
  ASSERT_EQ(picture->width, 1280);
  ASSERT_EQ(picture->height, 720);
  // The oval's road, its white edges and the pit lane over the camera's background.
  EXPECT_GE(DistinctColours(*picture), 4u);
  const Rgb background = At(*picture, 5, 5);
  EXPECT_EQ(At(*picture, 640, 360), background) << "the oval's infield";
  std::set<Rgb> across;
  for (int x = 0; x < 1280; ++x) across.insert(At(*picture, x, 360));
  EXPECT_GE(across.size(), 3u) << "the middle row crosses the road twice";

  const double first_frame_ms = FirstFrameMs(run.output);
  ASSERT_GE(first_frame_ms, 0.0) << run.output;
  RecordProperty("first_frame_ms", static_cast<int>(first_frame_ms));
  std::printf("first frame shown %.0f ms after start; the run took %.2f s\n", first_frame_ms, run.seconds);
  ExpectFirstFrameWithinBudget(first_frame_ms);
}

// With no scene named the game opens on the career's race; its first frame, the race scene
// generated and built, comes within the budget too.
TEST_F(ProgramTest, TheDefaultSceneIsARaceWhoseFirstFrameComesWithinTheBudget) {
  const auto shot = dir_.path() / "inicio.png";
  const auto run = render_testing::RunProgram(
      {Program(), "--data-dir", dir_.path().string(), "--screenshot", shot.string(), "--quit-after-frames", "2"}, {},
      kProgramTimeout);
  ASSERT_EQ(run.exit_code, 0) << run.output;
  const auto picture = engine::image::DecodePngFile(shot);
  ASSERT_TRUE(picture.has_value());
  EXPECT_EQ(picture->width, 1280);
  EXPECT_GE(DistinctColours(*picture), 40u);
  const double first_frame_ms = FirstFrameMs(run.output);
  ASSERT_GE(first_frame_ms, 0.0) << run.output;
  std::printf("the race scene's first frame shown %.0f ms after start\n", first_frame_ms);
  ExpectFirstFrameWithinBudget(first_frame_ms);
}

// Mean brightness (0..255) of a rectangle of the picture.
double Brightness(const engine::Texture& t, int x0, int y0, int x1, int y1) {
  double sum = 0.0;
  long n = 0;
  for (int y = y0; y < y1; y += 2) {
    for (int x = x0; x < x1; x += 2) {
      const Rgb c = At(t, x, y);
      sum += (c.r + c.g + c.b) / 3.0;
      ++n;
    }
  }
  return n ? sum / static_cast<double>(n) : 0.0;
}

std::size_t DistinctColoursIn(const engine::Texture& t, int x0, int y0, int x1, int y1) {
  std::set<Rgb> colours;
  for (int y = y0; y < y1; y += 2) {
    for (int x = x0; x < x1; x += 2) colours.insert(At(t, x, y));
  }
  return colours.size();
}

// Half a minute into a race that the scripted user plays, then the same moment with the pause
// menu opened by its button.
TEST_F(ProgramTest, ARaceShowsTheTrackTheCarsAndTheHudAndItsPauseMenu) {
  const auto carrera = dir_.path() / "carrera.png";
  const auto pausa = dir_.path() / "pausa.png";
  const std::vector<std::string> base = {Program(), "--data-dir", dir_.path().string(), "--seed", "3", "--scene",
                                         "EscenaJuego_0", "--autoplay", "--warmup-frames", "1800",
                                         "--quit-after-frames", "3"};
  auto con = [&base](std::vector<std::string> extra) {
    extra.insert(extra.begin(), base.begin(), base.end());
    return extra;
  };
  const auto run = render_testing::RunProgram(con({"--screenshot", carrera.string()}), {}, kProgramTimeout);
  ASSERT_EQ(run.exit_code, 0) << run.output;
  const auto run_pausa =
      render_testing::RunProgram(con({"--press", "BotonPausa", "--screenshot", pausa.string()}), {}, kProgramTimeout);
  ASSERT_EQ(run_pausa.exit_code, 0) << run_pausa.output;
  const auto race = engine::image::DecodePngFile(carrera);
  const auto paused = engine::image::DecodePngFile(pausa);
  ASSERT_TRUE(race.has_value() && paused.has_value());
  Keep(*race, "race");
  Keep(*paused, "race_paused");

  // The view of the track between the side list and the right-hand buttons: road, kerbs, cars,
  // sky — many colours, not a cleared screen.
  EXPECT_GE(DistinctColoursIn(*race, 300, 240, 1080, 590), 40u);
  EXPECT_GT(Brightness(*race, 300, 240, 1080, 590), 20.0);
  // The HUD over it: the side list of twenty drivers and the speed panel carry text.
  EXPECT_GE(DistinctColoursIn(*race, 24, 170, 264, 690), 30u) << "the side list";
  EXPECT_GE(DistinctColoursIn(*race, 330, 600, 790, 700), 20u) << "the speed and status panel";
  // The pause card covers the race: the championship standings on the left, the continue and
  // retire buttons on the right; the race at the card's edge is veiled.
  EXPECT_LT(Brightness(*paused, 0, 100, 36, 600), Brightness(*race, 0, 100, 36, 600) * 0.8) << "the veil";
  EXPECT_NE(At(*paused, 640, 351), At(*race, 640, 351));
  EXPECT_GE(DistinctColoursIn(*paused, 70, 120, 930, 640), 20u) << "the standings";
  EXPECT_GE(DistinctColoursIn(*paused, 960, 280, 1216, 448), 20u) << "the continue and retire buttons";
  const auto run_sin_boton = render_testing::RunProgram(con({"--press", "NoSuchButton"}), {}, kProgramTimeout);
  EXPECT_NE(run_sin_boton.exit_code, 0);
  EXPECT_NE(run_sin_boton.output.find("no button 'NoSuchButton'"), std::string::npos) << run_sin_boton.output;
}

TEST_F(ProgramTest, WithoutADisplayItSaysSoAndFails) {
  const auto run = render_testing::RunProgram(
      {Program(), "--data-dir", dir_.path().string(), "--quit-after-frames", "1"},
      {{"DISPLAY", std::nullopt}, {"WAYLAND_DISPLAY", std::nullopt}, {"SDL_VIDEODRIVER", std::nullopt}},
      kProgramTimeout);
  EXPECT_FALSE(run.timed_out);
  EXPECT_NE(run.exit_code, 0);
  EXPECT_NE(run.output.find("no display"), std::string::npos) << run.output;
}

TEST_F(ProgramTest, BadCommandLinesAreRefused) {
  struct Case {
    std::vector<std::string> args;
    std::string said;
  };
  const std::vector<Case> cases = {
      {{"--frobnicate"}, "frobnicate"},
      {{"--scene", "EscenaQueNoExiste", "--quit-after-frames", "1"}, "no scene named"},
      {{"--quit-after-frames", "0"}, "quit-after-frames"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = {Program(), "--data-dir", dir_.path().string()};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const auto run = render_testing::RunProgram(args, {}, kProgramTimeout);
    EXPECT_EQ(run.exit_code, 2) << c.args.front() << "\n" << run.output;
    EXPECT_NE(run.output.find(c.said), std::string::npos) << run.output;
  }
  EXPECT_TRUE(std::filesystem::is_empty(dir_.path())) << "refused before the career is opened";
}

// ---- The renderer in this process ----

std::shared_ptr<engine::Mesh> Quad(float half, bool vertical) {
  auto mesh = std::make_shared<engine::Mesh>();
  if (vertical) {  // facing −Z, toward a camera that looks along +Z
    mesh->positions = {{-half, -half, 0}, {half, -half, 0}, {half, half, 0}, {-half, half, 0}};
    mesh->normals.assign(4, Vec3(0, 0, -1));
  } else {
    mesh->positions = {{-half, 0, -half}, {half, 0, -half}, {half, 0, half}, {-half, 0, half}};
    mesh->normals.assign(4, Vec3(0, 1, 0));
  }
  mesh->uvs = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  mesh->indices = {0, 2, 1, 0, 3, 2};
  mesh->RecalculateBounds();
  return mesh;
}

std::shared_ptr<engine::Mesh> Box() {
  auto mesh = std::make_shared<engine::Mesh>();
  for (int i = 0; i < 8; ++i) {
    mesh->positions.push_back({(i & 1) ? 1.0f : -1.0f, (i & 2) ? 1.4f : 0.0f, (i & 4) ? 2.3f : -2.3f});
  }
  mesh->indices = {0, 1, 3, 0, 3, 2, 4, 6, 7, 4, 7, 5, 0, 4, 5, 0, 5, 1,
                   2, 3, 7, 2, 7, 6, 0, 2, 6, 0, 6, 4, 1, 5, 7, 1, 7, 3};
  mesh->RecalculateBounds();  // no normals: the renderer works them out
  return mesh;
}

std::shared_ptr<engine::Material> Paint(const Color& color) {
  auto m = std::make_shared<engine::Material>("Pintura");
  m->SetColor(color);
  return m;
}

std::shared_ptr<engine::Sprite> SpriteOf(const Color& color, int size = 4) {
  auto s = std::make_shared<engine::Sprite>();
  s->texture = engine::Texture::Solid("Textura", size, size, color);
  s->w = s->h = static_cast<float>(size);
  return s;
}

engine::Object& Widget(engine::Scene& scene, engine::Object& parent, const char* name, Vec2 top_left, Vec2 size) {
  engine::Object& o = scene.CreateObject(name, &parent.transform());
  o.AddComponent<engine::ui::RectLayout>().Pin({0.0f, 0.0f}, {0.0f, 0.0f}, size, top_left);
  return o;
}

engine::Camera& MakeCamera(engine::Scene& scene, const Vec3& at, const Vec3& look, engine::CameraClear clear,
                           const Color& background) {
  engine::Object& o = scene.CreateObject("Camara");
  o.transform().SetPosition(at);
  o.transform().LookAt(look);
  auto& camera = o.AddComponent<engine::Camera>();
  camera.clear_flags = clear;
  camera.background_color = background;
  return camera;
}

class RendererTest : public ::testing::Test {
 protected:
  RendererTest() : h_(testing_support::Harness::Options{.install_game = false}) {}

  void SetUp() override {
    std::string error;
    window_ = engine::platform::Window::Open({}, error);
    ASSERT_TRUE(window_) << error;
    auto renderer = engine::gl::GlRenderer::Create(error);
    ASSERT_TRUE(renderer) << error;
    gl_ = renderer.get();
    int w = 0, h = 0;
    window_->DrawableSize(w, h);
    ASSERT_EQ(w, 1280);
    ASSERT_EQ(h, 720);
    gl_->SetDrawableSize(w, h);
    h_.engine().SetRenderer(std::move(renderer));
  }
  void TearDown() override {
    h_.engine().SetRenderer(nullptr);  // GL objects go while the context lives
  }

  void Load(const std::function<void(engine::Scene&)>& build) {
    h_.engine().scenes().Register("Prueba", build);
    ASSERT_TRUE(h_.Load("Prueba"));
  }
  engine::Texture Frame(int frames = 1) {
    h_.Step(frames);
    return gl_->ReadPixels();
  }

  testing_support::Harness h_;
  std::unique_ptr<engine::platform::Window> window_;
  engine::gl::GlRenderer* gl_ = nullptr;
};

TEST_F(RendererTest, TheWindowTurnsClicksTouchesKeysAndTextIntoInput) {
  auto push = [](SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); };
  SDL_Event e{};
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = 640;
  e.button.y = 180;
  push(e);
  e.button.which = SDL_TOUCH_MOUSEID;  // a touch's copy as a click: the touch itself counts
  push(e);
  e.button.which = 0;
  e.button.button = SDL_BUTTON_RIGHT;
  push(e);
  e = SDL_Event{};
  e.type = SDL_FINGERDOWN;
  e.tfinger.x = 0.25f;
  e.tfinger.y = 0.5f;
  push(e);
  for (const auto& [code, repeat] :
       {std::pair{SDLK_p, 0}, std::pair{SDLK_c, 1}, std::pair{SDLK_BACKSPACE, 1}, std::pair{SDLK_a, 0}}) {
    e = SDL_Event{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = code;
    e.key.repeat = static_cast<Uint8>(repeat);
    push(e);
  }
  e = SDL_Event{};
  e.type = SDL_TEXTINPUT;
  std::snprintf(e.text.text, sizeof e.text.text, "%s", "Ñu");
  push(e);

  engine::Input input;
  ASSERT_TRUE(window_->PumpEvents(input));
  EXPECT_EQ(input.taps(), (std::vector<Vec2>{{640.0f, 180.0f}, {320.0f, 360.0f}}));
  EXPECT_TRUE(input.KeyPressed(engine::Key::P));
  EXPECT_FALSE(input.KeyPressed(engine::Key::C)) << "a held key does not repeat";
  EXPECT_TRUE(input.KeyPressed(engine::Key::Backspace)) << "but rubbing out does";
  EXPECT_EQ(input.text(), "Ñu");

  e = SDL_Event{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = SDLK_F11;
  push(e);
  input.Clear();
  window_->PumpEvents(input);
  EXPECT_TRUE(input.KeyPressed(engine::Key::F11));
  EXPECT_TRUE(window_->fullscreen());
  window_->ToggleFullscreen();
  EXPECT_FALSE(window_->fullscreen());

  // The mouse pointer's place is kept until it moves again or leaves the window; a touch has none.
  // (What the display itself reported of the real pointer meanwhile goes first.)
  window_->PumpEvents(input);
  SDL_FlushEvents(SDL_MOUSEMOTION, SDL_WINDOWEVENT);
  e = SDL_Event{};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = 320;
  e.motion.y = 90;
  push(e);
  input.Clear();
  window_->PumpEvents(input);
  ASSERT_TRUE(input.pointer_position().has_value());
  EXPECT_EQ(*input.pointer_position(), Vec2(320.0f, 90.0f));
  input.Clear();
  EXPECT_TRUE(input.pointer_position().has_value()) << "a resting pointer stays where it is";
  e.motion.which = SDL_TOUCH_MOUSEID;
  e.motion.x = 10;
  push(e);
  window_->PumpEvents(input);
  EXPECT_EQ(*input.pointer_position(), Vec2(320.0f, 90.0f));
  e = SDL_Event{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = SDL_WINDOWEVENT_LEAVE;
  push(e);
  window_->PumpEvents(input);
  EXPECT_FALSE(input.pointer_position().has_value());

  // Typed text is asked of the system only while a field is edited.
  EXPECT_FALSE(SDL_IsTextInputActive());
  window_->SetTextInput(true);
  EXPECT_TRUE(SDL_IsTextInputActive());
  window_->SetTextInput(false);
  EXPECT_FALSE(SDL_IsTextInputActive());

  e = SDL_Event{};
  e.type = SDL_QUIT;
  push(e);
  EXPECT_FALSE(window_->PumpEvents(input)) << "closing the window ends the game";
}

TEST_F(RendererTest, TheScreenMaySleepExceptWhileTheGameAsksToKeepItAwake) {
  EXPECT_TRUE(window_->screenSaverEnabled()) << "a menu lets the screen sleep";
  window_->ApplySleepTimeout(engine::SleepTimeout::NeverSleep);
  EXPECT_FALSE(window_->screenSaverEnabled()) << "a race keeps it awake";
  window_->ApplySleepTimeout(engine::SleepTimeout::NeverSleep);
  EXPECT_FALSE(window_->screenSaverEnabled());
  window_->ApplySleepTimeout(engine::SleepTimeout::SystemSetting);
  EXPECT_TRUE(window_->screenSaverEnabled());
}

// Ink: what is not the black of an empty screen, within a rect.
struct Ink {
  int count = 0, x0 = 1 << 20, y0 = 1 << 20, x1 = -1, y1 = -1;
};
Ink InkIn(const engine::Texture& t, int x, int y, int w, int h) {
  Ink ink;
  for (int j = y; j < y + h; ++j) {
    for (int i = x; i < x + w; ++i) {
      if (At(t, i, j).Black()) continue;
      ++ink.count;
      ink.x0 = std::min(ink.x0, i);
      ink.y0 = std::min(ink.y0, j);
      ink.x1 = std::max(ink.x1, i);
      ink.y1 = std::max(ink.y1, j);
    }
  }
  return ink;
}

TEST_F(RendererTest, WidgetsShowTheirStatesFillsColoursAndAlignment) {
  engine::ui::Button* disabled = nullptr;
  std::shared_ptr<engine::Sprite> picture = SpriteOf(Color(1, 0, 0), 2);
  Load([&](engine::Scene& s) {
    engine::Object& canvas = s.CreateObject("Canvas");
    canvas.AddComponent<engine::ui::Canvas>();
    for (int k = 0; k < 2; ++k) {
      engine::Object& b = Widget(s, canvas, "Boton", {40.0f + 260.0f * static_cast<float>(k), 40.0f}, {200, 60});
      b.AddComponent<engine::ui::Image>(Color(0.2f, 0.6f, 1.0f));
      auto& button = b.AddComponent<engine::ui::Button>();
      if (k == 1) disabled = &button;
    }
    disabled->interactable = false;
    engine::Object& bar = Widget(s, canvas, "Barra", {40, 160}, {400, 30});
    bar.AddComponent<engine::ui::Image>(Color(0.3f, 0.3f, 0.3f));
    engine::Object& fill = s.CreateObject("Relleno", &bar.transform());
    fill.AddComponent<engine::ui::Image>(SpriteOf(Color::White()), Color(0, 1, 0)).SetFillAmount(0.25f);

    auto& runs = Widget(s, canvas, "Colores", {40, 240}, {600, 60})
                     .AddComponent<engine::ui::Label>("<color=#ff0000>RRRRRR</color><color=#0000ff>BBBBBB</color>");
    runs.font_size = 48.0f;
    auto& centred = Widget(s, canvas, "Centrado", {700, 240}, {400, 60}).AddComponent<engine::ui::Label>("Hola");
    centred.font_size = 40.0f;
    centred.horizontal_alignment = engine::ui::HorizontalAlignment::Center;
    centred.vertical_alignment = engine::ui::VerticalAlignment::Middle;
    auto& wrapped = Widget(s, canvas, "Ajustado", {40, 330}, {150, 200})
                        .AddComponent<engine::ui::Label>("uno dos tres cuatro cinco");
    wrapped.font_size = 30.0f;
    wrapped.word_wrap = true;
    Widget(s, canvas, "Imagen", {700, 400}, {100, 100}).AddComponent<engine::ui::Image>(picture);
  });
  const engine::Texture t = Frame();
  Keep(t, "widgets");

  const Rgb enabled = At(t, 140, 70), greyed = At(t, 400, 70);
  EXPECT_TRUE(enabled.Near({51, 153, 255}, 2)) << enabled;
  EXPECT_LT(greyed.b, enabled.b - 60) << "a button that cannot be pressed looks dimmer: " << greyed;
  disabled->interactable = true;
  EXPECT_EQ(At(Frame(), 400, 70), enabled);

  EXPECT_TRUE(At(t, 60, 175).Near({0, 255, 0}, 2)) << "the filled quarter of the bar";
  EXPECT_TRUE(At(t, 300, 175).Near({77, 77, 77}, 2)) << "the empty rest of the bar";
  EXPECT_TRUE(At(t, 139, 175).Near({0, 255, 0}, 2));
  EXPECT_TRUE(At(t, 141, 175).Near({77, 77, 77}, 2));

  // The red run first, the blue one after it, each in its own colour.
  int red = 0, blue = 0, rightmost_red = -1, leftmost_blue = 1 << 20;
  for (int y = 240; y < 300; ++y) {
    for (int x = 40; x < 640; ++x) {
      const Rgb c = At(t, x, y);
      if (c.r > 120 && c.g < 40 && c.b < 40) {
        ++red;
        rightmost_red = std::max(rightmost_red, x);
      } else if (c.b > 120 && c.r < 40 && c.g < 40) {
        ++blue;
        leftmost_blue = std::min(leftmost_blue, x);
      } else if (!c.Black()) {
        EXPECT_TRUE(c.g < 40 && (c.r < 8 || c.b < 8)) << "only the two colours and their edges: " << c;
      }
    }
  }
  EXPECT_GT(red, 200);
  EXPECT_GT(blue, 200);
  EXPECT_LT(rightmost_red, leftmost_blue);

  const Ink hola = InkIn(t, 700, 240, 400, 60);
  ASSERT_GT(hola.count, 100);
  EXPECT_NEAR((hola.x0 + hola.x1) / 2.0, 900.0, 4.0) << "centred across";
  EXPECT_NEAR((hola.y0 + hola.y1) / 2.0, 270.0, 8.0) << "centred down";

  const Ink wrapped = InkIn(t, 40, 330, 400, 300);
  EXPECT_LE(wrapped.x1, 190) << "wrapped within its 150 units";
  EXPECT_GT(wrapped.y1 - wrapped.y0, 60) << "three lines of 30";

  EXPECT_TRUE(At(t, 750, 450).Near({255, 0, 0}, 1));
  // Repainted in place: drawn again only once the picture says it changed.
  std::fill(picture->texture->rgba.begin(), picture->texture->rgba.end(), std::uint8_t{255});
  EXPECT_TRUE(At(Frame(), 750, 450).Near({255, 0, 0}, 1)) << "unchanged version: the uploaded copy stays";
  ++picture->texture->version;
  EXPECT_TRUE(At(Frame(), 750, 450).Near({255, 255, 255}, 1));
}

// A screen with one text field, `width` units wide at (100, 100), holding `text`.
engine::ui::TextField* FieldScreen(engine::Scene& s, float width, const char* text) {
  engine::Object& canvas = s.CreateObject("Canvas");
  canvas.AddComponent<engine::ui::Canvas>();
  engine::Object& box = Widget(s, canvas, "Nombre", {100, 100}, {width, 40});
  auto* field = &box.AddComponent<engine::ui::TextField>();
  field->text_label = &s.CreateObject("Texto", &box.transform()).AddComponent<engine::ui::Label>();
  field->SetText(text);
  return field;
}

TEST_F(RendererTest, TheFieldBeingEditedShowsACaretAfterItsText) {
  engine::ui::TextField* field = nullptr;
  Load([&](engine::Scene& s) { field = FieldScreen(s, 400, "Equipo"); });
  const Ink typed = InkIn(Frame(), 100, 100, 400, 40);
  ASSERT_GT(typed.count, 50);
  field->Focus();
  const Ink editing = InkIn(Frame(), 100, 100, 400, 40);
  EXPECT_GT(editing.x1, typed.x1 + 1) << "a caret after the last letter";
  EXPECT_EQ(editing.x0, typed.x0);
  field->EndEdit();
  EXPECT_EQ(InkIn(Frame(), 100, 100, 400, 40).x1, typed.x1);
}

TEST_F(RendererTest, ATextWiderThanItsFieldShowsItsEndWhileEdited) {
  engine::ui::TextField* field = nullptr;
  Load([&](engine::Scene& s) { field = FieldScreen(s, 200, "Escuderia Corvanta de las tres clases"); });
  const Ink shown = InkIn(Frame(), 0, 100, 1280, 40);
  EXPECT_GT(shown.x1, 300) << "a long name as given runs on past its box";
  field->Focus();
  const Ink editing = InkIn(Frame(), 0, 100, 1280, 40);
  ASSERT_GT(editing.count, 100);
  EXPECT_GE(editing.x0, 100) << "cut at the box's left edge";
  EXPECT_LE(editing.x1, 300) << "its end, with the caret, inside the box";
  EXPECT_GT(editing.x1, 280);
}

TEST_F(RendererTest, TheButtonUnderThePointerLightsUpAndTheKeyboardsButtonIsFramed) {
  Load([&](engine::Scene& s) {
    engine::Object& canvas = s.CreateObject("Canvas");
    canvas.AddComponent<engine::ui::Canvas>();
    for (int k = 0; k < 2; ++k) {
      engine::Object& b = Widget(s, canvas, "Boton", {100.0f + 300.0f * static_cast<float>(k), 100.0f}, {200, 60});
      b.AddComponent<engine::ui::Image>(Color(0.2f, 0.6f, 1.0f));
      b.AddComponent<engine::ui::Button>();
    }
  });
  const Rgb normal = At(Frame(), 200, 130);
  ASSERT_TRUE(normal.Near({51, 153, 255}, 2)) << normal;
  h_.engine().input().SetPointerPosition(Vec2(200.0f, 130.0f));
  const engine::Texture hovered = Frame();
  Keep(hovered, "hover");
  EXPECT_GT(At(hovered, 200, 130).r, normal.r + 25) << "lit under the pointer: " << At(hovered, 200, 130);
  EXPECT_EQ(At(hovered, 500, 130), normal) << "the other button stays as it was";
  h_.engine().input().SetPointerPosition(std::nullopt);
  EXPECT_EQ(At(Frame(), 200, 130), normal);

  EXPECT_TRUE(At(Frame(), 200, 98).Black());
  h_.engine().input().PushKey(engine::Key::Tab);
  const engine::Texture focused = Frame();
  EXPECT_TRUE(At(focused, 200, 98).Near({255, 255, 255}, 2)) << "framed above: " << At(focused, 200, 98);
  EXPECT_TRUE(At(focused, 98, 130).Near({255, 255, 255}, 2)) << "and at the side";
  EXPECT_EQ(At(focused, 200, 130), normal) << "its face untouched";
  EXPECT_TRUE(At(focused, 500, 98).Black());
}

// A camera over a white ground in front of a far red wall, under a sky, with fog and a sun.
struct World {
  engine::Light* sun = nullptr;
  engine::ParticleSystem* rain = nullptr;
  std::shared_ptr<engine::Mesh> ground;
};

void BuildWorld(engine::Scene& s, World& w) {
  auto& settings = s.CreateObject("Iluminacion").AddComponent<engine::RenderSettings>();
  settings.ambient_light = Color(0.2f, 0.2f, 0.2f);
  settings.fog = true;
  settings.fog_start_distance = 50.0f;
  settings.fog_end_distance = 150.0f;
  settings.fog_color = Color(0.5f, 0.5f, 0.5f);
  settings.skybox = std::make_shared<engine::Material>("Cielo", "Skybox");
  settings.skybox->SetColor(engine::gl::GlRenderer::kSkyTop, Color(0.1f, 0.2f, 0.8f));
  settings.skybox->SetColor(engine::gl::GlRenderer::kSkyHorizon, Color(0.9f, 0.9f, 1.0f));

  engine::Object& luz = s.CreateObject("Luz");
  luz.transform().SetEulerAngles({90.0f, 0.0f, 0.0f});  // straight down
  w.sun = &luz.AddComponent<engine::Light>();
  w.sun->intensity = 0.5f;

  w.ground = Quad(40.0f, false);
  engine::Object& suelo = s.CreateObject("Suelo");
  suelo.transform().SetPosition({0, 0, 30});
  suelo.AddComponent<engine::MeshRenderer>(w.ground, Paint(Color::White()));
  engine::Object& muro = s.CreateObject("Muro");
  muro.transform().SetPosition({0, 20, 400});
  muro.transform().SetLocalScale({3.0f, 1.0f, 1.0f});
  muro.AddComponent<engine::MeshRenderer>(Quad(20.0f, true), Paint(Color(1, 0, 0)));
  // A lamp on the wall's right side, as far in the fog: it shines in its own colour.
  engine::Object& faro = s.CreateObject("Faro");
  faro.transform().SetPosition({40, 20, 395});
  auto lampara = Paint(Color(0, 1, 0));
  lampara->shader = std::string(engine::Material::kUnlitShader);
  faro.AddComponent<engine::MeshRenderer>(Quad(4.0f, true), lampara);

  MakeCamera(s, {0, 10, 0}, {0, 10.0f - std::tan(glm::radians(10.0f)) * 100.0f, 100}, engine::CameraClear::Skybox,
             Color::Black());
  // Low enough that the fog leaves the map alone.
  engine::Camera& map = MakeCamera(s, {0, 40, 30}, {0, 0, 30}, engine::CameraClear::SolidColor, Color(1, 0, 1));
  map.orthographic = true;
  map.orthographic_size = 30.0f;
  map.rect = {0.75f, 0.75f, 0.25f, 0.25f};
  map.depth = 1.0f;

  engine::Object& lluvia = s.CreateObject("ParticulasLluvia");
  lluvia.transform().SetPosition({0, 25, 30});
  lluvia.transform().SetEulerAngles({90.0f, 0.0f, 0.0f});
  lluvia.transform().SetLocalScale({30.0f, 30.0f, 1.0f});
  w.rain = &lluvia.AddComponent<engine::ParticleSystem>();
  w.rain->emission_rate = 3000.0f;
  w.rain->start_lifetime = 0.8f;
  w.rain->start_speed = 30.0f;
  w.rain->start_size = 0.08f;
  w.rain->max_particles = 4000;
  w.rain->play_on_awake = false;
}

TEST_F(RendererTest, SkyFogSunMinimapAndRain) {
  constexpr int kFaroX = 704;  // the lamp's column on screen
  World w;
  Load([&](engine::Scene& s) { BuildWorld(s, w); });
  engine::Texture t = Frame();
  Keep(t, "world");

  // The horizon sits 10° above the view's middle, 250 rows down; the sky pales toward it.
  const Rgb high = At(t, 100, 5), low = At(t, 100, 240);
  EXPECT_FALSE(high.Black());
  EXPECT_GT(low.r, high.r + 40) << high << " overhead, " << low << " near the horizon";
  EXPECT_TRUE(At(t, 640, 234).Near({128, 128, 128}, 3)) << "the red wall is lost in the fog: " << At(t, 640, 234);
  EXPECT_TRUE(At(t, kFaroX, 234).Near({0, 255, 0}, 3)) << "an unlit lamp keeps its colour: " << At(t, kFaroX, 234);
  // Ambient 0.2 plus a sun of 0.5 straight overhead on white ground.
  const Rgb lit = At(t, 640, 650);
  EXPECT_TRUE(lit.Near({179, 179, 179}, 3)) << lit;
  w.sun->intensity = 0.0f;
  t = Frame();
  EXPECT_TRUE(At(t, 640, 650).Near({51, 51, 51}, 3));
  EXPECT_TRUE(At(t, kFaroX, 234).Near({0, 255, 0}, 3)) << "and needs no sun: " << At(t, kFaroX, 234);
  w.sun->intensity = 0.5f;
  w.sun->transform().SetEulerAngles({0.0f, 0.0f, 0.0f});  // level: grazing the ground
  EXPECT_TRUE(At(Frame(), 640, 650).Near({51, 51, 51}, 3));
  w.sun->transform().SetEulerAngles({90.0f, 0.0f, 0.0f});

  // The map camera in the top right quarter: the ground from above, its own colour round it.
  t = Frame();
  EXPECT_TRUE(At(t, 965, 5).Near({255, 0, 255}, 1)) << At(t, 965, 5);
  EXPECT_TRUE(At(t, 1120, 90).Near({179, 179, 179}, 3)) << At(t, 1120, 90);
  EXPECT_FALSE(At(t, 955, 5).Near({255, 0, 255}, 60)) << "the main view beside the map";

  // Rain falls in front of the camera, and is gone a while after it stops.
  const engine::Texture dry = Frame();
  w.rain->Play();
  const engine::Texture wet = Frame(30);
  Keep(wet, "rain");
  int changed = 0;
  for (int y = 0; y < 720; y += 2) {
    for (int x = 0; x < 960; x += 2) changed += !(At(dry, x, y) == At(wet, x, y));
  }
  EXPECT_GT(changed, 300) << "streaks of rain";
  EXPECT_GE(gl_->DrawCallsLastFrame(), 5);
  w.rain->Stop();
  const engine::Texture after = Frame(60);
  int left = 0;
  for (int y = 0; y < 720; y += 2) {
    for (int x = 0; x < 960; x += 2) left += !(At(dry, x, y) == At(after, x, y));
  }
  EXPECT_EQ(left, 0);
}

// A map seen from straight above, like the race's minimap: where two see-through markers overlap,
// the higher one (nearer the camera) is drawn over the lower one, even when it lies farther aside
// from the camera, so that it is the farther one by straight-line distance.
TEST_F(RendererTest, SeenFromAboveTheHigherOfTwoOverlappingMarkersIsOnTop) {
  Load([](engine::Scene& s) {
    engine::Object& o = s.CreateObject("CamaraMapa");
    o.transform().SetPosition({0, 300, 0});
    o.transform().SetEulerAngles({90.0f, 0.0f, 0.0f});
    auto& camera = o.AddComponent<engine::Camera>();
    camera.orthographic = true;
    camera.orthographic_size = 300.0f;
    camera.clear_flags = engine::CameraClear::SolidColor;
    camera.background_color = Color::Black();
    auto marker = [&s](const char* name, const Vec3& at, float side, const Color& color) {
      auto paint = Paint(color);
      paint->shader = std::string(engine::Material::kUnlitShader);
      paint->render_queue = engine::Material::kTransparentQueue;
      engine::Object& m = s.CreateObject(name);
      m.transform().SetPosition(at);
      m.AddComponent<engine::MeshRenderer>(Quad(side * 0.5f, false), paint);
    };
    marker("Bajo", {200, 110, 0}, 30.0f, Color::White());
    marker("Alto", {230, 130, 0}, 51.0f, Color(0, 1, 0));
  });
  const engine::Texture t = Frame();
  constexpr float kPixelsPerUnit = 360.0f / 300.0f;
  auto column = [&](float x) { return static_cast<int>(640.0f + x * kPixelsPerUnit); };
  EXPECT_TRUE(At(t, column(195.0f), 360).Near({255, 255, 255}, 3)) << "the low one alone";
  EXPECT_TRUE(At(t, column(212.0f), 360).Near({0, 255, 0}, 3)) << "where they overlap: " << At(t, column(212.0f), 360);
}

TEST_F(RendererTest, AssetsAreUploadedOnceAndAgainOnlyWhenTheirVersionChanges) {
  World w;
  Load([&](engine::Scene& s) { BuildWorld(s, w); });
  h_.Step();
  EXPECT_GT(gl_->LastFrameStats().uploads, 0);
  h_.Step(3);
  EXPECT_EQ(gl_->LastFrameStats().uploads, 0);
  for (Vec3& p : w.ground->positions) p.y -= 100.0f;  // the ground drops out of sight
  h_.Step();
  EXPECT_EQ(gl_->LastFrameStats().uploads, 0);
  EXPECT_TRUE(At(gl_->ReadPixels(), 640, 650).Near({179, 179, 179}, 3)) << "the uploaded copy is still drawn";
  ++w.ground->version;
  h_.Step();
  EXPECT_EQ(gl_->LastFrameStats().uploads, 1);
  EXPECT_FALSE(At(gl_->ReadPixels(), 640, 650).Near({179, 179, 179}, 3));
}

TEST_F(RendererTest, AWindowOfAnotherShapeShowsTheCanvasLetterboxed) {
  Load([&](engine::Scene& s) {
    MakeCamera(s, {0, 0, 0}, {0, 0, 1}, engine::CameraClear::SolidColor, Color(0, 0, 1));
    engine::Object& canvas = s.CreateObject("Canvas");
    canvas.AddComponent<engine::ui::Canvas>();
    Widget(s, canvas, "Esquina", {0, 0}, {64, 64}).AddComponent<engine::ui::Image>(Color(1, 1, 0));
  });
  gl_->SetDrawableSize(1280, 600);  // wider than 16:9: bars left and right
  const engine::Texture t = Frame();
  ASSERT_EQ(t.height, 600);
  const int bar = (1280 - 1067) / 2;  // the canvas is 1067 × 600
  EXPECT_TRUE(At(t, bar - 3, 300).Black());
  EXPECT_TRUE(At(t, 1280 - bar + 2, 300).Black());
  EXPECT_TRUE(At(t, bar + 60, 100).Near({0, 0, 255}, 1)) << "the camera fills the canvas, not the window";
  EXPECT_TRUE(At(t, bar + 10, 10).Near({255, 255, 0}, 1)) << "the canvas's corner is the picture's corner";
  EXPECT_TRUE(At(t, bar + 50, 10).Near({255, 255, 0}, 1)) << "64 units are 53 pixels";
  EXPECT_FALSE(At(t, bar + 56, 10).Near({255, 255, 0}, 1));
  gl_->SetDrawableSize(1280, 720);
}

// A race-like frame: track, twenty cars, sky, rain, the minimap, and a HUD of some sixty
// widgets (standings with team logos and coloured names, gauges, buttons, messages).
void BuildRaceLikeFrame(engine::Scene& s) {
  World w;
  BuildWorld(s, w);
  w.rain->play_on_awake = true;
  auto car = Box();
  for (int k = 0; k < 20; ++k) {
    engine::Object& coche = s.CreateObject("PlayerIA_" + std::to_string(k));
    coche.transform().SetPosition(
        {static_cast<float>(k % 4) * 4.0f - 6.0f, 0.0f, 10.0f + 6.0f * static_cast<float>(k / 4)});
    coche.SetLayer(8);
    coche.AddComponent<engine::MeshRenderer>(car, Paint(Color(0.1f * static_cast<float>(k % 10), 0.3f, 0.6f)));
  }
  std::array<std::shared_ptr<engine::Sprite>, 4> logos = {SpriteOf(Color(1, 0, 0)), SpriteOf(Color(0, 1, 0)),
                                                          SpriteOf(Color(0, 0, 1)), SpriteOf(Color(1, 1, 0))};
  engine::Object& hud = s.CreateObject("CanvasHUD");
  hud.AddComponent<engine::ui::Canvas>();
  engine::Object& panel = Widget(s, hud, "Clasificacion", {20, 120}, {300, 580});
  panel.AddComponent<engine::ui::Image>(Color(0, 0, 0, 0.5f));
  for (int k = 0; k < 20; ++k) {
    const float y = 4.0f + 28.0f * static_cast<float>(k);
    Widget(s, panel, "Logo", {4, y}, {24, 24}).AddComponent<engine::ui::Image>(logos[static_cast<std::size_t>(k % 4)]);
    auto& name = Widget(s, panel, "Nombre", {34, y}, {260, 24})
                     .AddComponent<engine::ui::Label>(std::to_string(k + 1) + ". <color=#ffcc00>Piloto " +
                                                      std::to_string(k) + "</color> +" + std::to_string(k * 3) + ".2");
    name.font_size = 20.0f;
  }
  const std::array<const char*, 3> data = {"Vuelta 3/20", "1:23.456", "P 4"};
  for (std::size_t k = 0; k < data.size(); ++k) {
    Widget(s, hud, "Dato", {400.0f + 220.0f * static_cast<float>(k), 20.0f}, {200, 40})
        .AddComponent<engine::ui::Label>(data[k])
        .font_size = 32.0f;
  }
  for (int k = 0; k < 3; ++k) {
    engine::Object& bar = Widget(s, hud, "Barra", {1000, 500 + 40.0f * static_cast<float>(k)}, {240, 24});
    bar.AddComponent<engine::ui::Image>(Color(0.2f, 0.2f, 0.2f));
    engine::Object& fill = s.CreateObject("Relleno", &bar.transform());
    fill.AddComponent<engine::ui::Image>(logos[1], Color::White()).SetFillAmount(0.3f * static_cast<float>(k + 1));
  }
  for (int k = 0; k < 4; ++k) {
    engine::Object& b = Widget(s, hud, "Boton", {400 + 150.0f * static_cast<float>(k), 640}, {140, 60});
    b.AddComponent<engine::ui::Image>(logos[2]);
    b.AddComponent<engine::ui::Button>().interactable = k % 2 == 0;
    engine::Object& label = s.CreateObject("Texto", &b.transform());
    auto& l = label.AddComponent<engine::ui::Label>("Boxes " + std::to_string(k));
    l.horizontal_alignment = engine::ui::HorizontalAlignment::Center;
    l.vertical_alignment = engine::ui::VerticalAlignment::Middle;
  }
  auto& message = Widget(s, hud, "Aviso", {440, 200}, {400, 200})
                      .AddComponent<engine::ui::Label>(
                          "<color=#ff4040>Lluvia</color> en 2 minutos: "
                          "cambia a neumáticos de lluvia en la próxima parada");
  message.word_wrap = true;
  message.font_size = 28.0f;
}

TEST_F(RendererTest, ARaceLikeFrameWithItsHudStaysWithinTheDrawCallBudget) {
  Load(BuildRaceLikeFrame);
  h_.Step(30);
  Keep(gl_->ReadPixels(), "race_like");
  double cpu_ms = 0.0;
  constexpr int kMeasured = 60;
  for (int i = 0; i < kMeasured; ++i) {
    h_.Step();
    cpu_ms += gl_->LastFrameStats().cpu_ms;
    EXPECT_LE(gl_->DrawCallsLastFrame(), kDrawCallBudget);
  }
  const auto& stats = gl_->LastFrameStats();
  std::printf("race-like frame: %d draw calls, %zu submeshes gathered, %.2f ms of renderer CPU a frame\n",
              stats.draw_calls, stats.mesh_items, cpu_ms / kMeasured);
  RecordProperty("draw_calls", stats.draw_calls);
  EXPECT_GT(stats.draw_calls, 3);
}

TEST_F(RendererTest, ARaceLikeFrameAllocatesNothingOnceRunning) {
  Load(BuildRaceLikeFrame);
  h_.Step(120);  // the glyphs drawn, the buffers grown, the rain at its full count
  for (bool drawn : {true, false}) {
    gl_->SetFrameDrawn(drawn);
    const std::size_t before = testing_support::AllocationsSoFar();
    h_.Step(60);
    EXPECT_EQ(testing_support::AllocationsSoFar() - before, 0u) << (drawn ? "drawn frames" : "frames not shown");
  }
  gl_->SetFrameDrawn(true);
}

// The real race scenes with their HUD, on the grid (every car in sight of the follow camera)
// and a little after the start, for each class on its own layout.
TEST_F(RendererTest, TheRaceScenesStayWithinTheDrawCallBudget) {
  testing_support::Harness game;  // the whole game installed
  std::string error;
  auto renderer = engine::gl::GlRenderer::Create(error);
  ASSERT_TRUE(renderer) << error;
  engine::gl::GlRenderer& gl = *renderer;
  // Draw calls do not depend on the picture's size: a small one keeps a software renderer quick
  // through the 1,600 frames.
  gl.SetDrawableSize(320, 180);
  game.engine().SetRenderer(std::move(renderer));
  for (int clase = 0; clase < 3; ++clase) {
    const std::string escena = scenes::kPrefijoEscenaCarrera + std::to_string(clase);
    driver::PrepararCarreraCampeonato(game.engine(), clase, 0, 0);
    ASSERT_TRUE(game.Load(escena));
    int peor = 0;
    for (int tramo = 0; tramo < 6; ++tramo) {
      game.Step(90);  // 1.5 s: the grid, the lights, the release, the field strung out
      peor = std::max(peor, gl.DrawCallsLastFrame());
    }
    std::printf("%s, class %d: at most %d draw calls\n", escena.c_str(), clase, peor);
    EXPECT_LE(peor, kDrawCallBudget) << escena;
  }
  game.engine().SetRenderer(nullptr);
}

}  // namespace
