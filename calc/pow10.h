// Scaling by a power of ten in at most three steps, each rounded to extended precision:
// 10^(|n| mod 32), then 10^(32 * ((|n| div 32) mod 16)), then 10^(512 * (|n| div 512)), each
// the extended float nearest to its power, a factor of 1 being left out. A positive n
// multiplies, a negative n divides. Both the number conversion and the number text scale
// this way, so their roundings agree.
#pragma once

#include "platform/rtl/fpu.h"

namespace tarvik::calc {

// |n| must be below this; at 10^5120 the third factor leaves the range.
inline constexpr int kMaxPow10 = 5120;

// v * 10^n for n >= 0, v / 10^-n for n < 0. Raises EOverflow where a product leaves the
// range; the divisions only underflow, which is silent.
long double ScalePow10(long double v, int n);

}  // namespace tarvik::calc
