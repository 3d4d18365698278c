/*
 * Unpacks a run-length picture from the program's resources and draws it at the form's scale.
 * Paint chooses the resource for the scale, falls back to the plain name when Load returns
 * nothing, and stretches the pixels to the size wanted.
 */
#include "platform/win32/image.h"

#include <cstring>

#include "platform/rtl/picture_scale.h"
#include "platform/win32/form.h"

namespace tarvik {

TImage::Picture TImage::Load(const std::string& name) {
  HRSRC info = FindResourceA(nullptr, name.c_str(), MAKEINTRESOURCEA(10));  // RT_RCDATA
  if (!info) return {};
  const auto* data = static_cast<const unsigned char*>(LockResource(LoadResource(nullptr, info)));
  const DWORD size = SizeofResource(nullptr, info);
  // The header is 12 bytes: the tag, then width and height at 4 bytes each.
  if (!data || size < 12 || std::memcmp(data, "TRUN", 4) != 0) return {};
  std::uint32_t w, h;
  std::memcpy(&w, data + 4, 4);
  std::memcpy(&h, data + 8, 4);
  if (w == 0 || h == 0 || w > 65535 || h > 65535) return {};
  Picture p{static_cast<int>(w), static_cast<int>(h), {}};
  const size_t count = size_t{w} * h;
  p.pixels.reserve(count);
  for (DWORD at = 12; at + 8 <= size; at += 8) {
    std::uint32_t run, pixel;
    std::memcpy(&run, data + at, 4);
    std::memcpy(&pixel, data + at + 4, 4);
    // The run is compared with the room left before it is inserted: in a 2 by 2 picture, a run of
    // 3 leaves room for 1, so a run of 2 is refused.
    if (run > count - p.pixels.size()) return {};
    p.pixels.insert(p.pixels.end(), run, pixel);
  }
  if (p.pixels.size() != count) return {};
  return p;
}

void TImage::Paint(HDC dc) {
  if (!description_.Picture) return;
  const int percent = PictureScaleFor(MulDiv(form_->Dpi(), 100, 96));
  if (percent != percent_) {
    percent_ = percent;
    const std::string name = description_.Picture;
    picture_ = percent == 100 ? Picture{} : Load(name + '_' + std::to_string(percent));
    if (picture_.pixels.empty()) {  // the 100 % picture, drawn larger
      picture_ = Load(name);
      percent_ = 100;
    }
  }
  const Picture& p = picture_;
  if (p.pixels.empty()) return;
  BITMAPINFO bmi{};
  // The negative height marks the rows as running from the top down.
  bmi.bmiHeader = {sizeof(BITMAPINFOHEADER), p.width, -p.height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  const RECT r = ScaledBounds();
  // The picture of a scale has its size at 100 % times the scale; between the scales it is
  // drawn smaller.
  const int width = form_->Scale(MulDiv(p.width, 100, percent_));
  // A picture 300 high made for 150 % counts as 200, which at 120 pixels per inch is drawn 250
  // high.
  const int height = form_->Scale(MulDiv(p.height, 100, percent_));
  if (width != p.width) {
    SetStretchBltMode(dc, HALFTONE);
    // Windows requires the brush origin to be set again after HALFTONE is chosen.
    SetBrushOrgEx(dc, 0, 0, nullptr);
  }
  StretchDIBits(dc, r.left, r.top, width, height, 0, 0, p.width, p.height, p.pixels.data(), &bmi,
                DIB_RGB_COLORS, SRCCOPY);
}

}  // namespace tarvik
