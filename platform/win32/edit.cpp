#include "platform/win32/edit.h"

#include "platform/win32/accessible.h"
#include "platform/win32/form.h"
#include "platform/win32/text.h"

namespace tarvik {

TEdit::TEdit(TForm* form, const TControlDescription& description) : TControl(form, description) {
  CreateChild(L"EDIT", WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE);
  // The system's default limit is 32767 characters; a pasted text must arrive whole.
  SendMessageW(handle_, EM_SETLIMITTEXT, 0, 0);
}

std::string TEdit::Text() const { return ToText(WindowText(handle_)); }

void TEdit::SetText(const std::string& text) {
  const std::wstring shown = FromText(text);
  SetWindowTextW(handle_, shown.c_str());
  // A reader hears of what the user types, but not of what the program writes. Windows' own
  // edit control signals the change as well; Wine's does not.
  NotifyChange(handle_, EVENT_OBJECT_VALUECHANGE);
  if (description_.AccessibleName) form_->Announce(description_.AccessibleName + (L" " + shown));
}

}  // namespace tarvik
