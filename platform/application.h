// The application's part in the platform: its title and the report of a fault that escaped
// a handler.
#pragma once

#include <QString>

#include "platform/rtl/exceptions.h"

namespace tarvik {

// The caption of every message box and of the error box.
QString ApplicationTitle();

// Reports an exception that escaped a handler in the error box, with the floating-point unit
// reset first so that the next calculation starts clean; returns when the box is closed.
void HandleException(const Exception& e);

}  // namespace tarvik
