/*
 * Names match exactly, case included; an unmatched result still views the caller's characters.
 */
#include "platform/rtl/fonts.h"

namespace tarvik {

std::string_view SubstituteFont(std::string_view name) {
  if (name == "Terminal") return "DejaVu Sans Mono";
  if (name == "MS Sans Serif") return "DejaVu Sans";
  return name;
}

}  // namespace tarvik
