// The floating-point environment of the program: the x87 extended float, every operation
// rounded to nearest with a 64-bit significand, where an invalid operation, a division by
// zero and an overflow are faults that raise EInvalidOp, EZeroDivide and EOverflow, while
// denormal operands, underflow and inexact results stay silent.
//
// The x87 unit runs with every exception masked and the faults are found by testing the
// operands and the result of each operation. A check on the values themselves cannot be
// moved, folded or dropped by the optimiser the way a test of the status flags can. Where
// there is no x87, the core computes the format in software (calc/extended.h) and only the
// faults' exceptions come from here.
#pragma once

#include <cmath>
#include <limits>

namespace tarvik::fpu {

// Loads the control word (extended precision, round to nearest, all exceptions masked) and
// clears the status, as at start-up. Call before reporting a fault, so the next calculation
// starts clean.
void Reset();

[[noreturn]] void RaiseInvalidOp();
[[noreturn]] void RaiseZeroDivide();
[[noreturn]] void RaiseOverflow();

#if defined(__x86_64__)
static_assert(std::numeric_limits<long double>::is_iec559 &&
                  std::numeric_limits<long double>::digits == 64 &&
                  std::numeric_limits<long double>::max_exponent == 16384,
              "long double must be the x87 80-bit extended float");

namespace detail {
// A result that is not finite: an overflow from finite operands, or an invalid operation
// where no operand was already a NaN. Infinite operands pass through silently.
inline long double CheckResult(long double r, long double a, long double b) {
  if (std::isnan(r)) {
    if (!std::isnan(a) && !std::isnan(b)) RaiseInvalidOp();
  } else if (std::isfinite(a) && std::isfinite(b)) {
    RaiseOverflow();
  }
  return r;
}
}  // namespace detail

inline long double Add(long double a, long double b) {
  const long double r = a + b;
  return std::isfinite(r) ? r : detail::CheckResult(r, a, b);
}

inline long double Mul(long double a, long double b) {
  const long double r = a * b;
  return std::isfinite(r) ? r : detail::CheckResult(r, a, b);
}

// x / 0 is a zero divide for a finite non-zero x, and 0 / 0 an invalid operation; an
// infinity divided by zero stays infinite, as on the x87.
inline long double Div(long double a, long double b) {
  if (b == 0 && !std::isinf(a) && !std::isnan(a)) {
    if (a == 0) RaiseInvalidOp();
    RaiseZeroDivide();
  }
  const long double r = a / b;
  return std::isfinite(r) ? r : detail::CheckResult(r, a, b);
}
#endif

}  // namespace tarvik::fpu
