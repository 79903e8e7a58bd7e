#pragma once
// Quaternion arithmetic (a rotation turned by another, the blend of two rotations and its
// normalisation) with the four components in one register, for the body drift every car works
// out each frame. Each result is bit for bit glm's: every component goes through the same IEEE
// operations on the same values in the same order as glm's scalar code (a subtraction is the
// addition of the negated value, which IEEE rounds the same way; a negated product is the
// product of the negated value), only side by side, so a race gives the same frames whichever
// form runs. The angle functions stay the C library's, called as glm calls them. Without SSE2
// (or with ENGINE_LANES_SCALAR defined) they are glm's own.
//
// A quaternion is read in one 16-byte load: one just written float by float waits for those
// stores to land, which costs more than the lanes save. Feed these quaternions that were stored
// whole (a Transform's rotation set from another quaternion, these functions' own results).

#include <cmath>

#include "engine/core/Math.hpp"
#include "engine/core/MathLanes.hpp"

namespace engine {

#if ENGINE_LANES_SSE2

namespace quat_lanes_detail {

static_assert(sizeof(Quat) == 4 * sizeof(float), "a quaternion is four packed floats");

// Lanes in memory order: x, y, z, w.
inline __m128 Load(const Quat& q) { return _mm_loadu_ps(&q.x); }
inline Quat Store(__m128 v) {
  Quat q;
  _mm_storeu_ps(&q.x, v);
  return q;
}
template <int A, int B, int C, int D>
inline __m128 Lanes(__m128 v) {
  return _mm_shuffle_ps(v, v, _MM_SHUFFLE(D, C, B, A));
}
inline __m128 SignOfW() { return _mm_setr_ps(0.0f, 0.0f, 0.0f, -0.0f); }
// glm's quaternion dot, (w*w' + x*x') + (y*y' + z*z'), in lane 0.
inline __m128 Dot(__m128 a, __m128 b) {
  const __m128 m = _mm_mul_ps(a, b);
  const __m128 pares = _mm_add_ps(Lanes<3, 1, 3, 1>(m), Lanes<0, 2, 0, 2>(m));  // (ww + xx, yy + zz)
  return _mm_add_ss(pares, Lanes<1, 1, 1, 1>(pares));
}

}  // namespace quat_lanes_detail

// p * q.
inline Quat QuatMul(const Quat& p, const Quat& q) {
  using namespace quat_lanes_detail;
  const __m128 vp = Load(p), vq = Load(q);
  // x: pw*qx + px*qw + py*qz - pz*qy      w: pw*qw - px*qx - py*qy - pz*qz
  const __m128 a = _mm_mul_ps(Lanes<3, 3, 3, 3>(vp), vq);
  const __m128 b = _mm_xor_ps(_mm_mul_ps(Lanes<0, 1, 2, 0>(vp), Lanes<3, 3, 3, 0>(vq)), SignOfW());
  const __m128 c = _mm_xor_ps(_mm_mul_ps(Lanes<1, 2, 0, 1>(vp), Lanes<2, 0, 1, 1>(vq)), SignOfW());
  const __m128 d = _mm_mul_ps(Lanes<2, 0, 1, 2>(vp), Lanes<1, 2, 0, 2>(vq));
  return Store(_mm_sub_ps(_mm_add_ps(_mm_add_ps(a, b), c), d));
}

inline float QuatDot(const Quat& a, const Quat& b) {
  return _mm_cvtss_f32(quat_lanes_detail::Dot(quat_lanes_detail::Load(a), quat_lanes_detail::Load(b)));
}

// glm::normalize: the identity for a length of zero (or no number).
inline Quat QuatNormalize(const Quat& q) {
  using namespace quat_lanes_detail;
  const __m128 v = Load(q);
  const float len = std::sqrt(_mm_cvtss_f32(Dot(v, v)));
  if (len <= 0.0f) return Quat(1.0f, 0.0f, 0.0f, 0.0f);
  return Store(_mm_mul_ps(v, _mm_set1_ps(1.0f / len)));
}

// glm::slerp(x, y, a): the short way round, a straight mix when the two are nearly the same.
inline Quat QuatSlerp(const Quat& x, const Quat& y, float a) {
  using namespace quat_lanes_detail;
  const __m128 vx = Load(x);
  __m128 z = Load(y);
  float coseno = _mm_cvtss_f32(Dot(vx, z));
  if (coseno < 0.0f) {
    z = _mm_xor_ps(z, _mm_set1_ps(-0.0f));
    coseno = -coseno;
  }
  if (coseno > 1.0f - glm::epsilon<float>()) {
    return Store(_mm_add_ps(_mm_mul_ps(vx, _mm_set1_ps(1.0f - a)), _mm_mul_ps(z, _mm_set1_ps(a))));
  }
  const float angulo = std::acos(coseno);
  const float seno_x = std::sin((1.0f - a) * angulo);
  const float seno_z = std::sin(a * angulo);
  const float seno = std::sin(angulo);
  return Store(_mm_div_ps(_mm_add_ps(_mm_mul_ps(vx, _mm_set1_ps(seno_x)), _mm_mul_ps(z, _mm_set1_ps(seno_z))),
                          _mm_set1_ps(seno)));
}

#else

inline Quat QuatMul(const Quat& p, const Quat& q) { return p * q; }
inline float QuatDot(const Quat& a, const Quat& b) { return glm::dot(a, b); }
inline Quat QuatNormalize(const Quat& q) { return glm::normalize(q); }
inline Quat QuatSlerp(const Quat& x, const Quat& y, float a) { return glm::slerp(x, y, a); }

#endif

}  // namespace engine
