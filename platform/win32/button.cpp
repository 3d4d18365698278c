#include "platform/win32/button.h"

#include "platform/events.h"

namespace tarvik {

TButton::TButton(TForm* form, const TControlDescription& description) : TControl(form, description) {
  CreateChild(L"BUTTON", WS_TABSTOP | BS_PUSHBUTTON);
}

void TButton::Click() { CallEvent(OnClick, this); }

void TButton::Command(int code) {
  if (code == BN_CLICKED) Click();
}

}  // namespace tarvik
