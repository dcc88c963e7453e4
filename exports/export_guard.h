#pragma once
// No C++ exception may cross an exported function: the export runs its body through this guard,
// which routes the exception to the module application's handler (the error form) and drops the
// silent abort.
#include <utility>

#include "platform/base/application.h"

namespace korva {

template <typename Body>
void GuardExport(Body&& body) noexcept {
  try {
    std::forward<Body>(body)();
  } catch (...) {
    Application::Instance().HandleException(std::current_exception());
  }
}

}  // namespace korva
