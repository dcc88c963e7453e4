#include "support/process.h"

#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>

namespace korva::test {

ProcessResult RunProcess(const std::vector<std::string>& argv, const std::string& standardInput,
                         const std::string& workingDirectory) {
  // The argument list is built before the fork: between fork and exec the child of a threaded
  // process may not allocate (another thread may have held the allocator's lock at the fork).
  std::vector<char*> args;
  for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  int out[2], in[2];
  if (pipe(out) != 0 || pipe(in) != 0) throw std::runtime_error("pipe failed");
  pid_t pid = fork();
  if (pid < 0) throw std::runtime_error("fork failed");
  if (pid == 0) {
    dup2(in[0], 0);
    dup2(out[1], 1);
    dup2(out[1], 2);
    close(in[1]);
    close(out[0]);
    if (!workingDirectory.empty() && chdir(workingDirectory.c_str()) != 0) _exit(126);
    execv(args[0], args.data());
    _exit(127);
  }
  close(in[0]);
  close(out[1]);
  if (!standardInput.empty()) {
    ssize_t written = write(in[1], standardInput.data(), standardInput.size());
    (void)written;
  }
  close(in[1]);
  ProcessResult result;
  char buffer[4096];
  ssize_t n;
  while ((n = read(out[0], buffer, sizeof buffer)) > 0) result.output.append(buffer, static_cast<size_t>(n));
  close(out[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

}  // namespace korva::test
