#pragma once
// Failures of the network layer. Messages name the peer (scheme, host and path only) and what
// went wrong; they never carry a password, a token, a cookie or a query string.
#include <string>
#include <vector>

#include "platform/base/exceptions.h"

namespace korva::net {

class ENetError : public Exception {
 public:
  explicit ENetError(const std::string& message, bool timedOut = false, bool refused = false)
      : Exception(message), timedOut_(timedOut), refused_(refused) {}
  // True when the peer did not answer within the time-out.
  bool TimedOut() const { return timedOut_; }
  // True when nothing listened at the peer's address (the connection was refused).
  bool ConnectionRefused() const { return refused_; }

 private:
  bool timedOut_;
  bool refused_;
};

// What a failed transfer of the transfer library (its CURLcode) means to a clerk, in Portuguese:
// what happened and what to check. The library's own text goes to the technical log only.
std::string TransferFailureText(int curlCode);

// The address without user information, query and fragment: what a message may show.
std::string SafeUrl(const std::string& url);

// The text with every non-empty secret replaced by "***".
std::string RedactSecrets(std::string text, const std::vector<std::string>& secrets);

}  // namespace korva::net
