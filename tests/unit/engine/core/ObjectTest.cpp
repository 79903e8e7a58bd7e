/*
 * Exercises scene objects through the engine's own interface: lookup, instance ids, transform
 * parenting, Euler conversion and mirrored position tables. A test that needs a scene registers a
 * builder lambda under a name; h.Load runs the builder, and the assertions then look the objects
 * up again through h.scene(). Each such test makes its own Harness, so no scene state passes
 * between them.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <glm/gtc/epsilon.hpp>

#include "engine/core/Engine.hpp"
#include "tests/support/Harness.hpp"

namespace {

// Compares component by component, so one axis off by 1e-4 or more fails the whole vector; the
// tolerance absorbs rounding from rotations.
bool Near(const engine::Vec3& a, const engine::Vec3& b) { return glm::all(glm::epsilonEqual(a, b, 1e-4f)); }

}  // namespace

TEST(Object, FindByNameTagAndPathSeesOnlyActiveObjects) {
  testing_support::Harness h;
  h.engine().scenes().Register("T", [](engine::Scene& s) {
    auto& car = s.CreateObject("Coche");
    car.SetTag("Player");
    auto& group = s.CreateObject("GrupoMesh", &car.transform());
    s.CreateObject("Carroceria", &group.transform());
    // Switched off inside the builder, so the later null result for this name comes from the
    // inactive state, not from a missing object.
    s.CreateObject("Oculto").SetActive(false);
  });
  ASSERT_TRUE(h.Load("T"));
  auto& s = h.scene();
  ASSERT_NE(s.Find("Coche/GrupoMesh/Carroceria"), nullptr);
  EXPECT_EQ(s.Find("Coche/GrupoMesh/Carroceria")->name(), "Carroceria");
  // The first segment exists and the second does not: a path must match to its end, with no
  // fallback to the part found.
  EXPECT_EQ(s.Find("Coche/Nada"), nullptr);
  EXPECT_EQ(s.FindWithTag("Player"), s.Find("Coche"));
  EXPECT_EQ(s.Find("Oculto"), nullptr);
  // Paths given to FindChild start below the object, so its own name is left out.
  EXPECT_NE(s.Find("Coche")->FindChild("GrupoMesh/Carroceria"), nullptr);
  // Children keep the order they were added in.
  auto& car = *s.Find("Coche");
  EXPECT_EQ(car.transform().GetChild(0)->object().name(), "GrupoMesh");
}

TEST(Object, InstanceIdsAreStableAndUnique) {
  testing_support::Harness h;
  h.engine().scenes().Register("T", [](engine::Scene& s) {
    for (int i = 0; i < 5; ++i) s.CreateObject("O" + std::to_string(i));
  });
  ASSERT_TRUE(h.Load("T"));
  std::vector<engine::Object*> roots;
  h.scene().RootObjects(roots);
  std::set<int> ids;
  for (auto* o : roots) ids.insert(o->GetInstanceID());
  // The set drops duplicates, so five entries prove both five roots and five different ids.
  EXPECT_EQ(ids.size(), 5u);
  const int first = roots[0]->GetInstanceID();
  h.Step(3);
  EXPECT_EQ(roots[0]->GetInstanceID(), first);
}

TEST(Object, TransformHierarchyComposesAndKeepsWorldPlaceOnReparent) {
  testing_support::Harness h;
  h.engine().scenes().Register("T", [](engine::Scene& s) {
    auto& parent = s.CreateObject("P");
    parent.transform().SetLocalPosition({10, 0, 0});
    parent.transform().SetLocalEulerAngles({0, 90, 0});
    auto& child = s.CreateObject("C", &parent.transform());
    child.transform().SetLocalPosition({0, 0, 5});
    s.CreateObject("Q").transform().SetLocalPosition({0, 2, 0});
  });
  ASSERT_TRUE(h.Load("T"));
  auto& child = h.scene().Find("P/C")->transform();
  // A quarter turn about +Y takes the child's +Z offset to +X.
  EXPECT_TRUE(Near(child.position(), {15, 0, 0}));
  // World x is the parent's 10 plus the turned offset of 5, and the child's forward axis turns
  // with it.
  EXPECT_TRUE(Near(child.forward(), {1, 0, 0}));
  child.SetParent(&h.scene().Find("Q")->transform(), true);
  EXPECT_TRUE(Near(child.position(), {15, 0, 0}));
  // Q sits at (0, 2, 0) unturned, so keeping world (15, 0, 0) needs local (15, 0, 0) - (0, 2, 0) =
  // (15, -2, 0).
  EXPECT_TRUE(Near(child.localPosition(), {15, -2, 0}));
  EXPECT_TRUE(Near(child.InverseTransformPoint(child.TransformPoint({1, 2, 3})), {1, 2, 3}));
}

TEST(Object, EulerAnglesRoundTrip) {
  const engine::Vec3 cases[] = {{0, 0, 0}, {10, 20, 30}, {0, 270, 0}, {350, 45, 5}, {30, 180, 60}};
  for (const auto& e : cases) {
    const engine::Quat q = engine::QuatFromEuler(e);
    const engine::Quat back = engine::QuatFromEuler(engine::EulerFromQuat(q));
    // Rotations are compared instead of angles, since different Euler triples can describe the
    // same turn. q and -q are also the same rotation, hence the absolute value: a dot product of 1
    // or -1 both pass.
    EXPECT_NEAR(std::abs(glm::dot(q, back)), 1.0f, 1e-4f) << e.x << "," << e.y << "," << e.z;
  }
}

TEST(Object, APositionTableFollowsItsRootObjectsUntilTheyStopBeingRoots) {
  testing_support::Harness h;
  engine::PositionTable* table = nullptr;
  h.engine().scenes().Register("T", [&](engine::Scene& s) {
    // The builder runs during Load and hands the table's address out through the captured pointer,
    // which is null until then.
    table = &s.NewPositionTable(3);
    auto& a = s.CreateObject("A");
    a.transform().SetLocalPosition({1, 2, 3});
    a.transform().MirrorPosition(table, 0);
    auto& b = s.CreateObject("B");
    b.transform().MirrorPosition(table, 2);
    auto& child = s.CreateObject("C", &a.transform());
    child.transform().MirrorPosition(table, 1);
  });
  ASSERT_TRUE(h.Load("T"));
  auto& a = h.scene().Find("A")->transform();
  auto& b = h.scene().Find("B")->transform();
  ASSERT_EQ(table->size(), 3u);
  EXPECT_EQ(table->at(0), engine::Vec3(1, 2, 3)) << "copied at once";
  EXPECT_TRUE(std::isnan(table->at(1).x)) << "a child copies nothing";

  // Every way a root moves reaches the table, bit for bit.
  a.SetPosition({4.1f, 5.2f, 6.3f});
  // Exact equality on purpose: the slot must hold the very floats position() returns, so no
  // tolerance is used.
  EXPECT_EQ(table->at(0), a.position());
  a.Translate({0.5f, 0.0f, -0.25f});
  EXPECT_EQ(table->at(0), a.position());
  b.SetLocalPosition({-7, 8, 9});
  EXPECT_EQ(table->at(2), b.position());
  EXPECT_EQ(table->x()[2], -7.0f);
  EXPECT_EQ(table->z()[2], 9.0f);

  // A root that becomes a child leaves its slot not a number and copies no more.
  b.SetParent(&a, true);
  EXPECT_TRUE(std::isnan(table->at(2).y));
  // If the slot were still being written, this move would replace the NaN with a number.
  b.SetLocalPosition({0, 0, 0});
  EXPECT_TRUE(std::isnan(table->at(2).z));
  // One that goes, too.
  h.scene().Destroy(a.object());
  h.Step();
  EXPECT_TRUE(std::isnan(table->at(0).x));
}
