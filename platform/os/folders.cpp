#include "platform/os/folders.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <vector>

#include "platform/base/exceptions.h"
#include "platform/base/system_errors.h"

namespace korva::os {

namespace {

std::string EnvOr(const char* name, const std::string& fallback) {
  const char* value = std::getenv(name);
  return value && *value ? value : fallback;
}

std::string HomeFolder() { return EnvOr("HOME", "/"); }

}  // namespace

std::string IncludeTrailingSeparator(const std::string& folder) {
  std::string result = folder;
  while (result.size() > 1 && result.back() == '/') result.pop_back();
  if (result.empty() || result.back() != '/') result += '/';
  return result;
}

std::string TempFolder() {
  const std::string base = IncludeTrailingSeparator(EnvOr("TMPDIR", "/tmp"));
  const std::string folder = base + "korva-" + std::to_string(getuid());
  if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
    throw Exception("Não foi possível criar a pasta temporária " + folder + ": " + SystemErrorText(errno));
  // The folder must be a real folder of this user that nobody else can write into.
  struct stat info {};
  if (lstat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != getuid() ||
      (info.st_mode & 0077) != 0)
    throw Exception("A pasta temporária " + folder + " não pertence ao usuário ou não é privada");
  return folder + "/";
}

std::string SpecialFolderPath(SpecialFolder folder) {
  switch (folder) {
    case SpecialFolder::AppData:
      return IncludeTrailingSeparator(EnvOr("XDG_DATA_HOME", HomeFolder() + "/.local/share"));
    case SpecialFolder::CommonAppData:
      return IncludeTrailingSeparator(EnvOr("KORVA_COMMON_APPDATA", "/var/lib/korva"));
    case SpecialFolder::Config:
      return IncludeTrailingSeparator(EnvOr("XDG_CONFIG_HOME", HomeFolder() + "/.config"));
    case SpecialFolder::Documents:
      return IncludeTrailingSeparator(HomeFolder() + "/Documents");
    case SpecialFolder::System:
      return "/usr/lib/";
  }
  throw Exception("Pasta especial desconhecida");
}

std::string HostExecutableFolder() {
  std::error_code error;
  const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) throw Exception("Não foi possível determinar a pasta do executável: " + SystemErrorText(error.value()));
  return IncludeTrailingSeparator(executable.parent_path().string());
}

bool ForceDirectories(const std::string& path) {
  if (path.empty()) return false;
  std::error_code error;
  std::filesystem::create_directories(path, error);
  return std::filesystem::is_directory(path, error);
}

std::string SafeJoin(const std::string& folder, const std::string& fileName) {
  const bool invalid = fileName.empty() || fileName == "." || fileName == ".." ||
                       fileName.find_first_of(std::string("/\\\0", 3)) != std::string::npos;
  if (invalid) throw Exception("Nome de arquivo inválido: \"" + fileName + "\"");
  return IncludeTrailingSeparator(folder) + fileName;
}

std::string UniqueTempFileName(const std::string& prefix, const std::string& extension, const std::string& folder) {
  std::string pattern = IncludeTrailingSeparator(folder.empty() ? TempFolder() : folder) + prefix + "XXXXXX" + extension;
  std::vector<char> buffer(pattern.begin(), pattern.end());
  buffer.push_back('\0');
  const int descriptor = mkstemps(buffer.data(), static_cast<int>(extension.size()));
  if (descriptor < 0) throw Exception("Não foi possível criar um arquivo temporário em " + pattern + ": " + SystemErrorText(errno));
  close(descriptor);
  return buffer.data();
}

std::string UniqueTempFolder(const std::string& prefix, const std::string& folder) {
  std::string pattern = IncludeTrailingSeparator(folder.empty() ? TempFolder() : folder) + prefix + "XXXXXX";
  std::vector<char> buffer(pattern.begin(), pattern.end());
  buffer.push_back('\0');
  if (mkdtemp(buffer.data()) == nullptr)
    throw Exception("Não foi possível criar uma pasta temporária em " + pattern + ": " + SystemErrorText(errno));
  return IncludeTrailingSeparator(buffer.data());
}

}  // namespace korva::os
