// TLabel drawn on its form (the contract: platform/label.h): its text at its top-left corner
// in the window-text colour, over its own rectangle, the size of the text, filled with its
// colour (the form's where it has none).
#pragma once

#include "platform/win32/control.h"

namespace tarvik {

class TLabel : public TControl {
 public:
  using TControl::TControl;
  void Paint(HDC dc) override;
};

}  // namespace tarvik
