#pragma once
// Runs a program with an argument vector (no shell) and collects its exit code and output.
#include <string>
#include <vector>

namespace korva::test {

struct ProcessResult {
  int exitCode = -1;
  std::string output;  // standard output and standard error together
};

// `workingDirectory` empty: the caller's.
ProcessResult RunProcess(const std::vector<std::string>& argv, const std::string& standardInput = "",
                         const std::string& workingDirectory = "");

}  // namespace korva::test
