#pragma once
// The process's file-size limit (ulimit -f) lowered while a test lives, put back after, with the
// signal such a limit raises held back as the libraries hold it, so that a write past it fails.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include "platform/base/file_writes.h"

namespace korva::test {

class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    HoldBackFileSizeSignal();
    getrlimit(RLIMIT_FSIZE, &before_);
    rlimit limit = before_;
    limit.rlim_cur = bytes;
    EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
  }
  ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &before_); }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit before_{};
};

}  // namespace korva::test
