#include "platform/rtl/exceptions.h"

namespace tarvik {

// The messages are the platform's own, in German, whatever the system's language.
EInvalidOp::EInvalidOp() : EMathError("Ungültige Gleitkommaoperation") {}
EZeroDivide::EZeroDivide() : EMathError("Gleitkommadivision durch Null") {}
EOverflow::EOverflow() : EMathError("Gleitkommaüberlauf") {}

std::string ErrorBoxText(const Exception& e) {
  std::string text = e.what();
  if (!text.empty() && static_cast<unsigned char>(text.back()) > '.') text += '.';
  return text;
}

}  // namespace tarvik
