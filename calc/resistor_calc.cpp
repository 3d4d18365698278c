#include "calc/resistor_calc.h"

#include <string_view>

#include "calc/number_conversion.h"
#include "calc/number_text.h"
#include "calc/pow10.h"

namespace tarvik::calc {
namespace {

struct Suffix {
  char letter;
  ExtendedBits multiplier;  // the extended float nearest to the power of ten
};

// In the order in which a text without a suffix at its end is searched. The negative powers
// are the nearest values (from tools/x87_oracle.py); the positive ones are exact, the
// scaling table's.
constexpr Suffix kSuffixes[] = {
    {'p', {0x3fd7, 0x8cbccc096f5088cc}}, {'n', {0x3fe1, 0x89705f4136b4a597}},
    {'u', {0x3feb, 0x8637bd05af6c69b6}}, {'m', {0x3ff5, 0x83126e978d4fdf3b}},
    {'k', detail::kPow1[3]},             {'K', detail::kPow1[3]},
    {'M', detail::kPow1[6]},             {'G', detail::kPow1[9]},
    {'T', detail::kPow1[12]}};

#if !TARVIK_EXTENDED_IN_SOFTWARE
static_assert(X87Value(kSuffixes[0].multiplier) == 1e-12L && X87Value(kSuffixes[1].multiplier) == 1e-9L &&
                  X87Value(kSuffixes[2].multiplier) == 1e-6L && X87Value(kSuffixes[3].multiplier) == 1e-3L,
              "the patterns are the x87's nearest values");
#endif

const Suffix* FindSuffix(char c) {
  for (const Suffix& s : kSuffixes)
    if (s.letter == c) return &s;
  return nullptr;
}

void ReplaceFirst(std::string& text, char from, char to) {
  if (const auto at = text.find(from); at != std::string::npos) text[at] = to;
}

}  // namespace

Extended ResistorCalc::ParseResistance(std::string Text) {
  Extended multiplier = Extended::FromUint64(1);
  if (const Suffix* last = Text.empty() ? nullptr : FindSuffix(Text.back())) {
    multiplier = Extended::FromBits(last->multiplier);
    Text.pop_back();
  } else {
    // A letter inside the text stands for the decimal point; a later letter's multiplier
    // wins, and each letter's first occurrence only is replaced.
    ReplaceFirst(Text, ',', '.');
    for (const Suffix& s : kSuffixes) {
      if (const auto at = Text.find(s.letter); at != std::string::npos) {
        multiplier = Extended::FromBits(s.multiplier);
        Text[at] = '.';
      }
    }
  }
  ReplaceFirst(Text, ',', '.');

  const Conversion c = ConvertNumber(Text);
  if (c.value == Extended() || c.error != 0) {
    ShowMessage("Error, invalid input data [" + std::to_string(c.error) + "] !");
    return Extended();
  }
  return c.value * multiplier;
}

void ResistorCalc::Button2Click(TObject*) {
  const Extended r1 = ParseResistance(Edit4Text());
  const Extended r2 = ParseResistance(Edit5Text());
  if (r1 == Extended() || r2 == Extended()) {
    ShowMessage("Error, invalid input!");
    return;
  }
  // 1 / (1/R1 + 1/R2) and not R1 R2 / (R1 + R2): it differs in the last bits and faults.
  const Extended one = Extended::FromUint64(1);
  const Extended a = one / r1;
  const Extended b = one / r2;
  const Extended p = one / (a + b);
  const Extended s = r1 + r2;
  // Stored together, so that a fault in either leaves both results of the same CALC.
  RPar = p;
  RSer = s;
  ShowResults();
}

void ResistorCalc::RadioButton1Click(TObject*) { ShowResults(); }
void ResistorCalc::RadioButton2Click(TObject*) { ShowResults(); }
void ResistorCalc::RadioButton3Click(TObject*) { ShowResults(); }

void ResistorCalc::ShowResults() {
  // RadioButton3 is never read: Ohm is whatever is not MOhm or KOhm.
  std::string_view unit = "Ohm";
  Extended factor = Extended::FromUint64(1);
  if (RadioButton1Checked()) {
    unit = "MOhm";
    factor = Extended::FromUint64(1000000);
  } else if (RadioButton2Checked()) {
    unit = "KOhm";
    factor = Extended::FromUint64(1000);
  }
  const auto result = [&](Extended ohms) { return NumberText(ohms / factor) + ' ' + std::string(unit); };
  SetEdit3Text(result(RPar));
  SetEdit7Text(result(RSer));
}

}  // namespace tarvik::calc
