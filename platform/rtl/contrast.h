// Readable text on the window's fixed backgrounds, decided the same way on every window
// system: the contrast ratio of two colours as WCAG 2 defines it, and the colours a control
// draws its text and background in.
#pragma once

namespace tarvik {

struct TRgb {
  int r, g, b;  // 0 to 255
  friend bool operator==(const TRgb&, const TRgb&) = default;
};

// What WCAG asks of normal text.
constexpr double kLegibleContrast = 4.5;

// From 1 (the same luminance) to 21 (black on white).
double ContrastRatio(TRgb a, TRgb b);

// The system's text colour where it reads on the background, at kLegibleContrast or more;
// otherwise black or white, whichever stands out more (black on the window's light panels).
TRgb ReadableText(TRgb text, TRgb background);

struct TColours {
  TRgb text, background;
  friend bool operator==(const TColours&, const TColours&) = default;
};

// A control whose description fixes its background. Under a contrast theme the theme's own
// pair wins, as in the system's dialogs; otherwise the fixed background stays, with the
// system's text colour where it reads on it.
TColours FixedBackground(TRgb fixed, TColours system, bool contrast_theme);

// The system's colours of the moment, and whether a contrast theme is on.
struct TThemeColours {
  TRgb window_text, window, button_text, button_face;
  bool contrast_theme;
};

// A surface whose background the description fixes: an edit field's text area (a field), or
// the form, a label, a radio button (the rest). Its text is in the window-text colour unless a
// contrast theme gives each surface its own pair: the window's for a field, the buttons' else.
TColours SurfaceColours(TRgb fixed, bool field, const TThemeColours& system);

}  // namespace tarvik
