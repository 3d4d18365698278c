// TForm: a window with a dialog border (caption, system menu and close button; no minimise
// or maximise button, no sizing, no caption icon), built from its window description, which
// gives its caption, position, size, colour and font and those of its controls, their tab
// order, and the handlers by name. A form calls Loaded(methods) at the end of its
// constructor, once the description is loaded: the handlers named there are bound from its
// published methods, then OnCreate runs.
// The window has no default or cancel button: Enter and Esc do nothing of themselves. When
// it is first activated, the focus goes to the first tab stop, its text selected. Tab and
// Shift+Tab go round the tab stops; on a button or a radio button the arrow keys move the
// focus to the next or previous control in tab order, tab stop or not.
#pragma once

#if defined(_WIN32)
#include "platform/win32/form.h"
#elif defined(__EMSCRIPTEN__)
#include "platform/web/form.h"
#else
#include "platform/qt/form.h"
#endif
