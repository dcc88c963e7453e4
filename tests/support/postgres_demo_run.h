#pragma once
// A fixture of korva-host run tests on a database of a PostgreSQL server: a database of its own
// on the server KORVA_POSTGRES names, filled by korva-host init with the demo company (the load
// lists of the day dated today), skipped without a server.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>

#include "support/postgres_database.h"
#include "support/process.h"
#include "support/temp_dir.h"
#include "support/test_paths.h"

namespace korva::test {

class PostgresDemoRun : public testing::Test {
 protected:
  void SetUp() override {
    if (!PostgresServer()) GTEST_SKIP() << "KORVA_POSTGRES names no PostgreSQL server";
    server_.emplace(/*withDialect=*/false);
    const auto init = RunProcess({HostProgram(), "init", server_->Address()});
    ASSERT_EQ(init.exitCode, 0) << init.output;
    Sql("UPDATE korva_ven.romaneio SET data = TRUNC(SYSDATE) + 0.4 + sequencial_romaneio / 100");
  }

  void Sql(const std::string& sql) {
    const auto run = RunProcess({HostProgram(), "sql", server_->Address(), sql});
    ASSERT_EQ(run.exitCode, 0) << sql << "\n" << run.output;
  }
  // What korva-host sql prints for a query: its heading and rows.
  std::string Valor(const std::string& sql) { return RunProcess({HostProgram(), "sql", server_->Address(), sql}).output; }

  // Plays `script` on the export `entry` of the shipped libfaturel.so; prints go to dir_/saida.
  ProcessResult Run(const std::string& entry, const std::string& script) {
    const std::string roteiro = dir_.File("roteiro.txt");
    std::ofstream(roteiro) << script;
    return RunProcess({HostProgram(), "run", server_->Address(), FaturelLibrary(), entry, "--modal", "--script",
                       roteiro, "--out", dir_.File("saida")});
  }

  std::optional<PostgresDatabase> server_;
  TempDir dir_;
};

}  // namespace korva::test
