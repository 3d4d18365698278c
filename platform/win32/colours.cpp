/*
 * Converts system colours to TRgb, lets SurfaceColours choose a text and background pair, and
 * converts that pair back to COLORREF for drawing.
 */
#include "platform/win32/colours.h"

namespace tarvik {
namespace {

TRgb Rgb(COLORREF c) { return {GetRValue(c), GetGValue(c), GetBValue(c)}; }
// A COLORREF keeps red in its low byte, so {1, 2, 3} becomes 0x030201.
COLORREF Ref(TRgb c) { return RGB(c.r, c.g, c.b); }

}  // namespace

// A failed query counts as no contrast theme, whatever the flags hold.
bool ContrastThemeOn(bool answered, const HIGHCONTRASTW& theme) {
  return answered && (theme.dwFlags & HCF_HIGHCONTRASTON);
}

TSystemColours SystemColours() {
  HIGHCONTRASTW theme{};
  // The call needs the structure's size filled in beforehand.
  theme.cbSize = sizeof(theme);
  const bool answered = SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof(theme), &theme, 0);
  return {GetSysColor(COLOR_WINDOWTEXT), GetSysColor(COLOR_WINDOW), GetSysColor(COLOR_BTNTEXT),
          GetSysColor(COLOR_BTNFACE), ContrastThemeOn(answered, theme)};
}

TDrawColours FixedColours(COLORREF fixed, bool field, const TSystemColours& system) {
  const TColours c = SurfaceColours(Rgb(fixed), field, {Rgb(system.window_text), Rgb(system.window), Rgb(system.button_text),
                                                        Rgb(system.button_face), system.contrast_theme});
  return {Ref(c.text), Ref(c.background)};
}

TDrawColours DialogColours(const TSystemColours& system) { return FixedColours(system.button_face, false, system); }

}  // namespace tarvik
