/*
 * Rethrows a captured exception so that one set of catch clauses can sort it by type: some end
 * silently, some reach the installed handler, the rest are kept as text and printed.
 */
#include "platform/base/application.h"

#include <cstdio>

#include "platform/base/exceptions.h"

namespace korva {

Application& Application::Instance() {
  static Application instance;
  return instance;
}

void Application::HandleException(std::exception_ptr error) noexcept {
  try {
    std::rethrow_exception(error);
  } catch (const EAbort&) {
    return;
  } catch (const std::exception& e) {
    if (handler_) {
      try {
        handler_(e);
        return;
      } catch (const EAbort&) {
        return;
      } catch (const std::exception& inner) {
        // No return here: control falls through to the lines below, so the original error is still
        // recorded.
        std::fprintf(stderr, "Erro no tratamento de exceção: %s\n", inner.what());
      } catch (...) {
        std::fprintf(stderr, "Erro desconhecido no tratamento de exceção\n");
      }
    }
    lastUnhandled_ = e.what();
    std::fprintf(stderr, "%s\n", e.what());
  } catch (...) {
    lastUnhandled_ = "Erro desconhecido";
    std::fprintf(stderr, "Erro desconhecido\n");
  }
}

}  // namespace korva
