#pragma once
// The module's application object: routes exceptions that escape event handlers and exports to
// one installable handler (the error form), dropping the silent abort.
#include <exception>
#include <functional>
#include <string>

namespace korva {

class Application {
 public:
  using ExceptionHandler = std::function<void(const std::exception& error)>;

  static Application& Instance();

  void SetExceptionHandler(ExceptionHandler handler) { handler_ = std::move(handler); }
  const ExceptionHandler& GetExceptionHandler() const { return handler_; }
  // EAbort is dropped; anything else goes to the handler, or to stderr when none is installed.
  // Never throws: a failing handler reports on stderr.
  void HandleException(std::exception_ptr error) noexcept;

  // The text of the last exception handled without a handler (what a host would have seen).
  const std::string& LastUnhandledMessage() const { return lastUnhandled_; }

 private:
  ExceptionHandler handler_;
  std::string lastUnhandled_;
};

}  // namespace korva
