#include "frame/files/shell_files.h"

#include <filesystem>

#include "platform/base/exceptions.h"
#include "platform/os/shell.h"

namespace korva {

namespace {

bool FileExists(const std::string& path) {
  std::error_code error;
  return !path.empty() && std::filesystem::is_regular_file(path, error);
}

}  // namespace

bool AbreArquivo(const std::string& path) {
  if (!FileExists(path)) return false;
  try {
    os::Shell().Open(path);
  } catch (const Exception&) {
    // The screens only ask whether the file was there; a desktop without a viewer shows nothing.
  }
  return true;
}

bool ImprimeArquivo(const std::string& path) {
  if (!FileExists(path)) return false;
  try {
    os::Shell().Print(path);
  } catch (const Exception&) {
    // As AbreArquivo: the answer is about the file, not about the print queue.
  }
  return true;
}

}  // namespace korva
