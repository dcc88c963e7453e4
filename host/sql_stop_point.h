#pragma once
// A point where korva-host run stops itself: before the Nth statement whose text in the engine's
// SQL (SQLite's, or PostgreSQL's) contains a given piece of text begins on the host's session (the
// library's statements included, as they run on the handle it handed over; on PostgreSQL the
// statements the server runs for a statement, its triggers', are not seen). The host prints "korva-host: parado antes de: <statement>"
// and stops with SIGSTOP, so that whoever drives it can kill it right there or let it go on with
// SIGCONT; the reliability tests kill a run at chosen steps this way.
#include <string>

#include "platform/sql/connection.h"

namespace korva::host {

struct SqlStopPoint {
  std::string text;  // empty: no stop point
  int occurrence = 1;
};

// Watches the handle's statements for the stop point (nothing when its text is empty). The point
// must outlive the handle's use.
void WatchForStopPoint(sql::Connection& connection, const SqlStopPoint& point);

}  // namespace korva::host
