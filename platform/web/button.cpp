/*
 * Turns a click passed on by tarvik_click into the OnClick event.
 */
#include "platform/web/button.h"

#include "platform/events.h"

namespace tarvik {

void TButton::Click() { CallEvent(OnClick, this); }

}  // namespace tarvik
