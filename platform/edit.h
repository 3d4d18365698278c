// TEdit: a single-line field with a sunken border and no length limit. Its whole text is
// selected when it takes the focus by the keyboard or by the window's activation; a click
// puts the caret where it lands. Enter does nothing.
//   std::string Text() const; void SetText(const std::string&)
#pragma once

#if defined(_WIN32)
#include "platform/win32/edit.h"
#elif defined(__EMSCRIPTEN__)
#include "platform/web/edit.h"
#else
#include "platform/qt/edit.h"
#endif
