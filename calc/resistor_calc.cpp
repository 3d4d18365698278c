#include "calc/resistor_calc.h"

#include <string_view>

#include "calc/number_conversion.h"
#include "calc/number_text.h"
#include "platform/rtl/fpu.h"

namespace tarvik::calc {
namespace {

struct Suffix {
  char letter;
  long double multiplier;  // the extended float nearest to the power of ten
};

// In the order in which a text without a suffix at its end is searched.
constexpr Suffix kSuffixes[] = {{'p', 1e-12L}, {'n', 1e-9L}, {'u', 1e-6L},
                                {'m', 1e-3L},  {'k', 1e3L},  {'K', 1e3L},
                                {'M', 1e6L},   {'G', 1e9L},  {'T', 1e12L}};

const Suffix* FindSuffix(char c) {
  for (const Suffix& s : kSuffixes)
    if (s.letter == c) return &s;
  return nullptr;
}

void ReplaceFirst(std::string& text, char from, char to) {
  if (const auto at = text.find(from); at != std::string::npos) text[at] = to;
}

}  // namespace

long double ResistorCalc::ParseResistance(std::string Text) {
  long double multiplier = 1;
  if (const Suffix* last = Text.empty() ? nullptr : FindSuffix(Text.back())) {
    multiplier = last->multiplier;
    Text.pop_back();
  } else {
    // A letter inside the text stands for the decimal point; a later letter's multiplier
    // wins, and each letter's first occurrence only is replaced.
    ReplaceFirst(Text, ',', '.');
    for (const Suffix& s : kSuffixes) {
      if (const auto at = Text.find(s.letter); at != std::string::npos) {
        multiplier = s.multiplier;
        Text[at] = '.';
      }
    }
  }
  ReplaceFirst(Text, ',', '.');

  const Conversion c = ConvertNumber(Text);
  if (c.value == 0 || c.error != 0) {
    ShowMessage("Error, invalid input data [" + std::to_string(c.error) + "] !");
    return 0;
  }
  return fpu::Mul(c.value, multiplier);
}

void ResistorCalc::Button2Click(TObject*) {
  const long double r1 = ParseResistance(Edit4Text());
  const long double r2 = ParseResistance(Edit5Text());
  if (r1 == 0 || r2 == 0) {
    ShowMessage("Error, invalid input!");
    return;
  }
  // 1 / (1/R1 + 1/R2) and not R1 R2 / (R1 + R2): it differs in the last bits and faults.
  const long double a = fpu::Div(1, r1);
  const long double b = fpu::Div(1, r2);
  const long double p = fpu::Div(1, fpu::Add(a, b));
  const long double s = fpu::Add(r1, r2);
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
  long double factor = 1;
  if (RadioButton1Checked()) {
    unit = "MOhm";
    factor = 1e6L;
  } else if (RadioButton2Checked()) {
    unit = "KOhm";
    factor = 1e3L;
  }
  const auto result = [&](long double ohms) {
    return NumberText(fpu::Div(ohms, factor)) + ' ' + std::string(unit);
  };
  SetEdit3Text(result(RPar));
  SetEdit7Text(result(RSer));
}

}  // namespace tarvik::calc
