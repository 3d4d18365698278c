// The memory a window is drawn into. A new window's surface (on X11, an image shared with the
// server) is fresh memory, and the first frame would otherwise take one page fault for each of
// its pages, one at a time, as the drawing first reaches them.
#pragma once

class QWidget;

namespace tarvik {

// Maps every page of the surface the window of `widget` is drawn into, in one call, where the
// system offers that (Linux 5.14 and later); changes no pixel, and does nothing elsewhere.
void PrepareSurface(const QWidget* widget);

}  // namespace tarvik
