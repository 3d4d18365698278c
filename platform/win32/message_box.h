// The message box over Win32 (the contract: platform/message_box.h): a window of its own, in
// the desktop's message-box font (the non-client metrics'; "MS Sans Serif" where they cannot
// be read), centred on the monitor of the active window, owned by the active form.
#pragma once

#include <string>

namespace tarvik {

void ShowMessage(const std::string& text);

}  // namespace tarvik
