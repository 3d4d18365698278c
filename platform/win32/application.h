// TApplication over Win32 (the contract: platform/application.h). Its hidden window, of zero
// size at the centre of the screen, bears the title and MAINICON and stands for the program on
// the taskbar; the forms are owned by it. Close in the taskbar entry's menu closes the main
// form; minimising the entry hides the forms with it, restoring shows them again. Run shows
// the main form as the system's show request at the start asks: normally, maximised, or not
// at all with the entry minimised, until it is restored.
#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/rtl/exceptions.h"
#include "platform/win32/form.h"

namespace tarvik {

// The title for an executable's path: the name after the last "\", cut at its first ".",
// every character after the first in lower case. "C:\Apps\TARVIK.EXE" -> "Tarvik".
std::wstring TitleFromPath(const std::wstring& path);

class TApplication : public TObject {
 public:
  TApplication(int& argc, char** argv);
  ~TApplication() override;

  // The caption of every message box and of the error box.
  const std::wstring& Title() const { return title_; }
  HWND Handle() const { return handle_; }

  void Initialize() {}

  template <class Form>
  void CreateForm(Form*& reference);

  void Run();

  // The error box: cancels a mouse capture, drops EAbort, appends a period to a message whose
  // last character comes after "." in the code table, resets the floating-point unit and
  // shows the text in the system's message box with the stop icon, owned by the hidden
  // window and modal to every window of the application. Returns when it is closed.
  void HandleException(const Exception& e);

  // A form asks to close: the main form ends the event loop.
  void CloseForm(TForm* form);

  // Gets and dispatches one message, the forms' keys first; false once the quit request came.
  bool ProcessMessage();

 private:
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
  void ShowMainForm(int show);

  std::wstring title_;
  HWND handle_ = nullptr;
  std::vector<std::unique_ptr<TForm>> forms_;
  bool main_form_shown_ = false;
};

extern TApplication* Application;

// While it lives, every other visible window of the application is disabled, so a box is
// modal to all of them. Enable() enables them again; Reactivate() activates the window that
// was active before, once the box is gone.
class TModalScope {
 public:
  TModalScope();
  ~TModalScope() { Enable(); }
  TModalScope(const TModalScope&) = delete;
  TModalScope& operator=(const TModalScope&) = delete;
  void Enable();
  void Reactivate() const;

 private:
  HWND active_;
  std::vector<HWND> disabled_;
};

template <class Form>
void TApplication::CreateForm(Form*& reference) {
  forms_.emplace_back(ConstructStored(reference));
}

}  // namespace tarvik
