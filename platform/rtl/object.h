// The root of the platform's objects: an event hands its handler the object that raised it.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

namespace tarvik {

class TObject {
 public:
  virtual ~TObject() = default;
};

// An event's handler, given the object that raised the event.
using TNotifyEvent = std::function<void(TObject* Sender)>;

// A form's published methods by name: its window description names the handlers of its
// events, and the form binds them from this table when the description is loaded.
struct TMethod {
  std::string_view Name;
  TNotifyEvent Code;
};
using TMethodTable = std::vector<TMethod>;

// The handler that calls `method` of `object`.
template <class Class>
TNotifyEvent MethodOf(Class* object, void (Class::*method)(TObject*)) {
  return [object, method](TObject* Sender) { (object->*method)(Sender); };
}

}  // namespace tarvik
