// ParseResistance: the result is 0 exactly when it showed its one message or the product
// underflowed; the message names a position in the text plus one, or 0; no fault but the
// overflow.
#include <cmath>
#include <regex>

#include "platform/rtl/exceptions.h"
#include "tests/fuzz/fuzz_check.h"
#include "tools/stand_in_window.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text = FuzzText(data, size);
  tarvik::tools::StandInWindow w;
  try {
    const long double r = w.ParseResistance(text).ToLongDouble();
    FUZZ_CHECK(w.boxes.size() <= 1);
    if (w.boxes.empty()) {
      FUZZ_CHECK(!std::isnan(r));
      return 0;  // a value, or 0 where the product underflowed
    }
    FUZZ_CHECK(r == 0 && !std::signbit(r));
    static const std::regex message("Error, invalid input data \\[(0|[1-9][0-9]*)\\] !");
    std::smatch m;
    FUZZ_CHECK(std::regex_match(w.boxes[0], m, message));
    FUZZ_CHECK(std::stoull(m[1].str()) <= text.size() + 1);
  } catch (const tarvik::EOverflow&) {
    FUZZ_CHECK(w.boxes.empty());
  }
  return 0;
}
