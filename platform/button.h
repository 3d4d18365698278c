// TButton: a push button that is never a default or cancel button. A click, or Enter or Space
// while it has the focus, raises OnClick; the arrow keys move the focus along the tab order.
#pragma once

#if defined(_WIN32)
#include "platform/win32/button.h"
#elif defined(__EMSCRIPTEN__)
#include "platform/web/button.h"
#else
#include "platform/qt/button.h"
#endif
