#pragma once
// Test helpers for screens: a scripted driver whose failures are test failures (also when screen
// code catches the exception), that fails a dialog or modal form shown while a session holds the
// database's write lock, and that checks at the end that its whole script was used, and a
// recorder of what reaches the module's exception handler. Header-only: tests that include it
// link korva_ui.
#include <gtest/gtest.h>

#include <exception>
#include <string>
#include <vector>

#include "platform/base/application.h"
#include "platform/ui/scripted_driver.h"

namespace korva::test {

class TestDriver : public ScriptedDriver {
 public:
  TestDriver() {
    SetFailureReporter([](const std::string& message) { ADD_FAILURE() << message; });
    SetDialogsUnderWriteLock(UnderWriteLock::Reported);
  }
  ~TestDriver() override {
    std::vector<std::string> pending = Pending();
    if (pending.empty()) return;
    std::string message = "Scripted steps never used:";
    for (const std::string& step : pending) message += "\n  " + step;
    ADD_FAILURE() << message;
  }
};

// Installs a handler that keeps the messages of the exceptions the application handles; puts the
// previous handler back when it goes.
class ExceptionRecorder {
 public:
  ExceptionRecorder() : previous_(Application::Instance().GetExceptionHandler()) {
    Application::Instance().SetExceptionHandler([this](const std::exception& e) { messages.push_back(e.what()); });
  }
  ~ExceptionRecorder() { Application::Instance().SetExceptionHandler(previous_); }
  ExceptionRecorder(const ExceptionRecorder&) = delete;
  ExceptionRecorder& operator=(const ExceptionRecorder&) = delete;

  std::vector<std::string> messages;

 private:
  Application::ExceptionHandler previous_;
};

}  // namespace korva::test
