// Return bulletins on the inbound-invoice detail, played through the shipped libfaturel.so on the
// demo's returns branch: a return invoice of Mercado Bom Preço in the bulletin category takes both
// of the customer's free bulletins (279,60 of picanha and 85,00 of alcatra), then gives one back; the
// bulletin table holds the links the detail lists when the invoice is opened again.
#include <gtest/gtest.h>

#include <string>

#include "support/host_database.h"
#include "support/test_paths.h"

namespace korva {
namespace {

class NotaEntradaBoletinsDemoRunTest : public testing::Test {
 protected:
  NotaEntradaBoletinsDemoRunTest() : db_(true) {}

  test::ProcessResult Run(const std::string& script) {
    return db_.Run(test::FaturelLibrary(), "ex_nota_entrada",
                   "modal TF_Consulta_Divergencia_Detalhe_Novo OK\n"
                   "form TF_Nota_Entrada_Novo\nselect Combo_Empresa = (09) Korva Demonstração Ltda - Devoluções\n" + script);
  }

  std::string Valor(const std::string& sql) {
    const std::string saida = db_.Sql(sql);
    const std::string valores = saida.substr(saida.find('\n') + 1);
    return valores.substr(0, valores.find('\n'));
  }

  test::HostDatabase db_;
};

TEST_F(NotaEntradaBoletinsDemoRunTest, AReturnInvoiceTakesTheCustomersBulletinsAndGivesOneBack) {
  auto run = Run("click B_Novo\n"
                 "form TF_Nota_Entrada_Detalhe_Novo\n"
                 "type DBEdit28 = 3\n"
                 "expect Label1 = Cliente\n"
                 "type DBEdit1 = 11\n"
                 "expect DBText1 = Mercado Bom Preço Ltda\n"
                 "type DBEditNotaEntrada = 8851\n"
                 "click SpeedButton8\n"
                 "form TF_PesquisaGlobal5\n"
                 "expect DBGrid1 = 2\n"
                 "type Word_Search = 1701\n"
                 "click B_Localiza\n"
                 "form TF_Nota_Entrada_Detalhe_Novo\n"
                 "expect DBEdit7 = 279,60\n"
                 "expect view_BO = 1\n"
                 "click SpeedButton8\n"
                 "form TF_PesquisaGlobal5\n"
                 "expect DBGrid1 = 1\n"
                 "click B_OK\n"
                 "form TF_Nota_Entrada_Detalhe_Novo\n"
                 "expect DBEdit7 = 364,60\n"
                 "expect DBEdit10 = 364,60\n"
                 "grid view_BO row where view_BOID_BOLETIM_OCORRENCIA_DEV = 1701\n"
                 "click SpeedButton9\n"
                 "message Yes Deseja excluir o registro selecionado?\n"
                 "expect DBEdit7 = 85,00\n"
                 "expect view_BO = 1\n"
                 "click B_Grava\n"
                 "message Yes Ainda possue(m) divergência(s) para esta nota. Deseja realmente sair?\n"
                 "form TF_Nota_Entrada_Novo\n"
                 "close\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const std::string nota =
      Valor("SELECT sequencial_nota_entrada FROM korva_mat.nota_entrada WHERE nota_entrada = 8851");
  EXPECT_EQ(Valor("SELECT codigo_cliente || '/' || total_produtos || '/' || valor_total FROM korva_mat.nota_entrada "
                  "WHERE nota_entrada = 8851"),
            "11/85/85");
  const std::string boletim = "SELECT NVL(TO_CHAR(sequencial_nota_entrada), '-') || ':' || nota_entrada "
                              "FROM korva_ven.boletim_ocorrencia_dev WHERE id_boletim_ocorrencia_dev = ";
  EXPECT_EQ(Valor(boletim + "1701"), "-:0");
  EXPECT_EQ(Valor(boletim + "1702"), nota + ":1");
  // The invoice opened again lists its bulletin with the returned note.
  auto reaberta = Run("click btnLocaliza\n"
                      "grid view_NotasEntrada row where view_NotasEntradaNOTA_ENTRADA = 8851\n"
                      "click B_Altera\n"
                      "form TF_Nota_Entrada_Detalhe_Novo\n"
                      "expect view_BO ~ 1702\n"
                      "expect view_BO ~ Parcial\n"
                      "click B_Sair\n"
                      "message Yes Ainda possue(m) divergência(s) para esta nota. Deseja realmente sair?\n"
                      "form TF_Nota_Entrada_Novo\n"
                      "close\n");
  ASSERT_EQ(reaberta.exitCode, 0) << reaberta.output;
}

}  // namespace
}  // namespace korva
