/*
 * Shows a modal message with one OK button and returns when it is closed. ShowMessage picks the
 * scale, font and monitor, has LayOutMessage measure the text, creates the hidden window and its
 * two children, and then runs its own message loop. BoxProc and the loop share one flag, done,
 * which BoxProc reaches through the window's user data. The layout must be measured with the same
 * font that the children later receive, or the text would not fit its rectangle.
 */
#include "platform/win32/message_box.h"

#include <windows.h>

#include <oleacc.h>

#include <algorithm>
#include <cmath>

#include "platform/win32/accessible.h"
#include "platform/win32/application.h"
#include "platform/win32/colours.h"
#include "platform/win32/text.h"
#include "platform/win32/window_class.h"

namespace tarvik {
namespace {

constexpr wchar_t kWindowClass[] = L"TMessageForm";
constexpr DWORD kStyle = WS_POPUP | kDialogStyle;
constexpr DWORD kExStyle = kDialogExStyle;

// The message font at the scale of the monitor the box opens on.
HFONT BoxFont(int dpi) {
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof(metrics);
  if (SystemParametersInfoForDpi(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0, dpi))
    return CreateFontIndirectW(&metrics.lfMessageFont);
  // Eight points in pixels: at 96 pixels per inch this gives -11, negative so that it means
  // character height.
  const int height = -MulDiv(8, dpi, 72);
  return CreateFontW(height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                     CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, L"MS Sans Serif");
}

int Round(double v) { return static_cast<int>(std::lround(v)); }

LRESULT CALLBACK BoxProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_CTLCOLORSTATIC) {  // the text, readable on the dialog face
    const TDrawColours colours = DialogColours();
    SetTextColor(reinterpret_cast<HDC>(wparam), colours.text);
    SetBkColor(reinterpret_cast<HDC>(wparam), colours.background);
    // The same system colour fills the window class's background, so the text shows no patch
    // around it.
    return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
  }
  if (message == WM_SYSCOLORCHANGE || message == WM_SETTINGCHANGE) InvalidateRect(window, nullptr, TRUE);
  // This is null for messages that come while the window is being created, before ShowMessage
  // stores the address of its flag.
  bool* done = reinterpret_cast<bool*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (done && ((message == WM_COMMAND && HIWORD(wparam) == BN_CLICKED) || message == WM_CLOSE)) {
    *done = true;
    // WM_CLOSE must not reach the default handling, which would destroy the window at once;
    // ShowMessage destroys it after its loop.
    return 0;
  }
  return DefWindowProcW(window, message, wparam, lparam);
}

}  // namespace

TMessageLayout LayOutMessage(HDC dc, const std::wstring& text, int max_text_width) {
  SIZE letters{}, caption{};
  GetTextExtentPoint32W(dc, L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz", 52, &letters);
  GetTextExtentPoint32W(dc, L"OK", 2, &caption);
  // The average width is cut to a whole pixel. With 312 by 13 for the letters, w is 6 and h is 13.
  // A text 100 by 13 then gets margins of 12 and 13 and a gap of 16; the button is 75 by 23 at 24,
  // 42, and the client area is 124 by 78.
  const int w = letters.cx / 52, h = letters.cy;
  RECT text_rect{0, 0, max_text_width, 0};
  // DT_CALCRECT draws nothing: it shrinks or extends the rectangle to the broken text, so
  // text_rect.right is the width really used.
  DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &text_rect,
            DT_CALCRECT | DT_WORDBREAK | DT_EXPANDTABS | DT_NOPREFIX);
  const int margin_x = 2 * w, margin_y = h, gap = Round(1.25 * h);
  const int button_w = std::max(Round(12.5 * w), static_cast<int>(caption.cx) + 8), button_h = Round(1.75 * h);
  const int client_w = std::max(static_cast<int>(text_rect.right), button_w) + 2 * margin_x;
  const int button_top = margin_y + text_rect.bottom + gap;
  TMessageLayout layout;
  layout.text = {margin_x, margin_y, margin_x + text_rect.right, margin_y + text_rect.bottom};
  layout.button = {(client_w - button_w) / 2, button_top, (client_w - button_w) / 2 + button_w, button_top + button_h};
  layout.client = {client_w, button_top + button_h + margin_y};
  return layout;
}

void ShowMessage(const std::string& message) {
  const std::wstring text = FromText(message);
  const HINSTANCE instance = GetModuleHandleW(nullptr);
  WNDCLASSEXW wc{};
  wc.lpfnWndProc = BoxProc;
  wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  wc.lpszClassName = kWindowClass;
  RegisterWindowClass(wc);

  // The box opens over the active form, at the scale of that form's monitor.
  int dpi = ActiveForm() ? ActiveForm()->Dpi() : 0;
  // Without an active form there is no scale to take over, so the screen's is used.
  if (!dpi) {
    const HDC screen = GetDC(nullptr);
    dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
  }
  const HFONT font = BoxFont(dpi);
  const HDC dc = GetDC(nullptr);
  const HGDIOBJ old = SelectObject(dc, font);
  const HWND owner = ActiveForm() ? ActiveForm()->Handle() : Application->Handle();
  MONITORINFO monitor{};
  monitor.cbSize = sizeof(monitor);
  GetMonitorInfoW(MonitorFromWindow(GetActiveWindow() ? GetActiveWindow() : owner, MONITOR_DEFAULTTOPRIMARY),
                  &monitor);
  // These are coordinates of the whole desktop, so left and top are added when centring: on a
  // monitor from 1920 to 3840, a box 300 wide starts at 1920 + 810 = 2730.
  const RECT& screen = monitor.rcMonitor;
  const TMessageLayout layout = LayOutMessage(dc, text, (screen.right - screen.left) / 2);
  // The font is taken out of the device context before that is released, and stays alive for the
  // children.
  SelectObject(dc, old);
  ReleaseDC(nullptr, dc);
  RECT frame{0, 0, layout.client.cx, layout.client.cy};
  AdjustWindowRectExForDpi(&frame, kStyle, FALSE, kExStyle, dpi);
  const int width = frame.right - frame.left, height = frame.bottom - frame.top;

  TModalScope modal;
  bool done = false;
  const HWND box = CreateWindowExW(kExStyle, kWindowClass, Application->Title().c_str(), kStyle,
                                   screen.left + (screen.right - screen.left - width) / 2,
                                   screen.top + (screen.bottom - screen.top - height) / 2, width, height,
                                   owner, nullptr, instance, nullptr);
  KeepMoveAndClose(box);
  FitClientArea(box, layout.client.cx, layout.client.cy);
  const auto child = [&](const wchar_t* window_class, const wchar_t* caption, DWORD style, const RECT& r, int id) {
    return CreateWindowExW(0, window_class, caption, WS_CHILD | WS_VISIBLE | style, r.left, r.top, r.right - r.left,
                           r.bottom - r.top, box, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance,
                           nullptr);
  };
  const HWND label = child(L"STATIC", text.c_str(), SS_LEFT | SS_NOPREFIX, layout.text, 0);
  const HWND ok = child(L"BUTTON", L"OK", WS_TABSTOP | BS_DEFPUSHBUTTON, layout.button, IDOK);
  // No redraw is asked for, as the box is not visible yet.
  for (HWND control : {label, ok}) SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  Expose(box, ROLE_SYSTEM_DIALOG);
  Expose(label, ROLE_SYSTEM_STATICTEXT);
  Expose(ok, ROLE_SYSTEM_PUSHBUTTON);
  // The flag is a local variable, so the box must be destroyed before this function returns.
  SetWindowLongPtrW(box, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&done));
  // The box is shown only now, with its children, fonts and flag in place, so it never appears
  // half built.
  SetWindowPos(box, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
  SetForegroundWindow(box);
  SetFocus(ok);

  // The box's own loop: Enter and Esc close it wherever the focus is; Space and a click come
  // as the button's click. The quit request ends it and is passed on to the outer loop.
  MSG msg;
  while (!done) {
    const BOOL got = GetMessageW(&msg, nullptr, 0, 0);
    if (got <= 0) {
      PostQuitMessage(static_cast<int>(msg.wParam));
      break;
    }
    if (msg.message == WM_KEYDOWN && (msg.wParam == VK_RETURN || msg.wParam == VK_ESCAPE) &&
        (msg.hwnd == box || GetParent(msg.hwnd) == box)) {
      done = true;
      break;
    }
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  // When an active window is destroyed, Windows hands the activation on, and a disabled owner
  // cannot take it; Enable therefore comes before DestroyWindow. The font is deleted after the box
  // because the children use it without owning it.
  modal.Enable();
  DestroyWindow(box);
  DeleteObject(font);
  modal.Reactivate();
}

}  // namespace tarvik
