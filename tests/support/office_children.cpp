#include "support/office_children.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace korva::test {

namespace fs = std::filesystem;

namespace {

// The /proc folders of the children of this process that are LibreOffice.
std::vector<fs::path> OfficeProcesses() {
  std::vector<fs::path> found;
  const std::string self = std::to_string(::getpid());
  for (const auto& entry : fs::directory_iterator("/proc")) {
    const std::string name = entry.path().filename().string();
    if (name.empty() || name.find_first_not_of("0123456789") != std::string::npos) continue;
    std::ifstream stat(entry.path() / "stat");
    std::string line;
    if (!std::getline(stat, line)) continue;
    // pid (comm) state ppid ...
    const size_t open = line.find('('), close = line.rfind(')');
    if (open == std::string::npos || close == std::string::npos) continue;
    const std::string comm = line.substr(open + 1, close - open - 1);
    std::istringstream rest(line.substr(close + 2));
    std::string state, ppid;
    rest >> state >> ppid;
    if (ppid == self && comm == "soffice.bin") found.push_back(entry.path());
  }
  return found;
}

}  // namespace

size_t OfficeChildren() { return OfficeProcesses().size(); }

std::vector<std::string> OfficeSocketFiles() {
  // The socket inodes the processes hold open ("socket:[inode]"), then their files as the
  // kernel's table of Unix sockets names them: Num RefCount Protocol Flags Type St Inode Path.
  std::set<std::string> inodes;
  for (const fs::path& process : OfficeProcesses()) {
    std::error_code error;
    for (const auto& fd : fs::directory_iterator(process / "fd", error)) {
      const std::string target = fs::read_symlink(fd.path(), error).string();
      if (!error && target.starts_with("socket:[")) inodes.insert(target.substr(8, target.size() - 9));
    }
  }
  std::set<std::string> files;
  std::ifstream table("/proc/net/unix");
  std::string line;
  std::getline(table, line);
  while (std::getline(table, line)) {
    std::istringstream fields(line);
    std::string num, refs, protocol, flags, type, state, inode, path;
    fields >> num >> refs >> protocol >> flags >> type >> state >> inode >> path;
    if (inodes.count(inode) != 0 && path.starts_with("/")) files.insert(path);
  }
  return {files.begin(), files.end()};
}

OfficeStarts::OfficeStarts() : log_(dir_.File("starts.log")) {
  const char* previous = std::getenv("KORVA_LIBREOFFICE");
  hadPrevious_ = previous != nullptr;
  if (hadPrevious_) previous_ = previous;
  const fs::path real = previous != nullptr && *previous != '\0' ? previous : "/usr/lib/libreoffice/program";
  const fs::path program = dir_.Path() / "program";
  fs::create_directories(program);
  for (const auto& entry : fs::directory_iterator(real))
    if (entry.path().filename() != "soffice.bin") fs::create_symlink(entry.path(), program / entry.path().filename());
  const fs::path office = program / "soffice.bin";
  {
    std::ofstream script(office);
    script << "#!/bin/sh\n"
              "for a in \"$@\"; do case \"$a\" in -env:UserInstallation=*) echo \"$a\" >> '"
           << log_ << "';; esac; done\n"
           << "exec '" << (real / "soffice.bin").string() << "' \"$@\"\n";
  }
  fs::permissions(office, fs::perms::owner_all);
  if (setenv("KORVA_LIBREOFFICE", program.c_str(), 1) != 0) throw std::runtime_error("KORVA_LIBREOFFICE not set");
}

OfficeStarts::~OfficeStarts() {
  if (hadPrevious_) setenv("KORVA_LIBREOFFICE", previous_.c_str(), 1);
  else unsetenv("KORVA_LIBREOFFICE");
}

size_t OfficeStarts::Count() const {
  std::ifstream log(log_);
  std::set<std::string> profiles;
  for (std::string line; std::getline(log, line);) profiles.insert(line);
  return profiles.size();
}

}  // namespace korva::test
