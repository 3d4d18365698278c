// The software extended float against the x87 itself, bit for bit and fault for fault, on
// random patterns and on the edges of the format.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "calc/extended.h"
#include "calc/soft_float.h"
#include "platform/rtl/fpu.h"

namespace {

using tarvik::calc::ExtendedBits;
namespace soft = tarvik::calc::soft;

enum class Op { kAdd, kMul, kDiv };

// The x87's value of a pattern and back, as the core's x87 backend holds them.
long double Value(ExtendedBits b) { return tarvik::calc::Extended::FromBits(b).ToLongDouble(); }
ExtendedBits Bits(long double v) { return tarvik::calc::Extended::FromLongDouble(v).Bits(); }

// The x87's own result and status word, in one block the optimiser cannot take apart.
struct Hardware {
  ExtendedBits result;
  std::uint16_t status;
};
Hardware X87(Op op, ExtendedBits a, ExtendedBits b) {
  const long double x = Value(a), y = Value(b);
  long double r;
  std::uint16_t status;
  switch (op) {
    case Op::kAdd:
      asm volatile("fnclex; fldt %2; fldt %3; faddp; fstpt %0; fnstsw %1"
                   : "=m"(r), "=m"(status) : "m"(x), "m"(y) : "st", "st(1)");
      break;
    case Op::kMul:
      asm volatile("fnclex; fldt %2; fldt %3; fmulp; fstpt %0; fnstsw %1"
                   : "=m"(r), "=m"(status) : "m"(x), "m"(y) : "st", "st(1)");
      break;
    case Op::kDiv:  // st(0) = x, st(1) = y; st(0) / st(1)
      asm volatile("fnclex; fldt %3; fldt %2; fdiv %%st(1), %%st; fstpt %0; fstp %%st(0); fnstsw %1"
                   : "=m"(r), "=m"(status) : "m"(x), "m"(y) : "st", "st(1)");
      break;
  }
  return {Bits(r), status};
}

std::string Hex(ExtendedBits b) {
  char text[24];
  std::snprintf(text, sizeof text, "%04x%016llx", b.sign_exponent,
                static_cast<unsigned long long>(b.significand));
  return text;
}

// Counts the operations where the two disagree, and names the first few.
class Differential {
 public:
  void Check(Op op, ExtendedBits a, ExtendedBits b) {
    ++count_;
    soft::Faults faults;
    const ExtendedBits s = op == Op::kAdd   ? soft::Add(a, b, faults)
                           : op == Op::kMul ? soft::Mul(a, b, faults)
                                            : soft::Div(a, b, faults);
    const Hardware h = X87(op, a, b);
    // Bit for bit, NaNs too: which operand's payload a NaN result carries, quieted.
    const bool same_result = s == h.result;
    const bool same_faults = faults.invalid == bool(h.status & 0x01) &&
                             faults.zero_divide == bool(h.status & 0x04) &&
                             faults.overflow == bool(h.status & 0x08);
    if (same_result && same_faults) return;
    if (++differences_ <= 10)
      ADD_FAILURE() << "op " << int(op) << " on " << Hex(a) << ", " << Hex(b) << ": soft "
                    << Hex(s) << " i" << faults.invalid << " z" << faults.zero_divide << " o"
                    << faults.overflow << ", x87 " << Hex(h.result) << " status " << std::hex
                    << h.status;
  }
  long count() const { return count_; }
  long differences() const { return differences_; }

 private:
  long count_ = 0, differences_ = 0;
};

// Canonical patterns: the leading bit set exactly where the exponent field is not 0.
ExtendedBits Canonical(bool negative, int field, std::uint64_t significand) {
  significand = field == 0 ? significand & ~(std::uint64_t{1} << 63) : significand | (std::uint64_t{1} << 63);
  if (field == 0x7FFF && (significand << 1) == 0) significand = std::uint64_t{1} << 63;  // infinity
  return {static_cast<std::uint16_t>(field | (negative ? 0x8000 : 0)), significand};
}

std::vector<ExtendedBits> Edges() {
  const int fields[] = {0, 1, 2, 63, 64, 16383 - 64, 16382, 16383, 16384, 16383 + 64, 0x7FFD, 0x7FFE, 0x7FFF};
  const std::uint64_t significands[] = {0,
                                        1,
                                        2,
                                        3,
                                        std::uint64_t{1} << 62,
                                        (std::uint64_t{1} << 62) | 1,
                                        std::uint64_t{1} << 63,
                                        (std::uint64_t{1} << 63) | 1,
                                        (std::uint64_t{1} << 63) | (std::uint64_t{1} << 62),
                                        0x7FFFFFFFFFFFFFFF,
                                        0xFFFFFFFFFFFFFFFF,
                                        0xFFFFFFFFFFFFFFFE,
                                        0xAAAAAAAAAAAAAAAA,
                                        0x8000000000000400};
  std::vector<ExtendedBits> edges;
  for (const bool negative : {false, true})
    for (const int field : fields)
      for (const std::uint64_t s : significands) edges.push_back(Canonical(negative, field, s));
  return edges;
}

class SoftFloat : public testing::Test {
 protected:
  void SetUp() override { tarvik::fpu::Reset(); }
  void TearDown() override { tarvik::fpu::Reset(); }
};

TEST_F(SoftFloat, AgreesWithTheX87OnEveryPairOfEdges) {
  const std::vector<ExtendedBits> edges = Edges();
  Differential d;
  for (const Op op : {Op::kAdd, Op::kMul, Op::kDiv})
    for (const ExtendedBits a : edges)
      for (const ExtendedBits b : edges) d.Check(op, a, b);
  EXPECT_EQ(d.differences(), 0) << "of " << d.count();
}

// Random operands in three mixes: any exponents; exponents close together, where additions
// cancel and round; and exponents near the ends of the range, where results overflow or
// become denormal. Significands with runs of ones and zeros make ties and carries common.
TEST_F(SoftFloat, AgreesWithTheX87OnMillionsOfRandomOperands) {
  std::mt19937_64 random(20261216);
  const auto pick = [&](std::uint64_t n) { return random() % n; };
  const auto significand = [&]() -> std::uint64_t {
    switch (pick(4)) {
      case 0: return random();
      case 1: return random() & (~std::uint64_t{0} << pick(64));                 // trailing zeros
      case 2: return random() | ((std::uint64_t{1} << pick(64)) - 1);            // trailing ones
      default: return (std::uint64_t{1} << 63) | (std::uint64_t{1} << pick(63));  // two bits
    }
  };
  Differential d;
  constexpr int kPairs = 3'000'000;
  for (int i = 0; i < kPairs; ++i) {
    int fa, fb;
    switch (i % 3) {
      case 0:
        fa = int(pick(0x8000)), fb = int(pick(0x8000));
        break;
      case 1:
        fa = 16383 + int(pick(200)) - 100, fb = fa + int(pick(140)) - 70;
        break;
      default: {
        const bool high = pick(2);
        fa = high ? 0x7FFF - int(pick(70)) : int(pick(70));
        fb = high ? 16383 + int(pick(70)) - 35 : 16383 - int(pick(70)) + 35;
        if (pick(2)) std::swap(fa, fb);
      }
    }
    const ExtendedBits a = Canonical(pick(2), fa, significand());
    const ExtendedBits b = Canonical(pick(2), fb, significand());
    for (const Op op : {Op::kAdd, Op::kMul, Op::kDiv}) d.Check(op, a, b);
  }
  EXPECT_EQ(d.differences(), 0) << "of " << d.count();
}

TEST_F(SoftFloat, IntegersConvertExactlyAndCompareAsTheX87Does) {
  std::mt19937_64 random(7);
  for (int i = 0; i < 100000; ++i) {
    const std::uint64_t n = random() >> (random() % 64);
    ASSERT_EQ(soft::FromUint64(n), Bits(static_cast<long double>(n))) << n;
  }
  const std::vector<ExtendedBits> edges = Edges();
  for (const ExtendedBits a : edges)
    for (const ExtendedBits b : edges) {
      const long double x = Value(a), y = Value(b);
      const soft::Order expected = x < y    ? soft::Order::kLess
                                   : x == y ? soft::Order::kEqual
                                   : x > y  ? soft::Order::kGreater
                                            : soft::Order::kUnordered;
      ASSERT_EQ(soft::Compare(a, b), expected) << Hex(a) << " " << Hex(b);
    }
}

}  // namespace
