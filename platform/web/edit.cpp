#include "platform/web/edit.h"

#include <cstdlib>

#include "platform/web/dom.h"
#include "platform/web/text.h"

namespace tarvik {

std::string TEdit::Text() const {
  char* text = tarvik_dom_text(handle_);
  const std::string utf8 = text;
  std::free(text);
  return ToText(utf8);
}

void TEdit::SetText(const std::string& text) { tarvik_dom_set_text(handle_, FromText(text).c_str()); }

void TEdit::Focus() { tarvik_dom_focus(handle_, 1); }

}  // namespace tarvik
