// The root of the platform's objects: an event hands its handler the object that raised it.
#pragma once

namespace tarvik {

class TObject {
 public:
  virtual ~TObject() = default;
};

}  // namespace tarvik
