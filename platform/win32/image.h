// TImage drawn on its form (the contract: platform/image.h). The picture is a resource of the
// program (RCDATA, as tools/pack_picture.cpp packs it: "TPIC", width, height, 32-bit pixels),
// drawn straight from the resource's memory. Above 96 pixels per inch the resource
// "<name>_2X", twice the size, is drawn instead, scaled down where the display is between.
#pragma once

#include "platform/win32/control.h"

namespace tarvik {

class TImage : public TControl {
 public:
  using TControl::TControl;
  void Paint(HDC dc) override;
};

}  // namespace tarvik
