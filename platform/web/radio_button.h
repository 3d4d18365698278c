// TRadioButton in the page (the contract: platform/radio_button.h): a radio input with its
// caption, of one named group per form for screen readers; what is checked, and the tab stop,
// are the program's, not the browser's.
#pragma once

#include <vector>

#include "platform/web/control.h"

namespace tarvik {

class TRadioButton : public TControl {
 public:
  using TControl::TControl;

  bool Checked() const { return checked_; }
  void SetChecked(bool checked);
  bool TabStop() const override { return checked_; }
  void Click() override { SetChecked(true); }

  // The radio buttons of its group, itself among them: those of its form.
  std::vector<TRadioButton*> Group() const;

 private:
  template <class RadioButton>
  friend bool MarkInGroup(RadioButton*, bool);
  void Mark(bool checked);

  bool checked_ = false;
};

}  // namespace tarvik
