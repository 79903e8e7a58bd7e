/*
 * Checks when coroutine routines start, wait, resume and end. Sequence::Run raises step around
 * each wait, so the value of step tells how far a routine has got, and marks holds the clock
 * readings used to measure the timed wait. Fixture loads a scene with one Sequence; tests start a
 * routine on it and then advance frames through the harness.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.hpp"
#include "tests/support/Harness.hpp"

namespace {

// Counts its own progress through a timed sequence.
class Sequence : public engine::Component {
 public:
  std::vector<double> marks;  // game clock at each step
  int step = 0;

  engine::Routine Run(float wait) {
    marks.push_back(engine().time().now());
    ++step;
    co_await engine::WaitSeconds(wait);
    marks.push_back(engine().time().now());
    ++step;
    co_await engine::NextFrame();
    ++step;
  }
};

// The builder captures this and fills seq and obj while the constructor's Load runs, so a copied
// or moved Fixture would leave the lambda pointing at the old one.
struct Fixture {
  testing_support::Harness h;
  Sequence* seq = nullptr;
  engine::Object* obj = nullptr;
  Fixture() {
    h.engine().scenes().Register("Test", [this](engine::Scene& s) {
      obj = &s.CreateObject("Holder");
      seq = &obj->AddComponent<Sequence>();
    });
    h.engine().scenes().Register("Other", [](engine::Scene&) {});
    h.Load("Test");
  }
};

}  // namespace

TEST(Routine, RunsAtOnceToFirstWaitThenResumesOnTheGameClock) {
  Fixture f;
  f.h.Step();
  f.seq->StartRoutine(f.seq->Run(1.0f));
  EXPECT_EQ(f.seq->step, 1);
  f.h.RunSeconds(0.9f);
  EXPECT_EQ(f.seq->step, 1);
  ASSERT_TRUE(f.h.RunUntil([&] { return f.seq->step == 2; }, 12));
  const double waited = f.seq->marks[1] - f.seq->marks[0];
  EXPECT_GE(waited, 1.0);
  // A wait can only end on a frame, so it overshoots by up to one frame; the bound allows one and
  // a half.
  EXPECT_LT(waited, 1.0 + 1.5 * f.h.engine().time().fixedDelta());
  f.h.Step();
  EXPECT_EQ(f.seq->step, 3);
  EXPECT_EQ(f.h.engine().routines().Count(), 0u);
}

TEST(Routine, ZeroSecondWaitMeansNextFrame) {
  Fixture f;
  f.seq->StartRoutine(f.seq->Run(0.0f));
  EXPECT_EQ(f.seq->step, 1);
  f.h.Step();
  EXPECT_EQ(f.seq->step, 2);
}

TEST(Routine, TimeScaleZeroFreezesClockAndWaits) {
  Fixture f;
  f.seq->StartRoutine(f.seq->Run(0.5f));
  auto& time = f.h.engine().time();
  time.SetTimeScale(0.0f);
  const double frozen_at = time.now();
  f.h.Step(600);  // ten seconds of frames
  EXPECT_EQ(time.now(), frozen_at);
  EXPECT_EQ(time.delta(), 0.0f);
  EXPECT_GT(time.unscaledDelta(), 0.0f);
  EXPECT_EQ(f.seq->step, 1);
  time.SetTimeScale(1.0f);
  // The frozen frames used up none of the 0.5 s wait: 0.45 s is still short of it, and 0.55 s in
  // total is past it.
  f.h.RunSeconds(0.45f);
  EXPECT_EQ(f.seq->step, 1);
  f.h.RunSeconds(0.1f);
  EXPECT_GE(f.seq->step, 2);
}

TEST(Routine, EndsWithItsOwner) {
  struct Case {
    const char* what;
    void (*end)(Fixture&);
  };
  const Case cases[] = {
      {"owner's object deactivated", [](Fixture& f) { f.obj->SetActive(false); }},
      {"owner destroyed", [](Fixture& f) { f.h.scene().Destroy(*f.seq); }},
      {"scene changed", [](Fixture& f) { f.h.engine().scenes().Load("Other"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Fixture f;
    f.seq->StartRoutine(f.seq->Run(0.5f));
    ASSERT_EQ(f.h.engine().routines().Count(), 1u);
    c.end(f);
    f.h.Step();
    EXPECT_EQ(f.h.engine().routines().Count(), 0u);
    // Runs well past the 0.5 s wait, when a routine that had survived would resume. Only the count
    // is read, since seq may be gone by now.
    f.h.RunSeconds(1.0f);
    EXPECT_EQ(f.h.engine().routines().Count(), 0u);
  }
}

TEST(Routine, DisablingTheComponentKeepsItsRoutineRunning) {
  Fixture f;
  f.seq->StartRoutine(f.seq->Run(0.2f));
  f.seq->SetEnabled(false);
  f.h.RunSeconds(0.3f);
  // 0.3 s covers the 0.2 s wait and the extra frame after it, so all three steps are done.
  EXPECT_EQ(f.seq->step, 3);
}

TEST(Routine, WaitUntilResumesWhenConditionHolds) {
  Fixture f;
  bool open = false;
  int after = 0;
  struct Waiter {
    // References are passed as parameters, which the coroutine frame keeps; captures of a
    // temporary lambda coroutine would be gone by the time it resumed.
    static engine::Routine Go(bool& open, int& after) {
      co_await engine::WaitUntil([&open] { return open; });
      ++after;
    }
  };
  f.seq->StartRoutine(Waiter::Go(open, after));
  f.h.Step(5);
  EXPECT_EQ(after, 0);
  open = true;
  f.h.Step();
  EXPECT_EQ(after, 1);
}
