// Scaling by a power of ten in at most three steps, each rounded to extended precision:
// 10^(|n| mod 32), then 10^(32 * ((|n| div 32) mod 16)), then 10^(512 * (|n| div 512)), each
// the extended float nearest to its power, a factor of 1 being left out. A positive n
// multiplies, a negative n divides. Both the number conversion and the number text scale
// this way, so their roundings agree.
#pragma once

#include <cstdlib>

#include "calc/extended.h"

namespace tarvik::calc {

// |n| must be below this; at 10^5120 the third factor leaves the range.
inline constexpr int kMaxPow10 = 5120;

namespace detail {
// The patterns of the extended floats nearest to 10^n (from tools/x87_oracle.py); 10^0 to
// 10^27 are exact.
inline constexpr ExtendedBits kPow1[32] = {
    {0x3fff, 0x8000000000000000}, {0x4002, 0xa000000000000000}, {0x4005, 0xc800000000000000},
    {0x4008, 0xfa00000000000000}, {0x400c, 0x9c40000000000000}, {0x400f, 0xc350000000000000},
    {0x4012, 0xf424000000000000}, {0x4016, 0x9896800000000000}, {0x4019, 0xbebc200000000000},
    {0x401c, 0xee6b280000000000}, {0x4020, 0x9502f90000000000}, {0x4023, 0xba43b74000000000},
    {0x4026, 0xe8d4a51000000000}, {0x402a, 0x9184e72a00000000}, {0x402d, 0xb5e620f480000000},
    {0x4030, 0xe35fa931a0000000}, {0x4034, 0x8e1bc9bf04000000}, {0x4037, 0xb1a2bc2ec5000000},
    {0x403a, 0xde0b6b3a76400000}, {0x403e, 0x8ac7230489e80000}, {0x4041, 0xad78ebc5ac620000},
    {0x4044, 0xd8d726b7177a8000}, {0x4048, 0x878678326eac9000}, {0x404b, 0xa968163f0a57b400},
    {0x404e, 0xd3c21bcecceda100}, {0x4052, 0x84595161401484a0}, {0x4055, 0xa56fa5b99019a5c8},
    {0x4058, 0xcecb8f27f4200f3a}, {0x405c, 0x813f3978f8940984}, {0x405f, 0xa18f07d736b90be5},
    {0x4062, 0xc9f2c9cd04674edf}, {0x4065, 0xfc6f7c4045812296},
};
inline constexpr ExtendedBits kPow32[16] = {
    {0x3fff, 0x8000000000000000}, {0x4069, 0x9dc5ada82b70b59e}, {0x40d3, 0xc2781f49ffcfa6d5},
    {0x413d, 0xefb3ab16c59b14a3}, {0x41a8, 0x93ba47c980e98ce0}, {0x4212, 0xb616a12b7fe617aa},
    {0x427c, 0xe070f78d3927556b}, {0x42e7, 0x8a5296ffe33cc930}, {0x4351, 0xaa7eebfb9df9de8e},
    {0x43bb, 0xd226fc195c6a2f8c}, {0x4426, 0x81842f29f2cce376}, {0x4490, 0x9fa42700db900ad2},
    {0x44fa, 0xc4c5e310aef8aa17}, {0x4564, 0xf28a9c07e9b09c59}, {0x45cf, 0x957a4ae1ebf7f3d4},
    {0x4639, 0xb83ed8dc0795a262},
};
inline constexpr ExtendedBits kPow512[kMaxPow10 / 512] = {
    {0x3fff, 0x8000000000000000}, {0x46a3, 0xe319a0aea60e91c7}, {0x4d48, 0xc976758681750c17},
    {0x53ed, 0xb2b8353b3993a7e4}, {0x5a92, 0x9e8b3b5dc53d5de5}, {0x6137, 0x8ca554c020a1f0a6},
    {0x67db, 0xf9895d25d88b5a8b}, {0x6e80, 0xdd5dc8a2bf27f3f8}, {0x7525, 0xc46052028a20979b},
    {0x7bca, 0xae3511626ed559f0},
};

#if !TARVIK_EXTENDED_IN_SOFTWARE
// Checked at build time against the x87 itself: the compiler rounds each decimal literal to
// the nearest extended float.
namespace check {
inline constexpr long double kPow1[32] = {
    1e0L, 1e1L, 1e2L, 1e3L, 1e4L, 1e5L, 1e6L, 1e7L,
    1e8L, 1e9L, 1e10L, 1e11L, 1e12L, 1e13L, 1e14L, 1e15L,
    1e16L, 1e17L, 1e18L, 1e19L, 1e20L, 1e21L, 1e22L, 1e23L,
    1e24L, 1e25L, 1e26L, 1e27L, 1e28L, 1e29L, 1e30L, 1e31L,
};
inline constexpr long double kPow32[16] = {
    1e0L, 1e32L, 1e64L, 1e96L, 1e128L, 1e160L, 1e192L, 1e224L,
    1e256L, 1e288L, 1e320L, 1e352L, 1e384L, 1e416L, 1e448L, 1e480L,
};
inline constexpr long double kPow512[kMaxPow10 / 512] = {
    1e0L, 1e512L, 1e1024L, 1e1536L, 1e2048L, 1e2560L, 1e3072L, 1e3584L,
    1e4096L, 1e4608L,
};
template <std::size_t N>
constexpr bool Same(const ExtendedBits (&patterns)[N], const long double (&values)[N]) {
  for (std::size_t i = 0; i < N; ++i)
    if (X87Value(patterns[i]) != values[i]) return false;
  return true;
}
static_assert(Same(detail::kPow1, check::kPow1) && Same(detail::kPow32, check::kPow32) &&
              Same(detail::kPow512, check::kPow512));
}  // namespace check
#endif
}  // namespace detail

// v * 10^n for n >= 0, v / 10^-n for n < 0. Raises EOverflow where a product leaves the
// range; the divisions only underflow, which is silent. Inline: it sits in the inner loops
// of both conversions, and most calls need one factor only.
inline Extended ScalePow10(Extended v, int n) {
  const int a = std::abs(n);
  const auto scale = [&](ExtendedBits f) {
    v = n > 0 ? v * Extended::FromBits(f) : v / Extended::FromBits(f);
  };
  if (a % 32) scale(detail::kPow1[a % 32]);
  if (a / 32 % 16) scale(detail::kPow32[a / 32 % 16]);
  if (a / 512) scale(detail::kPow512[a / 512]);
  return v;
}

}  // namespace tarvik::calc
