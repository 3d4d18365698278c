// The platform's message box: one text and an "OK" button, under the application's title,
// modal to the whole application. Enter, Esc, Space, OK and the close button all close it;
// afterwards the window that was active has its focus back where it was.
//   void ShowMessage(const std::string& text)   returns once the user has closed the box
//
// Measures, from the box font's average character width W (the 52 letters A-Z and a-z,
// divided by 52) and its line height H: margins 2W at the sides and H at the top and bottom;
// the text broken at word boundaries to at most half the screen width; 1.25H down to the
// button, which is 1.75H high and 12.5W wide, or its caption's width plus 8 if that is more.
#pragma once

#if defined(_WIN32)
#include "platform/win32/message_box.h"
#elif defined(__EMSCRIPTEN__)
#include "platform/web/message_box.h"
#else
#include "platform/qt/message_box.h"
#endif
