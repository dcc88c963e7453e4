#pragma once
// The running LibreOffice behind an Office: its process, the bridge process and the pipes to the
// bridge, one request and its answer at a time.
#include <sys/types.h>

#include <string>

#include <nlohmann/json.hpp>

namespace korva::office {

class Connection {
 public:
  // Starts both processes and connects the bridge; raises EOfficeError.
  Connection();
  ~Connection();
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  // Sends `request` and returns its answer's result; raises EOfficeError with the answer's error,
  // or when the bridge is gone or does not answer in time (the processes are then ended).
  nlohmann::json Request(const nlohmann::json& request);
  // Sends a request that gets no answer (the release of an object); nothing when gone.
  void Send(const nlohmann::json& request);
  bool Alive() const { return bridge_ > 0; }
  // Asks the office to end (as quitting it would) and waits a bounded time for it, then ends
  // what is still running and removes the profile.
  void Close();

 private:
  // Ends both processes; `askOffice` asks the office to end before it is signalled.
  void Shut(bool askOffice);
  // Asks the office through the bridge to end; true when it agreed.
  bool AskOfficeToEnd();
  // The office's own temporary folder, inside the profile.
  std::string TemporaryFolder() const;
  void StartOffice();
  void StartBridge();
  // Reads the next answer line, watching the office process; "" when the bridge is gone.
  std::string ReadAnswer(int timeoutMs, bool starting);
  void Write(const std::string& line);

  std::string program_;  // LibreOffice's program folder
  std::string profile_;  // the private user profile folder, removed at the end
  std::string pipe_;     // the name the office accepts connections on
  pid_t office_ = -1;
  pid_t bridge_ = -1;
  int toBridge_ = -1;
  int fromBridge_ = -1;
  std::string pending_;  // answer bytes read past the last line
};

}  // namespace korva::office
