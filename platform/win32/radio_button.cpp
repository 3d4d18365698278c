/*
 * Keeps a radio button's check in the program's hands: BS_RADIOBUTTON does not check itself, so a
 * click goes through Command and SetChecked, and Mark shows the result.
 */
#include "platform/win32/radio_button.h"

#include <oleacc.h>

#include "platform/events.h"
#include "platform/rtl/controls.h"
#include "platform/win32/accessible.h"
#include "platform/win32/form.h"

namespace tarvik {

TRadioButton::TRadioButton(TForm* form, const TControlDescription& description)
    : TControl(form, description) {
  CreateChild(L"BUTTON", BS_RADIOBUTTON);
  Expose(handle_, ROLE_SYSTEM_RADIOBUTTON);
}

void TRadioButton::Mark(bool checked) {
  // Compared before checked_ is overwritten, so marking the same state again signals nothing.
  const bool changed = checked != checked_;
  checked_ = checked;
  SendMessageW(handle_, BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
  const LONG_PTR style = GetWindowLongPtrW(handle_, GWL_STYLE);
  // Only a checked button is a tab stop.
  SetWindowLongPtrW(handle_, GWL_STYLE, checked ? style | WS_TABSTOP : style & ~WS_TABSTOP);
  // Windows' own radio button signals a change of its check as well; Wine's does not.
  if (changed) NotifyChange(handle_, EVENT_OBJECT_STATECHANGE);
}

void TRadioButton::SetChecked(bool checked) {
  if (MarkInGroup(this, checked)) CallEvent(OnClick, this);
}

std::vector<TRadioButton*> TRadioButton::Group() const { return RadioGroup<TRadioButton>(form_->Controls()); }

void TRadioButton::Command(int code) {
  // A click that comes merely from FocusByKey giving the focus must not select the button.
  if (code == BN_CLICKED && !form_->Focusing()) SetChecked(true);
}

}  // namespace tarvik
