// A master row that other rows use cannot be deleted, on the demo company as shipped and on either
// engine: the banks master refuses to delete Banco do Brasil, whose agencies, accounts and
// supplier name it, with the Portuguese line of a row others use, and deletes a bank nobody uses;
// a collection species, a title species, a supplier, an agency and a write-off type in
// use are refused by the database itself whoever deletes them (ORA-02292), nothing deleted, and
// one of each that nothing uses is deleted.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "support/host_database.h"
#include "support/process.h"
#include "support/test_paths.h"

namespace korva {
namespace {

constexpr const char* kLinhaUsado =
    "O registro não pode ser excluído nem ter o código alterado porque há outros registros ligados a ele. Exclua ou "
    "altere antes os registros ligados e tente novamente.";

class ExclusaoCadastroRunTest : public testing::TestWithParam<test::HostEngine> {
 protected:
  void SetUp() override {
    if (GetParam() == test::HostEngine::PostgreSQL && !test::PostgresServer())
      GTEST_SKIP() << "KORVA_POSTGRES names no PostgreSQL server";
    db_.emplace(true, GetParam());
  }
  std::string Conta(const std::string& tabela, const std::string& condicao) {
    return db_->Valor("SELECT COUNT(*) FROM " + tabela + " WHERE " + condicao);
  }
  std::optional<test::HostDatabase> db_;
};

TEST_P(ExclusaoCadastroRunTest, TheBanksMasterRefusesABankOthersUseAndDeletesOneNobodyUses) {
  db_->Sql("INSERT INTO korva_fin.banco (codigo_banco, nome) VALUES (999, 'Banco Sem Uso')");
  const std::string agencias = Conta("korva_fin.agencia", "codigo_banco = 1");
  ASSERT_NE(agencias, "0");
  auto run = db_->Run(test::FaturelLibrary(), "ex_banco",
                      std::string("form TF_Banco\n"
                                  "expect DBGrid1 = 7\n"
                                  "grid DBGrid1 row 7\n"
                                  "click B_Exclui\n"
                                  "message Yes Deseja excluir registro?\n"
                                  "expect DBGrid1 = 6\n"
                                  "grid DBGrid1 row 1\n"
                                  "click B_Exclui\n"
                                  "message Yes Deseja excluir registro?\n"
                                  "error ") +
                          kLinhaUsado +
                          "\n"
                          "form TF_Banco\n"
                          "expect DBGrid1 = 6\n"
                          "close\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(Conta("korva_fin.banco", "codigo_banco = 1"), "1");
  EXPECT_EQ(Conta("korva_fin.agencia", "codigo_banco = 1"), agencias);
  EXPECT_EQ(Conta("korva_mat.fornecedor", "codigo_fornecedor = 61 AND codigo_banco = 1"), "1");
  EXPECT_EQ(Conta("korva_fin.banco", "codigo_banco = 999"), "0");
}

TEST_P(ExclusaoCadastroRunTest, AMasterRowInUseIsRefusedByTheDatabaseAndAnUnusedOneIsDeleted) {
  const struct {
    const char* tabela;
    const char* usado;      // a row of the demo that others use
    const char* restricao;  // what the refusal names of the relation
    const char* novo;       // a row nobody uses, inserted and then deleted
    const char* chave;
  } casos[] = {
      {"korva_fin.especie_cobranca", "id_especie_cobranca = 1", "_ESPECIE_COBRANCA) violated",
       "INSERT INTO korva_fin.especie_cobranca (id_especie_cobranca, descricao, tipo) VALUES (990, 'SEM USO', 'CA')",
       "id_especie_cobranca = 990"},
      {"korva_fin.especie_titulo", "sequencial_especie_titulo = 1", "_ESPECIE_TITULO) violated",
       "INSERT INTO korva_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) "
       "VALUES (990, 'SU', 'SEM USO')",
       "sequencial_especie_titulo = 990"},
      {"korva_mat.fornecedor", "codigo_fornecedor = 61", "_FORNECEDOR) violated",
       "INSERT INTO korva_mat.fornecedor (codigo_fornecedor, razao_social) VALUES (990, 'FORNECEDOR SEM USO')",
       "codigo_fornecedor = 990"},
      {"korva_fin.agencia", "sequencial_agencia IN (SELECT sequencial_agencia FROM korva_fin.conta_corrente)",
       "FK_CONTA_CORRENTE_AGENCIA) violated",
       "INSERT INTO korva_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia, nome) "
       "VALUES (990, 1, '9990', 'SEM USO')",
       "sequencial_agencia = 990"},
      {"korva_fin.tipo_baixa", "codigo_tipo_baixa = 11", "_TIPO_BAIXA) violated",
       "INSERT INTO korva_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo) VALUES (990, 'SEM USO', 'D')",
       "codigo_tipo_baixa = 990"},
  };
  // A receivable settled with write-off type 11.
  db_->Sql("UPDATE korva_fin.titulo_receber SET codigo_tipo_baixa = 11 WHERE sequencial_titulo_receber = "
           "(SELECT MIN(sequencial_titulo_receber) FROM korva_fin.titulo_receber)");
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.tabela);
    const std::string antes = Conta(caso.tabela, "1 = 1");
    const test::ProcessResult recusado =
        test::RunProcess({test::HostProgram(), "sql", db_->Path(),
                          std::string("DELETE FROM ") + caso.tabela + " WHERE " + caso.usado});
    EXPECT_NE(recusado.exitCode, 0) << recusado.output;
    EXPECT_NE(recusado.output.find("ORA-02292"), std::string::npos) << recusado.output;
    EXPECT_NE(recusado.output.find(caso.restricao), std::string::npos) << recusado.output;
    EXPECT_EQ(Conta(caso.tabela, "1 = 1"), antes);
    db_->Sql(caso.novo);
    db_->Sql(std::string("DELETE FROM ") + caso.tabela + " WHERE " + caso.chave);
    EXPECT_EQ(Conta(caso.tabela, caso.chave), "0");
    EXPECT_EQ(Conta(caso.tabela, "1 = 1"), antes);
  }
}

INSTANTIATE_TEST_SUITE_P(Motores, ExclusaoCadastroRunTest,
                         testing::Values(test::HostEngine::SQLite, test::HostEngine::PostgreSQL),
                         test::HostEngineName);

}  // namespace
}  // namespace korva
