// The system's spooler: the print queues CUPS lists (`lpstat -e`, the default one from
// `lpstat -d`), kept in memory with their paper forms.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <memory>
#include <sstream>

#include "platform/base/text.h"
#include "platform/os/shell.h"
#include "platform/print/printers.h"

extern char** environ;

namespace korva::print {

namespace {

// What the program writes on its standard output ("" when it cannot run or fails).
std::string Output(const std::string& program, const std::vector<std::string>& arguments) {
  std::vector<std::string> args = {program};
  args.insert(args.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  int pipeFds[2];
  if (::pipe2(pipeFds, O_CLOEXEC) != 0) return "";
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int rc = ::posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(pipeFds[1]);
  std::string text;
  if (rc == 0) {
    char buffer[4096];
    for (;;) {
      const ssize_t n = ::read(pipeFds[0], buffer, sizeof buffer);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      text.append(buffer, static_cast<size_t>(n));
    }
  }
  ::close(pipeFds[0]);
  if (rc != 0) return "";
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? text : std::string();
}

}  // namespace

std::unique_ptr<Spooler> MakeSystemSpooler() {
  auto spooler = std::make_unique<MemorySpooler>();
  const std::string lpstat = os::FindProgram("lpstat");
  if (lpstat.empty()) return spooler;
  std::istringstream queues(Output(lpstat, {"-e"}));
  for (std::string queue; std::getline(queues, queue);)
    if (!Trim(queue).empty()) spooler->AddPrinter(Trim(queue), "CUPS");
  // "system default destination: NAME"
  const std::string standard = Output(lpstat, {"-d"});
  const size_t colon = standard.find(':');
  if (colon != std::string::npos) spooler->SetDefaultPrinter(Trim(standard.substr(colon + 1)));
  return spooler;
}

}  // namespace korva::print
