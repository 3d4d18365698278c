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
  for (const UINT command : {SC_RESTORE, SC_SIZE, SC_MINIMIZE, SC_MAXIMIZE}) DeleteMenu(menu, command, MF_BYCOMMAND);
}

}  // namespace tarvik
