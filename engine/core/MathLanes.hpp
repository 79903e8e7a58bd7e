#pragma once
// Four floats worked on at once, each lane on its own: for the hot loops that do the same
// arithmetic for many objects side by side (the field's turns). Every operation is the one IEEE
// operation of the scalar code, lane by lane (+ - * / and the square root are correctly rounded,
// a select and a sign flip only move bits), so a lane gives exactly what the scalar code gives:
// code written with these keeps every result bit for bit. There is no fused multiply-add here
// on purpose. With SSE2 (every x86-64) the four lanes are one register; elsewhere, or with
// ENGINE_LANES_SCALAR defined, four floats (which give the very same bits).

#include <cstdint>

#if (defined(__SSE2__) || defined(_M_X64)) && !defined(ENGINE_LANES_SCALAR)
#include <emmintrin.h>
#define ENGINE_LANES_SSE2 1
#else
#include <cmath>
#define ENGINE_LANES_SSE2 0
#endif

namespace engine {

#if ENGINE_LANES_SSE2

struct Lanes4 {
  __m128 v;
};
// Lane by lane true (all bits set) or false (all clear).
struct Mask4 {
  __m128 v;
};

inline Lanes4 Load4(const float* p) { return {_mm_loadu_ps(p)}; }
inline void Store4(float* p, Lanes4 a) { _mm_storeu_ps(p, a.v); }
inline Lanes4 Splat4(float f) { return {_mm_set1_ps(f)}; }
inline Lanes4 operator+(Lanes4 a, Lanes4 b) { return {_mm_add_ps(a.v, b.v)}; }
inline Lanes4 operator-(Lanes4 a, Lanes4 b) { return {_mm_sub_ps(a.v, b.v)}; }
inline Lanes4 operator*(Lanes4 a, Lanes4 b) { return {_mm_mul_ps(a.v, b.v)}; }
inline Lanes4 operator/(Lanes4 a, Lanes4 b) { return {_mm_div_ps(a.v, b.v)}; }
// The sign flipped, as unary minus does (NaN and zeros included).
inline Lanes4 operator-(Lanes4 a) { return {_mm_xor_ps(a.v, _mm_set1_ps(-0.0f))}; }
inline Lanes4 Sqrt4(Lanes4 a) { return {_mm_sqrt_ps(a.v)}; }
inline Lanes4 Abs4(Lanes4 a) { return {_mm_andnot_ps(_mm_set1_ps(-0.0f), a.v)}; }
// Comparisons as the scalar ones: false in a lane holding a NaN.
inline Mask4 operator<(Lanes4 a, Lanes4 b) { return {_mm_cmplt_ps(a.v, b.v)}; }
inline Mask4 operator<=(Lanes4 a, Lanes4 b) { return {_mm_cmple_ps(a.v, b.v)}; }
inline Mask4 operator>(Lanes4 a, Lanes4 b) { return {_mm_cmpgt_ps(a.v, b.v)}; }
inline Mask4 operator>=(Lanes4 a, Lanes4 b) { return {_mm_cmpge_ps(a.v, b.v)}; }
inline Mask4 operator==(Lanes4 a, Lanes4 b) { return {_mm_cmpeq_ps(a.v, b.v)}; }
inline Mask4 operator|(Mask4 a, Mask4 b) { return {_mm_or_ps(a.v, b.v)}; }
inline Mask4 operator&(Mask4 a, Mask4 b) { return {_mm_and_ps(a.v, b.v)}; }
inline Mask4 operator!(Mask4 a) { return {_mm_xor_ps(a.v, _mm_castsi128_ps(_mm_set1_epi32(-1)))}; }
// `si` where the mask is true, `no` elsewhere.
inline Lanes4 Select4(Mask4 m, Lanes4 si, Lanes4 no) {
  return {_mm_or_ps(_mm_and_ps(m.v, si.v), _mm_andnot_ps(m.v, no.v))};
}
// Bit i set when lane i is true.
inline unsigned Bits4(Mask4 m) { return static_cast<unsigned>(_mm_movemask_ps(m.v)); }

#else

struct Lanes4 {
  float v[4];
};
struct Mask4 {
  bool v[4];
};

namespace lanes_detail {
template <class F>
inline Lanes4 Each(F f) {
  Lanes4 r;
  for (int i = 0; i < 4; ++i) r.v[i] = f(i);
  return r;
}
template <class F>
inline Mask4 EachMask(F f) {
  Mask4 r;
  for (int i = 0; i < 4; ++i) r.v[i] = f(i);
  return r;
}
}  // namespace lanes_detail

inline Lanes4 Load4(const float* p) { return {{p[0], p[1], p[2], p[3]}}; }
inline void Store4(float* p, Lanes4 a) {
  for (int i = 0; i < 4; ++i) p[i] = a.v[i];
}
inline Lanes4 Splat4(float f) { return {{f, f, f, f}}; }
inline Lanes4 operator+(Lanes4 a, Lanes4 b) { return lanes_detail::Each([&](int i) { return a.v[i] + b.v[i]; }); }
inline Lanes4 operator-(Lanes4 a, Lanes4 b) { return lanes_detail::Each([&](int i) { return a.v[i] - b.v[i]; }); }
inline Lanes4 operator*(Lanes4 a, Lanes4 b) { return lanes_detail::Each([&](int i) { return a.v[i] * b.v[i]; }); }
inline Lanes4 operator/(Lanes4 a, Lanes4 b) { return lanes_detail::Each([&](int i) { return a.v[i] / b.v[i]; }); }
inline Lanes4 operator-(Lanes4 a) { return lanes_detail::Each([&](int i) { return -a.v[i]; }); }
inline Lanes4 Sqrt4(Lanes4 a) { return lanes_detail::Each([&](int i) { return std::sqrt(a.v[i]); }); }
inline Lanes4 Abs4(Lanes4 a) { return lanes_detail::Each([&](int i) { return std::fabs(a.v[i]); }); }
inline Mask4 operator<(Lanes4 a, Lanes4 b) { return lanes_detail::EachMask([&](int i) { return a.v[i] < b.v[i]; }); }
inline Mask4 operator<=(Lanes4 a, Lanes4 b) { return lanes_detail::EachMask([&](int i) { return a.v[i] <= b.v[i]; }); }
inline Mask4 operator>(Lanes4 a, Lanes4 b) { return lanes_detail::EachMask([&](int i) { return a.v[i] > b.v[i]; }); }
inline Mask4 operator>=(Lanes4 a, Lanes4 b) { return lanes_detail::EachMask([&](int i) { return a.v[i] >= b.v[i]; }); }
inline Mask4 operator==(Lanes4 a, Lanes4 b) { return lanes_detail::EachMask([&](int i) { return a.v[i] == b.v[i]; }); }
inline Mask4 operator|(Mask4 a, Mask4 b) { return lanes_detail::EachMask([&](int i) { return a.v[i] || b.v[i]; }); }
inline Mask4 operator&(Mask4 a, Mask4 b) { return lanes_detail::EachMask([&](int i) { return a.v[i] && b.v[i]; }); }
inline Mask4 operator!(Mask4 a) { return lanes_detail::EachMask([&](int i) { return !a.v[i]; }); }
inline Lanes4 Select4(Mask4 m, Lanes4 si, Lanes4 no) {
  return lanes_detail::Each([&](int i) { return m.v[i] ? si.v[i] : no.v[i]; });
}
inline unsigned Bits4(Mask4 m) {
  unsigned b = 0;
  for (int i = 0; i < 4; ++i) b |= (m.v[i] ? 1u : 0u) << i;
  return b;
}

#endif

}  // namespace engine
