#include "support/process_time_zone.h"

#include <cstdlib>
#include <ctime>

namespace korva::test {

ProcessTimeZone::ProcessTimeZone(const std::string& zone) {
  if (const char* atual = std::getenv("TZ")) {
    had_ = true;
    previous_ = atual;
  }
  setenv("TZ", zone.c_str(), 1);
  tzset();
}

ProcessTimeZone::~ProcessTimeZone() {
  if (had_)
    setenv("TZ", previous_.c_str(), 1);
  else
    unsetenv("TZ");
  tzset();
}

}  // namespace korva::test
