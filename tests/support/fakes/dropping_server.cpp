#include "support/fakes/dropping_server.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <string>
#include <thread>

#include "support/fakes/loopback_listener.h"

namespace korva::test {

struct DroppingServer::State {
  int listener = -1;
  int port = 0;
  std::atomic<bool> stopping{false};
  std::atomic<int> dropped{0};
  std::thread thread;

  // Reads until the client has sent its request's head (or stops sending), then closes.
  void Drop(int client) {
    std::string received;
    for (int slices = 0; slices < 20 && received.find("\r\n\r\n") == std::string::npos; ++slices) {
      pollfd ready{client, POLLIN, 0};
      if (poll(&ready, 1, 50) <= 0) continue;
      char buffer[4096];
      const ssize_t n = read(client, buffer, sizeof buffer);
      if (n <= 0) break;
      received.append(buffer, static_cast<size_t>(n));
    }
    // Counted before the client can see the connection go.
    ++dropped;
    close(client);
  }

  void Serve() {
    while (!stopping) {
      pollfd ready{listener, POLLIN, 0};
      if (poll(&ready, 1, 50) <= 0) continue;
      const int client = accept(listener, nullptr, nullptr);
      if (client >= 0) Drop(client);
    }
  }
};

DroppingServer::DroppingServer() : state_(std::make_shared<State>()) {
  State& state = *state_;
  state.listener = ListenOnLoopback("DroppingServer", 8, state.port);
  state.thread = std::thread([&state] { state.Serve(); });
}

DroppingServer::~DroppingServer() {
  state_->stopping = true;
  if (state_->thread.joinable()) state_->thread.join();
  close(state_->listener);
}

int DroppingServer::Port() const { return state_->port; }

int DroppingServer::Dropped() const { return state_->dropped; }

}  // namespace korva::test
