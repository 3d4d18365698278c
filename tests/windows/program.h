// The real Tarvik.exe, driven from another process as a user would: the system's input
// (SendInput) into the foreground window, the windows and their texts read through the
// window manager of the system (Wine's here). Every wait is for a condition, with a deadline.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

namespace tarvik::test {

// Waits until `condition` holds, up to `seconds`; returns whether it did.
bool WaitFor(const std::function<bool()>& condition, double seconds = 30);

std::wstring TextOf(HWND window);
std::wstring ClassOf(HWND window);

// The visible top-level windows of a process with this class, in z-order.
std::vector<HWND> WindowsOf(DWORD pid, const std::wstring& window_class);

class Program {
 public:
  // Starts the program with the show request `show` (SW_...), or as the command line's
  // program, and waits until its main form or its minimised application window is up.
  explicit Program(int show = SW_SHOWNORMAL, const std::wstring& command_line = L"");
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  DWORD Pid() const { return pid_; }
  HWND Form() const { return form_; }
  HWND App() const { return app_; }
  // The form's controls but its static texts, in their order: Edit3, Edit4, Edit5, Button2,
  // Edit7, RadioButton1, RadioButton2, RadioButton3.
  HWND Edit3() const { return children_.at(0); }
  HWND Edit4() const { return children_.at(1); }
  HWND Edit5() const { return children_.at(2); }
  HWND Button2() const { return children_.at(3); }
  HWND Edit7() const { return children_.at(4); }
  HWND Radio(int i) const { return children_.at(4 + i); }  // 1 MOhm, 2 KOhm, 3 Ohm

  // The control that has the keyboard focus in the program, and its selection.
  HWND Focus() const;
  std::pair<int, int> Selection(HWND edit) const;
  bool Checked(HWND radio) const;

  // Makes the form the foreground window, then sends keys and clicks to it.
  void Activate() const;
  // Waits until the program has the form active, the focus in one of its controls.
  void WaitActive() const;
  void Key(WORD vk, bool shift = false) const;
  void Type(const std::wstring& text) const;
  void Click(HWND control) const;
  // Selects the whole text of an input field by the keyboard and types over it.
  void Enter(HWND edit, const std::wstring& text) const;

  // The one open box of the class ("TMessageForm" or the system's "#32770"), waited for;
  // null if none opened in time.
  HWND Box(const std::wstring& window_class, double seconds = 30) const;
  std::wstring BoxText(HWND box) const;

  // Where the focus, the capture, the activation and the cursor are, for a failure's message.
  std::string Describe() const;

  // Waits for the process to end; its exit code, or STILL_ACTIVE after the deadline.
  DWORD Wait(double seconds = 30);

 private:
  PROCESS_INFORMATION process_{};
  DWORD pid_ = 0;
  HWND form_ = nullptr, app_ = nullptr;
  std::vector<HWND> children_;
};

// A hook of tests/windows/hooks.cpp (its procedure's name) in the program's GUI thread while
// the object lives; it is in place once the program has handled a message after it.
class Hook {
 public:
  Hook(const Program& program, int id, const char* procedure);
  ~Hook();
  Hook(const Hook&) = delete;
  Hook& operator=(const Hook&) = delete;

 private:
  HMODULE dll_ = nullptr;
  HHOOK hook_ = nullptr;
};
// What a hook has counted in a control's window property.
int Counted(HWND control, const wchar_t* property);

// The path of Tarvik.exe under test, from TARVIK_EXE.
std::wstring ProgramPath();

// The display's pixels per inch, as a program that scales itself sees them; and a length at
// 96 pixels per inch in the display's pixels.
int Dpi();
int Scaled(int pixels);

// A picture: 0xRRGGBB pixels, row by row.
struct Pixels {
  int width = 0, height = 0;
  std::vector<unsigned> rgb;
  unsigned At(int x, int y) const { return rgb[static_cast<size_t>(y) * width + x]; }
};
// What the screen shows in a rectangle (screen coordinates).
Pixels Screen(const RECT& r);
// A picture resource of Tarvik.exe (RCDATA, packed in runs by pack-picture).
Pixels Resource(const wchar_t* name);

}  // namespace tarvik::test
