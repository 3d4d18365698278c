#include "calc/number_conversion.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "calc/pow10.h"

namespace tarvik::calc {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The exponent counts at its full value, however many digits it has; beyond this bound
// every value is out of range either way, and the count of digits after the point (at most
// the length of the text) cannot bring it back.
constexpr std::int64_t kExponentBound = std::int64_t{1} << 50;

// Up to this, value * 10 + 9 is below 2^64.
constexpr std::uint64_t kExactBound = (std::numeric_limits<std::uint64_t>::max() - 9) / 10;

}  // namespace

Conversion ConvertNumber(std::string_view text) {
  const std::size_t length = text.size();
  std::size_t i = 0;
  const auto fail = [](std::size_t index) { return Conversion{Extended(), index + 1}; };

  while (i < length && text[i] == ' ') ++i;
  bool negative = false;
  if (i < length && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  if (i == length) return fail(i);

  // value * 10 + digit is exact while it stays below 2^64, so the digits gather in an
  // integer first and in the extended float, rounding each step, only from there on.
  std::uint64_t exact = 0;
  bool rounding = false;
  Extended value;
  const auto accumulate = [&] {
    const unsigned digit = text[i++] - '0';
    if (!rounding && exact <= kExactBound) {
      exact = exact * 10 + digit;
      return;
    }
    if (!rounding) value = Extended::FromUint64(exact);
    rounding = true;
    value = value * Extended::FromUint64(10) + Extended::FromUint64(digit);
  };
  while (i < length && IsDigit(text[i])) accumulate();
  std::int64_t n = 0;
  if (i < length && text[i] == '.') {
    ++i;
    for (; i < length && IsDigit(text[i]); --n) accumulate();
  }
  if (i < length && (text[i] == 'E' || text[i] == 'e')) {
    ++i;
    bool exponent_negative = false;
    if (i < length && (text[i] == '+' || text[i] == '-')) exponent_negative = text[i++] == '-';
    if (i == length || !IsDigit(text[i])) return fail(i);
    std::int64_t exponent = 0;
    for (; i < length && IsDigit(text[i]); ++i)
      exponent = std::min(exponent * 10 + (text[i] - '0'), kExponentBound);
    n += exponent_negative ? -exponent : exponent;
  }
  if (i != length) return fail(i);
  if (!rounding) value = Extended::FromUint64(exact);

  if (value != Extended()) {
    if (n >= kMaxPow10)
      value = Extended::Infinity();
    else if (n <= -kMaxPow10)
      value = Extended();
    else
      value = ScalePow10(value, static_cast<int>(n));
  }
  return Conversion{negative ? -value : value, 0};
}

}  // namespace tarvik::calc
