// Calling an event's handler, for every window system. An exception that escapes the handler
// ends it there and goes to the application's error box; it never unwinds through the window
// system's event dispatch. Needs the application object.
#pragma once

#include "platform/rtl/object.h"

namespace tarvik {

void CallEvent(const TNotifyEvent& event, TObject* Sender);

}  // namespace tarvik
