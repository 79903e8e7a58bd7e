// The frame loop visits only the components that can answer: Update and LateUpdate go to the
// classes that have them, Start to the components that are live. These cases pin the order of
// every call, which races depend on (a Start that draws a random number, an Update that reads a
// car moved by an earlier one), in the situations where a shorter walk could upset it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Engine.hpp"
#include "tests/support/Harness.hpp"
#include "tests/unit/engine/core/Recorder.hpp"

using core_test::Journal;
using core_test::Recorder;
using Lines = std::vector<std::string>;

namespace {

class OnlyUpdate : public engine::Component {
 public:
  OnlyUpdate(Journal& j, std::string who) : j_(j), who_(std::move(who)) {}
  void Update() override { j_.Add(who_, "Update"); }

 protected:
  Journal& j_;
  std::string who_;
};

// Has its Update from its base class only.
class InheritsUpdate : public OnlyUpdate {
 public:
  using OnlyUpdate::OnlyUpdate;
  void Start() override { j_.Add(who_, "Start"); }
};

class OnlyLateUpdate : public engine::Component {
 public:
  OnlyLateUpdate(Journal& j, std::string who) : j_(j), who_(std::move(who)) {}
  void LateUpdate() override { j_.Add(who_, "LateUpdate"); }

 private:
  Journal& j_;
  std::string who_;
};

// Starts, and at its Start can show or hide other objects.
class Starter : public engine::Component {
 public:
  Starter(Journal& j, std::string who) : j_(j), who_(std::move(who)) {}
  void Start() override {
    j_.Add(who_, "Start");
    for (engine::Object* o : show) o->SetActive(true);
    for (engine::Object* o : hide) o->SetActive(false);
    if (spawn) object().scene().CreateObject("Spawned").AddComponent<Starter>(j_, "spawned");
  }
  std::vector<engine::Object*> show;
  std::vector<engine::Object*> hide;
  bool spawn = false;

 private:
  Journal& j_;
  std::string who_;
};

// Shows something: its whole life is recorded.
class Shows : public engine::PresentationComponent {
 public:
  Shows(Journal& j, std::string who) : j_(j), who_(std::move(who)) {}
  void Awake() override { j_.Add(who_, "Awake"); }
  void Start() override { j_.Add(who_, "Start"); }
  void Update() override { j_.Add(who_, "Update"); }
  void LateUpdate() override { j_.Add(who_, "LateUpdate"); }
  void OnDisable() override { j_.Add(who_, "OnDisable"); }

 private:
  Journal& j_;
  std::string who_;
};

// Updates, and in its first Update does what it is told.
class Actor : public OnlyUpdate {
 public:
  using OnlyUpdate::OnlyUpdate;
  void Update() override {
    OnlyUpdate::Update();
    if (action) std::exchange(action, nullptr)();
  }
  std::function<void()> action;
};

// Records its Update and OnDisable, and can stand aside from the walk.
class Idler : public OnlyUpdate {
 public:
  using OnlyUpdate::OnlyUpdate;
  void OnDisable() override { j_.Add(who_, "OnDisable"); }
  void Updating(bool updating) { SetUpdating(updating); }
};

Lines Only(const Lines& lines, const std::string& what) {
  Lines out;
  for (const std::string& l : lines) {
    if (l.size() > what.size() && l.compare(l.size() - what.size(), what.size(), what) == 0) out.push_back(l);
  }
  return out;
}

}  // namespace

TEST(FrameLoop, UpdateAndLateUpdateReachTheClassesThatHaveThemInCreationOrder) {
  Journal j;  // outlives the engine: unloading still writes to it
  testing_support::Harness h;
  h.engine().scenes().Register("Test", [&](engine::Scene& s) {
    s.CreateObject("A").AddComponent<OnlyLateUpdate>(j, "a");
    s.CreateObject("B").AddComponent<OnlyUpdate>(j, "b");
    s.CreateObject("C").AddComponent<Starter>(j, "c");  // neither
    s.CreateObject("D").AddComponent<InheritsUpdate>(j, "d");
    s.CreateObject("E").AddComponent<Recorder>(j, "e");
  });
  ASSERT_TRUE(h.Load("Test"));
  h.Step();
  j.lines.clear();
  h.Step(2);
  const Lines frame{"b.Update", "d.Update", "e.Update", "a.LateUpdate", "e.LateUpdate"};
  Lines both = frame;
  both.insert(both.end(), frame.begin(), frame.end());
  EXPECT_EQ(j.lines, both);
}

TEST(FrameLoop, PresentationUpdatesInItsPlaceOnlyWhenTheEnginePresents) {
  for (const bool presents : {true, false}) {
    SCOPED_TRACE(presents ? "presenting" : "not presenting");
    Journal j;
    testing_support::Harness::Options options;
    options.presentation = presents;
    testing_support::Harness h(options);
    engine::Object* shown = nullptr;
    h.engine().scenes().Register("Test", [&](engine::Scene& s) {
      s.CreateObject("A").AddComponent<OnlyUpdate>(j, "a");
      shown = &s.CreateObject("B");
      shown->AddComponent<Shows>(j, "b");
      s.CreateObject("C").AddComponent<OnlyUpdate>(j, "c");
    });
    ASSERT_TRUE(h.Load("Test"));
    h.Step(2);
    shown->SetActive(false);
    const Lines walked{"b.Awake",  "b.Start",  "a.Update", "b.Update",     "c.Update",   "b.LateUpdate",
                       "a.Update", "b.Update", "c.Update", "b.LateUpdate", "b.OnDisable"};
    const Lines skipped{"b.Awake", "b.Start", "a.Update", "c.Update", "a.Update", "c.Update", "b.OnDisable"};
    EXPECT_EQ(j.lines, presents ? walked : skipped);
  }
}

TEST(FrameLoop, AComponentDisabledOrHiddenAndBackKeepsItsPlace) {
  Journal j;
  testing_support::Harness h;
  std::vector<engine::Component*> c;
  engine::Object* middle = nullptr;
  h.engine().scenes().Register("Test", [&](engine::Scene& s) {
    c.push_back(&s.CreateObject("A").AddComponent<OnlyUpdate>(j, "a"));
    middle = &s.CreateObject("B");
    c.push_back(&middle->AddComponent<OnlyUpdate>(j, "b"));
    c.push_back(&s.CreateObject("C").AddComponent<OnlyUpdate>(j, "c"));
  });
  ASSERT_TRUE(h.Load("Test"));
  h.Step();
  c[0]->SetEnabled(false);
  c[1]->SetEnabled(false);
  h.Step();
  c[1]->SetEnabled(true);
  c[0]->SetEnabled(true);
  middle->SetActive(false);
  h.Step();
  middle->SetActive(true);
  j.lines.clear();
  h.Step();
  EXPECT_EQ(j.lines, (Lines{"a.Update", "b.Update", "c.Update"}));
  // A component destroyed leaves the others in their order.
  h.scene().Destroy(*c[0]);
  h.Step();
  j.lines.clear();
  h.Step();
  EXPECT_EQ(j.lines, (Lines{"b.Update", "c.Update"}));
}

TEST(FrameLoop, ComponentsThatBecomeLiveTogetherStartInCreationOrderNotInTheOrderShown) {
  Journal j;
  testing_support::Harness h;
  engine::Object* first_hidden = nullptr;
  engine::Object* last_hidden = nullptr;
  engine::Component* disabled = nullptr;
  h.engine().scenes().Register("Test", [&](engine::Scene& s) {
    first_hidden = &s.CreateObject("FirstHidden");
    first_hidden->SetActive(false);
    first_hidden->AddComponent<Recorder>(j, "first");
    s.CreateObject("Shown").AddComponent<Recorder>(j, "shown");
    disabled = &s.CreateObject("Disabled").AddComponent<Recorder>(j, "disabled");
    disabled->SetEnabled(false);
    last_hidden = &s.CreateObject("LastHidden");
    last_hidden->SetActive(false);
    last_hidden->AddComponent<Recorder>(j, "last");
  });
  ASSERT_TRUE(h.Load("Test"));
  h.Step();
  EXPECT_EQ(Only(j.lines, "Start"), (Lines{"shown.Start"}));
  j.lines.clear();
  last_hidden->SetActive(true);
  disabled->SetEnabled(true);
  first_hidden->SetActive(true);
  h.Step();
  EXPECT_EQ(Only(j.lines, "Start"), (Lines{"first.Start", "disabled.Start", "last.Start"}));
  j.lines.clear();
  h.Step();
  EXPECT_TRUE(Only(j.lines, "Start").empty()) << "each starts once";
  // Started in other frames, they update in creation order all the same.
  EXPECT_EQ(Only(j.lines, ".Update"), (Lines{"first.Update", "shown.Update", "disabled.Update", "last.Update"}));
}

TEST(FrameLoop, AnObjectShownByAStartStartsInTheSameWalkOnlyWhenItComesLater) {
  // The walk goes in creation order: an object shown by a Start starts in the same frame when its
  // components come after the one starting, in the next frame when they come before it (the walk
  // has passed them), and an object created by a Start waits for the next frame.
  Journal j;
  testing_support::Harness h;
  engine::Object* earlier = nullptr;
  engine::Object* later = nullptr;
  engine::Object* hidden_by_start = nullptr;
  h.engine().scenes().Register("Test", [&](engine::Scene& s) {
    earlier = &s.CreateObject("Earlier");
    earlier->SetActive(false);
    earlier->AddComponent<Starter>(j, "earlier");
    auto& opener = s.CreateObject("Opener").AddComponent<Starter>(j, "opener");
    hidden_by_start = &s.CreateObject("HiddenByStart");
    hidden_by_start->AddComponent<Starter>(j, "hidden");
    later = &s.CreateObject("Later");
    later->SetActive(false);
    later->AddComponent<Starter>(j, "later");
    opener.show = {later, earlier};
    opener.hide = {hidden_by_start};
    opener.spawn = true;
  });
  ASSERT_TRUE(h.Load("Test"));
  h.Step();
  EXPECT_EQ(Only(j.lines, "Start"), (Lines{"opener.Start", "later.Start"}));
  j.lines.clear();
  h.Step();
  EXPECT_EQ(Only(j.lines, "Start"), (Lines{"earlier.Start", "spawned.Start"}));
  j.lines.clear();
  hidden_by_start->SetActive(true);
  h.Step();
  EXPECT_EQ(Only(j.lines, "Start"), (Lines{"hidden.Start"})) << "it starts when shown again";
}

TEST(FrameLoop, WhatAnUpdateChangesInTheWalkTakesEffectWhereTheWalkHasNotYetBeen) {
  // a, b, c, d update in this order; in a frame b's Update changes the others. One it
  // stops is not updated if the walk has not reached it; one it lets go is updated in the same
  // frame when its place is still ahead, from the next frame when the walk has passed it; and
  // no one is skipped or updated twice by the change.
  struct Case {
    const char* what;
    std::function<void(engine::Scene&, std::vector<engine::Component*>&)> before;  // before that frame
    std::function<void(engine::Scene&, std::vector<engine::Component*>&)> in_b;
    Lines first;
    Lines second;
  };
  auto object = [](engine::Component* c) { return &c->object(); };
  const Lines all{"a.Update", "b.Update", "c.Update", "d.Update"};
  const std::vector<Case> cases{
      {"stops a later one", nullptr, [](auto&, auto& c) { c[2]->SetEnabled(false); },
       {"a.Update", "b.Update", "d.Update"}, {"a.Update", "b.Update", "d.Update"}},
      {"lets an earlier one go", [](auto&, auto& c) { c[0]->SetEnabled(false); },
       [](auto&, auto& c) { c[0]->SetEnabled(true); }, {"b.Update", "c.Update", "d.Update"}, all},
      {"lets a later one go", [](auto&, auto& c) { c[2]->SetEnabled(false); },
       [](auto&, auto& c) { c[2]->SetEnabled(true); }, all, all},
      {"stops itself", nullptr, [](auto&, auto& c) { c[1]->SetEnabled(false); }, all,
       {"a.Update", "c.Update", "d.Update"}},
      {"stops itself and an earlier one", nullptr,
       [](auto&, auto& c) {
         c[1]->SetEnabled(false);
         c[0]->SetEnabled(false);
       },
       all, {"c.Update", "d.Update"}},
      {"hides an earlier and a later object", nullptr,
       [&](auto&, auto& c) {
         object(c[0])->SetActive(false);
         object(c[3])->SetActive(false);
       },
       {"a.Update", "b.Update", "c.Update"}, {"b.Update", "c.Update"}},
      {"hides a later object and shows it again", nullptr,
       [&](auto&, auto& c) {
         object(c[2])->SetActive(false);
         object(c[2])->SetActive(true);
       },
       all, all},
      {"destroys a later one: it goes at the end of the frame", nullptr,
       [](auto& s, auto& c) { s.Destroy(*c[2]); }, all, {"a.Update", "b.Update", "d.Update"}},
      {"hides and destroys an earlier one", nullptr,
       [&](auto& s, auto& c) {
         object(c[0])->SetActive(false);
         s.Destroy(*object(c[0]));
       },
       all, {"b.Update", "c.Update", "d.Update"}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    Journal j;
    testing_support::Harness h;
    std::vector<engine::Component*> c;
    Actor* b = nullptr;
    h.engine().scenes().Register("Test", [&](engine::Scene& s) {
      c.push_back(&s.CreateObject("A").AddComponent<OnlyUpdate>(j, "a"));
      b = &s.CreateObject("B").AddComponent<Actor>(j, "b");
      c.push_back(b);
      c.push_back(&s.CreateObject("C").AddComponent<OnlyUpdate>(j, "c"));
      c.push_back(&s.CreateObject("D").AddComponent<OnlyUpdate>(j, "d"));
    });
    ASSERT_TRUE(h.Load("Test"));
    h.Step();  // all started
    if (k.before) k.before(h.scene(), c);
    j.lines.clear();
    b->action = [&] { k.in_b(h.scene(), c); };
    h.Step();
    EXPECT_EQ(j.lines, k.first);
    j.lines.clear();
    h.Step();
    EXPECT_EQ(j.lines, k.second);
  }
}

TEST(FrameLoop, AStartedComponentMovedToTheSurvivingSceneKeepsUpdatingAfterTheLoad) {
  Journal j;
  testing_support::Harness h;
  engine::Object* kept = nullptr;
  h.engine().scenes().Register("A", [&](engine::Scene& s) {
    s.CreateObject("Before").AddComponent<OnlyUpdate>(j, "before");
    kept = &s.CreateObject("Kept");
    kept->AddComponent<Recorder>(j, "kept");
    s.CreateObject("After").AddComponent<OnlyUpdate>(j, "after");
  });
  h.engine().scenes().Register("B", [&](engine::Scene& s) {
    s.CreateObject("New").AddComponent<OnlyUpdate>(j, "new");
  });
  ASSERT_TRUE(h.Load("A"));
  h.Step(2);
  h.engine().scenes().DontDestroyOnLoad(*kept);
  j.lines.clear();
  h.Step();
  EXPECT_EQ(Only(j.lines, ".Update"), (Lines{"before.Update", "after.Update", "kept.Update"}));
  ASSERT_TRUE(h.Load("B"));
  h.Step();
  j.lines.clear();
  h.Step();
  EXPECT_EQ(Only(j.lines, "Update"), (Lines{"new.Update", "kept.Update", "kept.LateUpdate"}));
}

TEST(FrameLoop, AComponentStandingAsideIsNotCalledYetStaysEnabledAndComesBackInItsPlace) {
  Journal j;
  testing_support::Harness h;
  Idler* idle = nullptr;
  Actor* earlier = nullptr;
  Actor* later = nullptr;
  h.engine().scenes().Register("Test", [&](engine::Scene& s) {
    earlier = &s.CreateObject("Earlier").AddComponent<Actor>(j, "earlier");
    idle = &s.CreateObject("Idle").AddComponent<Idler>(j, "idle");
    later = &s.CreateObject("Later").AddComponent<Actor>(j, "later");
  });
  ASSERT_TRUE(h.Load("Test"));
  idle->Updating(false);  // before its first frame
  h.Step();
  EXPECT_EQ(j.lines, (Lines{"earlier.Update", "later.Update"}));
  EXPECT_TRUE(idle->isActiveAndEnabled()) << "standing aside is not being disabled";

  // Given work by a component the walk reaches before it: called in the same frame.
  earlier->action = [&] { idle->Updating(true); };
  j.lines.clear();
  h.Step();
  EXPECT_EQ(j.lines, (Lines{"earlier.Update", "idle.Update", "later.Update"}));

  // Standing aside, then given work by a component after it: called from the next frame.
  idle->Updating(false);
  later->action = [&] { idle->Updating(true); };
  j.lines.clear();
  h.Step(2);
  EXPECT_EQ(j.lines, (Lines{"earlier.Update", "later.Update", "earlier.Update", "idle.Update", "later.Update"}));

  // Disabled and enabled again, or hidden and shown, while aside: still aside, no OnDisable
  // for standing aside, and given work while hidden it comes back once shown.
  idle->Updating(false);
  j.lines.clear();
  idle->SetEnabled(false);
  idle->SetEnabled(true);
  h.Step();
  EXPECT_EQ(j.lines, (Lines{"idle.OnDisable", "earlier.Update", "later.Update"}));
  j.lines.clear();
  idle->object().SetActive(false);
  idle->Updating(true);
  h.Step();
  EXPECT_EQ(j.lines, (Lines{"idle.OnDisable", "earlier.Update", "later.Update"}));
  idle->object().SetActive(true);
  j.lines.clear();
  h.Step();
  EXPECT_EQ(j.lines, (Lines{"earlier.Update", "idle.Update", "later.Update"}));
}
