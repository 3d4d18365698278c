// The floating-point environment: which operations fault, with which class and message, and
// which stay silent.
#include <gtest/gtest.h>

#include <cfenv>
#include <limits>
#include <string>

#include "platform/rtl/exceptions.h"
#include "platform/rtl/fpu.h"

namespace {

using namespace tarvik;

constexpr long double kInf = std::numeric_limits<long double>::infinity();
constexpr long double kMax = std::numeric_limits<long double>::max();
// In the 80-bit format this is 2^-16445, so 1 divided by it is 2^16445, beyond kMax at just under
// 2^16384. The OneByTinyDenormal case rests on that.
constexpr long double kMinDenormal = std::numeric_limits<long double>::denorm_min();

enum class Op { Add, Mul, Div };

// Lets both tables hold the operation as data. The return after the switch is reached only by a
// value outside the enumerators.
long double Apply(Op op, long double a, long double b) {
  switch (op) {
    case Op::Add: return fpu::Add(a, b);
    case Op::Mul: return fpu::Mul(a, b);
    case Op::Div: return fpu::Div(a, b);
  }
  return 0;
}

struct FaultCase {
  const char* name;
  Op op;
  long double a, b;
  const char* class_name;
  const char* message;
};

// googletest finds this by argument-dependent lookup and prints the case's name instead of the
// struct's raw bytes.
void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }

class Faults : public testing::TestWithParam<FaultCase> {};

TEST_P(Faults, RaiseTheirClassWithTheirMessage) {
  const FaultCase& c = GetParam();
  // Caught by reference to the base class, so ClassName() still tells which derived class was
  // thrown. An exception outside EMathError leaves the body and fails the test through googletest.
  try {
    const long double r = Apply(c.op, c.a, c.b);
    FAIL() << "no fault; result " << static_cast<double>(r);
  } catch (const EMathError& e) {
    EXPECT_STREQ(e.ClassName(), c.class_name);
    EXPECT_EQ(e.Message(), c.message);
  }
}

// The bare messages, without the full stop that the window's error box adds.
constexpr char kInvalid[] = "Ungültige Gleitkommaoperation";
constexpr char kZeroDivide[] = "Gleitkommadivision durch Null";
constexpr char kOverflow[] = "Gleitkommaüberlauf";

// A zero divisor gives EZeroDivide only for a finite, nonzero dividend; 0 / 0 has no meaningful
// result and is an invalid operation. The names become part of the test names, so they must be
// unique and purely alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Table, Faults,
    testing::Values(FaultCase{"OneByZero", Op::Div, 1, 0, "EZeroDivide", kZeroDivide},
                    FaultCase{"MinusOneByMinusZero", Op::Div, -1, -0.0L, "EZeroDivide", kZeroDivide},
                    FaultCase{"DenormalByZero", Op::Div, kMinDenormal, 0, "EZeroDivide", kZeroDivide},
                    FaultCase{"ZeroByZero", Op::Div, 0, 0, "EInvalidOp", kInvalid},
                    FaultCase{"InfByInf", Op::Div, kInf, -kInf, "EInvalidOp", kInvalid},
                    FaultCase{"InfMinusInf", Op::Add, kInf, -kInf, "EInvalidOp", kInvalid},
                    FaultCase{"ZeroTimesInf", Op::Mul, 0, kInf, "EInvalidOp", kInvalid},
                    FaultCase{"SumBeyondMax", Op::Add, kMax, kMax, "EOverflow", kOverflow},
                    FaultCase{"ProductBeyondMax", Op::Mul, kMax, 2, "EOverflow", kOverflow},
                    FaultCase{"OneByTinyDenormal", Op::Div, 1, kMinDenormal, "EOverflow", kOverflow},
                    FaultCase{"MaxByHalf", Op::Div, -kMax, 0.5L, "EOverflow", kOverflow}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Silent, InfinitiesPassThroughAndUnderflowEndsInZero) {
  EXPECT_EQ(fpu::Div(1, kInf), 0);
  // The sign needs its own check, since -0 compares equal to 0.
  EXPECT_TRUE(std::signbit(fpu::Div(1, -kInf)));
  EXPECT_EQ(fpu::Add(kInf, -kMax), kInf);
  EXPECT_EQ(fpu::Mul(-kInf, 1e-3L), -kInf);
  // Infinity by zero is an exact infinity, so the zero divisor raises nothing here, unlike 1 / 0.
  EXPECT_EQ(fpu::Div(kInf, 0), kInf);
  EXPECT_EQ(fpu::Mul(kMinDenormal, 0.5L), 0);               // underflow
  EXPECT_EQ(fpu::Div(kMinDenormal * 4, 2), kMinDenormal * 2);  // denormal operand, exact
  EXPECT_EQ(fpu::Add(kMax, 1), kMax);                        // inexact, rounds back to max
}

// A quiet NaN in either place passes through without a fault, as on the x87, even divided by
// zero; an infinity in either place is no overflow.
TEST(Silent, NonFiniteOperandsInEitherPlace) {
  const long double nan = std::numeric_limits<long double>::quiet_NaN();
  const struct {
    Op op;
    long double a, b, result;  // a NaN result stands for any NaN
  } cases[] = {
      {Op::Add, nan, 1, nan},    {Op::Add, 1, nan, nan},    {Op::Add, nan, kInf, nan},
      {Op::Mul, nan, 2, nan},    {Op::Mul, 0, nan, nan},    {Op::Div, nan, 0, nan},
      {Op::Div, 0, nan, nan},    {Op::Div, nan, kInf, nan}, {Op::Add, kMax, kInf, kInf},
      {Op::Add, 1, -kInf, -kInf}, {Op::Mul, kMax, -kInf, -kInf}, {Op::Mul, 2, kInf, kInf},
      {Op::Div, kMax, kInf, 0},  {Op::Div, -kInf, kMax, -kInf},
  };
  for (const auto& c : cases) {
    const std::string operands = std::to_string(static_cast<int>(c.op)) + ": " +
                                 std::to_string(static_cast<double>(c.a)) + ", " +
                                 std::to_string(static_cast<double>(c.b));
    try {
      const long double r = Apply(c.op, c.a, c.b);
      // A NaN is unequal even to itself, so an expected NaN can't be checked with EXPECT_EQ.
      if (std::isnan(c.result))
        EXPECT_TRUE(std::isnan(r)) << operands;
      else
        EXPECT_EQ(r, c.result) << operands;
    } catch (const EMathError& e) {
      ADD_FAILURE() << operands << ": " << e.ClassName();
    }
  }
}

TEST(Reset, RestoresExtendedPrecisionAndClearsTheStatus) {
  // Double precision and round toward zero, as a library might leave the unit.
  const unsigned short spoiled = 0x0E7F;
  // In 0x0E7F bits 8-9 are 10, a 53-bit significand, bits 10-11 are 11, toward zero, and the low
  // six bits mask every exception, so the next line sets a flag without trapping.
  asm volatile("fldcw %0" : : "m"(spoiled));
  std::feraiseexcept(FE_OVERFLOW);
  fpu::Reset();
  unsigned short control = 0;
  asm volatile("fnstcw %0" : "=m"(control));
  // Bits 8-9 are now 11, a 64-bit significand, and bits 10-11 are 00, to nearest; the exceptions
  // stay masked.
  EXPECT_EQ(control, 0x037F);
  EXPECT_EQ(std::fetestexcept(FE_ALL_EXCEPT), 0);
  // volatile keeps the compiler from folding the sums, which would bypass the control word under
  // test. Neighbours of 1 lie 2^-63 above and 2^-64 below, so 2^-60 survives while 2^-66, a
  // quarter of a step, rounds away.
  volatile long double one = 1;
  EXPECT_NE(one + 0x1p-60L, 1);  // lost with a 53-bit significand
  EXPECT_EQ(one + 0x1p-64L, 1);  // a tie, to even
  EXPECT_EQ(one - 0x1p-66L, 1);  // toward zero it would be 1 - 2^-64
}

}  // namespace
