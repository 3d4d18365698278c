/*
 * A BN_CLICKED notification reaches Command, which runs Click and so raises OnClick; calling Click
 * directly raises the same event without a notification.
 */
#include "platform/win32/button.h"

#include <oleacc.h>

#include "platform/events.h"
#include "platform/win32/accessible.h"

namespace tarvik {

TButton::TButton(TForm* form, const TControlDescription& description) : TControl(form, description) {
  CreateChild(L"BUTTON", WS_TABSTOP | BS_PUSHBUTTON);
  Expose(handle_, ROLE_SYSTEM_PUSHBUTTON);
}

void TButton::Click() { CallEvent(OnClick, this); }

void TButton::Command(int code) {
  if (code == BN_CLICKED) Click();
}

}  // namespace tarvik
