// The 80-bit pattern of an extended float: 16 bits of sign and exponent, then the 64-bit
// significand with its explicit leading bit.
#pragma once

#include <cstdint>
#include <cstring>

#include "platform/rtl/fpu.h"

namespace tarvik::calc {

struct ExtendedBits {
  std::uint16_t sign_exponent = 0;
  std::uint64_t significand = 0;

  friend bool operator==(const ExtendedBits&, const ExtendedBits&) = default;
};

inline ExtendedBits ToBits(long double v) {
  unsigned char raw[sizeof(long double)];
  std::memcpy(raw, &v, sizeof v);
  ExtendedBits bits;
  std::memcpy(&bits.significand, raw, 8);
  std::memcpy(&bits.sign_exponent, raw + 8, 2);
  return bits;
}

inline long double FromBits(ExtendedBits bits) {
  unsigned char raw[sizeof(long double)] = {};
  std::memcpy(raw, &bits.significand, 8);
  std::memcpy(raw + 8, &bits.sign_exponent, 2);
  long double v;
  std::memcpy(&v, raw, sizeof v);
  return v;
}

// The x87 accepts further encodings (unnormals, pseudo-infinities and pseudo-NaNs, and
// pseudo-denormals); none of them is a value of the arithmetic.
inline bool IsCanonical(ExtendedBits bits) {
  const bool explicit_bit = bits.significand >> 63;
  return (bits.sign_exponent & 0x7FFF) == 0 ? !explicit_bit : explicit_bit;
}

// e with 2^e <= |v| < 2^(e+1), for a normal v.
inline int BinaryExponent(long double v) { return (ToBits(v).sign_exponent & 0x7FFF) - 16383; }

}  // namespace tarvik::calc
