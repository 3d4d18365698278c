// The root of the platform's objects: an event hands its handler the object that raised it.
#pragma once

#include <functional>
#include <new>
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

// The published method of that name; empty where there is none.
inline TNotifyEvent MethodAddress(const TMethodTable& methods, std::string_view name) {
  for (const TMethod& method : methods)
    if (method.Name == name) return method.Code;
  return {};
}

// The handler that calls `method` of `object`.
template <class Class>
TNotifyEvent MethodOf(Class* object, void (Class::*method)(TObject*)) {
  return [object, method](TObject* Sender) { (object->*method)(Sender); };
}

// A new object of class Class, stored in `reference` before its constructor runs, as the
// application stores its main form; reset to null if the construction fails.
template <class Class>
Class* ConstructStored(Class*& reference) {
  void* memory = ::operator new(sizeof(Class));
  reference = static_cast<Class*>(memory);
  try {
    new (memory) Class();
  } catch (...) {
    reference = nullptr;
    ::operator delete(memory);
    throw;
  }
  return reference;
}

}  // namespace tarvik
