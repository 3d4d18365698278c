// The 80-bit pattern of an extended float: 16 bits of sign and exponent, then the 64-bit
// significand with its explicit leading bit.
#pragma once

#include <cstdint>

namespace tarvik::calc {

struct ExtendedBits {
  std::uint16_t sign_exponent = 0;
  std::uint64_t significand = 0;

  friend constexpr bool operator==(const ExtendedBits&, const ExtendedBits&) = default;
};

inline constexpr int kExponentBias = 16383;
inline constexpr int kMaxExponentField = 0x7FFF;  // infinities and NaNs

constexpr int ExponentField(ExtendedBits b) { return b.sign_exponent & 0x7FFF; }
constexpr bool SignBit(ExtendedBits b) { return b.sign_exponent >> 15; }
constexpr bool IsNaN(ExtendedBits b) {
  return ExponentField(b) == kMaxExponentField && (b.significand << 1) != 0;
}
constexpr bool IsInf(ExtendedBits b) {
  return ExponentField(b) == kMaxExponentField && (b.significand << 1) == 0;
}
constexpr bool IsZero(ExtendedBits b) { return ExponentField(b) == 0 && b.significand == 0; }

// The x87 accepts further encodings (unnormals, pseudo-infinities and pseudo-NaNs, and
// pseudo-denormals); none of them is a value of the arithmetic.
constexpr bool IsCanonical(ExtendedBits bits) {
  const bool explicit_bit = bits.significand >> 63;
  return ExponentField(bits) == 0 ? !explicit_bit : explicit_bit;
}

}  // namespace tarvik::calc
