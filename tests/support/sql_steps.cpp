#include "support/sql_steps.h"

namespace korva::test {

namespace {

// Adds each finished statement's steps (and starts its count again for its next run).
int CountSteps(unsigned /*event*/, void* context, void* statement, void* /*elapsed*/) {
  *static_cast<long long*>(context) +=
      sqlite3_stmt_status(static_cast<sqlite3_stmt*>(statement), SQLITE_STMTSTATUS_VM_STEP, 1);
  return 0;
}

}  // namespace

SqlStepCount::SqlStepCount(sqlite3* handle) : handle_(handle) {
  if (handle_ != nullptr) sqlite3_trace_v2(handle_, SQLITE_TRACE_PROFILE, &CountSteps, &steps_);
}

SqlStepCount::~SqlStepCount() {
  if (handle_ != nullptr) sqlite3_trace_v2(handle_, 0, nullptr, nullptr);
}

}  // namespace korva::test
