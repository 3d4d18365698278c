// TLabel: one line of text at its top-left corner, on its own opaque colour, sized to the text.
#pragma once

#if defined(_WIN32)
#include "platform/win32/label.h"
#elif defined(__EMSCRIPTEN__)
#include "platform/web/label.h"
#else
#include "platform/qt/label.h"
#endif
