#pragma once
// A peer that dies in the middle of a request: listens on 127.0.0.1 at a free port, takes each
// connection, reads what the client sends and closes the connection without answering, as a
// service whose process was killed while it handled the request. The client sees the exchange
// cut off (no answer at all), not a refused connection.
#include <memory>

namespace korva::test {

class DroppingServer {
 public:
  DroppingServer();
  ~DroppingServer();
  DroppingServer(const DroppingServer&) = delete;
  DroppingServer& operator=(const DroppingServer&) = delete;

  int Port() const;
  // How many connections it took and dropped.
  int Dropped() const;

 private:
  struct State;
  std::shared_ptr<State> state_;
};

}  // namespace korva::test
