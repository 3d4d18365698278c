// TButton over the system's push button (the contract: platform/button.h). Enter and the
// arrows reach it through its form's PreTranslate.
#pragma once

#include "platform/win32/control.h"

namespace tarvik {

class TButton : public TControl {
 public:
  TButton(TForm* form, const TControlDescription& description);

  void Click();
  void Command(int code) override;
};

}  // namespace tarvik
