#include "services/http/request_deadlines.h"

#include <dirent.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <utility>

namespace korva::services {

namespace {

int PortOf(const sockaddr_in& address) { return ntohs(address.sin_port); }

}  // namespace

// The library's thread pool, each task timed from the moment a worker takes it to its end.
class RequestDeadlines::TimedQueue final : public httplib::TaskQueue {
 public:
  TimedQueue(RequestDeadlines& deadlines, size_t workers) : deadlines_(deadlines), pool_(workers) {}
  void enqueue(std::function<void()> fn) override {
    const uint64_t id = deadlines_.Accepted();
    pool_.enqueue([this, id, fn = std::move(fn)] {
      deadlines_.Begin(id);
      fn();
      deadlines_.End(id);
    });
  }
  void shutdown() override { pool_.shutdown(); }

 private:
  RequestDeadlines& deadlines_;
  httplib::ThreadPool pool_;
};

RequestDeadlines::RequestDeadlines(std::chrono::milliseconds deadline)
    : deadline_(deadline), watch_([this] { Watch(); }) {}

RequestDeadlines::~RequestDeadlines() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  watch_.join();
}

void RequestDeadlines::SetPort(int port) {
  std::lock_guard lock(mutex_);
  port_ = port;
}

httplib::TaskQueue* RequestDeadlines::NewTaskQueue(size_t workers) { return new TimedQueue(*this, workers); }

uint64_t RequestDeadlines::Accepted() {
  std::lock_guard lock(mutex_);
  DIR* folder = opendir("/proc/self/fd");
  if (folder == nullptr) return 0;
  Connection found;
  for (dirent* entry = readdir(folder); entry != nullptr && found.fd < 0; entry = readdir(folder)) {
    char* end = nullptr;
    const long fd = std::strtol(entry->d_name, &end, 10);
    if (end == entry->d_name || *end != '\0' || fd == dirfd(folder)) continue;
    struct stat status {};
    if (fstat(static_cast<int>(fd), &status) != 0 || !S_ISSOCK(status.st_mode)) continue;
    bool known = false;
    for (const auto& [id, connection] : connections_) known = known || connection.inode == status.st_ino;
    if (known) continue;
    // A connection to the server: bound to its port, with a client at the other end.
    sockaddr_in local{}, client{};
    socklen_t length = sizeof local;
    if (getsockname(static_cast<int>(fd), reinterpret_cast<sockaddr*>(&local), &length) != 0 ||
        local.sin_family != AF_INET || PortOf(local) != port_)
      continue;
    length = sizeof client;
    if (getpeername(static_cast<int>(fd), reinterpret_cast<sockaddr*>(&client), &length) != 0) continue;
    found.fd = static_cast<int>(fd);
    found.inode = status.st_ino;
    found.clientPort = PortOf(client);
  }
  closedir(folder);
  if (found.fd < 0) return 0;
  const uint64_t id = next_++;
  connections_[id] = found;
  return id;
}

void RequestDeadlines::Begin(uint64_t id) {
  std::lock_guard lock(mutex_);
  const auto connection = connections_.find(id);
  if (connection == connections_.end()) return;
  connection->second.state = State::Reading;
  connection->second.since = std::chrono::steady_clock::now();
}

void RequestDeadlines::End(uint64_t id) {
  std::lock_guard lock(mutex_);
  connections_.erase(id);
}

void RequestDeadlines::RequestRead(int clientPort) {
  std::lock_guard lock(mutex_);
  for (auto& [id, connection] : connections_)
    if (connection.clientPort == clientPort) connection.state = State::Handling;
}

void RequestDeadlines::Answered(int clientPort) {
  std::lock_guard lock(mutex_);
  for (auto& [id, connection] : connections_) {
    if (connection.clientPort != clientPort || connection.state != State::Handling) continue;
    connection.state = State::Reading;
    connection.since = std::chrono::steady_clock::now();
  }
}

void RequestDeadlines::Watch() {
  std::unique_lock lock(mutex_);
  while (!stopping_) {
    changed_.wait_for(lock, std::chrono::milliseconds(100), [this] { return stopping_; });
    const auto now = std::chrono::steady_clock::now();
    for (auto& [id, connection] : connections_) {
      if (connection.state != State::Reading || connection.cut || now - connection.since < deadline_) continue;
      // Still the connection found (its descriptor is not yet another file's): its reading side is
      // shut, the library's next read finds the end and closes it.
      struct stat status {};
      if (fstat(connection.fd, &status) == 0 && status.st_ino == connection.inode) ::shutdown(connection.fd, SHUT_RD);
      connection.cut = true;
    }
  }
}

}  // namespace korva::services
