#include "calc/number_text.h"

#include <cstdint>
#include <cstring>

#include "calc/pow10.h"

namespace tarvik::calc {
namespace {

constexpr std::uint64_t kTen18 = 1000000000000000000;

std::size_t Copy(const char* text, char* out) {
  const std::size_t length = std::strlen(text);
  std::memcpy(out, text, length);
  return length;
}

// y as exactly 18 decimal digits, leading zeros included.
void Write18(std::uint64_t y, char* out) {
  for (int i = 17; i >= 0; --i, y /= 10) out[i] = static_cast<char>('0' + y % 10);
}

// Adds 1 to the decimal digits [first, last); returns the carry out of the first digit.
bool Increment(char* first, char* last) {
  while (last != first) {
    if (*--last != '9') {
      ++*last;
      return false;
    }
    *last = '0';
  }
  return true;
}

// Exactly 10 characters: sign or blank, d.dE+eeee, rounded half away from zero on the third
// significant digit.
std::size_t ExponentForm(bool negative, const char* digits, int exponent, char* out) {
  char two[2] = {digits[0], digits[1]};
  if (digits[2] >= '5' && Increment(two, two + 2)) {
    two[0] = '1';  // 9.9... rounds to ten
    two[1] = '0';
    ++exponent;
  }
  char* p = out;
  *p++ = negative ? '-' : ' ';
  *p++ = two[0];
  *p++ = '.';
  *p++ = two[1];
  *p++ = 'E';
  *p++ = '+';
  for (int div = 1000; div > 0; div /= 10) *p++ = static_cast<char>('0' + exponent / div % 10);
  return p - out;
}

}  // namespace

std::size_t NumberText(Extended v, char* out) {
  if (v.IsNaN()) return Copy("NAN", out);
  const bool negative = v.SignBit();
  if (v.IsInf()) return Copy(negative ? "-Inf" : "+Inf", out);

  // a = m * 10^k with 1 <= m < 16. The estimate e * log10(2), with log10(2) taken just
  // below its value as 19728 / 65536, never overshoots but may fall one short, leaving m
  // at 10 or more.
  int k = 0;
  Extended m = v.Abs();
  if (m >= Extended::FromUint64(10)) {
    for (;;) {
      const int d = (m.BinaryExponent() * 19728) >> 16;
      if (d == 0) break;
      k += d;
      m = ScalePow10(m, -d);
    }
  }

  // m * 10^17 is below 1.6 * 10^18 < 2^61; adding 2^63 rounds it to an integer, ties to
  // even, where the spacing of the extended floats is exactly 1.
  constexpr std::uint64_t kTwo63 = std::uint64_t{1} << 63;
  const Extended scaled = m * Extended::FromUint64(100000000000000000);
  std::uint64_t y = (scaled + Extended::FromUint64(kTwo63)).Significand() - kTwo63;
  char lead = '0';
  if (y >= kTen18) {
    lead = '1';
    y -= kTen18;
  }
  // The lead digit, then D, then room for the zeros beyond D's 18 digits.
  char digits[1 + 18 + 21];
  digits[0] = lead;
  Write18(y, digits + 1);

  if (k > 35) {  // a >= 2^120
    const char* significant = lead == '1' ? digits : digits + 1;
    return ExponentForm(negative, significant, k + (lead == '1'), out);
  }

  // The digit string holds the k + 1 integer digits and 3 decimals that D stands for; the
  // lead digit may add one more in front.
  const int n = k + 4;
  char* const string = digits + 1;
  if (n >= 18) {
    std::memset(string + 18, '0', n - 18);
  } else if (string[n] >= '5' && Increment(string, string + n)) {
    ++digits[0];
  }
  const char* integer = digits[0] == '0' ? string : digits;
  const std::size_t integer_length = (string + k + 1) - integer;

  char* p = out;
  if (negative) *p++ = '-';
  std::memcpy(p, integer, integer_length);
  p += integer_length;
  *p++ = '.';
  std::memcpy(p, string + k + 1, 3);
  return p + 3 - out;
}

std::string NumberText(Extended v) {
  char buffer[kNumberTextMax];
  return std::string(buffer, NumberText(v, buffer));
}

}  // namespace tarvik::calc
