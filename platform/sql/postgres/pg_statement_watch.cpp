#include "platform/sql/postgres/pg_statement_watch.h"

#include <dlfcn.h>

namespace korva::sql {

void WatchStatement(const char* text) {
  using Watch = void (*)(const char*);
  static const Watch watch = reinterpret_cast<Watch>(dlsym(RTLD_DEFAULT, kStatementWatchSymbol));
  if (watch != nullptr) watch(text);
}

}  // namespace korva::sql
