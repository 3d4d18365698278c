// TImage: a picture drawn unscaled at its top-left corner, the control sized to it; on a
// display of twice the pixels or more, the picture's 2x version, so it stays sharp.
#pragma once

#if defined(_WIN32)
#include "platform/win32/image.h"
#elif defined(__EMSCRIPTEN__)
#include "platform/web/image.h"
#else
#include "platform/qt/image.h"
#endif
