/*
 * Chooses text colours by comparing relative luminances. SurfaceColours picks the system pair for
 * the kind of surface, FixedBackground lets a contrast theme override the fixed colour, and
 * ReadableText otherwise replaces text that falls below the threshold.
 */
#include "platform/rtl/contrast.h"

#include <algorithm>
#include <cmath>

namespace tarvik {
namespace {

double Linear(int channel) {
  const double v = channel / 255.0;
  return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

double Luminance(TRgb c) { return 0.2126 * Linear(c.r) + 0.7152 * Linear(c.g) + 0.0722 * Linear(c.b); }

}  // namespace

double ContrastRatio(TRgb a, TRgb b) {
  const double la = Luminance(a), lb = Luminance(b);
  // std::minmax returns references, so it needs the named values la and lb; temporaries would be
  // gone by the next line.
  const auto [dark, light] = std::minmax(la, lb);
  return (light + 0.05) / (dark + 0.05);
}

TRgb ReadableText(TRgb text, TRgb background) {
  if (ContrastRatio(text, background) >= kLegibleContrast) return text;
  constexpr TRgb black{0, 0, 0}, white{255, 255, 255};
  // A tie goes to black. On grey 128, black reaches about 5.3 and white about 3.9, so black wins.
  return ContrastRatio(black, background) >= ContrastRatio(white, background) ? black : white;
}

TColours FixedBackground(TRgb fixed, TColours system, bool contrast_theme) {
  if (contrast_theme) return system;
  return {ReadableText(system.text, fixed), fixed};
}

TColours SurfaceColours(TRgb fixed, bool field, const TThemeColours& system) {
  const TRgb theme_text = field ? system.window_text : system.button_text;
  const TRgb ground = field ? system.window : system.button_face;
  return FixedBackground(fixed, {system.contrast_theme ? theme_text : system.window_text, ground}, system.contrast_theme);
}

}  // namespace tarvik
