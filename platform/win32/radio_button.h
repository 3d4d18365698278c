// TRadioButton over the system's plain (not automatic) radio button, the group's rules ours
// (the contract: platform/radio_button.h). The system notifies a click also when a radio
// button takes the focus unselected; that one is not a click here.
#pragma once

#include <vector>

#include "platform/win32/control.h"

namespace tarvik {

class TRadioButton : public TControl {
 public:
  TRadioButton(TForm* form, const TControlDescription& description);

  bool Checked() const { return checked_; }
  void SetChecked(bool checked);
  bool TabStop() const override { return checked_; }

  // The radio buttons of its group, itself among them: those of its form, in their order.
  std::vector<TRadioButton*> Group() const;

  void Command(int code) override;

 private:
  template <class RadioButton>
  friend bool MarkInGroup(RadioButton*, bool);
  void Mark(bool checked);

  bool checked_ = false;
};

}  // namespace tarvik
