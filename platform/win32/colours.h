// The colours the platform draws in, from the description's fixed colours and the system's
// colours of the moment, by the readable-text rule of platform/rtl/contrast.h: under a contrast
// theme (SPI_GETHIGHCONTRAST) the theme's own pairs, otherwise the fixed backgrounds with the
// system's window-text colour wherever it reads on them.
#pragma once

#include <windows.h>

#include "platform/rtl/contrast.h"

namespace tarvik {

struct TDrawColours {
  COLORREF text, background;
};

// What the colours are taken from: the system's colours and whether a contrast theme is on.
struct TSystemColours {
  COLORREF window_text, window, button_text, button_face;
  bool contrast_theme;
};
TSystemColours SystemColours();  // of the moment

// Whether an answer to SPI_GETHIGHCONTRAST (whether it was given, and what it holds) puts a
// contrast theme on.
bool ContrastThemeOn(bool answered, const HIGHCONTRASTW& theme);

// A surface whose background the description fixes: an edit field's text area (a field) or
// the form, a label, a radio button (the rest).
TDrawColours FixedColours(COLORREF fixed, bool field, const TSystemColours& system = SystemColours());

// The face of the system's dialogs, as our message box draws it.
TDrawColours DialogColours(const TSystemColours& system = SystemColours());

}  // namespace tarvik
