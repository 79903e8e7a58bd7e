/*
 * Covers scene changes: when a requested load happens, what a failed request leaves behind, and
 * what survives a load. Scenes are registered as builder lambdas, and Recorder components write
 * lifecycle calls to a Journal that the tests clear just before the frame of interest. The Journal
 * is declared before the Harness so that it is destroyed after it.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"
#include "tests/support/Harness.hpp"
#include "tests/unit/engine/core/Recorder.hpp"

using core_test::Journal;
using core_test::Recorder;

namespace {

// Asks for the load in the middle of a frame, from inside an Update call.
struct LoadsOnUpdate : engine::Component {
  std::string target;
  void Update() override { engine().scenes().Load(target); }
};

}  // namespace

TEST(SceneManager, LoadTakesEffectAtTheEndOfTheFrame) {
  Journal j;  // outlives the engine: unloading still writes to it
  testing_support::Harness h;
  auto& scenes = h.engine().scenes();
  scenes.Register("Menu", [&](engine::Scene& s) {
    auto& l = s.CreateObject("Loader").AddComponent<LoadsOnUpdate>();
    l.target = "Carrera";
    s.CreateObject("Later").AddComponent<Recorder>(j, "menu");
  });
  scenes.Register("Carrera", [&](engine::Scene& s) { s.CreateObject("GameLogic").AddComponent<Recorder>(j, "race"); });
  std::vector<std::string> loaded;
  scenes.OnSceneLoaded([&](engine::Scene& s) { loaded.push_back(s.name()); });
  ASSERT_TRUE(h.Load("Menu"));
  // Drops the Awake and OnEnable entries written during Load; Start is still to come, in the first
  // stepped frame.
  j.lines.clear();
  // The race scene is built at the end of this frame, so its Awake and OnEnable appear but its
  // Start does not.
  h.Step();
  // The rest of the menu's frame ran, then it unloaded and the race was built.
  EXPECT_EQ(j.lines, (std::vector<std::string>{"menu.Start", "menu.Update", "menu.LateUpdate", "menu.OnDisable",
                                               "menu.OnDestroy", "race.Awake", "race.OnEnable"}));
  EXPECT_EQ(scenes.ActiveName(), "Carrera");
  EXPECT_EQ(loaded, (std::vector<std::string>{"Menu", "Carrera"}));
}

TEST(SceneManager, UnknownSceneLogsAnErrorAndKeepsTheCurrentOne) {
  testing_support::Harness h;
  h.engine().scenes().Register("Menu", [](engine::Scene& s) { s.CreateObject("Boton"); });
  ASSERT_TRUE(h.Load("Menu"));
  std::vector<std::string> errors;
  engine::Log::SetSink([&](engine::LogLevel level, std::string_view m) {
    if (level == engine::LogLevel::Error) errors.emplace_back(m);
  });
  EXPECT_FALSE(h.engine().scenes().Load("NoExiste"));
  h.Step();
  // The sink captures the local errors vector and is set through a static call, so it must be
  // removed before the vector goes out of scope.
  engine::Log::SetSink(nullptr);
  EXPECT_EQ(h.engine().scenes().ActiveName(), "Menu");
  EXPECT_NE(h.Find("Boton"), nullptr);
  // Exactly one: the refused request is logged once, and the following frame does not try it
  // again.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("NoExiste"), std::string::npos);
}

TEST(SceneManager, SurvivingObjectsLiveAcrossLoads) {
  Journal j;  // outlives the engine: unloading still writes to it
  testing_support::Harness h;
  auto& scenes = h.engine().scenes();
  scenes.Register("A", [&](engine::Scene& s) {
    auto& music = s.CreateObject("Musica");
    music.AddComponent<Recorder>(j, "music");
    s.engine().scenes().DontDestroyOnLoad(music);
  });
  scenes.Register("B", [](engine::Scene&) {});
  ASSERT_TRUE(h.Load("A"));
  h.Step();
  ASSERT_TRUE(h.Load("B"));
  j.lines.clear();
  h.Step();
  EXPECT_NE(h.Find("Musica"), nullptr);
  // No second Start: the surviving component carries on with its ordinary frame calls in the new
  // scene.
  EXPECT_EQ(j.lines, (std::vector<std::string>{"music.Update", "music.LateUpdate"}));
}
