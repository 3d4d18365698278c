/*
 * Keeps the checked state in the program and mirrors it to the page. A user's click and a call
 * from the program both pass through SetChecked, which raises OnClick only when MarkInGroup
 * returns true.
 */
#include "platform/web/radio_button.h"

#include "platform/events.h"
#include "platform/rtl/controls.h"
#include "platform/web/dom.h"
#include "platform/web/form.h"

namespace tarvik {

void TRadioButton::Mark(bool checked) {
  checked_ = checked;
  tarvik_dom_set_checked(handle_, checked);
  tarvik_dom_set_tab_stop(handle_, checked);
}

void TRadioButton::SetChecked(bool checked) {
  if (MarkInGroup(this, checked)) CallEvent(OnClick, this);
}

std::vector<TRadioButton*> TRadioButton::Group() const { return RadioGroup<TRadioButton>(form_->Controls()); }

}  // namespace tarvik
