// TForm over a top-level Win32 window (the contract: platform/form.h). The window is owned by
// the application's hidden window, so it has no taskbar button of its own; its style is the
// dialog border's, with the system menu cut down to Move and Close. The keyboard rules are
// the form's own, not the dialog manager's: the application's message loop hands every key
// to PreTranslate first. The layout is scaled to the pixels per inch of the form's monitor,
// and laid out anew when it moves to a monitor of another scale. Its child windows come in
// tab order, each label just before the field it names, then the labels that name none, then
// its announcer: the order in which a screen reader meets them.
#pragma once

#include <windows.h>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/win32/accessible.h"
#include "platform/win32/control.h"
#include "platform/rtl/description.h"

namespace tarvik {

class TForm : public TObject {
 public:
  TForm();
  ~TForm() override;
  TForm(const TForm&) = delete;
  TForm& operator=(const TForm&) = delete;

  // Makes the window (hidden) and its controls from the description.
  void Load(const TFormDescription& description);

  // The control of that name, as the description's class says it is.
  template <class Control>
  Control* Find(std::string_view name) const {
    return static_cast<Control*>(FindControl(name));
  }

  HWND Handle() const { return handle_; }
  // A length in pixels at 96 pixels per inch, in the display's pixels.
  int Scale(int pixels) const { return MulDiv(pixels, dpi_, 96); }
  int Dpi() const { return dpi_; }
  // Its colour number, and its background and the text drawn on it, as the system's colours
  // now have them.
  int Color() const { return description_->Color; }
  TDrawColours Colours() const { return colours_; }
  // A font of the description's, made once and kept with the form; the form's own for null.
  HFONT Font(const wchar_t* name, int height);

  // The controls of the form, in the order of the description.
  std::vector<TControl*> Controls() const;

  // Keys before the control that has the focus sees them: Tab and Shift+Tab, the arrows on a
  // button or a radio button, Enter and Esc. Returns whether the key was the form's.
  bool PreTranslate(const MSG& msg);

  // Gives the focus to a control as the keyboard would: an edit field's text all selected; a
  // radio button is not selected by taking the focus.
  void FocusByKey(TControl* control);
  // Whether FocusByKey is giving a control the focus just now.
  bool Focusing() const { return focusing_; }

  // Tells a screen reader what the program wrote, without moving the focus, once the form is
  // shown. What one event writes is said together once the event is done, so that the later
  // message does not cut the earlier one off.
  void Announce(const std::wstring& message);

 protected:
  // At the end of the derived constructor: binds the handlers, then runs OnCreate.
  void Loaded(const TMethodTable& methods);

 private:
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
  LRESULT Dispatch(UINT message, WPARAM wparam, LPARAM lparam);
  TControl* FindControl(std::string_view name) const;
  TControl* ControlOf(HWND window) const;
  // The next control from `from` in tab order (the previous one unless forward), wrapping;
  // only tab stops where tab_stops, else every control in the tab order.
  TControl* Next(TControl* from, bool forward, bool tab_stops) const;
  void Activated();
  // Its own colours and brush from the description and the system's colours now.
  void TakeColours();
  // The system's colours changed: everything is drawn anew in what they give now.
  void UpdateColours();
  // Lays the form out at another scale, as a start at that scale does, in the window
  // rectangle given.
  void Rescale(int dpi, const RECT& window);
  // Puts the child windows in the order a screen reader meets them, the radio buttons one
  // group.
  void OrderWindows();

  const TFormDescription* description_ = nullptr;
  HWND handle_ = nullptr;
  int dpi_ = 96;
  std::vector<std::unique_ptr<TControl>> controls_;
  std::vector<TControl*> tab_order_;
  std::map<std::pair<std::wstring, int>, HFONT> fonts_;
  TDrawColours colours_{};
  HBRUSH brush_ = nullptr;
  std::unique_ptr<TAnnouncer> announcer_;
  std::vector<std::wstring> pending_;  // what the event being handled has announced
  HWND focus_ = nullptr;  // the control that had the focus when the form was last deactivated
  bool focusing_ = false;
  TNotifyEvent OnCreate;
};

// The form that was activated last, even while a box of the application is active; a box
// belongs to it and gives the activation back to it. Null before the first activation.
TForm* ActiveForm();

}  // namespace tarvik
