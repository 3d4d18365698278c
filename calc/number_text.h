// Extended float to text with three decimals (field width 0), independent of the locale.
//   3197.279 -> "3197.279"     -0.0 -> "-0.000"     0.0005 (nearest) -> "0.001"
//   2^63 -> "9223372036854775810.000" (18 or 19 significant digits, then zeros)
//   2^120 -> " 1.3E+0036"      -1.56e38 -> "-1.6E+0038"     +infinity -> "+Inf"
// Values of 2^120 and more take the 10-character exponent form, with a blank in the place of
// the sign of a positive value. A NaN, which the arithmetic never hands over, gives "NAN".
#pragma once

#include <cstddef>
#include <string>

#include "calc/extended.h"

namespace tarvik::calc {

// The longest text: a sign, 37 integer digits, the point and three decimals.
inline constexpr std::size_t kNumberTextMax = 42;

// Writes the text to out, which has room for kNumberTextMax characters; returns its length.
std::size_t NumberText(Extended v, char* out);

std::string NumberText(Extended v);

}  // namespace tarvik::calc
