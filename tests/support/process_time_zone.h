#pragma once
// The time zone of the test's own process for one scope: the zone the clock of an embedded
// database reads (SYSDATE is the local time of the process that runs the database), set through
// TZ and restored when the scope ends.
#include <string>

namespace korva::test {

class ProcessTimeZone {
 public:
  // `zone`: a TZ value ("UTC", "America/Sao_Paulo").
  explicit ProcessTimeZone(const std::string& zone);
  ~ProcessTimeZone();
  ProcessTimeZone(const ProcessTimeZone&) = delete;
  ProcessTimeZone& operator=(const ProcessTimeZone&) = delete;

 private:
  bool had_ = false;
  std::string previous_;
};

}  // namespace korva::test
