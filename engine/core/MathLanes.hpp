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
#include <cstring>
#include <utility>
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
inline Lanes4 Set4(float a, float b, float c, float d) { return {_mm_setr_ps(a, b, c, d)}; }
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
// True where a is true and b is not.
inline Mask4 AndNot4(Mask4 a, Mask4 b) { return {_mm_andnot_ps(b.v, a.v)}; }
// Four whole numbers carried as the bits of the lanes (Select4 picks them as it picks floats).
inline Lanes4 LoadBits4(const std::uint32_t* p) {
  return {_mm_castsi128_ps(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)))};
}
inline void StoreBits4(std::uint32_t* p, Lanes4 a) { _mm_storeu_si128(reinterpret_cast<__m128i*>(p), _mm_castps_si128(a.v)); }
// Rows become columns: lane j of a holds what lane 0 of the j-th held, and so on (four records of
// four floats loaded one a register come out as four fields, a record a lane).
inline void Transpose4(Lanes4& a, Lanes4& b, Lanes4& c, Lanes4& d) { _MM_TRANSPOSE4_PS(a.v, b.v, c.v, d.v); }
// Lane 0 of each of the four, in order.
inline Lanes4 Firsts4(Lanes4 a, Lanes4 b, Lanes4 c, Lanes4 d) {
  return {_mm_movelh_ps(_mm_unpacklo_ps(a.v, b.v), _mm_unpacklo_ps(c.v, d.v))};
}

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

inline Lanes4 Load4(const float* p) {
  Lanes4 r;
  std::memcpy(r.v, p, sizeof(r.v));
  return r;
}
inline void Store4(float* p, Lanes4 a) {
  for (int i = 0; i < 4; ++i) p[i] = a.v[i];
}
inline Lanes4 Splat4(float f) { return {{f, f, f, f}}; }
inline Lanes4 Set4(float a, float b, float c, float d) { return {{a, b, c, d}}; }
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
inline Mask4 AndNot4(Mask4 a, Mask4 b) { return lanes_detail::EachMask([&](int i) { return a.v[i] && !b.v[i]; }); }
inline Lanes4 LoadBits4(const std::uint32_t* p) {
  Lanes4 r;
  std::memcpy(r.v, p, sizeof(r.v));
  return r;
}
inline void StoreBits4(std::uint32_t* p, Lanes4 a) { std::memcpy(p, a.v, sizeof(a.v)); }
inline void Transpose4(Lanes4& a, Lanes4& b, Lanes4& c, Lanes4& d) {
  Lanes4* rows[4] = {&a, &b, &c, &d};
  for (int i = 0; i < 4; ++i) {
    for (int j = i + 1; j < 4; ++j) std::swap(rows[i]->v[j], rows[j]->v[i]);
  }
}
inline Lanes4 Firsts4(Lanes4 a, Lanes4 b, Lanes4 c, Lanes4 d) { return {{a.v[0], b.v[0], c.v[0], d.v[0]}}; }

#endif

}  // namespace engine
