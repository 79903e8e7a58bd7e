#include "engine/core/Random.hpp"

namespace engine {

// PCG32 (XSH-RR): small, fast and fully specified, so a seed replays the same race anywhere.
void Random::Seed(std::uint64_t seed) {
  seed_ = seed;
  state_ = 0;
  increment_ = (seed << 1u) | 1u;
  NextU32();
  state_ += 0x853c49e6748fea9bULL ^ seed;
  NextU32();
}

std::uint32_t Random::NextU32() {
  const std::uint64_t old = state_;
  state_ = old * 6364136223846793005ULL + increment_;
  const auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
  const auto rot = static_cast<std::uint32_t>(old >> 59u);
  return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

int Random::Range(int a, int b) {
  if (b <= a) return a;
  const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(b) - a);
  // Lemire's multiply-and-reject: unbiased for any span.
  std::uint64_t m = static_cast<std::uint64_t>(NextU32()) * span;
  auto low = static_cast<std::uint32_t>(m);
  if (low < span) {
    const auto threshold = static_cast<std::uint32_t>((0x100000000ULL - span) % span);
    while (low < threshold) {
      m = static_cast<std::uint64_t>(NextU32()) * span;
      low = static_cast<std::uint32_t>(m);
    }
  }
  return static_cast<int>(a + static_cast<std::int64_t>(m >> 32u));
}

float Random::Range(float a, float b) {
  // Dividing by 2^32 - 1 makes both 0 and 1 reachable, so both ends are included.
  const double unit = static_cast<double>(NextU32()) / 4294967295.0;
  return static_cast<float>(a + (static_cast<double>(b) - a) * unit);
}

}  // namespace engine
