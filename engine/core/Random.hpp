#pragma once
// The one seedable random generator of a run. Its draws are the same on every machine for the
// same seed (no standard-library distributions, whose results vary between implementations).
//   Range(int a, int b)     -> a .. b-1   (upper bound excluded; a when b <= a)
//   Range(float a, float b) -> a .. b     (both ends included)

#include <cstdint>

namespace engine {

class Random {
 public:
  explicit Random(std::uint64_t seed = 1) { Seed(seed); }

  void Seed(std::uint64_t seed);
  std::uint64_t seed() const { return seed_; }

  int Range(int a, int b);
  float Range(float a, float b);
  // A float in [0, 1].
  float Value() { return Range(0.0f, 1.0f); }
  std::uint32_t NextU32();

 private:
  std::uint64_t seed_ = 1;
  std::uint64_t state_ = 0;
  std::uint64_t increment_ = 0;
};

}  // namespace engine
