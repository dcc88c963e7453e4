#pragma once
// What the commands that serve a stand-in until they are stopped share: the port option and the
// stop signals (SIGTERM, SIGINT), which are blocked before the server's threads start (so no
// thread takes them) and then waited for.
#include <signal.h>

#include <optional>
#include <string>

namespace korva::host {

// A port option's value: 0 (a free port) to 65535, digits only.
std::optional<int> ReadPort(const std::string& value);

class StopSignals {
 public:
  StopSignals();
  // Returns when one of the stop signals arrives.
  void Wait();

 private:
  sigset_t signals_;
};

}  // namespace korva::host
