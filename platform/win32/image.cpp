#include "platform/win32/image.h"

#include <cstdint>
#include <cstring>
#include <string>

#include "platform/win32/form.h"

namespace tarvik {
namespace {

struct Picture {
  int width = 0, height = 0;
  const void* pixels = nullptr;  // 0xffRRGGBB words, row by row: a top-down 32-bit DIB
};

Picture LoadPicture(const std::string& name) {
  HRSRC info = FindResourceA(nullptr, name.c_str(), MAKEINTRESOURCEA(10));  // RT_RCDATA
  if (!info) return {};
  const auto* data = static_cast<const unsigned char*>(LockResource(LoadResource(nullptr, info)));
  const DWORD size = SizeofResource(nullptr, info);
  if (!data || size < 12 || std::memcmp(data, "TPIC", 4) != 0) return {};
  std::uint32_t w, h;
  std::memcpy(&w, data + 4, 4);
  std::memcpy(&h, data + 8, 4);
  if (w == 0 || h == 0 || w > 65535 || h > 65535 || (size - 12) / 4 / w < h) return {};
  return {static_cast<int>(w), static_cast<int>(h), data + 12};
}

}  // namespace

void TImage::Paint(HDC dc) {
  if (!description_.Picture) return;
  const Picture normal = LoadPicture(description_.Picture);
  const Picture large = form_->Dpi() > 96 ? LoadPicture(std::string(description_.Picture) + "_2X") : Picture{};
  const Picture& p = large.pixels ? large : normal;
  if (!p.pixels) return;
  const int factor = large.pixels ? 2 : 1;
  BITMAPINFO bmi{};
  bmi.bmiHeader = {sizeof(BITMAPINFOHEADER), p.width, -p.height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  const RECT r = ScaledBounds();
  const int width = form_->Scale(p.width / factor), height = form_->Scale(p.height / factor);
  if (width != p.width) {
    SetStretchBltMode(dc, HALFTONE);
    SetBrushOrgEx(dc, 0, 0, nullptr);
  }
  StretchDIBits(dc, r.left, r.top, width, height, 0, 0, p.width, p.height, p.pixels, &bmi,
                DIB_RGB_COLORS, SRCCOPY);
}

}  // namespace tarvik
