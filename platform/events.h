// Calling an event's handler. An exception that escapes the handler ends it there and goes to
// the application's error box; it never unwinds through Qt's event machinery. Needs the
// application object.
#pragma once

#include "platform/rtl/object.h"

namespace tarvik {

void CallEvent(const TNotifyEvent& event, TObject* Sender);

}  // namespace tarvik
