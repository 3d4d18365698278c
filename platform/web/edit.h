// TEdit in the page (the contract: platform/edit.h): a text input. The text is Latin-1, as the
// core reads it.
#pragma once

#include <string>

#include "platform/web/control.h"

namespace tarvik {

class TEdit : public TControl {
 public:
  using TControl::TControl;

  std::string Text() const;
  void SetText(const std::string& text);
  void Focus() override;  // its whole text selected
};

}  // namespace tarvik
