#include "support/schema_database.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <ctime>
#include <filesystem>
#include <stdexcept>

#include "server/database_setup.h"
#include "support/demo_database.h"

namespace korva::test {

namespace {

namespace fs = std::filesystem;

// Holds an exclusive lock on a file for as long as it lives.
class FileLock {
 public:
  explicit FileLock(const fs::path& path) : fd_(::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644)) {
    if (fd_ < 0 || ::flock(fd_, LOCK_EX) != 0) throw std::runtime_error("cannot lock " + path.string());
  }
  ~FileLock() { ::close(fd_); }
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

 private:
  int fd_;
};

// Size and modification time of the running program: the schema and the dialect that translates
// it are linked into it, so a template made by another build is never taken.
std::string ProgramStamp(const fs::path& program) {
  struct stat status {};
  if (::stat(program.c_str(), &status) != 0) throw std::runtime_error("cannot stat " + program.string());
  return std::to_string(status.st_size) + "-" + std::to_string(status.st_mtim.tv_sec) + "-" +
         std::to_string(status.st_mtim.tv_nsec);
}

// The demo's rows are dated from the day they are made ("Hoje" lists today's load lists): a
// template made on an earlier day is never taken.
std::string Today() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char day[16];
  std::strftime(day, sizeof day, "%Y%m%d", &local);
  return day;
}

std::string BuildShared(bool withDemo) {
  const fs::path program = fs::read_symlink("/proc/self/exe");
  const fs::path folder = program.parent_path() / "schema-cache";
  fs::create_directories(folder);
  const std::string prefix = program.filename().string() + (withDemo ? "-demo-" : "-plain-");
  const fs::path path = folder / (prefix + ProgramStamp(program) + "-" + Today() + ".db");
  if (fs::exists(path)) return path.string();

  FileLock lock(folder / (prefix + "lock"));
  if (fs::exists(path)) return path.string();
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with(prefix) && entry.path().extension() == ".db") fs::remove(entry.path());
  }
  const fs::path building = folder / (prefix + std::to_string(::getpid()) + ".building");
  fs::remove(building);
  if (withDemo)
    CreateDemoDatabase(building.string());
  else
    server::CreateDatabase(building.string(), false);
  fs::rename(building, path);
  return path.string();
}

const std::string& Template(bool withDemo) {
  if (withDemo) {
    static const std::string demo = BuildShared(true);
    return demo;
  }
  static const std::string plain = BuildShared(false);
  return plain;
}

}  // namespace

void CreateSchemaDatabase(const std::string& path, bool withDemo) {
  // Schema files read from $KORVA_SERVER_DIR are not those linked into the program: no template.
  if (!server::ServerFilesDir().empty())
    return withDemo ? CreateDemoDatabase(path) : server::CreateDatabase(path, false);
  fs::copy_file(Template(withDemo), path);
  // Building the schema registers the server's stand-in packages; a copied template must too.
  server::InstallServerObjects();
}

}  // namespace korva::test
