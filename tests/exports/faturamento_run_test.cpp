// The invoicing run played through the shipped libfaturel.so with korva-host run on the demo
// database: the first ready load list, with an order of a customer who pays by boleto, is
// invoiced from "&Faturar" (its notes, receivables, the boleto stored and its typed line on the
// note), and with the invoicing-day control and the order list the day is opened and the run
// starts from the order list's own button.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "server/database_setup.h"
#include "support/schema_database.h"
#include "support/process.h"
#include "support/temp_dir.h"
#include "support/test_paths.h"

namespace korva {
namespace {

class FaturamentoRunScriptTest : public testing::Test {
 protected:
  // The demo database: its first load list holds an order of Frigo Sul, who pays by boleto.
  // Its load lists are dated within today, whatever the hour the test runs at.
  FaturamentoRunScriptTest() : database_(dir_.File("korva.db")) {
    korva::test::CreateSchemaDatabase(database_, true);
    Sql("UPDATE korva_ven.romaneio SET data = TRUNC(SYSDATE) + 0.4 + sequencial_romaneio / 100");
  }

  std::string Sql(const std::string& sql) {
    auto run = test::RunProcess({test::HostProgram(), "sql", database_, sql});
    EXPECT_EQ(run.exitCode, 0) << sql << "\n" << run.output;
    return run.output;
  }

  test::ProcessResult Run(const std::string& script) {
    const std::string path = dir_.File("roteiro.txt");
    std::ofstream(path) << script;
    return test::RunProcess({test::HostProgram(), "run", database_, test::FaturelLibrary(), "executa_faturamento",
                             "--modal", "--script", path, "--out", dir_.File("saida")});
  }

  test::TempDir dir_;
  std::string database_;
};

TEST_F(FaturamentoRunScriptTest, ReadyLoadListIsInvoicedWithTheBoletoTypedLineOnTheNote) {
  auto run = Run(
      "form TF_Faturamento\n"
      "select combo_empresas = (01) Korva Demonstração Ltda\n"
      "check cbAptosFaturar on\n"
      "expect cxGrid1DBTableView1 = 2\n"
      "grid cxGrid1DBTableView1 mark 1\n"
      "click b_faturar\n"
      "message Yes Confirma a geração do Faturamento ?\n"
      "message OK Processamento Concluído!\n"
      "close\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(Sql("SELECT COUNT(*) FROM korva_mat.nota_saida WHERE sequencial_romaneio = 1").find("\n3"),
            std::string::npos);
  const std::string nota = Sql("SELECT nf.informacoes_complementares FROM korva_mat.nota_saida n, "
                               "korva_nfe.nota_fiscal nf WHERE nf.id_nota_fiscal = n.id_nota_fiscal AND n.codigo_cliente = 12");
  EXPECT_NE(nota.find("Linha Digitável: 2379"), std::string::npos) << nota;
  const std::string titulos = Sql("SELECT codigo_cliente, NVL2(linha_digitavel_boleto, 'com linha', 'sem linha') "
                                  "FROM korva_fin.titulo_receber WHERE sequencial_romaneio = 1 ORDER BY codigo_cliente");
  EXPECT_NE(titulos.find("11\tsem linha\n12\tcom linha\n13\tsem linha"), std::string::npos) << titulos;
  EXPECT_NE(Sql("SELECT COUNT(*) FROM korva_fin.titulo_receber_boleto WHERE boleto_impresso IS NOT NULL").find("\n1"),
            std::string::npos);
}

TEST_F(FaturamentoRunScriptTest, TheDayIsOpenedAndTheRunStartsFromTheOrderList) {
  // The screen opens on the session's company (1, the host's): the day control is read from its
  // parameters, and the day is opened for it.
  Sql("UPDATE korva_ven.parametros SET desabilitar_pesagem_balancao = 1, ativar_controle_dt_faturamento = 1 "
      "WHERE codigo_empresa = 1");
  Sql("UPDATE korva.config_korva SET forma_faturamento = 'P'");
  auto run = Run(
      "form TF_Faturamento\n"
      "check cbAptosFaturar on\n"
      "grid cxGrid1DBTableView1 mark 1\n"
      "click b_faturar\n"
      "message-containing OK A Data de Faturamento escolhida não foi aberta!\n"
      "click btn_abrir\n"
      "message-containing Yes Deseja Abrir o Faturamento do dia\n"
      "expect pnl_EtiquetaSituacaoFat = ABERTO\n"
      "click b_faturar\n"
      "form TF_Faturamento_Consulta_Pedidos\n"
      "expect DBTVRomaneio = 3\n"
      "click b_faturar\n"
      "message Yes Confirma a geração do Faturamento ?\n"
      "message OK Processamento Concluído!\n"
      "form TF_Faturamento\n"
      "close\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("TF_Faturamento_Consulta_Pedidos"), std::string::npos) << run.output;
  EXPECT_NE(Sql("SELECT codigo_empresa, situacao FROM korva_fis.controle_data_faturamento").find("\n1\tA"),
            std::string::npos);
  EXPECT_NE(Sql("SELECT COUNT(*) FROM korva_mat.nota_saida WHERE codigo_empresa = 1").find("\n3"), std::string::npos);
}

}  // namespace
}  // namespace korva
