/*
 * Converts between TRgb and the page's packed 0xRRGGBB numbers, and asks the page for the system's
 * colours afresh at each call, with nothing cached.
 */
#include "platform/web/colours.h"

#include "platform/web/dom.h"

namespace tarvik {

int RgbNumber(TRgb c) { return c.r << 16 | c.g << 8 | c.b; }
TRgb RgbFrom(int rgb) { return {rgb >> 16 & 0xFF, rgb >> 8 & 0xFF, rgb & 0xFF}; }

TThemeColours SystemColours() {
  int c[5];
  tarvik_dom_theme(c);
  return {RgbFrom(c[0]), RgbFrom(c[1]), RgbFrom(c[2]), RgbFrom(c[3]), c[4] != 0};
}

TColours DialogColours() {
  const TThemeColours system = SystemColours();
  return SurfaceColours(system.button_face, false, system);
}

}  // namespace tarvik
