#include "platform/base/file_writes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>

#include "platform/base/exceptions.h"
#include "platform/base/technical_log.h"

namespace korva {

void HoldBackFileSizeSignal() {
  static const bool held = [] {
    struct sigaction current {};
    return sigaction(SIGXFSZ, nullptr, &current) == 0 && current.sa_handler == SIG_DFL &&
           std::signal(SIGXFSZ, SIG_IGN) != SIG_ERR;
  }();
  (void)held;
}

bool IsNoRoomError(int error) { return error == ENOSPC || error == EDQUOT || error == EFBIG; }

std::string DiskFullFileMessage(const std::string& path) {
  return "O disco está cheio: o arquivo " + path +
         " não pôde ser gravado, e nada dele ficou no disco. Libere espaço nesse disco e repita a operação.";
}

void WriteWholeFile(const std::string& path, std::string_view bytes, const std::string& failure, bool append) {
  const int flags = O_WRONLY | O_CREAT | O_CLOEXEC | (append ? O_APPEND : O_TRUNC);
  struct stat before {};
  const bool existed = ::stat(path.c_str(), &before) == 0;
  const int fd = ::open(path.c_str(), flags, 0666);
  if (fd < 0) {
    const int error = errno;
    LogTechnical("gravação de " + path, std::strerror(error));
    throw Exception(IsNoRoomError(error) ? DiskFullFileMessage(path) : failure);
  }
  int error = 0;
  for (size_t written = 0; written < bytes.size() && error == 0;) {
    const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
    if (n > 0) written += static_cast<size_t>(n);
    else if (n < 0 && errno != EINTR) error = errno;
  }
  if (::close(fd) != 0 && error == 0) error = errno;
  if (error == 0) return;
  // Nothing of a failed write is left: a half-written print or export is taken for a whole one.
  if (append && existed) {
    if (::truncate(path.c_str(), before.st_size) != 0) LogTechnical("gravação de " + path, std::strerror(errno));
  } else {
    ::unlink(path.c_str());
  }
  LogTechnical("gravação de " + path, std::strerror(error));
  throw Exception(IsNoRoomError(error) ? DiskFullFileMessage(path) : failure);
}

}  // namespace korva
