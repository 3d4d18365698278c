// The platform's exception classes. Handlers let them escape; the application's error box
// reports them by their message.
#pragma once

#include <stdexcept>
#include <string>

namespace tarvik {

// Root of every exception the platform raises or reports.
class Exception : public std::runtime_error {
 public:
  explicit Exception(const std::string& message) : std::runtime_error(message) {}
  std::string Message() const { return what(); }
  virtual const char* ClassName() const { return "Exception"; }
  // The language of the message, a BCP 47 tag; empty where it is not known.
  virtual std::string Language() const { return {}; }
};

// The silent exception: it ends a handler without any report.
class EAbort : public Exception {
 public:
  EAbort() : Exception("Operation aborted") {}
  const char* ClassName() const override { return "EAbort"; }
};

// A floating-point fault of the arithmetic, with the platform's German message.
class EMathError : public Exception {
 public:
  using Exception::Exception;
  const char* ClassName() const override { return "EMathError"; }
  std::string Language() const override { return "de"; }
};

class EInvalidOp : public EMathError {
 public:
  EInvalidOp();
  const char* ClassName() const override { return "EInvalidOp"; }
};

class EZeroDivide : public EMathError {
 public:
  EZeroDivide();
  const char* ClassName() const override { return "EZeroDivide"; }
};

class EOverflow : public EMathError {
 public:
  EOverflow();
  const char* ClassName() const override { return "EOverflow"; }
};

// The error box's text for an exception, UTF-8: its message, with a period appended where the
// message ends in a character after "." in the code table ("Overflow" -> "Overflow.", not
// "Overflow!"; a character beyond ASCII ends in a byte above it).
std::string ErrorBoxText(const Exception& e);

}  // namespace tarvik
