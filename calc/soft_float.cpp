#include "calc/soft_float.h"

#include <utility>

#include "calc/uint128.h"

namespace tarvik::calc::soft {
namespace {

constexpr std::uint64_t kLeadingBit = std::uint64_t{1} << 63;
constexpr std::uint64_t kQuietBit = std::uint64_t{1} << 62;
constexpr ExtendedBits kDefaultNaN{0xFFFF, 0xC000000000000000};
// The exponent of the last significand bit of the smallest normals, and of every denormal.
constexpr int kMinLsbExponent = 1 - kExponentBias - 63;

constexpr ExtendedBits Make(bool negative, int field, std::uint64_t significand) {
  return {static_cast<std::uint16_t>(field | (negative ? 0x8000 : 0)), significand};
}
constexpr ExtendedBits Infinity(bool negative) { return Make(negative, kMaxExponentField, kLeadingBit); }
constexpr ExtendedBits Zero(bool negative) { return Make(negative, 0, 0); }

// A finite value as significand * 2^exponent.
struct Finite {
  bool negative;
  int exponent;
  std::uint64_t significand;
};
Finite Unpack(ExtendedBits b) {
  const int field = ExponentField(b);
  return {SignBit(b), (field == 0 ? 1 : field) - kExponentBias - 63, b.significand};
}

int BitLength(u128 m) {
  const auto high = static_cast<std::uint64_t>(m >> 64);
  return high ? 128 - __builtin_clzll(high) : m ? 64 - __builtin_clzll(static_cast<std::uint64_t>(m)) : 0;
}

// The nearest extended float to (-1)^negative * (m + t) * 2^e, where t, below one unit of m's
// last bit, is non-zero exactly where sticky is: one rounding, to nearest with ties to even,
// at 64 bits or at the precision the denormal result has.
ExtendedBits Round(bool negative, int e, u128 m, bool sticky, Faults& faults) {
  const int length = BitLength(m);
  if (length == 0) return Zero(negative);  // sticky never comes without a significant bit
  const int top = e + length - 1;           // 2^top <= the value < 2^(top + 1)
  int field = top + kExponentBias;
  const int lsb = field >= 1 ? top - 63 : kMinLsbExponent;
  const int drop = lsb - e;  // bits of m below the result's last bit
  u128 q;
  if (drop <= 0) {
    q = m << -drop;  // exact
  } else {
    const bool half = drop <= 128 && ((m >> (drop - 1)) & 1);
    const u128 below = drop >= 128 ? (drop == 128 ? m & ~(u128{1} << 127) : m)
                                   : m & ((u128{1} << (drop - 1)) - 1);
    q = drop >= 128 ? 0 : m >> drop;
    if (half && (below != 0 || sticky || (q & 1))) ++q;
  }
  if (field < 1) {
    // A denormal, or the smallest normal where the rounding carried into the leading bit.
    field = (q >> 63) ? 1 : 0;
  } else if (q >> 64) {
    q >>= 1;  // rounded up to the next power of two; the dropped bit is 0
    ++field;
  }
  if (field >= kMaxExponentField) {
    faults.overflow = true;
    return Infinity(negative);
  }
  return Make(negative, field, static_cast<std::uint64_t>(q));
}

// A NaN operand: the x87 quiets a signalling NaN, which is an invalid operation, prefers a
// quiet NaN to a signalling one, and of two alike the one with the larger significand.
ExtendedBits PropagateNaN(ExtendedBits a, ExtendedBits b, Faults& faults) {
  const auto signalling = [](ExtendedBits x) { return IsNaN(x) && !(x.significand & kQuietBit); };
  if (signalling(a) || signalling(b)) faults.invalid = true;
  const auto quiet = [](ExtendedBits x) { return ExtendedBits{x.sign_exponent, x.significand | kQuietBit}; };
  if (!IsNaN(b)) return quiet(a);
  if (!IsNaN(a)) return quiet(b);
  if (signalling(a) != signalling(b)) return quiet(signalling(a) ? b : a);
  const std::uint64_t ma = a.significand & ~kQuietBit, mb = b.significand & ~kQuietBit;
  return quiet(ma > mb || (ma == mb && !SignBit(a)) ? a : b);
}

ExtendedBits Invalid(Faults& faults) {
  faults.invalid = true;
  return kDefaultNaN;
}

// A denormal significand shifted until its leading bit is set.
Finite Normalized(ExtendedBits b) {
  Finite f = Unpack(b);
  const int shift = __builtin_clzll(f.significand);
  f.significand <<= shift;
  f.exponent -= shift;
  return f;
}

}  // namespace

ExtendedBits Add(ExtendedBits a, ExtendedBits b, Faults& faults) {
  if (IsNaN(a) || IsNaN(b)) return PropagateNaN(a, b, faults);
  if (IsInf(a) || IsInf(b)) {
    if (IsInf(a) && IsInf(b) && SignBit(a) != SignBit(b)) return Invalid(faults);
    return IsInf(a) ? a : b;
  }
  if (IsZero(a) && IsZero(b)) return Zero(SignBit(a) && SignBit(b));
  if (IsZero(a)) return b;
  if (IsZero(b)) return a;

  Finite x = Unpack(a), y = Unpack(b);
  if (x.exponent < y.exponent) std::swap(x, y);
  const int d = x.exponent - y.exponent;
  u128 big, small;
  int e;
  if (d <= 62) {  // aligned exactly within 127 bits
    big = u128{x.significand} << d;
    small = y.significand;
    e = y.exponent;
  } else {
    // y lies far below x's last bit: 62 bits of x's alignment keep its rounding exact, and
    // what falls off y goes into its last bit, which lies below all of them.
    big = u128{x.significand} << 62;
    const int shift = d - 62;
    const bool lost = shift >= 64 ? y.significand != 0
                                  : (y.significand & ((std::uint64_t{1} << shift) - 1)) != 0;
    small = (shift >= 64 ? 0 : y.significand >> shift) | lost;
    e = x.exponent - 62;
  }
  if (x.negative == y.negative) return Round(x.negative, e, big + small, false, faults);
  if (big == small) return Zero(false);  // an exact cancellation is +0 when rounding to nearest
  return big > small ? Round(x.negative, e, big - small, false, faults)
                     : Round(y.negative, e, small - big, false, faults);
}

ExtendedBits Mul(ExtendedBits a, ExtendedBits b, Faults& faults) {
  if (IsNaN(a) || IsNaN(b)) return PropagateNaN(a, b, faults);
  const bool negative = SignBit(a) != SignBit(b);
  if (IsInf(a) || IsInf(b)) {
    if (IsZero(a) || IsZero(b)) return Invalid(faults);
    return Infinity(negative);
  }
  if (IsZero(a) || IsZero(b)) return Zero(negative);
  const Finite x = Unpack(a), y = Unpack(b);
  return Round(negative, x.exponent + y.exponent, u128{x.significand} * y.significand, false, faults);
}

ExtendedBits Div(ExtendedBits a, ExtendedBits b, Faults& faults) {
  if (IsNaN(a) || IsNaN(b)) return PropagateNaN(a, b, faults);
  const bool negative = SignBit(a) != SignBit(b);
  if (IsInf(a)) return IsInf(b) ? Invalid(faults) : Infinity(negative);
  if (IsInf(b)) return Zero(negative);
  if (IsZero(b)) {
    if (IsZero(a)) return Invalid(faults);
    faults.zero_divide = true;
    return Infinity(negative);
  }
  if (IsZero(a)) return Zero(negative);
  // Both significands with their leading bit set: the quotient of x * 2^64 by y has 64 or 65
  // bits; one more bit from the remainder, and the rest of it as sticky, round it.
  const Finite x = Normalized(a), y = Normalized(b);
  const u128 numerator = u128{x.significand} << 64;
  u128 q = numerator / y.significand;
  u128 r = (numerator % y.significand) << 1;
  const bool next = r >= y.significand;
  if (next) r -= y.significand;
  q = (q << 1) | next;
  return Round(negative, x.exponent - y.exponent - 65, q, r != 0, faults);
}

Order Compare(ExtendedBits a, ExtendedBits b) {
  if (IsNaN(a) || IsNaN(b)) return Order::kUnordered;
  if (IsZero(a) && IsZero(b)) return Order::kEqual;
  if (SignBit(a) != SignBit(b)) return SignBit(a) ? Order::kLess : Order::kGreater;
  // Of canonical patterns of one sign, the larger magnitude has the larger (field, significand).
  const auto magnitude = [](ExtendedBits x) { return std::pair(ExponentField(x), x.significand); };
  if (magnitude(a) == magnitude(b)) return Order::kEqual;
  return (magnitude(a) < magnitude(b)) != SignBit(a) ? Order::kLess : Order::kGreater;
}

}  // namespace tarvik::calc::soft
