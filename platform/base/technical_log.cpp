/*
 * Builds the whole entry before writing it to standard error, dropping CR so that CR LF gives one
 * separator.
 */
#include "platform/base/technical_log.h"

#include <cstdio>

namespace korva {

void LogTechnical(const std::string& where, const std::string& text) {
  std::string line = "korva [" + where + "]: ";
  for (char c : text) {
    if (c == '\r') continue;
    if (c == '\n') line += " | ";
    else line += c;
  }
  line += '\n';
  std::fputs(line.c_str(), stderr);
  std::fflush(stderr);
}

}  // namespace korva
