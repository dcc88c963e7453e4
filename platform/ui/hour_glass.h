#pragma once
// The hourglass cursor for the length of a scope: set when made, the normal cursor back when it
// ends, an exception included.
#include "platform/ui/dispatch.h"

namespace korva {

class HourGlass {
 public:
  HourGlass() { Screen().Cursor = crHourGlass; }
  ~HourGlass() { Screen().Cursor = crDefault; }
  HourGlass(const HourGlass&) = delete;
  HourGlass& operator=(const HourGlass&) = delete;
};

}  // namespace korva
