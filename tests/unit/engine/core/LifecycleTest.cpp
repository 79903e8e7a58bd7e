/*
 * Checks the exact order in which components get their lifecycle calls as scenes are built and
 * objects are hidden, shown, created and destroyed. Each case registers a builder, loads the scene
 * through the harness, and compares the lines that Recorder components write into a shared Journal
 * with a full expected list, so an extra call fails as surely as a missing one. Waking happens
 * during the load or at the moment of a change, while Start and the updates need a Step. Clearing
 * the journal between stages ties the lines to the stage that wrote them.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.hpp"
#include "tests/support/Harness.hpp"
#include "tests/unit/engine/core/Recorder.hpp"

using core_test::Journal;
using core_test::Recorder;
using Lines = std::vector<std::string>;

namespace {

// Awake of a component may look up a sibling created after it: the builder creates everything
// first, then awakes in creation order.
class FindsSibling : public engine::Component {
 public:
  explicit FindsSibling(bool& found) : found_(found) {}
  // The lookup covers this component's own object only, so the Recorder must sit on the same
  // object.
  void Awake() override { found_ = object().GetComponent<Recorder>() != nullptr; }

 private:
  bool& found_;
};

}  // namespace

TEST(Lifecycle, SceneBuildAwakesInCreationOrderThenStartsBeforeFirstUpdate) {
  Journal j;  // outlives the engine: unloading still writes to it
  testing_support::Harness h;
  bool sibling_found = false;
  h.engine().scenes().Register("Test", [&](engine::Scene& s) {
    auto& a = s.CreateObject("A");
    // Added ahead of the Recorder on purpose: were components awoken as they are added, the flag
    // would stay false.
    a.AddComponent<FindsSibling>(sibling_found);
    a.AddComponent<Recorder>(j, "a");
    s.CreateObject("B").AddComponent<Recorder>(j, "b");
  });
  ASSERT_TRUE(h.Load("Test"));
  EXPECT_TRUE(sibling_found);
  EXPECT_EQ(j.lines, (Lines{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));
  j.lines.clear();
  h.Step();
  // Each phase finishes for both objects before the next begins, so b.Start comes before a.Update.
  EXPECT_EQ(j.lines, (Lines{"a.Start", "b.Start", "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}));
}

TEST(Lifecycle, InactiveObjectWakesOnFirstActivationAndDisablesOnDeactivation) {
  Journal j;  // outlives the engine: unloading still writes to it
  testing_support::Harness h;
  engine::Object* panel = nullptr;
  h.engine().scenes().Register("Test", [&](engine::Scene& s) {
    panel = &s.CreateObject("Panel");
    // Hidden before the child exists, so the child's Recorder is inactive through its parent from
    // the beginning.
    panel->SetActive(false);
    s.CreateObject("Child", &panel->transform()).AddComponent<Recorder>(j, "c");
  });
  ASSERT_TRUE(h.Load("Test"));
  h.Step();
  EXPECT_TRUE(j.lines.empty());
  panel->SetActive(true);
  // Showing the parent wakes the child inside SetActive, before any Step; Start still waits for
  // the frame.
  EXPECT_EQ(j.lines, (Lines{"c.Awake", "c.OnEnable"}));
  j.lines.clear();
  h.Step();
  EXPECT_EQ(j.lines, (Lines{"c.Start", "c.Update", "c.LateUpdate"}));
  j.lines.clear();
  panel->SetActive(false);
  h.Step();
  EXPECT_EQ(j.lines, (Lines{"c.OnDisable"}));
}

TEST(Lifecycle, DisabledComponentSkipsUpdatesButIsAwoken) {
  Journal j;  // outlives the engine: unloading still writes to it
  testing_support::Harness h;
  Recorder* r = nullptr;
  h.engine().scenes().Register("Test", [&](engine::Scene& s) {
    r = &s.CreateObject("A").AddComponent<Recorder>(j, "a");
    // Disabling the component holds back OnEnable and Start but not Awake, unlike hiding its
    // object, which holds back Awake too.
    r->SetEnabled(false);
  });
  ASSERT_TRUE(h.Load("Test"));
  h.Step();
  EXPECT_EQ(j.lines, (Lines{"a.Awake"}));
  j.lines.clear();
  r->SetEnabled(true);
  h.Step();
  EXPECT_EQ(j.lines, (Lines{"a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));
}

TEST(Lifecycle, DestroyHappensAtEndOfFrameWithChildren) {
  Journal j;  // outlives the engine: unloading still writes to it
  testing_support::Harness h;
  h.engine().scenes().Register("Test", [&](engine::Scene& s) {
    auto& car = s.CreateObject("Coche");
    car.AddComponent<Recorder>(j, "car");
    s.CreateObject("Rueda", &car.transform()).AddComponent<Recorder>(j, "wheel");
  });
  ASSERT_TRUE(h.Load("Test"));
  h.Step();
  j.lines.clear();
  engine::Object* car = h.scene().Find("Coche");
  h.scene().Destroy(*car);
  EXPECT_NE(h.scene().Find("Coche"), nullptr) << "still there until the frame ends";
  h.Step();
  // The condemned objects still get a whole frame. Teardown then goes child first, and the wheel
  // gets both its calls before the car gets any.
  EXPECT_EQ(j.lines, (Lines{"car.Update", "wheel.Update", "car.LateUpdate", "wheel.LateUpdate", "wheel.OnDisable",
                            "wheel.OnDestroy", "car.OnDisable", "car.OnDestroy"}));
  EXPECT_EQ(h.scene().Find("Coche"), nullptr);
  EXPECT_EQ(h.scene().Find("Rueda"), nullptr);
  EXPECT_EQ(h.scene().ObjectCount(), 0u);
}

TEST(Lifecycle, ObjectCreatedDuringUpdateStartsNextFrame) {
  Journal j;  // outlives the engine: unloading still writes to it
  testing_support::Harness h;
  struct Spawner : engine::Component {
    Journal* j;
    bool done = false;
    void Update() override {
      if (done) return;
      // Without this flag the second Step would spawn again and add another Awake and OnEnable to
      // the journal.
      done = true;
      scene().CreateObject("Spawned").AddComponent<Recorder>(*j, "s");
    }
  };
  h.engine().scenes().Register("Test", [&](engine::Scene& s) { s.CreateObject("Sp").AddComponent<Spawner>().j = &j; });
  ASSERT_TRUE(h.Load("Test"));
  h.Step();
  EXPECT_EQ(j.lines, (Lines{"s.Awake", "s.OnEnable"})) << "created mid-frame: awoken at once";
  j.lines.clear();
  h.Step();
  EXPECT_EQ(j.lines, (Lines{"s.Start", "s.Update", "s.LateUpdate"}));
}

TEST(Lifecycle, PrefabPlacedFromAwakeWakesAtOnceWithoutWakingTheRestOfTheScene) {
  Journal j;
  testing_support::Harness h;
  struct Spawner : engine::Component {
    // Awake reads this pointer, which the builder sets only after AddComponent returns. That works
    // because waking waits until the builder has finished.
    Journal* j;
    void Awake() override {
      j->Add("spawner", "Awake");
      engine::Prefab car = [this](engine::Scene& s, engine::Transform* parent) -> engine::Object& {
        auto& o = s.CreateObject("Coche", parent);
        o.AddComponent<Recorder>(*j, "car");
        return o;
      };
      scene().Instantiate(car, {}, engine::QuatIdentity());
      // Together with the line written before Instantiate, this brackets the placement: the car's
      // calls land between the two only if it wakes before Instantiate returns.
      j->Add("spawner", "placed");
    }
  };
  h.engine().scenes().Register("Test", [&](engine::Scene& s) {
    s.CreateObject("Spawner").AddComponent<Spawner>().j = &j;
    s.CreateObject("Later").AddComponent<Recorder>(j, "later");
  });
  ASSERT_TRUE(h.Load("Test"));
  EXPECT_EQ(j.lines, (Lines{"spawner.Awake", "car.Awake", "car.OnEnable", "spawner.placed", "later.Awake",
                            "later.OnEnable"}));
}

TEST(Lifecycle, PrefabPlacedByTheBuilderWaitsForTheWholeScene) {
  Journal j;
  testing_support::Harness h;
  h.engine().scenes().Register("Test", [&](engine::Scene& s) {
    s.CreateObject("First").AddComponent<Recorder>(j, "first");
    engine::Prefab car = [&j](engine::Scene& sc, engine::Transform* parent) -> engine::Object& {
      auto& o = sc.CreateObject("Coche", parent);
      o.AddComponent<Recorder>(j, "car");
      return o;
    };
    s.Instantiate(car, {}, engine::QuatIdentity());
    // Checked while the builder is still running: neither the placed car nor the object before it
    // has woken.
    EXPECT_TRUE(j.lines.empty());
    s.CreateObject("Last").AddComponent<Recorder>(j, "last");
  });
  ASSERT_TRUE(h.Load("Test"));
  // The car wakes in its place by creation order, between the objects made before and after it.
  EXPECT_EQ(j.lines, (Lines{"first.Awake", "first.OnEnable", "car.Awake", "car.OnEnable", "last.Awake",
                            "last.OnEnable"}));
}
