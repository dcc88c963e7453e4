#pragma once
// Failures of the network layer. Messages name the peer (scheme, host and path only) and what
// went wrong; they never carry a password, a token, a cookie or a query string.
#include <string>
#include <vector>

#include "platform/base/exceptions.h"

namespace korva::net {

// What a failure says about the peer, for callers that tell a user which way a service failed.
struct NetFailure {
  bool timedOut = false;  // the peer did not answer within the time-out
  bool refused = false;   // nothing listened at the peer's address
  bool noAnswer = false;  // the exchange itself failed: no complete answer came back
  long httpStatus = 0;    // the peer answered, with this status, something the caller cannot use
};

class ENetError : public Exception {
 public:
  explicit ENetError(const std::string& message, bool timedOut = false, bool refused = false)
      : ENetError(message, NetFailure{timedOut, refused, timedOut || refused, 0}) {}
  ENetError(const std::string& message, const NetFailure& failure) : Exception(message), failure_(failure) {}
  // True when the peer did not answer within the time-out.
  bool TimedOut() const { return failure_.timedOut; }
  // True when nothing listened at the peer's address (the connection was refused).
  bool ConnectionRefused() const { return failure_.refused; }
  // True when no complete answer came back: refused, cut off, timed out, unreachable.
  bool NoAnswer() const { return failure_.noAnswer; }
  // The status of an answer the caller could not use (an error status, or no valid message);
  // 0 when no answer came or the request never left.
  long HttpStatus() const { return failure_.httpStatus; }

 private:
  NetFailure failure_;
};

// What a failed transfer of the transfer library (its CURLcode) means to a clerk, in Portuguese:
// what happened and what to check. The library's own text goes to the technical log only.
std::string TransferFailureText(int curlCode);

// What an answer of error status says, to follow the name of who answered: "respondeu com erro
// (HTTP 502)".
std::string HttpStatusText(long status);

// The failure of an answer of error status from `servico` (who answered, as the message names
// it: "O serviço http://host/path"): "<servico> respondeu com erro (HTTP 502)", the status kept.
// The status line's own words, the server's and in English, go to the technical log only.
ENetError HttpStatusError(const std::string& servico, long status, const std::string& reason);

// The address without user information, query and fragment: what a message may show.
std::string SafeUrl(const std::string& url);

// The text with every non-empty secret replaced by "***".
std::string RedactSecrets(std::string text, const std::vector<std::string>& secrets);

}  // namespace korva::net
