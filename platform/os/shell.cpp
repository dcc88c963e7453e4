#include "platform/os/shell.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sstream>

#include "platform/base/exceptions.h"
#include "platform/base/system_errors.h"

extern char** environ;

namespace korva::os {

namespace {

pid_t Spawn(const std::string& program, const std::vector<std::string>& arguments) {
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  const int failed = posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ);
  if (failed != 0) throw Exception("Não foi possível executar " + program + ": " + SystemErrorText(failed));
  return pid;
}

// An absolute path never starts with "-", so no program can take it for an option.
std::string AbsolutePath(const std::string& path) { return std::filesystem::absolute(path).lexically_normal().string(); }

std::string RequireProgram(const std::string& name, const std::string& purpose) {
  const std::string program = FindProgram(name);
  if (program.empty()) throw Exception("Não há programa para " + purpose + " (" + name + " não encontrado)");
  return program;
}

std::mutex& ShellMutex() {
  static std::mutex mutex;
  return mutex;
}

std::shared_ptr<ShellService>& InstalledShell() {
  static std::shared_ptr<ShellService> shell = std::make_shared<SystemShell>();
  return shell;
}

}  // namespace

std::string FindProgram(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::istringstream folders(path ? path : "/usr/local/bin:/usr/bin:/bin");
  std::string folder;
  while (std::getline(folders, folder, ':')) {
    if (folder.empty()) continue;
    const std::string candidate = folder + "/" + name;
    if (access(candidate.c_str(), X_OK) == 0) return candidate;
  }
  return "";
}

SystemShell::~SystemShell() { ReapFinished(); }

void SystemShell::ReapFinished() {
  std::lock_guard lock(mutex_);
  std::erase_if(running_, [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
}

void SystemShell::Open(const std::string& path) {
  ReapFinished();
  const pid_t pid = Spawn(RequireProgram("xdg-open", "abrir " + path), {AbsolutePath(path)});
  std::lock_guard lock(mutex_);
  running_.push_back(pid);
}

void SystemShell::Print(const std::string& path, const std::string& printer, const std::string& media) {
  std::vector<std::string> arguments;
  if (!printer.empty()) arguments.insert(arguments.end(), {"-d", printer});
  if (!media.empty()) arguments.insert(arguments.end(), {"-o", "media=" + media});
  arguments.insert(arguments.end(), {"--", AbsolutePath(path)});
  const pid_t pid = Spawn(RequireProgram("lp", "imprimir " + path), arguments);
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    throw Exception("A impressão de " + path + " falhou (lp terminou com erro)");
}

void ShellRecorder::Open(const std::string& path) {
  std::lock_guard lock(mutex_);
  calls_.push_back({"open", path, "", ""});
}

void ShellRecorder::Print(const std::string& path, const std::string& printer, const std::string& media) {
  std::lock_guard lock(mutex_);
  calls_.push_back({"print", path, printer, media});
}

std::vector<ShellRecorder::Call> ShellRecorder::Calls() const {
  std::lock_guard lock(mutex_);
  return calls_;
}

ShellService& Shell() {
  std::lock_guard lock(ShellMutex());
  return *InstalledShell();
}

std::shared_ptr<ShellService> SetShell(std::shared_ptr<ShellService> service) {
  std::lock_guard lock(ShellMutex());
  std::shared_ptr<ShellService> previous = InstalledShell();
  InstalledShell() = service ? std::move(service) : std::make_shared<SystemShell>();
  return previous;
}

ScopedShellRecorder::ScopedShellRecorder()
    : recorder_(std::make_shared<ShellRecorder>()), previous_(SetShell(recorder_)) {}

ScopedShellRecorder::~ScopedShellRecorder() { SetShell(previous_); }

}  // namespace korva::os
