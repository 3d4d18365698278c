// The number text of every extended float: the fixed or the exponent form with three
// decimals or two digits, the same for a value and its negative but the sign, and for values
// below 2^120 a text that reads back within the rounding to three decimals.
#include <cmath>
#include <cstring>
#include <regex>

#include "calc/extended.h"
#include "calc/number_conversion.h"
#include "calc/number_text.h"
#include "tests/fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tarvik::calc;
  if (size != 10) return -1;
  ExtendedBits bits;
  std::memcpy(&bits.significand, data, 8);
  std::memcpy(&bits.sign_exponent, data + 8, 2);
  if (!IsCanonical(bits)) return -1;
  const Extended x = Extended::FromBits(bits);
  const long double v = x.ToLongDouble();
  const std::string text = NumberText(x);
  FUZZ_CHECK(text.size() <= kNumberTextMax);
  if (std::isnan(v)) {
    FUZZ_CHECK(text == "NAN");
    return 0;
  }
  if (std::isinf(v)) {
    FUZZ_CHECK(text == (v > 0 ? "+Inf" : "-Inf"));
    return 0;
  }
  const std::string negative = NumberText(-x);
  const long double a = std::fabs(v);
  if (a < 0x1p120L) {
    static const std::regex fixed("-?(0|[1-9][0-9]{0,36})\\.[0-9]{3}");
    FUZZ_CHECK(std::regex_match(text, fixed));
    FUZZ_CHECK((text[0] == '-') == std::signbit(v));
    FUZZ_CHECK((std::signbit(v) ? "-" + negative : "-" + text) ==
               (std::signbit(v) ? text : negative));
    const long double back = ConvertNumber(text).value.ToLongDouble();
    FUZZ_CHECK(std::fabs(back - v) <= 0.0005L * (1 + 1e-9L) + a * 1e-16L);
  } else {
    static const std::regex exponent("[ -][1-9]\\.[0-9]E\\+[0-9]{4}");
    FUZZ_CHECK(std::regex_match(text, exponent));
    FUZZ_CHECK((text[0] == '-') == std::signbit(v));
    FUZZ_CHECK(text.substr(1) == negative.substr(1) && text[0] != negative[0]);
  }
  return 0;
}
