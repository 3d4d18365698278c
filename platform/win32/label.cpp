#include "platform/win32/label.h"

#include <cwchar>

#include "platform/win32/form.h"

namespace tarvik {

void TLabel::Paint(HDC dc) {
  const wchar_t* text = description_.Caption ? description_.Caption : L"";
  const int length = static_cast<int>(std::wcslen(text));
  SelectObject(dc, Font());
  SIZE size{};
  GetTextExtentPoint32W(dc, text, length, &size);
  const RECT bounds = ScaledBounds();
  const RECT r{bounds.left, bounds.top, bounds.left + size.cx, bounds.top + size.cy};
  const TDrawColours colours =
      description_.Color >= 0 ? FixedColours(ColorOf(description_.Color), false) : form_->Colours();
  SetTextColor(dc, colours.text);
  SetBkColor(dc, colours.background);
  ExtTextOutW(dc, r.left, r.top, ETO_OPAQUE, &r, text, length, nullptr);
}

}  // namespace tarvik
