#include "platform/win32/application.h"

#include <commctrl.h>

#include "platform/rtl/fpu.h"
#include "platform/win32/text.h"
#include "platform/win32/window_class.h"

namespace tarvik {
namespace {

constexpr wchar_t kWindowClass[] = L"TApplication";

bool IsMinimize(int show) {
  return show == SW_SHOWMINIMIZED || show == SW_MINIMIZE || show == SW_SHOWMINNOACTIVE ||
         show == SW_FORCEMINIMIZE;
}

BOOL CALLBACK DisableWindow(HWND window, LPARAM list) {
  if (IsWindowVisible(window) && IsWindowEnabled(window)) {
    EnableWindow(window, FALSE);
    reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
  }
  return TRUE;
}

}  // namespace

TApplication* Application = nullptr;

std::wstring TitleFromPath(const std::wstring& path) {
  std::wstring name = path.substr(path.find_last_of(L'\\') + 1);
  name = name.substr(0, name.find(L'.'));
  if (name.size() > 1) CharLowerBuffW(name.data() + 1, static_cast<DWORD>(name.size() - 1));
  return name;
}

TApplication::TApplication(int&, char**) {
  // The control word that all the arithmetic relies on, before any of it runs.
  fpu::Reset();
  // The objects that screen readers are given live in this thread's apartment.
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  // The system's current controls (comctl32 6, as the manifest asks), not the Windows 95 ones.
  INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&controls);

  std::wstring path(MAX_PATH, L'\0');
  DWORD n;
  while ((n = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()))) == path.size())
    path.resize(path.size() * 2);
  path.resize(n);
  title_ = TitleFromPath(path);

  const HINSTANCE instance = GetModuleHandleW(nullptr);
  WNDCLASSEXW wc{};
  wc.lpfnWndProc = WindowProc;
  wc.hIcon = LoadIconW(instance, L"MAINICON");
  wc.hIconSm = static_cast<HICON>(LoadImageW(instance, L"MAINICON", IMAGE_ICON, GetSystemMetrics(SM_CXSMICON),
                                             GetSystemMetrics(SM_CYSMICON), 0));
  wc.lpszClassName = kWindowClass;
  RegisterWindowClass(wc);
  handle_ = CreateWindowExW(0, kWindowClass, title_.c_str(),
                            WS_POPUP | WS_CAPTION | WS_CLIPSIBLINGS | WS_SYSMENU | WS_MINIMIZEBOX,
                            GetSystemMetrics(SM_CXSCREEN) / 2, GetSystemMetrics(SM_CYSCREEN) / 2, 0, 0,
                            nullptr, nullptr, instance, nullptr);
  // The icon of the taskbar entry and of the task switcher.
  SendMessageW(handle_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(wc.hIcon));
  SendMessageW(handle_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(wc.hIconSm));
  // Its system menu: what a minimised entry can do.
  const HMENU menu = GetSystemMenu(handle_, FALSE);
  for (const UINT command : {SC_MAXIMIZE, SC_SIZE}) DeleteMenu(menu, command, MF_BYCOMMAND);
  Application = this;
}

TApplication::~TApplication() {
  forms_.clear();
  DestroyWindow(handle_);
  CoUninitialize();
  Application = nullptr;
}

void TApplication::ShowMainForm(int show) {
  const HWND form = forms_.front()->Handle();
  main_form_shown_ = true;
  // SetWindowPos rather than ShowWindow for the normal state: the system replaces the first
  // ShowWindow's request with the start's, which has been carried out already.
  if (show == SW_SHOWMAXIMIZED || show == SW_MAXIMIZE)
    ShowWindow(form, SW_SHOWMAXIMIZED);
  else
    SetWindowPos(form, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_SHOWWINDOW);
  SetForegroundWindow(form);
  SetActiveWindow(form);
}

void TApplication::Run() {
  STARTUPINFOW startup{};
  startup.cb = sizeof(startup);
  GetStartupInfoW(&startup);
  const int show = startup.dwFlags & STARTF_USESHOWWINDOW ? startup.wShowWindow : SW_SHOWNORMAL;
  if (IsMinimize(show)) {
    ShowWindow(handle_, SW_SHOWMINNOACTIVE);
  } else {
    SetWindowPos(handle_, nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    if (!forms_.empty()) ShowMainForm(show);
  }
  while (ProcessMessage()) {
  }
}

bool TApplication::ProcessMessage() {
  MSG msg;
  if (GetMessageW(&msg, nullptr, 0, 0) <= 0) return false;
  for (const auto& form : forms_)
    if (form->PreTranslate(msg)) return true;
  TranslateMessage(&msg);
  DispatchMessageW(&msg);
  return true;
}

void TApplication::CloseForm(TForm* form) {
  if (!forms_.empty() && forms_.front().get() == form) PostQuitMessage(0);
}

void TApplication::HandleException(const Exception& e) {
  if (HWND capture = GetCapture()) SendMessageW(capture, WM_CANCELMODE, 0, 0);
  if (dynamic_cast<const EAbort*>(&e)) return;
  const std::wstring text = FromUtf8(ErrorBoxText(e));
  fpu::Reset();
  TModalScope modal;
  MessageBoxW(handle_, text.c_str(), title_.c_str(), MB_OK | MB_ICONERROR);
  modal.Enable();
  modal.Reactivate();
}

LRESULT CALLBACK TApplication::WindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  TApplication* app = Application;
  if (app && window == app->handle_ && !app->forms_.empty()) {
    const HWND main = app->forms_.front()->Handle();
    switch (message) {
      case WM_CLOSE:  // Close in the taskbar entry's menu
        PostMessageW(main, WM_CLOSE, 0, 0);
        return 0;
      case WM_SYSCOMMAND:
        if ((wparam & 0xFFF0) == SC_RESTORE && !app->main_form_shown_) {
          DefWindowProcW(window, message, wparam, lparam);
          app->ShowMainForm(SW_SHOWNORMAL);
          return 0;
        }
        break;
      case WM_ACTIVATE:
        // The entry itself takes no input: the activation goes on to the main form, or to
        // the box that is open over it.
        if (LOWORD(wparam) != WA_INACTIVE && app->main_form_shown_ && IsWindowEnabled(main)) {
          SetActiveWindow(main);
          return 0;
        }
        break;
    }
  }
  return DefWindowProcW(window, message, wparam, lparam);
}

TModalScope::TModalScope() : active_(GetActiveWindow()) {
  EnumThreadWindows(GetCurrentThreadId(), DisableWindow, reinterpret_cast<LPARAM>(&disabled_));
}

void TModalScope::Enable() {
  for (HWND window : disabled_)
    if (IsWindow(window)) EnableWindow(window, TRUE);
  disabled_.clear();
}

void TModalScope::Reactivate() const {
  if (active_ && IsWindow(active_)) {
    SetForegroundWindow(active_);
    SetActiveWindow(active_);
  }
}

}  // namespace tarvik
