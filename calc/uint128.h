// The 128-bit unsigned integer that the software float computes with: the compiler's own where
// it has one (every 64-bit target), else two 64-bit halves (32-bit ARM), with the operations the
// software float uses. TARVIK_PORTABLE_UINT128 takes the halves everywhere, so that they are
// tested against the x87 on x86-64.
#pragma once

#include <cstdint>

namespace tarvik::calc {

#if defined(__SIZEOF_INT128__) && !defined(TARVIK_PORTABLE_UINT128)
using u128 = unsigned __int128;
#else
class u128 {
 public:
  constexpr u128(std::uint64_t low = 0) : high_(0), low_(low) {}
  constexpr explicit operator bool() const { return (high_ | low_) != 0; }
  constexpr explicit operator std::uint64_t() const { return low_; }

  friend constexpr u128 operator<<(u128 a, int n) {
    if (n == 0) return a;
    if (n >= 128) return 0;
    if (n >= 64) return Make(a.low_ << (n - 64), 0);
    return Make((a.high_ << n) | (a.low_ >> (64 - n)), a.low_ << n);
  }
  friend constexpr u128 operator>>(u128 a, int n) {
    if (n == 0) return a;
    if (n >= 128) return 0;
    if (n >= 64) return Make(0, a.high_ >> (n - 64));
    return Make(a.high_ >> n, (a.low_ >> n) | (a.high_ << (64 - n)));
  }
  friend constexpr u128 operator&(u128 a, u128 b) { return Make(a.high_ & b.high_, a.low_ & b.low_); }
  friend constexpr u128 operator|(u128 a, u128 b) { return Make(a.high_ | b.high_, a.low_ | b.low_); }
  friend constexpr u128 operator~(u128 a) { return Make(~a.high_, ~a.low_); }
  friend constexpr u128 operator+(u128 a, u128 b) {
    const std::uint64_t low = a.low_ + b.low_;
    return Make(a.high_ + b.high_ + (low < a.low_), low);
  }
  friend constexpr u128 operator-(u128 a, u128 b) {
    return Make(a.high_ - b.high_ - (a.low_ < b.low_), a.low_ - b.low_);
  }
  // The low 128 bits of the product, from 32-bit pieces of the low halves.
  friend constexpr u128 operator*(u128 a, u128 b) {
    const std::uint64_t a0 = a.low_ & 0xFFFFFFFF, a1 = a.low_ >> 32;
    const std::uint64_t b0 = b.low_ & 0xFFFFFFFF, b1 = b.low_ >> 32;
    const std::uint64_t p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
    const std::uint64_t middle = (p00 >> 32) + (p01 & 0xFFFFFFFF) + (p10 & 0xFFFFFFFF);
    const std::uint64_t low = (middle << 32) | (p00 & 0xFFFFFFFF);
    const std::uint64_t high = p11 + (p01 >> 32) + (p10 >> 32) + (middle >> 32);
    return Make(high + a.high_ * b.low_ + a.low_ * b.high_, low);
  }
  friend constexpr u128 operator/(u128 a, u128 b) {
    u128 remainder;
    return Divide(a, b, remainder);
  }
  friend constexpr u128 operator%(u128 a, u128 b) {
    u128 remainder;
    Divide(a, b, remainder);
    return remainder;
  }
  friend constexpr bool operator==(u128 a, u128 b) { return a.high_ == b.high_ && a.low_ == b.low_; }
  friend constexpr bool operator<(u128 a, u128 b) {
    return a.high_ != b.high_ ? a.high_ < b.high_ : a.low_ < b.low_;
  }
  friend constexpr bool operator!=(u128 a, u128 b) { return !(a == b); }
  friend constexpr bool operator>(u128 a, u128 b) { return b < a; }
  friend constexpr bool operator<=(u128 a, u128 b) { return !(b < a); }
  friend constexpr bool operator>=(u128 a, u128 b) { return !(a < b); }
  constexpr u128& operator+=(u128 b) { return *this = *this + b; }
  constexpr u128& operator-=(u128 b) { return *this = *this - b; }
  constexpr u128& operator>>=(int n) { return *this = *this >> n; }
  constexpr u128& operator++() { return *this += 1; }

 private:
  static constexpr u128 Make(std::uint64_t high, std::uint64_t low) {
    u128 v(low);
    v.high_ = high;
    return v;
  }
  // Long division, one bit at a time: the software float divides only once per operation.
  static constexpr u128 Divide(u128 a, u128 b, u128& remainder) {
    u128 quotient = 0;
    remainder = 0;
    for (int i = 127; i >= 0; --i) {
      remainder = (remainder << 1) | ((a >> i) & 1);
      quotient = quotient << 1;
      if (remainder >= b) {
        remainder -= b;
        quotient = quotient | 1;
      }
    }
    return quotient;
  }

  std::uint64_t high_, low_;
};
#endif

}  // namespace tarvik::calc
