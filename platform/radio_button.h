// TRadioButton: the radio buttons of one parent form one group, and only the selected one is
// a tab stop. Selecting one that is not selected, by the user or by SetChecked(true), marks it
// and makes it the tab stop, then deselects the others without any event, then raises its
// OnClick, so the handler sees the new choice. Selecting the selected one, or deselecting,
// raises nothing.
//   bool Checked() const; void SetChecked(bool)
#pragma once

#if defined(_WIN32)
#include "platform/win32/radio_button.h"
#elif defined(__EMSCRIPTEN__)
#include "platform/web/radio_button.h"
#else
#include "platform/qt/radio_button.h"
#endif
