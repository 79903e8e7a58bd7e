// Trigger contacts, as the cars' contact handlers see them: reported to both objects once per new
// contact, at the start of the frame, and never for a collider that is not in the world.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "tests/unit/engine/physics/PhysicsFixture.hpp"

namespace {

using engine::Vec3;
using Lines = std::vector<std::string>;

// Writes "receiver<-other" for every contact its object is told about.
class ContactLog : public engine::Component {
 public:
  explicit ContactLog(Lines& lines) : lines_(lines) {}
  void OnTriggerEnter(engine::Collider& other) override {
    lines_.push_back(object().name() + "<-" + other.object().name());
  }

 private:
  Lines& lines_;
};

// Deactivates an object on its first contact (a handler that hides a car).
class Deactivates : public engine::Component {
 public:
  explicit Deactivates(engine::Object& target) : target_(target) {}
  void OnTriggerEnter(engine::Collider&) override { target_.SetActive(false); }

 private:
  engine::Object& target_;
};

class Triggers : public physics_test::PhysicsFixture {
 protected:
  engine::Object& Car(const std::string& name, float x, bool trigger) {
    engine::Object& o = Make(name, physics_test::kCarLayer, Vec3(x, 0.0f, 0.0f));
    AddBox(o, Vec3(2.0f, 1.0f, 4.0f), trigger);
    o.AddComponent<ContactLog>(log);
    return o;
  }
  void MoveTo(engine::Object& o, float x) { o.transform().SetPosition(Vec3(x, 0.0f, 0.0f)); }
  Lines Frame() {
    log.clear();
    Step();
    return log;
  }

  Lines log;
};

TEST_F(Triggers, BothSidesHearOfEachNewContactOnce) {
  engine::Object& a = Car("A", 0.0f, /*trigger=*/true);
  engine::Object& b = Car("B", 10.0f, /*trigger=*/false);
  // A second listener on A, and one that is disabled and must stay silent.
  a.AddComponent<ContactLog>(log);
  a.AddComponent<ContactLog>(log).SetEnabled(false);

  EXPECT_EQ(Frame(), Lines{});
  MoveTo(b, 1.5f);
  EXPECT_EQ(Frame(), (Lines{"A<-B", "A<-B", "B<-A"}));
  MoveTo(b, 1.8f);  // still touching
  EXPECT_EQ(Frame(), Lines{});
  EXPECT_EQ(Frame(), Lines{});
  MoveTo(b, 2.5f);  // apart
  EXPECT_EQ(Frame(), Lines{});
  MoveTo(b, -1.0f);  // touching again, from the other side
  EXPECT_EQ(Frame(), (Lines{"A<-B", "A<-B", "B<-A"}));
}

TEST_F(Triggers, SweepFindsEveryOverlappingPairWhicheverWayTheFieldIsSpread) {
  // A crowd of turned boxes, half of them triggers, strung out along x and then along z: the
  // contacts reported are exactly the overlapping pairs found by testing every pair.
  std::mt19937 rng(3);
  std::uniform_real_distribution<float> along(-60.0f, 60.0f);
  std::uniform_real_distribution<float> across(-4.0f, 4.0f);
  std::uniform_real_distribution<float> turn(0.0f, 360.0f);
  std::vector<engine::Object*> boxes;
  for (int i = 0; i < 40; ++i) boxes.push_back(&Car("Box" + std::to_string(i), 0.0f, i % 2 == 0));
  for (const bool along_z : {false, true}) {
    for (engine::Object* o : boxes) {
      const float a = along(rng);
      const float b = across(rng);
      o->transform().SetPosition(along_z ? Vec3(b, across(rng) * 0.1f, a) : Vec3(a, across(rng) * 0.1f, b));
      o->transform().SetEulerAngles(Vec3(0.0f, turn(rng), 0.0f));
    }
    Lines expected;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
      for (std::size_t j = i + 1; j < boxes.size(); ++j) {
        const auto* bi = boxes[i]->GetComponent<engine::BoxCollider>();
        const auto* bj = boxes[j]->GetComponent<engine::BoxCollider>();
        if (!bi->isTrigger() && !bj->isTrigger()) continue;
        if (!engine::OrientedBoxesOverlap(bi->worldBox(), bj->worldBox())) continue;
        expected.push_back(boxes[i]->name() + "<-" + boxes[j]->name());
        expected.push_back(boxes[j]->name() + "<-" + boxes[i]->name());
      }
    }
    Lines got = Frame();
    std::sort(got.begin(), got.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(got, expected) << (along_z ? "along z" : "along x");
    EXPECT_GT(expected.size(), 10u);
    for (engine::Object* o : boxes)
      o->transform().SetPosition(Vec3(0.0f, 1000.0f * static_cast<float>(o->GetInstanceID()), 0.0f));
    EXPECT_EQ(Frame(), Lines{});  // all apart: the next layout's contacts are all new
  }
}

TEST_F(Triggers, OnlyPairsWithATriggerMakeContacts) {
  Car("Solid1", 0.0f, false);
  Car("Solid2", 1.0f, false);
  EXPECT_EQ(Frame(), Lines{});
  Car("Volume1", 30.0f, true);
  Car("Volume2", 31.0f, true);
  EXPECT_EQ(Frame(), (Lines{"Volume1<-Volume2", "Volume2<-Volume1"}));
  EXPECT_EQ(Frame(), Lines{});
}

TEST_F(Triggers, TurnedBoxesTouchOnlyWhereTheyReallyOverlap) {
  Car("A", 0.0f, true);
  engine::Object& b = Car("B", 0.0f, false);
  // Near A's corner: the axis-aligned bounds meet, the turned boxes do not.
  b.transform().SetPosition(Vec3(2.6f, 0.0f, 3.6f));
  b.transform().SetEulerAngles(Vec3(0.0f, 45.0f, 0.0f));
  EXPECT_EQ(Frame(), Lines{});
  b.transform().SetPosition(Vec3(1.5f, 0.0f, 1.5f));
  EXPECT_EQ(Frame(), (Lines{"A<-B", "B<-A"}));
}

TEST_F(Triggers, CollidersOutOfTheWorldAreNotReportedUntilTheyComeBack) {
  Car("A", 0.0f, true);
  engine::Object& b = Car("B", 1.0f, false);
  b.SetActive(false);
  EXPECT_EQ(Frame(), Lines{});
  b.SetActive(true);  // still overlapping: a new contact
  EXPECT_EQ(Frame(), (Lines{"A<-B", "B<-A"}));
  b.GetComponent<engine::BoxCollider>()->SetEnabled(false);
  EXPECT_EQ(Frame(), Lines{});
  b.GetComponent<engine::BoxCollider>()->SetEnabled(true);
  EXPECT_EQ(Frame(), (Lines{"A<-B", "B<-A"}));
}

TEST_F(Triggers, ACarsOwnVolumesNeverTouchEachOther) {
  engine::Object& car = Car("Car", 0.0f, false);
  engine::Object& volume = Make("Volume", physics_test::kCarLayer, Vec3(0.0f), &car.transform());
  AddBox(volume, Vec3(2.2f, 1.2f, 4.2f), true);
  volume.AddComponent<ContactLog>(log);
  car.AddComponent<engine::BoxCollider>(Vec3(0.0f), Vec3(1.0f)).SetTrigger(true);
  EXPECT_EQ(Frame(), Lines{});
  Car("Other", 1.0f, false);
  EXPECT_EQ(Frame(), (Lines{"Volume<-Other", "Other<-Volume", "Car<-Other", "Other<-Car"}));
}

TEST_F(Triggers, HandlerThatDeactivatesObjectsMidReportIsSafe) {
  // A touches B and C at once; B's handler hides C, C's hides A. A contact is reported only while
  // both its colliders are still in the world; nothing dangles.
  engine::Object& a = Car("A", 0.0f, true);
  engine::Object& b = Car("B", 1.5f, true);
  engine::Object& c = Car("C", -1.5f, true);
  b.AddComponent<Deactivates>(c);
  c.AddComponent<Deactivates>(a);
  // A-B is reported first (A and B joined first); B's handler hides C, so A-C is dropped.
  EXPECT_EQ(Frame(), (Lines{"A<-B", "B<-A"}));
  EXPECT_FALSE(c.activeSelf());
  EXPECT_TRUE(a.activeSelf());
  EXPECT_EQ(Frame(), Lines{});
  // C back: a new contact with A; C's handler hides A after both were told.
  c.SetActive(true);
  EXPECT_EQ(Frame(), (Lines{"A<-C", "C<-A"}));
  EXPECT_FALSE(a.activeSelf());
  scene().Destroy(b);
  Frame();
  EXPECT_EQ(physics().colliderCount(), 1u);  // C alone
}

}  // namespace
