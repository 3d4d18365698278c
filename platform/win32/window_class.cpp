/*
 * Helpers on plain window handles: one registers a class, the others adjust a window that already
 * exists.
 */
#include "platform/win32/window_class.h"

#include <initializer_list>

namespace tarvik {

void RegisterWindowClass(WNDCLASSEXW wc) {
  wc.cbSize = sizeof(wc);
  wc.hInstance = GetModuleHandleW(nullptr);
  wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  WNDCLASSEXW existing{};
  existing.cbSize = sizeof(existing);
  if (!GetClassInfoExW(wc.hInstance, wc.lpszClassName, &existing)) RegisterClassExW(&wc);
}

void KeepMoveAndClose(HWND window) {
  const HMENU menu = GetSystemMenu(window, FALSE);
  // By command, not position, since positions shift with each deletion. GetSystemMenu with FALSE
  // gives this window its own copy, so other windows keep their items.
  for (const UINT command : {SC_RESTORE, SC_SIZE, SC_MINIMIZE, SC_MAXIMIZE}) DeleteMenu(menu, command, MF_BYCOMMAND);
}

void FitClientArea(HWND window, int width, int height) {
  RECT outer, client;
  GetWindowRect(window, &outer);
  GetClientRect(window, &client);
  // A client rectangle starts at 0, 0, so right and bottom are its size: 300 wide with 320 wanted
  // adds 20 to the outer width.
  const int dx = width - client.right, dy = height - client.bottom;
  if (dx || dy)
    SetWindowPos(window, nullptr, 0, 0, outer.right - outer.left + dx, outer.bottom - outer.top + dy,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace tarvik
