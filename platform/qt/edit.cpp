#include "platform/qt/edit.h"

#include <limits>

#include "platform/qt/accessible.h"
#include "platform/qt/text.h"

namespace tarvik {

TEdit::TEdit(QWidget* parent) : QLineEdit(parent) {
  // QLineEdit stops at 32767 characters by default; a pasted text must arrive whole.
  setMaxLength(std::numeric_limits<int>::max());
}

std::string TEdit::Text() const { return ToText(text()); }

void TEdit::SetText(const std::string& text) {
  setText(FromText(text));
  // A reader hears of what the user types, but not of what the program writes.
  if (isVisible()) Announce(this, this->text());
}

}  // namespace tarvik
