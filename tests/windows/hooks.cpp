// Hooks that the Windows tests put into Tarvik.exe's GUI thread (SetWindowsHookEx with this
// DLL), to see and to do there what another process cannot. What they see they count in
// window properties of the control, which the tests read from outside.
#include <windows.h>

namespace {

bool IsClass(HWND window, const wchar_t* name) {
  wchar_t found[32] = {};
  GetClassNameW(window, found, 32);
  return lstrcmpiW(found, name) == 0;
}

void Count(HWND window, const wchar_t* property) {
  SetPropW(window, property, reinterpret_cast<HANDLE>(reinterpret_cast<INT_PTR>(GetPropW(window, property)) + 1));
}

}  // namespace

// WH_GETMESSAGE: each character that an edit control is about to get, in "Chars"; Enter and
// Esc among them also in "ControlChars" (a single-line edit control beeps at them).
extern "C" __declspec(dllexport) LRESULT CALLBACK CountEditChars(int code, WPARAM remove, LPARAM lparam) {
  const MSG* msg = reinterpret_cast<const MSG*>(lparam);
  if (code == HC_ACTION && remove == PM_REMOVE && msg->message == WM_CHAR && IsClass(msg->hwnd, L"Edit")) {
    Count(msg->hwnd, L"Chars");
    if (msg->wParam == L'\r' || msg->wParam == 0x1B) Count(msg->hwnd, L"ControlChars");
  }
  return CallNextHookEx(nullptr, code, remove, lparam);
}

// WH_CALLWNDPROC: what Windows' own radio buttons do (Wine's do not): a radio button that is
// not checked and takes the focus reports a click to its parent. Counted in "FocusClicks".
extern "C" __declspec(dllexport) LRESULT CALLBACK ClickRadioOnFocus(int code, WPARAM wparam, LPARAM lparam) {
  const CWPSTRUCT* msg = reinterpret_cast<const CWPSTRUCT*>(lparam);
  if (code == HC_ACTION && msg->message == WM_SETFOCUS && IsClass(msg->hwnd, L"Button")) {
    const LONG type = GetWindowLongW(msg->hwnd, GWL_STYLE) & BS_TYPEMASK;
    if ((type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON) &&
        SendMessageW(msg->hwnd, BM_GETCHECK, 0, 0) != BST_CHECKED) {
      Count(msg->hwnd, L"FocusClicks");
      SendMessageW(GetParent(msg->hwnd), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(msg->hwnd), BN_CLICKED),
                   reinterpret_cast<LPARAM>(msg->hwnd));
    }
  }
  return CallNextHookEx(nullptr, code, wparam, lparam);
}

// WH_CALLWNDPROC: the system's colours changed in the program's own process, as a new theme
// changes them (another process's SetSysColors does not reach it under Wine): on the message
// "TarvikTestSysColors", the window text and its ground and those of buttons become white on
// black (wparam 1) or black on white (0); or (2) the window text navy, the buttons' black, on
// white.
extern "C" __declspec(dllexport) LRESULT CALLBACK SetSysColorsOnRequest(int code, WPARAM wparam, LPARAM lparam) {
  static const UINT request = RegisterWindowMessageW(L"TarvikTestSysColors");
  const CWPSTRUCT* msg = reinterpret_cast<const CWPSTRUCT*>(lparam);
  if (code == HC_ACTION && msg->message == request) {
    const COLORREF text = msg->wParam == 1 ? RGB(255, 255, 255) : RGB(0, 0, 0);
    const COLORREF ground = msg->wParam == 1 ? RGB(0, 0, 0) : RGB(255, 255, 255);
    const int elements[] = {COLOR_WINDOW, COLOR_WINDOWTEXT, COLOR_BTNFACE, COLOR_BTNTEXT};
    const COLORREF values[] = {ground, msg->wParam == 2 ? RGB(0, 0, 128) : text, ground, text};
    SetSysColors(4, elements, values);
  }
  return CallNextHookEx(nullptr, code, wparam, lparam);
}

// WH_CALLWNDPROC: on the message "TarvikTestMeasureTexts" to the form, each child window's
// text measured in the font it is drawn in (WM_GETFONT): its extent in "TextWidth" and
// "TextHeight", and in "InkRight" one past the last column its glyphs colour when drawn
// whole, unclipped, from the text's start.
BOOL CALLBACK MeasureText(HWND child, LPARAM) {
  wchar_t text[256] = {};
  const int n = GetWindowTextW(child, text, 256);
  const HDC screen = GetDC(nullptr);
  const HDC dc = CreateCompatibleDC(screen);
  const HGDIOBJ old_font = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(child, WM_GETFONT, 0, 0)));
  SIZE size{};
  GetTextExtentPoint32W(dc, text, n, &size);
  // Room for any overhang beyond the extent: as much again as the text is high.
  const int width = size.cx + 2 * size.cy + 1, height = size.cy + 1;
  const HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
  const HGDIOBJ old_bitmap = SelectObject(dc, bitmap);
  const RECT all{0, 0, width, height};
  FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, RGB(0, 0, 0));
  TextOutW(dc, 0, 0, text, n);
  int ink_right = 0;
  for (int x = 0; x < width; ++x)
    for (int y = 0; y < height; ++y)
      if ((GetPixel(dc, x, y) & 0xFFFFFF) != 0xFFFFFF) ink_right = x + 1;
  SelectObject(dc, old_bitmap);
  SelectObject(dc, old_font);
  DeleteObject(bitmap);
  DeleteDC(dc);
  ReleaseDC(nullptr, screen);
  const auto put = [child](const wchar_t* property, int v) {
    SetPropW(child, property, reinterpret_cast<HANDLE>(static_cast<INT_PTR>(v)));
  };
  put(L"TextWidth", size.cx);
  put(L"TextHeight", size.cy);
  put(L"InkRight", ink_right);
  return TRUE;
}

extern "C" __declspec(dllexport) LRESULT CALLBACK MeasureTextsOnRequest(int code, WPARAM wparam, LPARAM lparam) {
  static const UINT request = RegisterWindowMessageW(L"TarvikTestMeasureTexts");
  const CWPSTRUCT* msg = reinterpret_cast<const CWPSTRUCT*>(lparam);
  if (code == HC_ACTION && msg->message == request) EnumChildWindows(msg->hwnd, MeasureText, 0);
  return CallNextHookEx(nullptr, code, wparam, lparam);
}

// WH_CALLWNDPROC: what Windows sends a window that has moved to a monitor of another scale
// (Wine has one scale for all): on the message "TarvikTestDpiChanged", WM_DPICHANGED to the
// window with the scale in wparam and the suggested window rectangle, which lparam packs as
// four 16-bit numbers (left, top, width, height, from the low end).
extern "C" __declspec(dllexport) LRESULT CALLBACK SendDpiChangedOnRequest(int code, WPARAM wparam, LPARAM lparam) {
  static const UINT request = RegisterWindowMessageW(L"TarvikTestDpiChanged");
  const CWPSTRUCT* msg = reinterpret_cast<const CWPSTRUCT*>(lparam);
  if (code == HC_ACTION && msg->message == request) {
    const auto part = [&](int i) { return static_cast<int>(static_cast<short>((msg->lParam >> (16 * i)) & 0xFFFF)); };
    RECT suggested{part(0), part(1), part(0) + part(2), part(1) + part(3)};
    SendMessageW(msg->hwnd, WM_DPICHANGED, MAKEWPARAM(msg->wParam, msg->wParam), reinterpret_cast<LPARAM>(&suggested));
  }
  return CallNextHookEx(nullptr, code, wparam, lparam);
}
