// A refusal of the database reaching the clerk through the shipped libfaturel.so, played with
// korva-host run on the demo company on either engine: the banks master saving a bank whose code
// is already registered and one without its code (the error form), and copying a barcode type to
// another bank when the key its sequence draws is taken (the copy's own message box). The clerk
// reads what happened and what to do in Portuguese, the field named as its box is captioned; the
// engine's text and the statement are in the technical log's lines only, and nothing is written.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "support/host_database.h"
#include "support/test_paths.h"

namespace korva {
namespace {

class ErroBancoRunTest : public testing::TestWithParam<test::HostEngine> {
 protected:
  void SetUp() override {
    if (GetParam() == test::HostEngine::PostgreSQL && !test::PostgresServer())
      GTEST_SKIP() << "KORVA_POSTGRES names no PostgreSQL server";
    db_.emplace(true, GetParam());
  }

  // What the run showed the clerk, and what it wrote to the technical log: the engine's text and
  // the statement are in the log only.
  static void ExpectEngineTextInTheLogOnly(const std::string& output, const std::string& statement) {
    std::string visto, registrado;
    std::istringstream linhas(output);
    for (std::string linha; std::getline(linhas, linha);)
      (linha.rfind("korva [", 0) == 0 ? registrado : visto) += linha + "\n";
    EXPECT_EQ(visto.find("ORA-"), std::string::npos) << output;
    EXPECT_EQ(visto.find(statement), std::string::npos) << output;
    EXPECT_NE(registrado.find("korva [erro do banco de dados]: ORA-"), std::string::npos) << output;
    EXPECT_NE(registrado.find(statement), std::string::npos) << output;
  }

  std::optional<test::HostDatabase> db_;
};

TEST_P(ErroBancoRunTest, ABankTheDatabaseRefusesIsToldInPortugueseAndNothingIsWritten) {
  const struct {
    const char* passos;
    const char* dito;
  } casos[] = {
      {"type DBEdit1 = 237\ntype DBEdit2 = Outro Bradesco\n",
       "A gravação foi recusada porque já existe um registro com esse mesmo valor, que não pode se repetir. Verifique "
       "se o registro já foi incluído ou informe outro valor."},
      {"type DBEdit2 = Banco sem código\n",
       "A gravação foi recusada porque o campo Banco é obrigatório e não foi preenchido. Preencha-o e tente "
       "novamente."},
  };
  const std::string antes = db_->Sql("SELECT codigo_banco, nome FROM korva_fin.banco ORDER BY codigo_banco");
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.dito);
    auto run = db_->Run(test::FaturelLibrary(), "ex_banco",
                        std::string("form TF_Banco\nclick B_Novo\nform TF_Banco_Detalhe\n") + caso.passos +
                            "click B_Grava\nerror " + caso.dito +
                            "\nclose\nmessage No Dados alterados. Deseja gravar o registro?\nform TF_Banco\n"
                            "expect DBGrid1 = 6\nclose\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    ExpectEngineTextInTheLogOnly(run.output, "INSERT INTO korva_fin.banco");
    EXPECT_EQ(db_->Sql("SELECT codigo_banco, nome FROM korva_fin.banco ORDER BY codigo_banco"), antes);
  }
}

TEST_P(ErroBancoRunTest, ACopyOfABarcodeTypeTheDatabaseRefusesIsToldInPortuguese) {
  // The key the copy's sequence draws next is already a type's.
  const int proxima = std::stoi(db_->Valor("SELECT korva_fin.sq_tipo_codbar.NEXTVAL FROM dual")) + 1;
  db_->Sql("INSERT INTO korva_fin.tipo_codbar (id_tipo_codbar, codigo_banco, descricao) VALUES (" +
           std::to_string(proxima) + ", 356, 'CHAVE OCUPADA')");
  const std::string antes = db_->Sql("SELECT * FROM korva_fin.tipo_codbar ORDER BY id_tipo_codbar") +
                            db_->Sql("SELECT COUNT(*) FROM korva_fin.config_boleto");
  auto run = db_->Run(test::FaturelLibrary(), "ex_banco",
                      "form TF_Banco\ngrid DBGrid1 row 1\nclick B_Altera\nform TF_Banco_Detalhe\nexpect DBEdit1 = 1\n"
                      "page PageControl1 = Tipos de Códigos de Barra\ngrid DBGridTipoCodBar row 1\nclick B_CopiaTipo\n"
                      "form TF_Copia_Config_Boleto\ntype edtBanco = 237\nclick B_OK\n"
                      "message-containing OK Problemas ao Copiar Tipo. Processo Cancelado!\n"
                      "form TF_Banco_Detalhe\nclose\nform TF_Banco\nclose\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("message box \"Problemas ao Copiar Tipo. Processo Cancelado!\n\nA gravação foi recusada "
                            "porque já existe um registro com esse mesmo valor, que não pode se repetir. Verifique se "
                            "o registro já foi incluído ou informe outro valor.\""),
            std::string::npos)
      << run.output;
  ExpectEngineTextInTheLogOnly(run.output, "INSERT INTO korva_fin.tipo_codbar");
  EXPECT_EQ(db_->Sql("SELECT * FROM korva_fin.tipo_codbar ORDER BY id_tipo_codbar") +
                db_->Sql("SELECT COUNT(*) FROM korva_fin.config_boleto"),
            antes);
}

INSTANTIATE_TEST_SUITE_P(Motores, ErroBancoRunTest,
                         testing::Values(test::HostEngine::SQLite, test::HostEngine::PostgreSQL),
                         test::HostEngineName);

}  // namespace
}  // namespace korva
