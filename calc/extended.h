// Extended: the 80-bit extended float of all the arithmetic. Every operation rounds to
// nearest with ties to even at a 64-bit significand, with gradual underflow; an invalid
// operation, a division by zero and an overflow raise EInvalidOp, EZeroDivide and EOverflow,
// while denormal operands, underflow and inexact results stay silent.
//
// On x86-64 the x87 computes it, as a long double. On other CPUs, or with TARVIK_SOFT_FLOAT
// defined, calc/soft_float.h does, bit for bit the same.
#pragma once

#include <compare>
#include <cstdint>

#include "calc/extended_bits.h"
#include "platform/rtl/fpu.h"

#if defined(TARVIK_SOFT_FLOAT) || !defined(__x86_64__)
#define TARVIK_EXTENDED_IN_SOFTWARE 1
#include "calc/soft_float.h"
#else
#define TARVIK_EXTENDED_IN_SOFTWARE 0
#include <cmath>
#include <cstring>
#include <type_traits>
#endif

namespace tarvik::calc {

class Extended {
 public:
  constexpr Extended() = default;  // +0

  static constexpr Extended FromBits(ExtendedBits bits);
  ExtendedBits Bits() const;
  // Exact: every 64-bit integer is an extended float.
  static constexpr Extended FromUint64(std::uint64_t n);
  static constexpr Extended Infinity() { return FromBits({0x7FFF, std::uint64_t{1} << 63}); }

  friend Extended operator+(Extended a, Extended b);
  friend Extended operator*(Extended a, Extended b);
  friend Extended operator/(Extended a, Extended b);
  // The sign flipped or cleared: exact, never a fault.
  constexpr Extended operator-() const;
  Extended Abs() const;

  bool IsNaN() const;
  bool IsInf() const;
  bool SignBit() const;
  // -0 equals +0; a NaN equals nothing and is unordered.
  friend bool operator==(Extended a, Extended b) { return (a <=> b) == 0; }
  friend std::partial_ordering operator<=>(Extended a, Extended b);

  // e with 2^e <= |v| < 2^(e+1), for a normal v.
  int BinaryExponent() const { return ExponentField(Bits()) - kExponentBias; }
  // An integer value in [2^63, 2^64) as the integer.
  std::uint64_t Significand() const { return Bits().significand; }

 private:
#if TARVIK_EXTENDED_IN_SOFTWARE
  static Extended Checked(ExtendedBits r, const soft::Faults& faults, ExtendedBits a, ExtendedBits b);
  ExtendedBits bits_;
#else
 public:
  // The x87 value itself, for code that checks against the hardware.
  static constexpr Extended FromLongDouble(long double v) { return Extended(v); }
  constexpr long double ToLongDouble() const { return v_; }

 private:
  constexpr explicit Extended(long double v) : v_(v) {}
  long double v_ = 0;
#endif
};

#if TARVIK_EXTENDED_IN_SOFTWARE

constexpr Extended Extended::FromBits(ExtendedBits bits) {
  Extended e;
  e.bits_ = bits;
  return e;
}
inline ExtendedBits Extended::Bits() const { return bits_; }
constexpr Extended Extended::FromUint64(std::uint64_t n) { return FromBits(soft::FromUint64(n)); }
constexpr Extended Extended::operator-() const {
  return FromBits({static_cast<std::uint16_t>(bits_.sign_exponent ^ 0x8000), bits_.significand});
}
inline Extended Extended::Abs() const {
  return FromBits({static_cast<std::uint16_t>(bits_.sign_exponent & 0x7FFF), bits_.significand});
}
inline bool Extended::IsNaN() const { return calc::IsNaN(bits_); }
inline bool Extended::IsInf() const { return calc::IsInf(bits_); }
inline bool Extended::SignBit() const { return calc::SignBit(bits_); }

// As on the x87: a NaN operand gives a NaN without a fault, also a signalling one.
inline Extended Extended::Checked(ExtendedBits r, const soft::Faults& faults, ExtendedBits a,
                                  ExtendedBits b) {
  if (faults.invalid && !calc::IsNaN(a) && !calc::IsNaN(b)) fpu::RaiseInvalidOp();
  if (faults.zero_divide) fpu::RaiseZeroDivide();
  if (faults.overflow) fpu::RaiseOverflow();
  return FromBits(r);
}
inline Extended operator+(Extended a, Extended b) {
  soft::Faults f;
  const ExtendedBits r = soft::Add(a.bits_, b.bits_, f);
  return Extended::Checked(r, f, a.bits_, b.bits_);
}
inline Extended operator*(Extended a, Extended b) {
  soft::Faults f;
  const ExtendedBits r = soft::Mul(a.bits_, b.bits_, f);
  return Extended::Checked(r, f, a.bits_, b.bits_);
}
inline Extended operator/(Extended a, Extended b) {
  soft::Faults f;
  const ExtendedBits r = soft::Div(a.bits_, b.bits_, f);
  return Extended::Checked(r, f, a.bits_, b.bits_);
}
inline std::partial_ordering operator<=>(Extended a, Extended b) {
  switch (soft::Compare(a.bits_, b.bits_)) {
    case soft::Order::kLess: return std::partial_ordering::less;
    case soft::Order::kEqual: return std::partial_ordering::equivalent;
    case soft::Order::kGreater: return std::partial_ordering::greater;
    default: return std::partial_ordering::unordered;
  }
}

#else

namespace detail {
// 2^k, by squaring: every step is exact.
constexpr long double Pow2(int k) {
  long double result = 1, base = k < 0 ? 0.5L : 2.0L;
  for (unsigned n = k < 0 ? -k : k; n; n >>= 1) {
    if (n & 1) result *= base;
    if (n > 1) base *= base;
  }
  return result;
}
}  // namespace detail

// The x87 value of a canonical pattern, at compile time as well.
constexpr long double X87Value(ExtendedBits bits) {
  const int field = ExponentField(bits);
  long double v;
  if (field == kMaxExponentField) {
    v = (bits.significand << 1) == 0 ? __builtin_infl() : __builtin_nanl("");
  } else {
    // significand * 2^(exponent of its last bit), both factors exact, so their product is.
    v = static_cast<long double>(bits.significand) *
        detail::Pow2((field == 0 ? 1 : field) - kExponentBias - 63);
  }
  return SignBit(bits) ? -v : v;
}

constexpr Extended Extended::FromBits(ExtendedBits bits) {
  if (std::is_constant_evaluated()) return Extended(X87Value(bits));
  // At run time the pattern itself, a NaN's payload included.
  unsigned char raw[sizeof(long double)] = {};
  std::memcpy(raw, &bits.significand, 8);
  std::memcpy(raw + 8, &bits.sign_exponent, 2);
  long double v;
  std::memcpy(&v, raw, sizeof v);
  return Extended(v);
}
inline ExtendedBits Extended::Bits() const {
  unsigned char raw[sizeof(long double)];
  std::memcpy(raw, &v_, sizeof v_);
  ExtendedBits bits;
  std::memcpy(&bits.significand, raw, 8);
  std::memcpy(&bits.sign_exponent, raw + 8, 2);
  return bits;
}
constexpr Extended Extended::FromUint64(std::uint64_t n) { return Extended(static_cast<long double>(n)); }
constexpr Extended Extended::operator-() const { return Extended(-v_); }
// The x87's own tests, without a trip through memory.
inline Extended Extended::Abs() const { return Extended(std::fabs(v_)); }
inline bool Extended::IsNaN() const { return std::isnan(v_); }
inline bool Extended::IsInf() const { return std::isinf(v_); }
inline bool Extended::SignBit() const { return std::signbit(v_); }

inline Extended operator+(Extended a, Extended b) { return Extended(fpu::Add(a.v_, b.v_)); }
inline Extended operator*(Extended a, Extended b) { return Extended(fpu::Mul(a.v_, b.v_)); }
inline Extended operator/(Extended a, Extended b) { return Extended(fpu::Div(a.v_, b.v_)); }
inline std::partial_ordering operator<=>(Extended a, Extended b) { return a.v_ <=> b.v_; }

#endif

}  // namespace tarvik::calc
