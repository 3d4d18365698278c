// TLabel over the system's static text (the contract: platform/label.h): its text at its
// top-left corner, in a window the size of the text, filled with its colour (the form's where
// it has none). A label that names a field comes just before that field among the form's
// windows, as Windows names a field by the static text before it.
#pragma once

#include "platform/win32/control.h"

namespace tarvik {

class TLabel : public TControl {
 public:
  TLabel(TForm* form, const TControlDescription& description);
  bool TabStop() const override { return false; }

 protected:
  RECT Placed() const override;
  int Colour() const override;
};

}  // namespace tarvik
