/*
 * Runs a handler if one is set, passing what it throws to the application object.
 */
#include "platform/events.h"

#include "platform/application.h"
#include "platform/rtl/exceptions.h"

namespace tarvik {

void CallEvent(const TNotifyEvent& event, TObject* Sender) {
  if (!event) return;
  try {
    event(Sender);
  } catch (const Exception& e) {
    Application->HandleException(e);
  } catch (const std::exception& e) {
    // Keeps only the what() text.
    Application->HandleException(Exception(e.what()));
  }
}

}  // namespace tarvik
