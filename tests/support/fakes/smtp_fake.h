#pragma once
// A loopback SMTP server for tests: listens on 127.0.0.1 at a free port, accepts one session
// (EHLO, AUTH PLAIN or LOGIN, MAIL, RCPT, DATA, QUIT) and records what the client sent.
//
//   SmtpFake server;
//   ... send through 127.0.0.1:server.Port() ...
//   ASSERT_TRUE(server.WaitForMessage());
//   EXPECT_NE(server.Message().data.find("Subject: Nota"), std::string::npos);
#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace korva::test {

struct SmtpSession {
  std::string helo;
  std::string user;      // from AUTH, "" when the client did not authenticate
  std::string password;  // from AUTH
  std::string mailFrom;  // the address inside MAIL FROM:<…>
  std::vector<std::string> recipients;
  std::string data;  // the message as sent, dot-stuffing undone, without the final "."
  std::vector<std::string> commands;  // every command line, AUTH credentials included
};

class SmtpFake {
 public:
  SmtpFake();
  ~SmtpFake();
  SmtpFake(const SmtpFake&) = delete;
  SmtpFake& operator=(const SmtpFake&) = delete;

  int Port() const;
  // True once a message's DATA was received, false when the wait ran out.
  bool WaitForMessage(std::chrono::milliseconds timeout = std::chrono::seconds(5));
  SmtpSession Message() const;

 private:
  struct State;
  std::shared_ptr<State> state_;
};

}  // namespace korva::test
