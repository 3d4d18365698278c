// The number conversion: for every text, an error code of 0 or a position in the text plus
// one; error 0 exactly for the number form; no fault but the overflow.
#include <regex>

#include "calc/number_conversion.h"
#include "platform/rtl/exceptions.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

// The number form, written independently of the conversion's scanner.
bool FitsTheForm(const std::string& text) {
  static const std::regex form(" *[+-]?([0-9]*)(\\.[0-9]*)?([eE][+-]?[0-9]+)?");
  std::smatch m;
  if (!std::regex_match(text, m, form)) return false;
  return m[1].length() + m[2].length() + m[3].length() > 0;  // not blanks and a sign alone
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text = FuzzText(data, size);
  try {
    const tarvik::calc::Conversion c = tarvik::calc::ConvertNumber(text);
    FUZZ_CHECK(c.error <= text.size() + 1);
    FUZZ_CHECK((c.error == 0) == FitsTheForm(text));
    if (c.error == 0) {
      FUZZ_CHECK(!c.value.IsNaN());
      const auto sign = text.find_first_not_of(' ');
      FUZZ_CHECK(c.value.SignBit() == (text[sign] == '-'));
    }
  } catch (const tarvik::EOverflow&) {
  }
  return 0;
}
