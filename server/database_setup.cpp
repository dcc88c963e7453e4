#include "server/database_setup.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "platform/base/exceptions.h"
#include "platform/sql/script.h"
#include "server/packages/server_packages.h"

namespace korva::server {
namespace fs = std::filesystem;

namespace {

std::vector<fs::path> SqlFiles(const fs::path& folder, const std::string& first) {
  std::vector<fs::path> files;
  if (!fs::is_directory(folder)) return files;
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.is_regular_file() && entry.path().extension() == ".sql") files.push_back(entry.path());
  std::sort(files.begin(), files.end(), [&](const fs::path& a, const fs::path& b) {
    bool aFirst = a.filename() == first, bFirst = b.filename() == first;
    if (aFirst != bFirst) return aFirst;
    return a.filename() < b.filename();
  });
  return files;
}

std::string ReadFile(const std::string& path) {
  std::ifstream input(path, std::ios::binary);
  if (!input) throw Exception("cannot read " + path);
  std::ostringstream text;
  text << input.rdbuf();
  return text.str();
}

}  // namespace

std::string ServerFilesDir() {
  if (const char* dir = std::getenv("KORVA_SERVER_DIR"); dir && *dir) return dir;
  return KORVA_SERVER_FILES_DIR;
}

void RunScript(sql::Connection& connection, const std::string& script, const std::string& scriptName) {
  for (const auto& statement : sql::SplitScript(script)) {
    try {
      connection.Execute(statement.text);
    } catch (const EDatabaseError& error) {
      throw EDatabaseError(scriptName + ":" + std::to_string(statement.line) + ": " + error.what(), error.ErrorCode());
    }
  }
}

void RunScriptFile(sql::Connection& connection, const std::string& path) {
  RunScript(connection, ReadFile(path), fs::path(path).filename().string());
}

void CreateDatabase(const std::string& path, bool withDemo) {
  if (fs::exists(path)) throw Exception("database already exists: " + path);
  fs::path root = ServerFilesDir();
  std::vector<fs::path> schemas = SqlFiles(root / "schema", "korva.sql");
  if (schemas.empty()) throw Exception("no schema files in " + (root / "schema").string());
  try {
    auto connection = OpenDatabase(path);
    connection->StartTransaction();
    for (const auto& file : schemas) RunScriptFile(*connection, file.string());
    InstallNotaFiscalNumeracao(*connection);
    if (withDemo)
      for (const auto& file : SqlFiles(root / "demo", "korva.sql")) RunScriptFile(*connection, file.string());
    connection->Commit();
  } catch (...) {
    std::error_code ignored;
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) fs::remove(path + suffix, ignored);
    throw;
  }
}

void InstallServerObjects() { RegisterServerPackages(); }

std::unique_ptr<sql::Connection> OpenDatabase(const std::string& path) {
  InstallServerObjects();
  return sql::Connection::Open(path);
}

}  // namespace korva::server
