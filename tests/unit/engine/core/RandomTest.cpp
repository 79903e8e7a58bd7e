/*
 * Pins down the seeded generator: integer draws, float draws and repeatability.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Random.hpp"

TEST(Random, IntDrawExcludesUpperBoundAndFloatDrawIncludesBoth) {
  engine::Random r(7);
  std::set<int> seen;
  for (int i = 0; i < 5000; ++i) {
    const int v = r.Range(0, 4);
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 4);
    seen.insert(v);
  }
  // With 5000 draws over four values, a missing one would mean it cannot be drawn.
  EXPECT_EQ(seen.size(), 4u);
  // An empty integer range yields its lower bound.
  EXPECT_EQ(r.Range(5, 5), 5);
  EXPECT_EQ(r.Range(-3, -2), -3);
  for (int i = 0; i < 5000; ++i) {
    const float f = r.Range(2.0f, 3.0f);
    ASSERT_GE(f, 2.0f);
    ASSERT_LE(f, 3.0f);
  }
  EXPECT_EQ(r.Range(1.5f, 1.5f), 1.5f);
}

TEST(Random, SameSeedSameDraws) {
  engine::Random a(42), b(42), c(43);
  bool differs = false;
  for (int i = 0; i < 100; ++i) {
    const int x = a.Range(0, 1000);
    EXPECT_EQ(x, b.Range(0, 1000));
    // Different seeds may agree on single draws, so one difference in 100 is enough.
    differs |= x != c.Range(0, 1000);
  }
  EXPECT_TRUE(differs);
}
