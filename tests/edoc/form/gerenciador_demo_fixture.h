#pragma once
// The document manager on the demo company as shipped, on either engine: a demo database of the
// test's own (a file for SQLite, a database of its own on the PostgreSQL server KORVA_POSTGRES
// names, the test skipped without one) as the session's database, the document service's
// stand-in the companies send to, and the manager form its dialogs are opened from.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "edoc/manager/edoc_form.h"
#include "platform/data/database.h"
#include "server/database_setup.h"
#include "support/fakes/document_service_fake.h"
#include "support/motor.h"
#include "support/postgres_database.h"
#include "support/schema_database.h"
#include "support/scripted_driver_helpers.h"
#include "support/temp_dir.h"

namespace korva::test {

class GerenciadorDemoTest : public testing::TestWithParam<Motor> {
 protected:
  void SetUp() override {
    std::string endereco = dir_.File("demo.db");
    if (GetParam() == Motor::PostgreSQL) {
      if (!PostgresServer()) GTEST_SKIP() << "KORVA_POSTGRES names no PostgreSQL server";
      servidor_.emplace(/*withDialect=*/false);
      endereco = servidor_->Address();
      server::CreateDatabase(endereco, true);
    } else {
      CreateSchemaDatabase(endereco, true);
    }
    database_.Open(endereco);
    servico_.emplace("|", 0, dir_.File("servico"));
    Execute("UPDATE korva_nfe.parametros SET edoc_porta = " + std::to_string(servico_->Port()));
  }

  void Execute(const std::string& sql) { database_.Connection().Execute(sql); }
  // The first column of the query's first row; "(nada)" for none or NULL.
  std::string Valor(const std::string& sql) {
    auto statement = database_.Connection().Prepare(sql);
    return statement->Step() && !statement->Value(0).IsNull() ? statement->Value(0).AsString() : "(nada)";
  }

  // A file the document service kept (a note's TX2, its authorised XML …) by its name.
  std::string ArquivoServico(const std::string& nome) {
    std::ifstream arquivo(dir_.File("servico") + "/" + nome);
    std::stringstream texto;
    texto << arquivo.rdbuf();
    return texto.str();
  }

  TempDir dir_;
  std::optional<PostgresDatabase> servidor_;
  data::Database database_{"Data_Base"};
  std::optional<DocumentServiceFake> servico_;
  TestDriver driver_;
  Owned<edoc::TF_eDoc> form_;
};

}  // namespace korva::test
