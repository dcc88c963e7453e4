#include "platform/office/office_connection.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <thread>
#include <vector>

#include "platform/office/office.h"
#include "platform/office/uno_bridge_script.h"
#include "platform/os/folders.h"

extern char** environ;

namespace korva::office {

namespace fs = std::filesystem;

namespace {

constexpr int kStartTimeoutMs = 60000;
constexpr int kRequestTimeoutMs = 120000;
// How long an office asked to end has to answer, and then to be gone, before it is made to end.
constexpr int kEndTimeoutMs = 10000;
// LibreOffice asks to be started again (exit code 81) after it has made a new user profile.
constexpr int kRestartRequested = 81;

std::string ProgramFolder() {
  const char* folder = std::getenv("KORVA_LIBREOFFICE");
  return folder != nullptr && *folder != '\0' ? folder : "/usr/lib/libreoffice/program";
}

bool Executable(const std::string& path) { return ::access(path.c_str(), X_OK) == 0 && fs::is_regular_file(path); }

// The interpreter that carries LibreOffice's UNO binding: the office's own, else Debian's.
std::string Interpreter(const std::string& program) {
  if (Executable(program + "/python")) return program + "/python";
  if (Executable("/usr/bin/python3")) return "/usr/bin/python3";
  return "";
}

// The environment of the children: ours, with the bridge's Python path set to the office's
// program folder (where an office of its own keeps the UNO binding) and, when `temporary` is
// given, that folder as the temporary folder.
std::vector<std::string> ChildEnvironment(const std::string& program, const std::string& temporary = "") {
  std::vector<std::string> environment;
  for (char** variable = environ; *variable != nullptr; ++variable) {
    const std::string entry = *variable;
    if (entry.starts_with("PYTHONPATH=") || entry.starts_with("PYTHONHOME=")) continue;
    if (!temporary.empty() && entry.starts_with("TMPDIR=")) continue;
    environment.push_back(entry);
  }
  environment.push_back("PYTHONPATH=" + program);
  if (!temporary.empty()) environment.push_back("TMPDIR=" + temporary);
  return environment;
}

// Starts `arguments` with `io` as its standard input and output (-1: /dev/null) and the error
// stream on /dev/null. The child is killed when the thread that started it ends, so that it never
// outlives this program.
pid_t Spawn(const std::vector<std::string>& arguments, const std::vector<std::string>& environment, int io) {
  std::vector<char*> argv;
  for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  std::vector<char*> envp;
  for (const std::string& e : environment) envp.push_back(const_cast<char*>(e.c_str()));
  envp.push_back(nullptr);
  const pid_t parent = ::getpid();
  const pid_t pid = ::fork();
  if (pid != 0) return pid;
  // The child: only calls that are safe after fork in a threaded program.
  ::prctl(PR_SET_PDEATHSIG, SIGKILL);
  if (::getppid() != parent) ::_exit(127);
  sigset_t none;
  sigemptyset(&none);
  ::sigprocmask(SIG_SETMASK, &none, nullptr);
  const int null = ::open("/dev/null", O_RDWR);
  ::dup2(io >= 0 ? io : null, STDIN_FILENO);
  ::dup2(io >= 0 ? io : null, STDOUT_FILENO);
  ::dup2(null, STDERR_FILENO);
  ::execve(argv[0], argv.data(), envp.data());
  ::_exit(127);
}

// Waits up to `timeoutMs` for the child to end and reaps it; false when it is still running.
bool Ended(pid_t pid, int timeoutMs) {
  if (pid <= 0) return true;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  for (;;) {
    const pid_t done = ::waitpid(pid, nullptr, WNOHANG);
    if (done == pid || (done < 0 && errno != EINTR)) return true;
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

// Sends `signal` to the child and waits up to `timeoutMs` for it to end, then kills it; reaps it
// either way.
void End(pid_t pid, int signal, int timeoutMs) {
  if (pid <= 0) return;
  ::kill(pid, signal);
  if (Ended(pid, timeoutMs)) return;
  ::kill(pid, SIGKILL);
  while (::waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
  }
}

std::string UniquePipeName() {
  static std::atomic<int> counter{0};
  return "korva-office-" + std::to_string(::getpid()) + "-" + std::to_string(++counter);
}

}  // namespace

Connection::Connection() : program_(ProgramFolder()), pipe_(UniquePipeName()) {
  if (!Executable(program_ + "/soffice.bin"))
    throw EOfficeError("LibreOffice não encontrado em " + program_ + " (soffice.bin).");
  if (Interpreter(program_).empty())
    throw EOfficeError("Python com a automação UNO do LibreOffice não encontrado (python3-uno).");
  std::string modelo = os::IncludeTrailingSeparator(os::TempFolder()) + "korva-office-XXXXXX";
  if (::mkdtemp(modelo.data()) == nullptr)
    throw EOfficeError("Não foi possível criar o perfil do LibreOffice em " + os::TempFolder() + ".");
  profile_ = modelo;
  if (::mkdir(TemporaryFolder().c_str(), 0700) != 0) {
    Shut(false);
    throw EOfficeError("Não foi possível criar o perfil do LibreOffice em " + os::TempFolder() + ".");
  }
  try {
    StartOffice();
    StartBridge();
    Request({{"op", "connect"},
             {"url", "uno:pipe,name=" + pipe_ + ";urp;StarOffice.ComponentContext"},
             {"timeout", kStartTimeoutMs / 1000}});
  } catch (...) {
    Shut(false);
    throw;
  }
}

Connection::~Connection() { Close(); }

std::string Connection::TemporaryFolder() const { return profile_ + "/temp"; }

void Connection::StartOffice() {
  office_ = Spawn({program_ + "/soffice.bin", "--headless", "--invisible", "--nologo", "--norestore", "--nodefault",
                   "--nolockcheck", "-env:UserInstallation=" + FileUrl(profile_),
                   "--accept=pipe,name=" + pipe_ + ";urp;StarOffice.ComponentContext"},
                  ChildEnvironment(program_, TemporaryFolder()), -1);
  if (office_ < 0) throw EOfficeError("Não foi possível iniciar o LibreOffice.", std::string("fork: ") + std::strerror(errno));
}

void Connection::StartBridge() {
  int ends[2];
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
    throw EOfficeError("Não foi possível iniciar a automação do LibreOffice.", std::strerror(errno));
  bridge_ = Spawn({Interpreter(program_), "-s", "-c", UnoBridgeScript()}, ChildEnvironment(program_), ends[1]);
  ::close(ends[1]);
  if (bridge_ < 0) {
    ::close(ends[0]);
    throw EOfficeError("Não foi possível iniciar a automação do LibreOffice.", std::strerror(errno));
  }
  toBridge_ = fromBridge_ = ends[0];
}

void Connection::Write(const std::string& line) {
  size_t written = 0;
  while (written < line.size()) {
    const ssize_t n = ::send(toBridge_, line.data() + written, line.size() - written, MSG_NOSIGNAL);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) throw EOfficeError("A automação do LibreOffice terminou.");
    written += static_cast<size_t>(n);
  }
}

std::string Connection::ReadAnswer(int timeoutMs, bool starting) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  int restarts = 0;
  for (;;) {
    const size_t end = pending_.find('\n');
    if (end != std::string::npos) {
      std::string line = pending_.substr(0, end);
      pending_.erase(0, end + 1);
      return line;
    }
    if (starting) {
      // The office may ask to be started again once it has made its profile; any other end
      // while starting is a failure to start.
      int status = 0;
      if (::waitpid(office_, &status, WNOHANG) == office_) {
        office_ = -1;
        if (WIFEXITED(status) && WEXITSTATUS(status) == kRestartRequested && ++restarts <= 3) {
          StartOffice();
        } else {
          throw EOfficeError("O LibreOffice terminou ao iniciar (" +
                             (WIFEXITED(status) ? "código " + std::to_string(WEXITSTATUS(status))
                                                : "sinal " + std::to_string(WTERMSIG(status))) +
                             ").");
        }
      }
    }
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) throw EOfficeError("O LibreOffice não respondeu a tempo.");
    pollfd watch{fromBridge_, POLLIN, 0};
    const int ready = ::poll(&watch, 1, static_cast<int>(std::min<long long>(left.count(), 100)));
    if (ready < 0 && errno != EINTR) throw EOfficeError("A automação do LibreOffice terminou.");
    if (ready <= 0) continue;
    char buffer[65536];
    const ssize_t n = ::recv(fromBridge_, buffer, sizeof buffer, 0);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return "";
    pending_.append(buffer, static_cast<size_t>(n));
  }
}

nlohmann::json Connection::Request(const nlohmann::json& request) {
  if (!Alive()) throw EOfficeError("O LibreOffice não está em execução.");
  const bool starting = request.value("op", "") == "connect";
  std::string answer;
  try {
    Write(request.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n");
    answer = ReadAnswer(starting ? kStartTimeoutMs : kRequestTimeoutMs, starting);
  } catch (const EOfficeError&) {
    Shut(false);
    throw;
  }
  if (answer.empty()) {
    Shut(false);
    throw EOfficeError("A automação do LibreOffice terminou.");
  }
  const nlohmann::json reply = nlohmann::json::parse(answer, nullptr, false);
  if (reply.is_discarded() || !reply.is_object()) {
    Shut(false);
    throw EOfficeError("A automação do LibreOffice deu uma resposta que não se esperava: feche o documento e tente "
                       "novamente.",
                       "unexpected answer: " + answer);
  }
  if (reply.contains("error"))
    throw EOfficeError("O LibreOffice recusou a operação pedida: verifique o documento e tente novamente.",
                       reply["error"].get<std::string>());
  return reply.value("result", nlohmann::json());
}

void Connection::Send(const nlohmann::json& request) {
  if (!Alive()) return;
  try {
    Write(request.dump() + "\n");
  } catch (const EOfficeError&) {
    Shut(false);
  }
}

void Connection::Close() { Shut(true); }

bool Connection::AskOfficeToEnd() {
  if (!Alive() || office_ <= 0) return false;
  try {
    Write(nlohmann::json({{"op", "terminate"}}).dump() + "\n");
    const nlohmann::json reply = nlohmann::json::parse(ReadAnswer(kEndTimeoutMs, false), nullptr, false);
    return reply.is_object() && reply.contains("result") && reply["result"].is_boolean() && reply["result"].get<bool>();
  } catch (const EOfficeError&) {
    // A bridge that is gone or silent leaves the office to be ended by signal, as a refusal does.
    return false;
  }
}

void Connection::Shut(bool askOffice) {
  // Ended on request, LibreOffice removes its pipes in /tmp and its temporary files; a signal
  // leaves them behind, so the signal is only the way out of an office that refuses or hangs.
  const bool ending = askOffice && AskOfficeToEnd();
  if (toBridge_ >= 0) {
    ::shutdown(toBridge_, SHUT_RDWR);
    ::close(toBridge_);
  }
  toBridge_ = fromBridge_ = -1;
  // The bridge ends at the end of its input.
  End(bridge_, SIGTERM, 2000);
  bridge_ = -1;
  if (!ending || !Ended(office_, kEndTimeoutMs)) End(office_, SIGTERM, 3000);
  office_ = -1;
  if (!profile_.empty()) {
    std::error_code ignored;
    fs::remove_all(profile_, ignored);
    profile_.clear();
  }
}

}  // namespace korva::office
