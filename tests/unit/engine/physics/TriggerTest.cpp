// Trigger contacts, as the cars' contact handlers see them: reported to both objects once per new
// contact, at the start of the frame, and never for a collider that is not in the world.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <utility>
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

// Whether two boxes meet as the step must find them, worked out plainly for the pair: a trigger
// among them, their bounds overlapping, then the exact test.
bool MeetPlainly(const engine::BoxCollider& a, const engine::BoxCollider& b) {
  if (!a.isTrigger() && !b.isTrigger()) return false;
  const engine::OrientedBox ba = a.worldBox();
  const engine::OrientedBox bb = b.worldBox();
  Vec3 amin, amax, bmin, bmax;
  engine::OrientedBoxBounds(ba, amin, amax);
  engine::OrientedBoxBounds(bb, bmin, bmax);
  if (glm::any(glm::lessThan(amax, bmin)) || glm::any(glm::lessThan(bmax, amin))) return false;
  return engine::OrientedBoxesOverlap(ba, bb);
}

}  // namespace

TEST_F(Triggers, EveryNewContactIsFoundForBoxesOffCentreScaledTurnedAndNested) {
  // The neighbour search works from the objects' positions and a reach worked out from each box;
  // whatever the box's centre, size, scale and turn, and the turn and scale of the object it hangs
  // from, the contacts must be exactly the new pairs that the exact bounds and box test find when
  // every pair is tried. Boxes come and go and move between frames, and some are set down just
  // touching another one.
  std::mt19937 rng(5);
  std::uniform_real_distribution<float> along(-30.0f, 30.0f);
  std::uniform_real_distribution<float> across(-3.0f, 3.0f);
  std::uniform_real_distribution<float> turn(0.0f, 360.0f);
  std::uniform_real_distribution<float> size(0.5f, 4.0f);
  std::uniform_real_distribution<float> offset(-2.0f, 2.0f);
  std::uniform_real_distribution<float> scale(0.5f, 2.0f);
  struct Box {
    engine::Object* holder;  // the object it hangs from: turned and scaled, no collider itself
    engine::Object* object;
    engine::BoxCollider* collider;
  };
  std::vector<Box> boxes;
  for (int i = 0; i < 30; ++i) {
    engine::Object& holder = scene().CreateObject("Holder" + std::to_string(i));
    engine::Object& o = Make("Box" + std::to_string(i), physics_test::kCarLayer, Vec3(0.0f), &holder.transform());
    auto& box = o.AddComponent<engine::BoxCollider>(Vec3(offset(rng), offset(rng) * 0.3f, offset(rng)),
                                                    Vec3(size(rng), size(rng), size(rng)));
    box.SetTrigger(i % 3 != 0);
    o.AddComponent<ContactLog>(log);
    o.transform().SetLocalScale(Vec3(scale(rng), scale(rng), i % 5 == 0 ? -scale(rng) : scale(rng)));
    boxes.push_back({&holder, &o, &box});
  }
  std::vector<std::pair<int, int>> previous;
  int reported = 0;
  for (int frame = 0; frame < 12; ++frame) {
    for (std::size_t i = 0; i < boxes.size(); ++i) {
      Box& b = boxes[i];
      b.holder->transform().SetPosition(Vec3(along(rng), across(rng) * 0.2f, across(rng)));
      b.holder->transform().SetEulerAngles(Vec3(0.0f, turn(rng), frame % 2 ? 0.0f : across(rng)));
      b.holder->transform().SetLocalScale(Vec3(scale(rng)));
      // A rotation of other than unit length, as a long chain of products can leave one.
      if (i % 7 == 0) b.holder->transform().SetLocalRotation(b.holder->transform().localRotation() * 1.02f);
      b.object->transform().SetLocalEulerAngles(Vec3(turn(rng), turn(rng), 0.0f));
      b.object->SetActive(!(frame % 4 == 1 && i % 6 == 2));
    }
    // One box set down against another, its near face on the other's far one.
    const engine::OrientedBox target = boxes[1].collider->worldBox();
    boxes[2].holder->transform().SetPosition(target.center);
    Lines got = Frame();
    std::vector<std::pair<int, int>> now;
    Lines expected;
    for (int i = 0; i < static_cast<int>(boxes.size()); ++i) {
      for (int k = i + 1; k < static_cast<int>(boxes.size()); ++k) {
        if (!boxes[i].object->activeInHierarchy() || !boxes[k].object->activeInHierarchy()) continue;
        if (!MeetPlainly(*boxes[i].collider, *boxes[k].collider)) continue;
        now.emplace_back(i, k);
        if (std::find(previous.begin(), previous.end(), std::pair(i, k)) != previous.end()) continue;
        expected.push_back(boxes[i].object->name() + "<-" + boxes[k].object->name());
        expected.push_back(boxes[k].object->name() + "<-" + boxes[i].object->name());
      }
    }
    std::sort(got.begin(), got.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(got, expected) << "frame " << frame;
    reported += static_cast<int>(expected.size());
    previous = now;
  }
  EXPECT_GT(reported, 40) << "the layouts do make contacts";
}

TEST_F(Triggers, ABoxTouchedAtTheFarEndOfItsReachIsFound) {
  // The neighbour search gives each box a reach from its object's position (or, for a box hung
  // from a root object, from that object's position): its centre's offset and its half diagonal,
  // times its largest scale, and the object's own offset from the one it hangs from. Each case
  // lays a long box so that its farthest corner sits at that reach along one axis, and touches
  // the corner with a thin slab: the contact must be found.
  struct Case {
    const char* what;
    Vec3 centre;
    Vec3 size;
    float holder_scale;
    engine::Quat turn;
    int axis;
    float side;  // +1: the slab lies beyond the box's maximum along the axis, -1: below its minimum
    Vec3 hung;   // the box's object's position on its holder
  };
  const engine::Quat along_x = engine::QuatIdentity();
  const engine::Quat along_z = glm::angleAxis(glm::radians(90.0f), Vec3(0.0f, 1.0f, 0.0f));
  const engine::Quat along_y = glm::angleAxis(glm::radians(90.0f), Vec3(0.0f, 0.0f, 1.0f));
  const Case cases[] = {
      {"off-centre along x", Vec3(3.0f, 0.0f, 0.0f), Vec3(8.0f, 0.02f, 0.02f), 1.0f, along_x, 0, 1.0f, Vec3(0.0f)},
      {"off-centre along z", Vec3(3.0f, 0.0f, 0.0f), Vec3(8.0f, 0.02f, 0.02f), 1.0f, along_z, 2, 1.0f, Vec3(0.0f)},
      {"off-centre along y", Vec3(2.0f, 0.0f, 0.0f), Vec3(6.0f, 0.02f, 0.02f), 1.0f, along_y, 1, 1.0f, Vec3(0.0f)},
      {"scaled by its holder", Vec3(3.0f, 0.0f, 0.0f), Vec3(8.0f, 0.02f, 0.02f), 1.5f, along_z, 2, -1.0f, Vec3(0.0f)},
      {"hung away from its holder's origin", Vec3(1.0f, 0.0f, 0.0f), Vec3(6.0f, 0.02f, 0.02f), 1.5f, along_z, 2, 1.0f,
       Vec3(2.0f, 0.0f, 1.0f)},
      {"hung away on the other side", Vec3(-1.0f, 0.0f, 0.0f), Vec3(6.0f, 0.02f, 0.02f), 2.0f, along_x, 0, -1.0f,
       Vec3(-3.0f, 0.5f, 0.0f)},
  };
  constexpr float kSlab = 4.0f;        // units along the axis
  constexpr float kOverlap = 1e-4f;    // units: the slab reaches this far into the box's bounds
  float x = 0.0f;                      // each case far from the others
  for (const Case& c : cases) {
    x += 1000.0f;
    engine::Object& holder = scene().CreateObject(std::string("Holder ") + c.what);
    holder.transform().SetPosition(Vec3(x, 0.0f, 0.0f));
    holder.transform().SetLocalScale(Vec3(c.holder_scale));
    holder.transform().SetLocalRotation(c.turn);
    engine::Object& box = Make(std::string("Box ") + c.what, physics_test::kCarLayer, Vec3(x, 0.0f, 0.0f),
                               &holder.transform());
    box.transform().SetLocalPosition(c.hung);
    auto& collider = box.AddComponent<engine::BoxCollider>(c.centre, c.size);
    box.AddComponent<ContactLog>(log);
    // The corner farthest along the axis, on the side asked for.
    const engine::OrientedBox ob = collider.worldBox();
    Vec3 corner = ob.center;
    for (int i = 0; i < 3; ++i) corner += ob.axis[i] * (ob.half[i] * (ob.axis[i][c.axis] * c.side >= 0.0f ? 1.0f : -1.0f));
    Vec3 low, high;
    engine::OrientedBoxBounds(ob, low, high);
    const float face = c.side > 0.0f ? high[c.axis] : low[c.axis];
    Vec3 slab_size(0.02f);
    slab_size[c.axis] = kSlab;
    Vec3 slab_at = corner;
    slab_at[c.axis] = face + c.side * (0.5f * kSlab - kOverlap);
    engine::Object& slab = Make(std::string("Slab ") + c.what, physics_test::kCarLayer, slab_at);
    AddBox(slab, slab_size, /*trigger=*/true);
    slab.AddComponent<ContactLog>(log);
    Lines got = Frame();
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, (Lines{box.name() + "<-" + slab.name(), slab.name() + "<-" + box.name()})) << c.what;
  }
}

namespace {

// The new contacts of a Step worked out the plain way: every pair of boxes in the world, at least
// one a trigger and not of one body, whose exact bounds and boxes overlap, and that did not touch
// at the previous Step; reported lower serial first, both ways, pairs in the order of their
// serials.
class PlainContacts {
 public:
  Lines Next(const std::vector<engine::BoxCollider*>& boxes) {
    std::vector<std::pair<std::uint32_t, std::uint32_t>> now;
    std::vector<std::pair<const engine::BoxCollider*, const engine::BoxCollider*>> fresh;
    std::vector<const engine::BoxCollider*> live;
    for (const engine::BoxCollider* b : boxes) {
      if (b->joined()) live.push_back(b);
    }
    std::sort(live.begin(), live.end(), [](auto* a, auto* b) { return a->serial() < b->serial(); });
    for (std::size_t i = 0; i < live.size(); ++i) {
      for (std::size_t k = i + 1; k < live.size(); ++k) {
        if (!Touching(*live[i], *live[k])) continue;
        const std::pair key(live[i]->serial(), live[k]->serial());
        now.push_back(key);
        if (std::find(previous_.begin(), previous_.end(), key) == previous_.end()) fresh.emplace_back(live[i], live[k]);
      }
    }
    previous_ = now;
    Lines lines;
    for (const auto& [a, b] : fresh) {
      lines.push_back(a->object().name() + "<-" + b->object().name());
      lines.push_back(b->object().name() + "<-" + a->object().name());
    }
    return lines;
  }

 private:
  static bool Above(const engine::Transform& t, const engine::Transform& ancestor) {
    for (const engine::Transform* p = t.parent(); p; p = p->parent()) {
      if (p == &ancestor) return true;
    }
    return false;
  }
  static bool Touching(const engine::BoxCollider& a, const engine::BoxCollider& b) {
    const engine::Transform& ta = a.object().transform();
    const engine::Transform& tb = b.object().transform();
    if (&ta == &tb || Above(ta, tb) || Above(tb, ta)) return false;
    return MeetPlainly(a, b);
  }

  std::vector<std::pair<std::uint32_t, std::uint32_t>> previous_;
};

}  // namespace

TEST_F(Triggers, ContactsFollowEveryChangeMadeBetweenSteps) {
  // What a Step keeps from one Step to the next (its boxes, their order along the sweep, the
  // sweep's axis, which boxes it seeks together) must never hide a change: after each change below
  // the contacts reported are the plain ones, in the plain order. Two cars as in a race (a solid
  // body and a trigger contact volume on a child), a second trigger on another child of the first
  // car (which may touch its volume), a trigger hung two levels below the second car, and loose
  // boxes.
  std::vector<engine::BoxCollider*> boxes;
  auto box = [&](const std::string& name, engine::Transform* parent, const Vec3& at, const Vec3& size,
                 bool trigger) -> engine::Object& {
    engine::Object& o = Make(name, physics_test::kCarLayer, at, parent);
    boxes.push_back(&AddBox(o, size, trigger));
    o.AddComponent<ContactLog>(log);
    return o;
  };
  const Vec3 body(2.0f, 1.4f, 4.6f);
  const Vec3 volume(2.2f, 1.4f, 4.8f);
  engine::Object& a = box("A", nullptr, Vec3(0.0f), body, false);
  box("VolumeA", &a.transform(), Vec3(0.0f), volume, true);
  engine::Object& side = box("SideA", &a.transform(), Vec3(3.0f, 0.0f, 0.0f), Vec3(1.0f), true);
  engine::Object& b = box("B", nullptr, Vec3(12.0f, 0.0f, 0.0f), body, false);
  box("VolumeB", &b.transform(), Vec3(12.0f, 0.0f, 0.0f), volume, true);
  engine::Object& holder = Make("Holder", physics_test::kCarLayer, Vec3(12.0f, 0.0f, 3.0f), &b.transform());
  engine::Object& deep = box("Deep", &holder.transform(), Vec3(12.0f, 0.0f, 2.5f), Vec3(1.0f), true);
  engine::Object& c = box("C", nullptr, Vec3(40.0f, 0.0f, 0.0f), Vec3(1.0f), true);
  engine::Object& far = Make("Far", physics_test::kCarLayer, Vec3(0.0f, 0.0f, -200.0f));
  engine::Object& far_box = box("FarBox", nullptr, Vec3(0.0f, 0.0f, -200.0f), Vec3(1.0f), true);
  engine::Object* late = nullptr;

  struct Change {
    const char* what;
    std::function<void()> apply;
  };
  const std::vector<Change> changes = {
      {"nothing near", [] {}},
      {"A's side trigger against its volume", [&] { side.transform().SetLocalPosition(Vec3(1.5f, 0.0f, 0.0f)); }},
      {"A's side trigger away again", [&] { side.transform().SetLocalPosition(Vec3(3.0f, 0.0f, 0.0f)); }},
      {"B beside A", [&] { b.transform().SetPosition(Vec3(2.5f, 0.0f, 1.0f)); }},
      {"B still beside A", [&] { b.transform().SetPosition(Vec3(2.4f, 0.0f, 1.2f)); }},
      {"A turned", [&] { a.transform().SetEulerAngles(Vec3(0.0f, 60.0f, 0.0f)); }},
      {"B away, along z", [&] { b.transform().SetPosition(Vec3(0.0f, 0.0f, 30.0f)); }},
      {"A beside C", [&] {
         a.transform().SetPosition(Vec3(36.0f, 0.0f, 0.0f));
         a.transform().SetLocalScale(Vec3(1.0f));
       }},
      {"A scaled up", [&] { a.transform().SetLocalScale(Vec3(2.0f)); }},
      {"C grown", [&] { c.GetComponent<engine::BoxCollider>()->SetSize(Vec3(6.0f)); }},
      {"C made solid", [&] { c.GetComponent<engine::BoxCollider>()->SetTrigger(false); }},
      {"C a trigger again", [&] { c.GetComponent<engine::BoxCollider>()->SetTrigger(true); }},
      {"A's volume off", [&] { a.transform().GetChild(0)->object().GetComponent<engine::BoxCollider>()->SetEnabled(false); }},
      {"A's volume back", [&] { a.transform().GetChild(0)->object().GetComponent<engine::BoxCollider>()->SetEnabled(true); }},
      {"B brought to A", [&] { b.transform().SetPosition(Vec3(37.0f, 0.0f, 2.0f)); }},
      {"B's deep trigger hung from A instead", [&] { deep.transform().SetParent(&a.transform()); }},
      {"B's volume hung from another object, far away",
       [&] { b.transform().GetChild(0)->SetParent(&far.transform(), /*keep_world=*/false); }},
      {"the far box hung from A where it is, against B's volume still",
       [&] { far_box.transform().SetParent(&a.transform()); }},
      {"the far box a root again", [&] { far_box.transform().SetParent(nullptr); }},
      {"A away", [&] { a.SetActive(false); }},
      {"A back", [&] { a.SetActive(true); }},
      {"a box joins on top of B", [&] { late = &box("Late", nullptr, b.transform().position(), Vec3(1.0f), true); }},
      {"the late box leaves", [&] { late->SetActive(false); }},
      {"the field far from the origin", [&] {
         for (engine::Object* o : {&a, &b, &c}) o->transform().SetPosition(o->transform().position() + Vec3(5000.0f));
       }},
  };
  PlainContacts plain;
  int reported = 0;
  for (const Change& change : changes) {
    change.apply();
    const Lines expected = plain.Next(boxes);
    EXPECT_EQ(Frame(), expected) << change.what;
    reported += static_cast<int>(expected.size());
  }
  EXPECT_GT(reported, 20) << "the changes do make contacts";
}

TEST_F(Triggers, ACarsBoxesTouchThroughEveryChangeOfTheirShapeOrPose) {
  // A car (a small solid body with a long trigger volume on a child) that turns and moves a
  // little at every Step, and a trigger beside it, out of reach. Each change makes the volume
  // reach the trigger through one thing its reach and its box are worked out from, or lays the
  // trigger where only one of the car's two boxes reaches it, and is then undone: the contacts
  // are the plain ones all along, a new contact at each change.
  std::vector<engine::BoxCollider*> boxes;
  engine::Object& car = Make("Car", physics_test::kCarLayer, Vec3(0.0f));
  boxes.push_back(&AddBox(car, Vec3(1.0f), /*trigger=*/false));
  engine::Object& volume = Make("Volume", physics_test::kCarLayer, Vec3(0.0f), &car.transform());
  boxes.push_back(&AddBox(volume, Vec3(1.0f, 1.0f, 5.4f), /*trigger=*/true));
  engine::Object& target = Make("Target", physics_test::kCarLayer, Vec3(3.0f, 0.0f, 0.0f));
  boxes.push_back(&AddBox(target, Vec3(1.0f), /*trigger=*/true));
  for (engine::Object* o : {&car, &volume, &target}) o->AddComponent<ContactLog>(log);

  struct Change {
    const char* what;
    std::function<void(bool)> apply;  // true: make it, false: undo it
  };
  const Change changes[] = {
      {"the volume hung farther out on its car",
       [&](bool on) { volume.transform().SetLocalPosition(Vec3(on ? 2.2f : 0.0f, 0.0f, 0.0f)); }},
      {"the volume scaled up on its car", [&](bool on) { volume.transform().SetLocalScale(Vec3(on ? 5.5f : 1.0f)); }},
      {"the car scaled up", [&](bool on) { car.transform().SetLocalScale(Vec3(on ? 5.5f : 1.0f)); }},
      {"the volume turned on its car",
       [&](bool on) { volume.transform().SetLocalEulerAngles(Vec3(0.0f, on ? 90.0f : 0.0f, 0.0f)); }},
      {"the trigger at the far end of the volume, away from the body",
       [&](bool on) { target.transform().SetPosition(on ? Vec3(0.0f, 0.0f, 2.9f) : Vec3(3.0f, 0.0f, 0.0f)); }},
      {"the volume's box off to one side of the car, the trigger against the body on the other",
       [&](bool on) {
         volume.GetComponent<engine::BoxCollider>()->SetCenter(Vec3(on ? 2.0f : 0.0f, 0.0f, 0.0f));
         target.transform().SetPosition(on ? Vec3(-0.9f, 0.0f, 0.0f) : Vec3(3.0f, 0.0f, 0.0f));
       }},
  };
  PlainContacts plain;
  int frame = 0;
  auto step = [&](const std::string& what) {
    // A car in a race: a little farther and a little more turned at every Step.
    ++frame;
    car.transform().SetPosition(Vec3(0.0f, 0.0f, 0.001f * static_cast<float>(frame)));
    car.transform().SetEulerAngles(Vec3(0.0f, 0.01f * static_cast<float>(frame), 0.0f));
    const Lines expected = plain.Next(boxes);
    EXPECT_EQ(Frame(), expected) << what;
    return expected.size();
  };
  for (const Change& change : changes) {
    EXPECT_EQ(step("before"), 0u);
    EXPECT_EQ(step("before, again"), 0u);
    change.apply(true);
    EXPECT_GT(step(change.what), 0u) << change.what << " makes a contact";
    change.apply(false);
    step(std::string("undone: ") + change.what);
  }
}
