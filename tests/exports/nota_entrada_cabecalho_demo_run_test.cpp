// The inbound-invoice detail played through the shipped libfaturel.so on the demo company: a new
// invoice of the packaging maker typed by its CNPJ takes the supplier's code and name, its
// category's model, and is saved; the browser lists it under the supplier. With the cost system
// started, its total is distributed on the tab "Fin&anceiro" to the packaging commitment.
#include <gtest/gtest.h>

#include <string>

#include "support/host_database.h"
#include "support/test_paths.h"

namespace korva {
namespace {

class NotaEntradaCabecalhoDemoRunTest : public testing::Test {
 protected:
  NotaEntradaCabecalhoDemoRunTest() : db_(true) {}

  test::ProcessResult Run(const std::string& script) {
    return db_.Run(test::FaturelLibrary(), "ex_nota_entrada",
                   "modal TF_Consulta_Divergencia_Detalhe_Novo OK\n"
                   "form TF_Nota_Entrada_Novo\nselect Combo_Empresa = (01) Korva Demonstração Ltda\n"
                   "click B_Novo\n"
                   "form TF_Nota_Entrada_Detalhe_Novo\n"
                   "type DBEdit28 = 2\n"
                   "type DBEdtCNPJPessoa = 88999000000198\n"
                   "expect DBEdit1 = 62\n"
                   "expect DBText1 = Embalagens Noroeste Ltda\n"
                   "type DBEditNotaEntrada = 7781\n"
                   "type dbDataEmissao = 01/12/2026\n"
                   "type DBEdit7 = 250,00\n" +
                       script);
  }

  std::string Valor(const std::string& sql) {
    const std::string saida = db_.Sql(sql);
    const std::string valores = saida.substr(saida.find('\n') + 1);
    return valores.substr(0, valores.find('\n'));
  }

  test::HostDatabase db_;
};

TEST_F(NotaEntradaCabecalhoDemoRunTest, ASupplierTypedByItsCnpjIsLookedUpAndSaved) {
  auto run = Run("click B_Grava\n"
                 "message Yes Ainda possue(m) divergência(s) para esta nota. Deseja realmente sair?\n"
                 "form TF_Nota_Entrada_Novo\n"
                 "close\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(Valor("SELECT codigo_fornecedor || '/' || nota_entrada || '/' || valor_total FROM korva_mat.nota_entrada "
                  "WHERE nota_entrada = 7781"),
            "62/7781/250");
}

TEST_F(NotaEntradaCabecalhoDemoRunTest, TheTotalIsDistributedToACommitmentOnceTheCostSystemStarted) {
  db_.Sql("UPDATE korva.config_korva SET data_sistema_custo_ne = TO_DATE('01/01/2026', 'DD/MM/YYYY')");
  db_.Sql("UPDATE korva_rh.funcionario SET permite_excluir_distrib_fin = 1 WHERE username = 'KORVA'");
  auto run = Run("page PageControl1 = Fin&anceiro\n"
                 "click b_AdicionaCusto\n"
                 "form TF_Nota_Entrada_Detalhe_Custo_Novo\n"
                 "expect DBEdit4 = 250,00\n"
                 "type DBEdit2 = 4102\n"
                 "type DBEdit1 = 1\n"
                 "expect DBTextEmpenho = EMBALAGENS E MATERIAIS\n"
                 "click B_Grava\n"
                 "form TF_Nota_Entrada_Detalhe_Novo\n"
                 "expect DBTextADistribuir = 0,00\n"
                 "click B_Grava\n"
                 "message Yes Ainda possue(m) divergência(s) para esta nota. Deseja realmente sair?\n"
                 "form TF_Nota_Entrada_Novo\n"
                 "close\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(Valor("SELECT c.codigo_empenho || '/' || c.codigo_objeto_custo || '/' || c.valor || '/' || c.origem "
                  "FROM korva_mat.nota_entrada_custo c JOIN korva_mat.nota_entrada n "
                  "ON n.sequencial_nota_entrada = c.sequencial_nota_entrada WHERE n.nota_entrada = 7781"),
            "4102/1/250/M");
}

}  // namespace
}  // namespace korva
