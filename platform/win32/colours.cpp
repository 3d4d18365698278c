#include "platform/win32/colours.h"

namespace tarvik {
namespace {

TRgb Rgb(COLORREF c) { return {GetRValue(c), GetGValue(c), GetBValue(c)}; }
COLORREF Ref(TRgb c) { return RGB(c.r, c.g, c.b); }

}  // namespace

bool ContrastThemeOn(bool answered, const HIGHCONTRASTW& theme) {
  return answered && (theme.dwFlags & HCF_HIGHCONTRASTON);
}

TSystemColours SystemColours() {
  HIGHCONTRASTW theme{};
  theme.cbSize = sizeof(theme);
  const bool answered = SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof(theme), &theme, 0);
  return {GetSysColor(COLOR_WINDOWTEXT), GetSysColor(COLOR_WINDOW), GetSysColor(COLOR_BTNTEXT),
          GetSysColor(COLOR_BTNFACE), ContrastThemeOn(answered, theme)};
}

// Text is in the window-text colour unless a theme gives each surface its own pair.
TDrawColours FixedColours(COLORREF fixed, bool field, const TSystemColours& system) {
  const COLORREF theme_text = field ? system.window_text : system.button_text;
  const COLORREF ground = field ? system.window : system.button_face;
  const TColours own{Rgb(system.contrast_theme ? theme_text : system.window_text), Rgb(ground)};
  const TColours c = FixedBackground(Rgb(fixed), own, system.contrast_theme);
  return {Ref(c.text), Ref(c.background)};
}

TDrawColours DialogColours(const TSystemColours& system) { return FixedColours(system.button_face, false, system); }

}  // namespace tarvik
