#pragma once
// Files the module writes whole (print jobs, PDFs, exports, saved documents): a write the disk
// has no room for, or one past the process's file-size limit (ulimit -f), is told as the full disk
// it amounts to, and leaves no part of the file behind. The signal such a limit raises (SIGXFSZ),
// which would end the process without a word, is held back once, as the process or a library of
// the module starts, so that the write fails and is told instead.
#include <string>
#include <string_view>

namespace korva {

// Holds SIGXFSZ back for the whole process (once; later calls do nothing), unless the host handles
// the signal itself.
void HoldBackFileSizeSignal();

// True for the system's errors of a write that found no room: a full disk, a full quota, a file
// past the process's file-size limit.
bool IsNoRoomError(int error);

// What the clerk reads when the file at `path` could not be written for want of room.
std::string DiskFullFileMessage(const std::string& path);

// Writes `bytes` as the whole of the file at `path` (made, or emptied first); `append` adds them
// at its end instead. When a write fails, what it wrote of the file is undone (a new file removed,
// an appended one cut back) and Exception is raised: DiskFullFileMessage for want of room, else
// `failure` (the caller's words for what could not be written); the system's text goes to the
// technical log.
void WriteWholeFile(const std::string& path, std::string_view bytes, const std::string& failure, bool append = false);

}  // namespace korva
