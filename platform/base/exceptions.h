#pragma once
// The exception family the module raises and catches, after the run-time library it replaces.
#include <stdexcept>
#include <string>

namespace korva {

// Base of every error the module raises; Message is what the user is shown.
class Exception : public std::runtime_error {
 public:
  explicit Exception(const std::string& message) : std::runtime_error(message) {}
  std::string Message() const { return what(); }
};

// The silent abort: a handler abandons an operation after showing its own message.
// Never shown to the user; the application object drops it.
class EAbort : public Exception {
 public:
  EAbort() : Exception("Operation aborted") {}
};

// A text that does not convert to a number or a date.
class EConvertError : public Exception {
 public:
  using Exception::Exception;
};

// A database failure; ErrorCode carries Oracle's number when there is one (20001 for ORA-20001).
class EDatabaseError : public Exception {
 public:
  explicit EDatabaseError(const std::string& message, int errorCode = 0)
      : Exception(message), errorCode_(errorCode) {}
  int ErrorCode() const { return errorCode_; }

 private:
  int errorCode_;
};

[[noreturn]] inline void Abort() { throw EAbort(); }

}  // namespace korva
