// TImage in the page (the contract: platform/image.h): the picture drawn for the page's scale
// (platform/rtl/picture_scale.h), a file beside the page, at the size of the 100 % one in
// CSS pixels; decorative, so screen readers pass it by.
#pragma once

#include "platform/web/control.h"

namespace tarvik {

class TImage : public TControl {
 public:
  using TControl::TControl;
  void Rescale(int percent) override;
};

}  // namespace tarvik
