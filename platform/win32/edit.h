// TEdit over the system's EDIT control (the contract: platform/edit.h). The text is the
// system's ANSI code page, as the core reads it.
#pragma once

#include <string>

#include "platform/win32/control.h"

namespace tarvik {

class TEdit : public TControl {
 public:
  TEdit(TForm* form, const TControlDescription& description);

  std::string Text() const;
  void SetText(const std::string& text);

 protected:
  bool Field() const override { return true; }
};

}  // namespace tarvik
