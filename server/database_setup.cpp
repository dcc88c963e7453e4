#include "server/database_setup.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "platform/base/exceptions.h"
#include "platform/data/server_stand_in.h"
#include "platform/sql/postgres/pg_connection.h"
#include "platform/sql/postgres/pg_install.h"
#include "platform/sql/script.h"
#include "server/embedded_files.h"
#include "server/packages/server_packages.h"

namespace korva::server {
namespace fs = std::filesystem;

namespace {

std::string ReadFile(const std::string& path) {
  std::ifstream input(path, std::ios::binary);
  if (!input) throw Exception("cannot read " + path);
  std::ostringstream text;
  text << input.rdbuf();
  return text.str();
}

struct SqlFile {
  std::string name;  // the file name, which scripts' errors quote
  std::string text;
};

// The .sql files of one folder ("schema" or "demo"): korva.sql first, then the others in name
// order; from KORVA_SERVER_DIR when it is set, else the files the program carries.
std::vector<SqlFile> SqlFiles(const std::string& folder) {
  std::vector<SqlFile> files;
  if (const std::string dir = ServerFilesDir(); !dir.empty()) {
    const fs::path root = fs::path(dir) / folder;
    if (fs::is_directory(root))
      for (const auto& entry : fs::directory_iterator(root))
        if (entry.is_regular_file() && entry.path().extension() == ".sql")
          files.push_back({entry.path().filename().string(), ReadFile(entry.path().string())});
  } else {
    for (const EmbeddedFile& file : EmbeddedServerFiles()) {
      const fs::path path(file.path);
      if (path.parent_path() == folder) files.push_back({path.filename().string(), std::string(file.text)});
    }
  }
  std::sort(files.begin(), files.end(), [](const SqlFile& a, const SqlFile& b) {
    bool aFirst = a.name == "korva.sql", bFirst = b.name == "korva.sql";
    if (aFirst != bFirst) return aFirst;
    return a.name < b.name;
  });
  return files;
}

}  // namespace

std::string ServerFilesDir() {
  const char* dir = std::getenv("KORVA_SERVER_DIR");
  return dir != nullptr ? dir : "";
}

std::vector<sql::SchemaStatement> SchemaStatements() {
  const std::vector<SqlFile> files = SqlFiles("schema");
  if (files.empty())
    throw Exception("no schema files in " +
                    (ServerFilesDir().empty() ? std::string("the program") : ServerFilesDir() + "/schema"));
  std::vector<sql::SchemaStatement> statements;
  for (const SqlFile& file : files)
    for (auto& statement : sql::SplitScript(file.text))
      statements.push_back({std::move(statement.text), file.name + ":" + std::to_string(statement.line)});
  return statements;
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

namespace {

// A database on a PostgreSQL server: empty (the server's administrator creates it), it gets the
// layer's schema and functions, the server's schema, the stand-ins' triggers and the demo rows in
// one transaction.
void CreateServerDatabase(const std::string& address, bool withDemo) {
  const std::vector<sql::SchemaStatement> schema = SchemaStatements();
  auto connection = OpenDatabase(address);
  if (sql::HasDialectSchema(*connection))
    throw Exception("o banco já tem o esquema do sistema: " + sql::MaskedAddress(address));
  connection->StartTransaction();
  try {
    sql::InstallDialect(*connection, sql::ExtensionModulePath());
    connection->ExecuteSchema(schema);
    sql::InstallServerTriggers(*connection);
    if (withDemo)
      for (const SqlFile& file : SqlFiles("demo")) RunScript(*connection, file.text, file.name);
    connection->Commit();
  } catch (...) {
    connection->Rollback();
    throw;
  }
}

}  // namespace

void CreateDatabase(const std::string& path, bool withDemo) {
  if (sql::IsPostgresAddress(path)) return CreateServerDatabase(path, withDemo);
  if (fs::exists(path)) throw Exception("database already exists: " + path);
  const std::vector<sql::SchemaStatement> schema = SchemaStatements();
  try {
    auto connection = OpenDatabase(path);
    connection->StartTransaction();
    connection->ExecuteSchema(schema);
    InstallNotaFiscalNumeracao(*connection);
    InstallNotaSaidaEmitida(*connection);
    InstallNotaEntradaEmitida(*connection);
    InstallCteNumeracao(*connection);
    InstallMdfeNumeracao(*connection);
    InstallNotaSaidaUF(*connection);
    InstallRecebimentos(*connection);
    InstallPagamentos(*connection);
    InstallItemEntradaBem(*connection);
    InstallTituloReceber(*connection);
    InstallOcorrenciaPagar(*connection);
    InstallCteFreteCtrc(*connection);
    InstallIntegridadeReferencial(*connection);
    if (withDemo)
      for (const SqlFile& file : SqlFiles("demo")) RunScript(*connection, file.text, file.name);
    connection->Commit();
  } catch (...) {
    std::error_code ignored;
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) fs::remove(path + suffix, ignored);
    throw;
  }
}

void InstallServerObjects() {
  RegisterServerPackages();
  // Connections the data layer opens or adopts get the packages too.
  data::SetServerStandIn(&RegisterServerPackages);
}

std::unique_ptr<sql::Connection> OpenDatabase(const std::string& path, int busyTimeoutMs) {
  InstallServerObjects();
  return sql::Connection::Open(path, busyTimeoutMs);
}

}  // namespace korva::server
