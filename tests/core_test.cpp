// What the probe tables cannot hold: texts with any byte, the number text's bound, and the
// unit handlers.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>

#include "calc/extended.h"
#include "calc/number_conversion.h"
#include "calc/number_text.h"
#include "tools/stand_in_window.h"

namespace {

using namespace std::string_literals;
using tarvik::calc::ConvertNumber;
using tarvik::tools::StandInWindow;
using tarvik::tools::Unit;

TEST(ConvertNumber, StopsAtTheFirstByteThatDoesNotFit) {
  struct Case {
    std::string text;
    std::size_t error;
  } cases[] = {
      {"\0"s, 1},          {"1\0"s, 2},        {"1\r"s, 2},       {"\t1"s, 1},
      {"1\t"s, 2},         {"\n"s, 1},         {"\xA0" "1"s, 1},  {"1e\xFF"s, 3},
      {" \xC2\xB5"s, 2},   {"1.5\x7F"s, 4},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ConvertNumber(c.text).error, c.error) << testing::PrintToString(c.text);
}

TEST(ConvertNumber, TheExponentCountsInFullHoweverManyDigitsStandAfterThePoint) {
  // 10^-100000 * 10^100003: a bound on the exponent below 100003 would give 0.
  const std::string text = "." + std::string(99999, '0') + "1e100003";
  const tarvik::calc::Conversion c = ConvertNumber(text);
  EXPECT_EQ(c.error, 0u);
  EXPECT_TRUE(c.value == tarvik::calc::Extended::FromUint64(1000));
  EXPECT_TRUE(ConvertNumber("-" + text).value == -tarvik::calc::Extended::FromUint64(1000));
}

TEST(ParseResistance, CountsBytesAndKeepsEveryOtherByteInPlace) {
  struct Case {
    std::string text;
    const char* box;
  } cases[] = {
      {"4\xB5" "7"s, "Error, invalid input data [2] !"},      // a one-byte micro sign
      {"4\xC2\xB5" "7"s, "Error, invalid input data [2] !"},  // the same in UTF-8
      {"10K\r"s, "Error, invalid input data [4] !"},          // CR after the suffix
      {"1\0K"s, "Error, invalid input data [2] !"},
      {"\xE2\x82\xAC" "5"s, "Error, invalid input data [1] !"},
  };
  for (const Case& c : cases) {
    StandInWindow w;
    EXPECT_TRUE(w.ParseResistance(c.text) == tarvik::calc::Extended()) << testing::PrintToString(c.text);
    EXPECT_EQ(w.boxes, std::vector<std::string>{c.box}) << testing::PrintToString(c.text);
  }
}

TEST(NumberText, TheLongestTextsFitTheBoundExactlyAndNothingIsWrittenBeyond) {
  using tarvik::calc::Extended;
  using tarvik::calc::kNumberTextMax;
  using tarvik::calc::NumberText;
  // The largest values of the fixed form (just below 2^120), 37 integer digits, with a sign
  // and without; and the exponent form of -2^120.
  const std::pair<Extended, std::size_t> cases[] = {
      {Extended::FromBits({0xc076, 0xffffffffffffffff}), kNumberTextMax},
      {Extended::FromBits({0x4076, 0xffffffffffffffff}), kNumberTextMax - 1},
      {Extended::FromBits({0xc077, 0x8000000000000000}), 10}};
  for (const auto& [value, length] : cases) {
    char out[kNumberTextMax + 8];
    std::fill(std::begin(out), std::end(out), '#');
    EXPECT_EQ(NumberText(value, out), length);
    EXPECT_EQ(std::string(out + kNumberTextMax, 8), "########");
    EXPECT_EQ(NumberText(value).size(), length);
  }
  EXPECT_EQ(kNumberTextMax, 42);
}

// Fills the stack below the caller with a digit that would round up, where the buffers of the
// callee that follows will lie, so that a read of a digit nothing wrote shows every time.
[[gnu::noinline]] void PoisonStack() {
  volatile char junk[4096];
  for (std::size_t i = 0; i < sizeof junk; ++i) junk[i] = '9';
}

TEST(NumberText, AtEighteenDigitsTheTextIsTheDigitsAsTheyStand) {
  // 5 * 10^14 + 1/3: k = 14, so n = 18 digits, neither rounded nor followed by zeros.
  const tarvik::calc::Extended v = tarvik::calc::Extended::FromBits({0x402f, 0xe35fa931a0002aab});
  PoisonStack();
  EXPECT_EQ(tarvik::calc::NumberText(v), "500000000000000.333");
}

TEST(Arithmetic, ANaNOperandInEitherPlaceGivesANaNWithoutAFault) {
  using tarvik::calc::Extended;
  const Extended one = Extended::FromUint64(1);
  for (const Extended nan : {Extended::FromBits({0x7fff, 0xc000000000000000}),    // quiet
                             Extended::FromBits({0x7fff, 0x8000000000000001})}) {  // signalling
    for (const auto& [a, b] : {std::pair(nan, one), std::pair(one, nan)}) {
      EXPECT_TRUE((a + b).IsNaN());
      EXPECT_TRUE((a * b).IsNaN());
      EXPECT_TRUE((a / b).IsNaN());
    }
  }
}

TEST(UnitHandlers, ShowTheStoredResultsInTheCheckedUnitWithoutReadingTheInputs) {
  StandInWindow w;
  w.RPar = tarvik::calc::Extended::FromUint64(3197);
  w.RSer = tarvik::calc::Extended::FromUint64(14700);
  w.Edit4 = w.Edit5 = "not read";
  w.unit = Unit::Ohm;
  w.RadioButton3Click(nullptr);
  EXPECT_EQ(w.Edit3, "3197.000 Ohm");
  EXPECT_EQ(w.Edit7, "14700.000 Ohm");
  w.unit = Unit::MOhm;
  w.RadioButton1Click(nullptr);
  EXPECT_EQ(w.Edit3, "0.003 MOhm");
  EXPECT_EQ(w.Edit7, "0.015 MOhm");
  w.unit = Unit::KOhm;
  w.RadioButton2Click(nullptr);
  EXPECT_EQ(w.Edit3, "3.197 KOhm");
  EXPECT_EQ(w.Edit7, "14.700 KOhm");
  EXPECT_TRUE(w.boxes.empty());
}

}  // namespace
