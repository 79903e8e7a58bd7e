/*
 * Produces repeatable pseudo-random numbers in two ways: a stream that advances with each draw,
 * and a hash that depends only on lattice point and seed. The tiling noise blends the hashes at a
 * cell's four corners, and the layered noise sums octaves of that. TileFbmField evaluates the same
 * sum for a whole square picture, so its octave seeds, weights and smoothing curve must stay in
 * step with TileFbm and TileNoise.
 */
#include "assets/Noise.hpp"

#include <algorithm>
#include <cmath>

namespace assets {

std::uint32_t Rng::Next() {
  // splitmix64: tiny, fast and good enough for scattering pixels and notes.
  std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ull);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
  return static_cast<std::uint32_t>((z ^ (z >> 31)) >> 32);
}

float Hash01(int x, int y, std::uint32_t seed) {
  std::uint32_t h =
      static_cast<std::uint32_t>(x) * 0x8da6b343u ^ static_cast<std::uint32_t>(y) * 0xd8163841u ^ seed * 0xcb1ab31fu;
  h ^= h >> 13;
  h *= 0x5bd1e995u;
  h ^= h >> 15;
  // Dropping 8 bits leaves 24, which a float holds exactly, so the largest result is
  // 16777215/16777216 and 1 is not reached.
  return static_cast<float>(h >> 8) * (1.0f / 16777216.0f);
}

float TileNoise(float x, float y, int period, std::uint32_t seed) {
  const int p = period > 0 ? period : 1;
  const float fx = std::floor(x), fy = std::floor(y);
  const float tx = x - fx, ty = y - fy;
  // The remainder of a negative number is negative in C++, hence the second step: with p = 4, −1
  // gives −1, then 3.
  auto wrap = [p](int v) { return ((v % p) + p) % p; };
  const int x0 = wrap(static_cast<int>(fx)), y0 = wrap(static_cast<int>(fy));
  // The last cell's right neighbour is column 0 again (period 4: 3 + 1 wraps to 0), which makes
  // opposite edges match.
  const int x1 = wrap(x0 + 1), y1 = wrap(y0 + 1);
  // This curve is flat at 0 and 1, so the slope does not jump from one cell to the next.
  const float sx = tx * tx * (3.0f - 2.0f * tx), sy = ty * ty * (3.0f - 2.0f * ty);
  const float a = Hash01(x0, y0, seed), b = Hash01(x1, y0, seed);
  const float c = Hash01(x0, y1, seed), d = Hash01(x1, y1, seed);
  return (a + (b - a) * sx) + ((c + (d - c) * sx) - (a + (b - a) * sx)) * sy;
}

float TileFbm(float x, float y, int period, int octaves, std::uint32_t seed) {
  float sum = 0.0f, weight = 0.5f, total = 0.0f;
  int p = period;
  for (int o = 0; o < octaves; ++o) {
    sum += TileNoise(x, y, p, seed + static_cast<std::uint32_t>(o) * 1013u) * weight;
    total += weight;
    weight *= 0.5f;
    x *= 2.0f;
    y *= 2.0f;
    // The period doubles with the coordinates, so each octave repeats over the same distance: x =
    // 4 at period 4 becomes x = 8 at period 8.
    p *= 2;
  }
  // Three octaves weigh 0.5 + 0.25 + 0.125 = 0.875; dividing by that restores the full 0..1 range.
  return total > 0.0f ? sum / total : 0.0f;
}

std::vector<float> TileFbmField(int size, int cell_px, int octaves, std::uint32_t seed) {
  std::vector<float> field(static_cast<std::size_t>(size) * static_cast<std::size_t>(size), 0.0f);
  if (size <= 0 || cell_px <= 0) return field;
  int period = std::max(size / cell_px, 1);
  float scale = 1.0f / static_cast<float>(cell_px), weight = 0.5f, total = 0.0f;
  std::vector<float> lattice;
  std::vector<int> i0(static_cast<std::size_t>(size)), i1(static_cast<std::size_t>(size));
  std::vector<float> s(static_cast<std::size_t>(size));
  for (int o = 0; o < octaves; ++o) {
    const std::uint32_t octave_seed = seed + static_cast<std::uint32_t>(o) * 1013u;
    lattice.resize(static_cast<std::size_t>(period) * static_cast<std::size_t>(period));
    for (int j = 0; j < period; ++j)
      for (int i = 0; i < period; ++i) lattice[static_cast<std::size_t>(j * period + i)] = Hash01(i, j, octave_seed);
    // The same lattice positions serve the rows and the columns of a square picture.
    for (int x = 0; x < size; ++x) {
      const float f = static_cast<float>(x) * scale;
      const int cell = static_cast<int>(std::floor(f));
      const float t = f - static_cast<float>(cell);
      // Pixel positions are never negative, so a plain remainder is enough here, unlike in
      // TileNoise.
      i0[static_cast<std::size_t>(x)] = cell % period;
      i1[static_cast<std::size_t>(x)] = (cell + 1) % period;
      s[static_cast<std::size_t>(x)] = t * t * (3.0f - 2.0f * t);
    }
    for (int y = 0; y < size; ++y) {
      const float* row0 = &lattice[static_cast<std::size_t>(i0[static_cast<std::size_t>(y)] * period)];
      const float* row1 = &lattice[static_cast<std::size_t>(i1[static_cast<std::size_t>(y)] * period)];
      const float sy = s[static_cast<std::size_t>(y)];
      float* out = &field[static_cast<std::size_t>(y) * static_cast<std::size_t>(size)];
      for (int x = 0; x < size; ++x) {
        const int a = i0[static_cast<std::size_t>(x)], b = i1[static_cast<std::size_t>(x)];
        const float sx = s[static_cast<std::size_t>(x)];
        const float top = row0[a] + (row0[b] - row0[a]) * sx;
        const float bottom = row1[a] + (row1[b] - row1[a]) * sx;
        out[x] += (top + (bottom - top) * sy) * weight;
      }
    }
    total += weight;
    weight *= 0.5f;
    scale *= 2.0f;
    period *= 2;
  }
  for (float& v : field) v /= total;
  return field;
}

}  // namespace assets
