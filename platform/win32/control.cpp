/*
 * CreateChild, called from a control's constructor as TButton does, makes the child window and
 * gives it font and colours. Later, Rescale renews only place and font, and UpdateColours only the
 * colours. Background hands out the brush that UpdateColours made.
 */
#include "platform/win32/control.h"

#include "platform/win32/form.h"

namespace tarvik {

// The description is kept by reference, so it must outlive the control.
TControl::TControl(TForm* form, const TControlDescription& description)
    : form_(form), description_(description) {}

TControl::~TControl() {
  if (handle_) DestroyWindow(handle_);
  if (brush_) DeleteObject(brush_);
}

// Scales the edges, not the width, so controls sharing an edge still share it after rounding: Left
// 10, Width 20 give Scale(10) and Scale(30).
RECT TControl::ScaledBounds() const {
  const TBounds& b = description_.Bounds;
  return {form_->Scale(b.Left), form_->Scale(b.Top), form_->Scale(b.Left + b.Width),
          form_->Scale(b.Top + b.Height)};
}

HFONT TControl::Font() const { return form_->Font(description_.FontName, description_.FontHeight); }

// Called from a constructor, this uses the Placed, Colour and Field of the class under
// construction, not overrides in classes derived from it.
void TControl::CreateChild(const wchar_t* window_class, DWORD style, DWORD ex_style) {
  const RECT r = Placed();
  handle_ = CreateWindowExW(ex_style, window_class, description_.Caption ? description_.Caption : L"",
                            WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | style, r.left, r.top,
                            r.right - r.left, r.bottom - r.top, form_->Handle(), nullptr,
                            GetModuleHandleW(nullptr), nullptr);
  SendMessageW(handle_, WM_SETFONT, reinterpret_cast<WPARAM>(Font()), FALSE);
  UpdateColours();
}

void TControl::Rescale() {
  if (!handle_) return;  // a graphic control is placed as it is drawn
  const RECT r = Placed();
  SetWindowPos(handle_, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top, SWP_NOZORDER | SWP_NOACTIVATE);
  SendMessageW(handle_, WM_SETFONT, reinterpret_cast<WPARAM>(Font()), TRUE);
}

void TControl::UpdateColours() {
  if (Colour() < 0) return;  // the system's own colours, which the system keeps
  colours_ = FixedColours(ColorOf(Colour()), Field());
  if (brush_) DeleteObject(brush_);
  brush_ = CreateSolidBrush(colours_.background);
}

HBRUSH TControl::Background(HDC dc) const {
  // Without a brush, dc is left untouched.
  if (!brush_) return nullptr;
  SetTextColor(dc, colours_.text);
  SetBkColor(dc, colours_.background);
  return brush_;
}

}  // namespace tarvik
