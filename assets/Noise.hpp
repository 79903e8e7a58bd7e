#pragma once
// Deterministic randomness for the generators: a small seeded generator (never the game's own
// Random, so art never changes with the race seed) and lattice noise that wraps around a period,
// so grass, asphalt and dirt pictures tile without a seam.

#include <cstdint>
#include <vector>

namespace assets {

class Rng {
 public:
  explicit Rng(std::uint64_t seed) : state_(seed) {}
  std::uint32_t Next();
  // 0 ≤ value < 1.
  float Uniform() { return static_cast<float>(Next() >> 8) * (1.0f / 16777216.0f); }
  float Range(float lo, float hi) { return lo + (hi - lo) * Uniform(); }
  // lo ≤ value < hi.
  int Int(int lo, int hi) { return hi > lo ? lo + static_cast<int>(Next() % static_cast<std::uint32_t>(hi - lo)) : lo; }

 private:
  std::uint64_t state_;
};

// A value in 0..1 fixed by the lattice point and the seed.
float Hash01(int x, int y, std::uint32_t seed);

// Smooth noise in 0..1 on a lattice of `period` × `period` cells that repeats (x and y in cells).
float TileNoise(float x, float y, int period, std::uint32_t seed);
// Octaves of TileNoise, each twice as fine and half as strong; still 0..1 and still tiling.
float TileFbm(float x, float y, int period, int octaves, std::uint32_t seed);

// TileFbm sampled at every pixel corner of a size × size picture whose coarsest lattice cell is
// `cell_px` pixels (size a multiple of it): the same tiling noise, computed from per-octave
// lattice tables instead of hashing at every pixel.
std::vector<float> TileFbmField(int size, int cell_px, int octaves, std::uint32_t seed);

}  // namespace assets
