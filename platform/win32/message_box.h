// The message box over Win32 (the contract: platform/message_box.h): a window of its own, in
// the desktop's message-box font (the non-client metrics'; "MS Sans Serif" where they cannot
// be read), centred on the monitor of the active window, owned by the active form.
#pragma once

#include <windows.h>

#include <string>

namespace tarvik {

void ShowMessage(const std::string& text);

// Where the parts of a message box lie in its client area, from W, the average width of the
// 52 letters, and H, their height, in the font selected into dc: the text broken into lines
// no wider than max_text_width, 2W from the sides and H from the top; OK 1.25H below it,
// 1.75H high and 12.5W wide (or as wide as its caption and 8 more), centred; H below OK.
struct TMessageLayout {
  RECT text;
  RECT button;
  SIZE client;
};
TMessageLayout LayOutMessage(HDC dc, const std::wstring& text, int max_text_width);

}  // namespace tarvik
