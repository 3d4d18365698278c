// TLabel in the page (the contract: platform/label.h): an element the size of its text in its
// font, opaque; one that names a field is that field's label for screen readers.
#pragma once

#include "platform/web/control.h"

namespace tarvik {

class TLabel : public TControl {
 public:
  using TControl::TControl;
};

}  // namespace tarvik
