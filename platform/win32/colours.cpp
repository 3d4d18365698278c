#include "platform/win32/colours.h"

namespace tarvik {
namespace {

TRgb Rgb(COLORREF c) { return {GetRValue(c), GetGValue(c), GetBValue(c)}; }
COLORREF Ref(TRgb c) { return RGB(c.r, c.g, c.b); }

bool ContrastTheme() {
  HIGHCONTRASTW theme{};
  theme.cbSize = sizeof(theme);
  return SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof(theme), &theme, 0) &&
         (theme.dwFlags & HCF_HIGHCONTRASTON);
}

TDrawColours Drawn(COLORREF fixed, int text, int background) {
  const bool theme = ContrastTheme();
  // Text is in the window-text colour unless a theme gives each surface its own pair.
  const TColours system{Rgb(GetSysColor(theme ? text : COLOR_WINDOWTEXT)), Rgb(GetSysColor(background))};
  const TColours c = FixedBackground(Rgb(fixed), system, theme);
  return {Ref(c.text), Ref(c.background)};
}

}  // namespace

TDrawColours FixedColours(COLORREF fixed, bool field) {
  return field ? Drawn(fixed, COLOR_WINDOWTEXT, COLOR_WINDOW) : Drawn(fixed, COLOR_BTNTEXT, COLOR_BTNFACE);
}

TDrawColours DialogColours() { return Drawn(GetSysColor(COLOR_BTNFACE), COLOR_BTNTEXT, COLOR_BTNFACE); }

}  // namespace tarvik
