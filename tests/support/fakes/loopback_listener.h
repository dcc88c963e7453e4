#pragma once
// A listening TCP socket on 127.0.0.1 at a free port, for the fakes that speak their own protocol
// on a raw socket (SMTP, a peer that drops its requests).
namespace korva::test {

// The listening socket; `port` receives the port it took. Raises std::runtime_error naming
// `who` when it cannot listen.
int ListenOnLoopback(const char* who, int backlog, int& port);

}  // namespace korva::test
