#pragma once
// A whole-request deadline for the connections of a loopback server. The HTTP library reads a
// request with a time-out for each read only, so a client sending a byte now and then would hold a
// worker as long as it liked, and enough of them every worker. Each connection is found as the
// server accepts it (the process's socket on the server's port not known yet), and timed from the
// moment a worker begins reading it until its request has come whole, then again from each answer
// until the next request has; one past the deadline has its reading side shut, which ends it and
// frees its worker. The handling of a request is not timed.
#include <httplib.h>
#include <sys/types.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

namespace korva::services {

class RequestDeadlines {
 public:
  explicit RequestDeadlines(std::chrono::milliseconds deadline);
  ~RequestDeadlines();
  RequestDeadlines(const RequestDeadlines&) = delete;
  RequestDeadlines& operator=(const RequestDeadlines&) = delete;

  // The port the server listens on (its connections are the sockets bound to it).
  void SetPort(int port);
  // A queue of `workers` threads for the server, each task (a connection) timed.
  httplib::TaskQueue* NewTaskQueue(size_t workers);
  // The request from the client's port has come whole: its handling is not timed.
  void RequestRead(int clientPort);
  // Its answer went out: the next request on the connection is timed.
  void Answered(int clientPort);

 private:
  class TimedQueue;
  enum class State { Queued, Reading, Handling };
  struct Connection {
    int fd = -1;
    ino_t inode = 0;
    int clientPort = -1;
    State state = State::Queued;
    std::chrono::steady_clock::time_point since;
    bool cut = false;
  };

  // The connection just accepted (the listener's thread, before it is queued); 0 when none is
  // found.
  uint64_t Accepted();
  void Begin(uint64_t id);
  void End(uint64_t id);
  void Watch();

  const std::chrono::milliseconds deadline_;
  int port_ = 0;
  std::mutex mutex_;
  std::condition_variable changed_;
  bool stopping_ = false;
  uint64_t next_ = 1;
  std::map<uint64_t, Connection> connections_;
  std::thread watch_;
};

}  // namespace korva::services
