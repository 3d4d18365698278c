// Scaling by a power of ten in at most three steps, each rounded to extended precision:
// 10^(|n| mod 32), then 10^(32 * ((|n| div 32) mod 16)), then 10^(512 * (|n| div 512)), each
// the extended float nearest to its power, a factor of 1 being left out. A positive n
// multiplies, a negative n divides. Both the number conversion and the number text scale
// this way, so their roundings agree.
#pragma once

#include <cstdlib>

#include "platform/rtl/fpu.h"

namespace tarvik::calc {

// |n| must be below this; at 10^5120 the third factor leaves the range.
inline constexpr int kMaxPow10 = 5120;

namespace detail {
// The compiler rounds each decimal literal to the nearest extended float; 10^0 to 10^27 are
// exact, the rest are the nearest values.
inline constexpr long double kPow1[32] = {
    1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,  1e7L,  1e8L,  1e9L,  1e10L,
    1e11L, 1e12L, 1e13L, 1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L, 1e20L, 1e21L,
    1e22L, 1e23L, 1e24L, 1e25L, 1e26L, 1e27L, 1e28L, 1e29L, 1e30L, 1e31L};
inline constexpr long double kPow32[16] = {
    1e0L,   1e32L,  1e64L,  1e96L,  1e128L, 1e160L, 1e192L, 1e224L,
    1e256L, 1e288L, 1e320L, 1e352L, 1e384L, 1e416L, 1e448L, 1e480L};
inline constexpr long double kPow512[kMaxPow10 / 512] = {
    1e0L,    1e512L,  1e1024L, 1e1536L, 1e2048L,
    1e2560L, 1e3072L, 1e3584L, 1e4096L, 1e4608L};


}  // namespace detail

// v * 10^n for n >= 0, v / 10^-n for n < 0. Raises EOverflow where a product leaves the
// range; the divisions only underflow, which is silent. Inline: it sits in the inner loops
// of both conversions, and most calls need one factor only.
inline long double ScalePow10(long double v, int n) {
  const int a = std::abs(n);
  const auto scale = [&](long double f) { v = n > 0 ? fpu::Mul(v, f) : fpu::Div(v, f); };
  if (a % 32) scale(detail::kPow1[a % 32]);
  if (a / 32 % 16) scale(detail::kPow32[a / 32 % 16]);
  if (a / 512) scale(detail::kPow512[a / 512]);
  return v;
}

}  // namespace tarvik::calc
