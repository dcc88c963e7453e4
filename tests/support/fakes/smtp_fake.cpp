#include "support/fakes/smtp_fake.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "platform/net/base64.h"
#include "support/fakes/loopback_listener.h"

namespace korva::test {

struct SmtpFake::State {
  int listener = -1;
  int port = 0;
  std::thread thread;
  mutable std::mutex mutex;
  std::condition_variable received;
  bool hasMessage = false;
  bool stopping = false;
  SmtpSession session;

  int client = -1;
  std::string pending;

  // Waits for input in short slices so that destruction is never held up by a silent client.
  bool ReadLine(std::string& line) {
    for (;;) {
      const size_t end = pending.find("\r\n");
      if (end != std::string::npos) {
        line = pending.substr(0, end);
        pending.erase(0, end + 2);
        return true;
      }
      pollfd ready{client, POLLIN, 0};
      const int polled = poll(&ready, 1, 50);
      {
        std::lock_guard lock(mutex);
        if (stopping) return false;
      }
      if (polled <= 0) continue;
      char buffer[4096];
      const ssize_t n = read(client, buffer, sizeof buffer);
      if (n <= 0) return false;
      pending.append(buffer, static_cast<size_t>(n));
    }
  }

  void Send(const std::string& line) {
    const std::string text = line + "\r\n";
    size_t sent = 0;
    while (sent < text.size()) {
      const ssize_t n = write(client, text.data() + sent, text.size() - sent);
      if (n <= 0) return;
      sent += static_cast<size_t>(n);
    }
  }

  bool WaitForClient() {
    for (;;) {
      pollfd ready{listener, POLLIN, 0};
      const int polled = poll(&ready, 1, 50);
      {
        std::lock_guard lock(mutex);
        if (stopping) return false;
      }
      if (polled > 0) {
        client = accept(listener, nullptr, nullptr);
        return client >= 0;
      }
    }
  }

  static std::string Between(const std::string& text, char open, char close) {
    const size_t start = text.find(open);
    const size_t end = text.find(close, start == std::string::npos ? 0 : start + 1);
    if (start == std::string::npos || end == std::string::npos) return "";
    return text.substr(start + 1, end - start - 1);
  }

  void Record(const std::function<void(SmtpSession&)>& change) {
    std::lock_guard lock(mutex);
    change(session);
  }

  void Authenticate(const std::string& command) {
    std::string line;
    if (command.compare(0, 10, "AUTH PLAIN") == 0) {
      std::string encoded = command.size() > 11 ? command.substr(11) : "";
      if (encoded.empty()) {
        Send("334 ");
        if (!ReadLine(encoded)) return;
      }
      const std::string decoded = net::Base64Decode(encoded);  // authzid \0 user \0 password
      const size_t first = decoded.find('\0');
      const size_t second = decoded.find('\0', first + 1);
      if (first != std::string::npos && second != std::string::npos)
        Record([&](SmtpSession& s) {
          s.user = decoded.substr(first + 1, second - first - 1);
          s.password = decoded.substr(second + 1);
        });
      Send("235 2.7.0 Authentication successful");
    } else if (command.compare(0, 10, "AUTH LOGIN") == 0) {
      std::string user = command.size() > 11 ? command.substr(11) : "";
      if (user.empty()) {
        Send("334 VXNlcm5hbWU6");
        if (!ReadLine(user)) return;
      }
      Send("334 UGFzc3dvcmQ6");
      std::string password;
      if (!ReadLine(password)) return;
      Record([&](SmtpSession& s) {
        s.user = net::Base64Decode(user);
        s.password = net::Base64Decode(password);
      });
      Send("235 2.7.0 Authentication successful");
    } else {
      Send("504 5.5.4 Unrecognized authentication type");
    }
  }

  void ReadData() {
    Send("354 End data with <CR><LF>.<CR><LF>");
    std::string data, line;
    while (ReadLine(line)) {
      if (line == ".") {
        Record([&](SmtpSession& s) { s.data = data; });
        {
          std::lock_guard lock(mutex);
          hasMessage = true;
        }
        received.notify_all();
        Send("250 2.0.0 Ok: queued");
        return;
      }
      if (!line.empty() && line[0] == '.') line.erase(0, 1);
      data += line + "\r\n";
    }
  }

  void Run() {
    if (!WaitForClient()) return;
    Send("220 127.0.0.1 ESMTP korva test server");
    std::string command;
    while (ReadLine(command)) {
      Record([&](SmtpSession& s) { s.commands.push_back(command); });
      const std::string verb = command.substr(0, 4);
      if (verb == "EHLO") {
        Record([&](SmtpSession& s) { s.helo = command.size() > 5 ? command.substr(5) : ""; });
        Send("250-127.0.0.1");
        Send("250-AUTH PLAIN LOGIN");
        Send("250 8BITMIME");
      } else if (verb == "HELO") {
        Record([&](SmtpSession& s) { s.helo = command.size() > 5 ? command.substr(5) : ""; });
        Send("250 127.0.0.1");
      } else if (verb == "AUTH") {
        Authenticate(command);
      } else if (verb == "MAIL") {
        Record([&](SmtpSession& s) { s.mailFrom = Between(command, '<', '>'); });
        Send("250 2.1.0 Ok");
      } else if (verb == "RCPT") {
        Record([&](SmtpSession& s) { s.recipients.push_back(Between(command, '<', '>')); });
        Send("250 2.1.5 Ok");
      } else if (verb == "DATA") {
        ReadData();
      } else if (verb == "QUIT") {
        Send("221 2.0.0 Bye");
        break;
      } else if (verb == "RSET" || verb == "NOOP") {
        Send("250 2.0.0 Ok");
      } else {
        Send("502 5.5.2 Command not recognized");
      }
    }
    close(client);
  }
};

SmtpFake::SmtpFake() : state_(std::make_shared<State>()) {
  State& state = *state_;
  state.listener = ListenOnLoopback("SmtpFake", 1, state.port);
  state.thread = std::thread([&state] { state.Run(); });
}

SmtpFake::~SmtpFake() {
  {
    std::lock_guard lock(state_->mutex);
    state_->stopping = true;
  }
  if (state_->thread.joinable()) state_->thread.join();
  close(state_->listener);
}

int SmtpFake::Port() const { return state_->port; }

bool SmtpFake::WaitForMessage(std::chrono::milliseconds timeout) {
  std::unique_lock lock(state_->mutex);
  return state_->received.wait_for(lock, timeout, [this] { return state_->hasMessage; });
}

SmtpSession SmtpFake::Message() const {
  std::lock_guard lock(state_->mutex);
  return state_->session;
}

}  // namespace korva::test
