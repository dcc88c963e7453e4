// Exceptions escaping event handlers reach the installed handler; the silent abort never does.
#include <gtest/gtest.h>

#include "platform/base/application.h"
#include "platform/base/exceptions.h"

namespace korva {
namespace {

class ApplicationRouting : public ::testing::Test {
 protected:
  void TearDown() override { Application::Instance().SetExceptionHandler(nullptr); }
  static void Route(auto error) { Application::Instance().HandleException(std::make_exception_ptr(error)); }
};

TEST_F(ApplicationRouting, HandlerSeesErrorsButNotAborts) {
  std::vector<std::string> shown;
  Application::Instance().SetExceptionHandler([&](const std::exception& e) { shown.push_back(e.what()); });
  Route(EConvertError("'x' não é uma data válida"));
  Route(EAbort());
  Route(EDatabaseError("ORA-20001: falhou", 20001));
  EXPECT_EQ(shown, (std::vector<std::string>{"'x' não é uma data válida", "ORA-20001: falhou"}));
}

TEST_F(ApplicationRouting, WithoutHandlerTheMessageIsKept) {
  Route(Exception("sem tratador"));
  EXPECT_EQ(Application::Instance().LastUnhandledMessage(), "sem tratador");
}

TEST_F(ApplicationRouting, AFailingHandlerDoesNotEscape) {
  Application::Instance().SetExceptionHandler([](const std::exception&) { throw Exception("tratador falhou"); });
  EXPECT_NO_THROW(Route(Exception("original")));
  EXPECT_EQ(Application::Instance().LastUnhandledMessage(), "original");
}

}  // namespace
}  // namespace korva
