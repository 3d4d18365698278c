// The colours the page's controls and boxes are drawn in, from the description's fixed colours
// and the system's colours of the moment, by the readable-text rule of platform/rtl/contrast.h:
// the system's are CSS's system colours of the page's scheme (light or dark), and the browser's
// forced colours (as Windows' contrast themes make them) are a contrast theme.
#pragma once

#include "platform/rtl/contrast.h"

namespace tarvik {

TThemeColours SystemColours();  // of the moment

// A colour as 0xRRGGBB, as the page takes it.
int RgbNumber(TRgb c);
TRgb RgbFrom(int rgb);

// The face of the system's dialogs, as the boxes draw it.
TColours DialogColours();

}  // namespace tarvik
