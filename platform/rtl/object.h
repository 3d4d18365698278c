// The root of the platform's objects: an event hands its handler the object that raised it.
#pragma once

#include <functional>

namespace tarvik {

class TObject {
 public:
  virtual ~TObject() = default;
};

// An event's handler, given the object that raised the event.
using TNotifyEvent = std::function<void(TObject* Sender)>;

}  // namespace tarvik
