// TControl: what every control of a form has: its name, its place and its settings from the
// window description, and the form it belongs to. A graphic control (picture, label) draws
// itself on the form; the others (label, edit field, button, radio button) are child windows.
#pragma once

#include <windows.h>

#include <string>

#include "platform/rtl/object.h"
#include "platform/win32/colours.h"
#include "platform/rtl/description.h"

namespace tarvik {

class TForm;

class TControl : public TObject {
 public:
  TControl(TForm* form, const TControlDescription& description);
  ~TControl() override;
  TControl(const TControl&) = delete;
  TControl& operator=(const TControl&) = delete;

  const char* Name() const { return description_.Name; }
  int TabOrder() const { return description_.TabOrder; }
  const char* Buddy() const { return description_.Buddy; }  // for a label, the field it names
  HWND Handle() const { return handle_; }  // null for a graphic control

  // Whether Tab stops on it.
  virtual bool TabStop() const { return handle_ != nullptr; }
  // Draws a graphic control on the form's client area.
  virtual void Paint(HDC) {}
  // A notification (WM_COMMAND) of the child window.
  virtual void Command(int) {}
  // The brush that a child window's background is filled with, its text colours set in dc;
  // null for the system's.
  HBRUSH Background(HDC dc) const;
  // Takes the colours anew from the description and the system's colours of the moment.
  void UpdateColours();
  // Takes its place, size and font anew at the form's scale.
  void Rescale();
  // The name of the published method that OnClick is bound to; null for none.
  const char* ClickHandler() const { return description_.OnClick; }
  TNotifyEvent OnClick;  // raised by buttons and radio buttons

 protected:
  // Creates the child window of the given class and style, with the description's caption
  // and font, at the description's place.
  void CreateChild(const wchar_t* window_class, DWORD style, DWORD ex_style = 0);
  RECT ScaledBounds() const;
  // Its child window's rectangle in the form at the form's scale.
  virtual RECT Placed() const { return ScaledBounds(); }
  HFONT Font() const;
  // Its colour number; -1 for the system's colours.
  virtual int Colour() const { return description_.Color; }
  // Whether its background is an edit field's text area, which takes the system's field
  // colours under a contrast theme.
  virtual bool Field() const { return false; }

  TForm* form_;
  const TControlDescription& description_;
  HWND handle_ = nullptr;

 private:
  TDrawColours colours_{};
  HBRUSH brush_ = nullptr;
};

// The colour of a description's colour number, blue * 65536 + green * 256 + red.
inline COLORREF ColorOf(int number) { return static_cast<COLORREF>(number); }

}  // namespace tarvik
