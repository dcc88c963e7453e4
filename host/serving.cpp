#include "host/serving.h"

#include <pthread.h>

namespace korva::host {

std::optional<int> ReadPort(const std::string& value) {
  if (value.empty() || value.size() > 5 || value.find_first_not_of("0123456789") != std::string::npos)
    return std::nullopt;
  const int port = std::stoi(value);
  if (port > 65535) return std::nullopt;
  return port;
}

StopSignals::StopSignals() {
  sigemptyset(&signals_);
  sigaddset(&signals_, SIGTERM);
  sigaddset(&signals_, SIGINT);
  pthread_sigmask(SIG_BLOCK, &signals_, nullptr);
}

void StopSignals::Wait() {
  int signal = 0;
  sigwait(&signals_, &signal);
}

}  // namespace korva::host
