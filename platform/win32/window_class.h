// What the platform's top-level windows share: their window class, registered once, and the
// system menu of the dialog border.
#pragma once

#include <windows.h>

namespace tarvik {

// Registers the class that `wc` describes (its name, procedure, style, background, icons) for
// this program, with the arrow cursor, unless it is registered already.
void RegisterWindowClass(WNDCLASSEXW wc);

// The dialog border: caption, system menu, a fixed frame, no minimise or maximise button, no
// caption icon.
constexpr DWORD kDialogStyle = WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
constexpr DWORD kDialogExStyle = WS_EX_DLGMODALFRAME | WS_EX_WINDOWEDGE;

// The dialog border's system menu: Move and Close.
void KeepMoveAndClose(HWND window);

// Sizes a window so that its client area is width x height, whatever its frame has become at
// the scale it is shown at (Wine's frame, for one, keeps the system's scale).
void FitClientArea(HWND window, int width, int height);

}  // namespace tarvik
