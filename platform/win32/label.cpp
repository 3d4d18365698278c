/*
 * Shows a caption in a static window that is fitted to the text.
 */
#include "platform/win32/label.h"

#include <oleacc.h>

#include <cwchar>

#include "platform/win32/accessible.h"
#include "platform/win32/form.h"

namespace tarvik {

TLabel::TLabel(TForm* form, const TControlDescription& description) : TControl(form, description) {
  CreateChild(L"STATIC", SS_LEFTNOWORDWRAP | SS_NOPREFIX);
  Expose(handle_, ROLE_SYSTEM_STATICTEXT);
}

// The position comes from the scaled bounds, but the size from the caption, measured in the
// label's own font; the description's width and height have no effect.
RECT TLabel::Placed() const {
  const wchar_t* text = description_.Caption ? description_.Caption : L"";
  const HDC dc = GetDC(nullptr);
  const HGDIOBJ old = SelectObject(dc, Font());
  SIZE size{};
  GetTextExtentPoint32W(dc, text, static_cast<int>(std::wcslen(text)), &size);
  SelectObject(dc, old);
  ReleaseDC(nullptr, dc);
  const RECT bounds = ScaledBounds();
  return {bounds.left, bounds.top, bounds.left + size.cx, bounds.top + size.cy};
}

// A negative number means no colour of its own.
int TLabel::Colour() const { return description_.Color >= 0 ? description_.Color : form_->Color(); }

}  // namespace tarvik
