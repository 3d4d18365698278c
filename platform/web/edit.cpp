#include "platform/web/edit.h"

#include <cstdlib>

#include "platform/web/dom.h"
#include "platform/web/form.h"
#include "platform/web/text.h"

namespace tarvik {

std::string TEdit::Text() const {
  char* text = tarvik_dom_text(handle_);
  const std::string utf8 = text;
  std::free(text);
  return ToText(utf8);
}

void TEdit::SetText(const std::string& text) {
  const std::string shown = FromText(text);
  tarvik_dom_set_text(handle_, shown.c_str());
  // A reader hears of what the user types, but not of what the program writes.
  if (description_.AccessibleName) form_->Announce(FromWide(description_.AccessibleName) + " " + shown);
}

void TEdit::Focus() { tarvik_dom_focus(handle_, 1); }

}  // namespace tarvik
