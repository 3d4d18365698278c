// The platform's 8-bit texts in the system's ANSI code page, and the window system's UTF-16.
#pragma once

#include <windows.h>

#include <string>

namespace tarvik {

// A character the code page lacks becomes its default character ("?").
std::string ToText(const std::wstring& s);
std::wstring FromText(const std::string& text);
// A UTF-8 text, as the exceptions' messages are written.
std::wstring FromUtf8(const std::string& text);
// The whole text of a window (a control's caption, an edit field's contents).
std::wstring WindowText(HWND window);

}  // namespace tarvik
