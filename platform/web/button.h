// TButton in the page (the contract: platform/button.h): a button element, which the browser
// clicks on Enter and Space; the arrows reach it through its form's keys.
#pragma once

#include "platform/web/control.h"

namespace tarvik {

class TButton : public TControl {
 public:
  using TControl::TControl;
  void Click() override;
};

}  // namespace tarvik
