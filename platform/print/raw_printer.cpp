#include "platform/print/raw_printer.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <map>
#include <vector>

#include "platform/base/exceptions.h"
#include "platform/base/file_writes.h"
#include "platform/base/system_errors.h"
#include "platform/base/text.h"

extern char** environ;

namespace korva::print {
namespace {

std::map<std::string, std::string>& PortTable() {
  static std::map<std::string, std::string> table = {
      {"LPT1", "/dev/lp0"},   {"LPT2", "/dev/lp1"},   {"LPT3", "/dev/lp2"},   {"PRN", "/dev/lp0"},
      {"COM1", "/dev/ttyS0"}, {"COM2", "/dev/ttyS1"}, {"COM3", "/dev/ttyS2"}, {"COM4", "/dev/ttyS3"},
  };
  return table;
}

PortOutput& CurrentPortOutput() {
  static PortOutput output;
  return output;
}

std::string& QueueProgram() {
  static std::string program = "lp";
  return program;
}

std::string PortKey(const std::string& port) {
  std::string key = UpperCase(Trim(port));
  if (!key.empty() && key.back() == ':') key.pop_back();
  return key;
}

void WriteAll(int fd, std::string_view bytes, const std::string& target) {
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      throw Exception("Erro ao enviar a impressão para " + target + ": " + SystemErrorText(errno));
    }
    done += static_cast<size_t>(n);
  }
}

// Writes to a pipe with SIGPIPE held back, so a queue program that exits early gives an
// error instead of ending the process.
void WriteToPipe(int fd, std::string_view bytes, const std::string& target) {
  sigset_t pipeSignal, previous;
  sigemptyset(&pipeSignal);
  sigaddset(&pipeSignal, SIGPIPE);
  pthread_sigmask(SIG_BLOCK, &pipeSignal, &previous);
  std::string failure;
  try {
    WriteAll(fd, bytes, target);
  } catch (const Exception& e) {
    failure = e.Message();
  }
  const timespec noWait{0, 0};
  while (sigtimedwait(&pipeSignal, nullptr, &noWait) > 0) {
  }
  pthread_sigmask(SIG_SETMASK, &previous, nullptr);
  if (!failure.empty()) throw Exception(failure);
}

}  // namespace

void WriteRawFile(const std::string& path, std::string_view bytes) {
  WriteWholeFile(path, bytes, "Erro ao gravar o arquivo de impressão " + path);
}

void SetPrinterPortDevice(const std::string& port, const std::string& devicePath) {
  PortTable()[PortKey(port)] = devicePath;
}

std::string PortDevice(const std::string& port) {
  const auto found = PortTable().find(PortKey(port));
  if (found != PortTable().end()) return found->second;
  const std::string path = Trim(port);
  if (path.rfind("/dev/", 0) == 0 && path.find("/../") == std::string::npos) return path;
  throw Exception("Porta de impressora inválida: " + port);
}

void SetPortOutput(PortOutput output) { CurrentPortOutput() = std::move(output); }

void SendToPort(const std::string& port, std::string_view bytes) {
  if (CurrentPortOutput()) {
    CurrentPortOutput()(port, bytes);
    return;
  }
  const std::string device = PortDevice(port);
  // Ports are written, never created: a file stand-in of a port must exist already when it is
  // a regular path (tests create it), and devices always do.
  const int fd = ::open(device.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
  if (fd < 0) throw Exception("Não foi possível abrir a porta " + port + " (" + device + "): " + SystemErrorText(errno));
  try {
    WriteAll(fd, bytes, port);
  } catch (...) {
    ::close(fd);
    throw;
  }
  ::close(fd);
}

void SetPrintQueueProgram(const std::string& program) { QueueProgram() = program.empty() ? "lp" : program; }

void SendToPrintQueue(const std::string& queue, std::string_view bytes) {
  std::vector<std::string> args = {QueueProgram(), "-o", "raw"};
  // "-d<name>" as one argument: a queue name can never be read as another option.
  if (!queue.empty()) args.push_back("-d" + queue);
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);

  int pipeFds[2];
  if (::pipe2(pipeFds, O_CLOEXEC) != 0) throw Exception(std::string("Erro ao preparar a impressão: ") + SystemErrorText(errno));
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeFds[0], STDIN_FILENO);
  pid_t pid = 0;
  const int rc = ::posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(pipeFds[0]);
  if (rc != 0) {
    ::close(pipeFds[1]);
    throw Exception("Não foi possível executar " + args[0] + ": " + SystemErrorText(rc));
  }
  std::string failure;
  try {
    WriteToPipe(pipeFds[1], bytes, queue.empty() ? "a impressora padrão" : queue);
  } catch (const Exception& e) {
    failure = e.Message();
  }
  ::close(pipeFds[1]);
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  if (!failure.empty()) throw Exception(failure);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    throw Exception("A fila de impressão " + (queue.empty() ? std::string("padrão") : queue) + " recusou o trabalho");
  }
}

}  // namespace korva::print
