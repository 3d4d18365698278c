// The 80-bit extended float in software, bit for bit as the x87 computes it with a 64-bit
// significand, rounding to nearest with ties to even and every exception masked: each result
// is the exact one rounded once, also where it falls below the normal range and loses
// precision gradually (a denormal, or zero); beyond the range it is an infinity.
//
// Operands are canonical patterns (IsCanonical). A NaN operand gives a quiet NaN (a
// signalling one is an invalid operation); an invalid operation on other operands gives the
// x87's default NaN, ffff c000000000000000.
#pragma once

#include <bit>
#include <cstdint>

#include "calc/extended_bits.h"

namespace tarvik::calc::soft {

// The faults an operation met, as the x87 flags them; underflow and inexact, which the
// arithmetic keeps silent, are not reported.
struct Faults {
  bool invalid = false;
  bool zero_divide = false;
  bool overflow = false;
};

ExtendedBits Add(ExtendedBits a, ExtendedBits b, Faults& faults);
ExtendedBits Mul(ExtendedBits a, ExtendedBits b, Faults& faults);
ExtendedBits Div(ExtendedBits a, ExtendedBits b, Faults& faults);

// Exact: every 64-bit integer is an extended float.
constexpr ExtendedBits FromUint64(std::uint64_t n) {
  if (n == 0) return {};
  const int shift = std::countl_zero(n);
  return {static_cast<std::uint16_t>(kExponentBias + 63 - shift), n << shift};
}

enum class Order { kLess, kEqual, kGreater, kUnordered };
// As the x87 compares: -0 equals +0, and a NaN is unordered with everything.
Order Compare(ExtendedBits a, ExtendedBits b);

}  // namespace tarvik::calc::soft
