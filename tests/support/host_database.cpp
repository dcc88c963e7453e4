#include "support/host_database.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "server/database_setup.h"
#include "support/demo_database.h"
#include "support/schema_database.h"
#include "support/test_paths.h"

namespace korva::test {

HostDatabase::HostDatabase(bool withDemo, HostEngine engine) {
  if (engine == HostEngine::PostgreSQL) {
    server_.emplace(/*withDialect=*/false);
    database_ = server_->Address();
    if (withDemo)
      CreateDemoDatabase(database_);
    else
      server::CreateDatabase(database_, false);
    return;
  }
  database_ = dir_.File("korva.db");
  korva::test::CreateSchemaDatabase(database_, withDemo);
}

std::string HostDatabase::Sql(const std::string& sql) {
  auto run = RunProcess({HostProgram(), "sql", database_, sql});
  EXPECT_EQ(run.exitCode, 0) << sql << "\n" << run.output;
  return run.output;
}

std::string HostDatabase::Valor(const std::string& sql) {
  std::string saida = Sql(sql);
  while (!saida.empty() && saida.back() == '\n') saida.pop_back();
  const size_t quebra = saida.rfind('\n');
  return quebra == std::string::npos ? "" : saida.substr(quebra + 1);
}

std::vector<std::string> HostDatabase::Valores(const std::string& sql) { return HostSqlValues(database_, sql); }

std::vector<std::string> HostSqlValues(const std::string& database, const std::string& sql) {
  auto run = RunProcess({HostProgram(), "sql", database, sql});
  EXPECT_EQ(run.exitCode, 0) << sql << "\n" << run.output;
  std::stringstream linhas(run.output);
  std::vector<std::string> valores;
  std::string linha;
  std::getline(linhas, linha);  // the column's name
  while (std::getline(linhas, linha))
    if (!linha.empty()) valores.push_back(linha);
  return valores;
}

ProcessResult HostDatabase::Run(const std::string& library, const std::string& entry, const std::string& script,
                                const std::vector<std::string>& arguments) {
  const std::string path = dir_.File("roteiro.txt");
  std::ofstream(path) << script;
  // What it prints goes beside the database file, or of a server's database to the test's folder.
  std::vector<std::string> command{HostProgram(), "run", database_, library, entry, "--modal", "--script", path,
                                   "--out", dir_.File("saida")};
  command.insert(command.end(), arguments.begin(), arguments.end());
  return RunProcess(command);
}

}  // namespace korva::test
