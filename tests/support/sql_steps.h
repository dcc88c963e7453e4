#pragma once
// The work SQLite does on one connection while an action runs: the virtual machine's steps of
// every statement that finishes in the meantime (those a stand-in or a trigger runs inside one
// included), a measure of what the action reads that does not depend on the machine's load.
#include <sqlite3.h>

namespace korva::test {

class SqlStepCount {
 public:
  // Counts on `handle` (nothing when it is null: a connection of another engine) until destroyed.
  explicit SqlStepCount(sqlite3* handle);
  ~SqlStepCount();
  SqlStepCount(const SqlStepCount&) = delete;
  SqlStepCount& operator=(const SqlStepCount&) = delete;

  long long Steps() const { return steps_; }

 private:
  sqlite3* handle_;
  long long steps_ = 0;
};

}  // namespace korva::test
