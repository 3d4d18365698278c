// The program's windows as a screen reader sees them, through the system's accessibility
// interfaces (MSAA: NVDA and JAWS read it, Narrator reaches it through its bridge).
//   - The system's own object for a window names an edit field from the static text just
//     before it, and gives its text as its value; the form keeps the system's object.
//   - For a static text, a push button, a radio button and a box, Wine's stand-in for the
//     system's objects answers "client" and no checked state; such a window answers
//     WM_GETOBJECT with an object of ours, of the role it is made for, which reads its name and
//     state from the window and leaves place, navigation and the rest to the system's object.
//   - What the program says without moving the focus goes to the announcer (TAnnouncer).
#pragma once

#include <windows.h>

#include <string>

namespace tarvik {

// From now until the window is destroyed, clients asking for its object get one of ours with
// the role (ROLE_SYSTEM_STATICTEXT, _PUSHBUTTON, _RADIOBUTTON or _DIALOG).
void Expose(HWND window, long role);

// Tells listening clients that the window's text (EVENT_OBJECT_VALUECHANGE) or its state
// (EVENT_OBJECT_STATECHANGE) changed, which the system's controls under Wine do not.
void NotifyChange(HWND window, DWORD event);

// A message said to the screen reader while the focus stays where it is: through the
// system's notification where it has one (UI Automation on Windows 10 and later, asked only
// while a client listens), else as a live region: the text of a static text of no size, last
// among the form's children, whose change is signalled.
class TAnnouncer {
 public:
  explicit TAnnouncer(HWND form);
  ~TAnnouncer();
  TAnnouncer(const TAnnouncer&) = delete;
  TAnnouncer& operator=(const TAnnouncer&) = delete;

  HWND Handle() const { return region_; }
  void Say(const std::wstring& message);

 private:
  HWND form_;
  HWND region_;
};

}  // namespace tarvik
