// Text to extended float, with the position of the first character that does not fit.
//
// The form: leading blanks (code 32 only), one optional sign, digits, optionally a point and
// more digits, optionally "E" or "e" with an optional sign and at least one digit, and
// nothing after it. Either run of digits may be empty.
//   "1e3" -> 1000, error 0      "-0" -> -0, error 0      "." and "e5" -> 0, error 0
//   "1,5" -> error 2            "1e" -> error 3          "" -> error 1     "-" -> error 2
//
// The value: the digits are accumulated one by one as value * 10 + digit, each operation
// rounded; then scaled by 10^n (n: the exponent less the count of digits after the point) as
// ScalePow10 does; the sign comes last. For n >= 5120 a non-zero value becomes an infinity,
// for n <= -5120 it becomes zero. Digits that are all zero give zero for every n.
#pragma once

#include <cstddef>
#include <string_view>

#include "calc/extended.h"

namespace tarvik::calc {

struct Conversion {
  Extended value;     // of no use unless error is 0
  std::size_t error;  // 0, or the 1-based position of the first character that does not fit;
                      // the length plus 1 where the text ends while a character is needed
};

// Raises EOverflow when the accumulated digits, or for n below 5120 the scaled value,
// exceed the extended-float range.
Conversion ConvertNumber(std::string_view text);

}  // namespace tarvik::calc
