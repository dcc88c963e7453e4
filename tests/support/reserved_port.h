#pragma once
// A free port of 127.0.0.1 held for a test: bound and never listening, so a client that connects
// to it is refused (a service that is down), the system gives it to no other program that asks
// for a free port, and a loopback server of the test may still listen on it (the service back on
// its address) while it is held. Released with the object.
namespace korva::test {

class ReservedPort {
 public:
  ReservedPort();
  ~ReservedPort();
  ReservedPort(const ReservedPort&) = delete;
  ReservedPort& operator=(const ReservedPort&) = delete;
  int Port() const { return port_; }

 private:
  int socket_ = -1;
  int port_ = 0;
};

}  // namespace korva::test
