// The physics of a race frame allocates nothing once warmed up: the contact check at the start
// of every frame and the cars' rays run twenty times a frame for the whole race. This executable
// counts every operator new (tests/support/AllocationCounter).

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tests/support/AllocationCounter.hpp"
#include "tests/unit/engine/physics/PhysicsFixture.hpp"

namespace {

using engine::Vec3;

class CountsContacts : public engine::Component {
 public:
  explicit CountsContacts(int& count) : count_(count) {}
  void OnTriggerEnter(engine::Collider&) override { ++count_; }

 private:
  int& count_;
};

class Allocation : public physics_test::PhysicsFixture {};

TEST_F(Allocation, RaceFrameOfContactsAndRaysAllocatesNothing) {
  constexpr int kCars = 20;
  engine::Object& road = Make("Road", physics_test::kRoadLayer, Vec3(0.0f));
  AddMesh(road, physics_test::RingRoad(600, 4, 150.0f, 16.0f, 1.0f));
  int contacts = 0;
  std::vector<engine::Object*> cars;
  for (int i = 0; i < kCars; ++i) {
    engine::Object& car = Make("Car", physics_test::kCarLayer, Vec3(0.0f));
    AddBox(car, Vec3(2.0f, 1.2f, 4.5f));
    engine::Object& volume = Make("Volume", physics_test::kCarLayer, Vec3(0.0f), &car.transform());
    AddBox(volume, Vec3(2.4f, 1.5f, 5.0f), true);
    volume.AddComponent<CountsContacts>(contacts);
    cars.push_back(&car);
  }
  // Cars at different speeds round the ring on three lanes: they catch up with and pass through
  // one another, so contacts keep beginning and ending.
  auto frame = [&](int f) {
    for (int i = 0; i < kCars; ++i) {
      const float a = 0.3f * static_cast<float>(i) + 0.002f * static_cast<float>(f * (1 + i % 4));
      const float r = 150.0f + 4.0f * static_cast<float>(i % 3 - 1);
      cars[static_cast<std::size_t>(i)]->transform().SetPosition(Vec3(r * std::cos(a), 1.5f, r * std::sin(a)));
      cars[static_cast<std::size_t>(i)]->transform().SetEulerAngles(Vec3(0.0f, -a * 57.29578f, 0.0f));
    }
    physics().Step();
    for (engine::Object* car : cars) {
      const engine::Transform& t = car->transform();
      engine::RaycastHit hit;
      physics().Raycast(t.position() + Vec3(0.0f, 50.0f, 0.0f), Vec3(0.0f, -1.0f, 0.0f), 100.0f,
                        engine::LayerBit(physics_test::kRoadLayer), hit);
      physics().Raycast(t.TransformPoint(Vec3(0.0f, 0.0f, 2.6f)), t.forward(), 15.0f,
                        engine::LayerBit(physics_test::kCarLayer), hit);
    }
  };
  for (int f = 0; f < 600; ++f) frame(f);  // warm-up: the reusable lists reach their size
  const int warm_contacts = contacts;
  const std::size_t before = testing_support::AllocationsSoFar();
  for (int f = 0; f < 600; ++f) frame(f);
  EXPECT_EQ(testing_support::AllocationsSoFar() - before, 0u);
  EXPECT_GT(contacts - warm_contacts, 20);  // the contact path did run
}

}  // namespace
