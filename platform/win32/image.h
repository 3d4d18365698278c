// TImage drawn on its form (the contract: platform/image.h). The picture is a resource of the
// program (RCDATA in runs of pixels, as tools/pack_picture.cpp packs it with --runs), unpacked
// the first time it is drawn at a scale. Above 96 pixels per inch the resource
// "<name>_<percent>" drawn for the form's scale (platform/rtl/picture_scale.h) is drawn
// instead, scaled down where the display is between two.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/win32/control.h"

namespace tarvik {

class TImage : public TControl {
 public:
  using TControl::TControl;
  void Paint(HDC dc) override;

  struct Picture {
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels;  // 0xffRRGGBB, row by row: a top-down 32-bit DIB
  };
  // The picture resource of that name, unpacked; empty where it is missing or malformed.
  static Picture Load(const std::string& name);

 private:
  Picture picture_;
  int percent_ = 0;  // the scale of picture_; 0 before the first paint
};

}  // namespace tarvik
