// The checks of an inbound item before it is posted, played through the shipped libfaturel.so
// with korva-host run: a clerk types a domestic item in the item form and each refusal names what
// is missing until the item is saved; an import invoice's item is sent to its import declaration.
#include <gtest/gtest.h>

#include <string>

#include "nota_entrada_run_fixture.h"

namespace korva {
namespace {

class NotaEntradaItemVerificacoesRunTest : public test::NotaEntradaRunFixture {
 protected:
  NotaEntradaItemVerificacoesRunTest() : NotaEntradaRunFixture("Frigorífico Serrano") {
    RegistrosItemNacional();
    NotaEntrada7();
    Sql({
        "INSERT INTO korva_mat.material (codigo_material, nome) VALUES (7, 'Sal grosso')",
        "INSERT INTO korva_fis.base_credito_pis_cofins (codigo_credito, descricao) VALUES (2, 'Energia')",
        // Divergent and of the company's country.
        "UPDATE korva_mat.nota_entrada SET situacao = 'D', codigo_pais = 55",
    });
  }

  // Opens invoice 7 in the detail and a new item in the item form with its material, warehouse,
  // CFOP, ICMS situation and value typed.
  test::ProcessResult Run(const std::string& script) {
    return NotaEntradaRunFixture::Run("click btnLocaliza\n"
                                      "click B_Altera\n"
                                      "form TF_Nota_Entrada_Detalhe_Novo\n"
                                      "click b_AdicionaItem\n"
                                      "form TF_Nota_Entrada_Detalhe_Item_Novo\n"
                                      "type CODIGO_MATERIAL = 7\n"
                                      "type CODIGO_ALMOXARIFADO = 3\n"
                                      "type DBEdit18 = 1102\n"
                                      "type DBEdit20 = 40\n"
                                      "type DBEdit3 = 250\n"
                                      "type DBEdit14 = 250\n" +
                                      script);
  }
};

TEST_F(NotaEntradaItemVerificacoesRunTest, EachRefusalNamesWhatIsMissingUntilTheItemIsSaved) {
  auto run = Run(
      "type DBEdit13 = 0\n"
      "click B_Grava\n"
      "message-containing OK Quantidade de estoque deve ser maior que ZERO!\n"
      // The stock quantity follows the purchase quantity.
      "type DBEdit13 = 1\n"
      "expect DBTxtQdtEstoque = 1,0000\n"
      "type DBEdit49 = 2\n"
      "message-containing OK Base de Crédito não permitido para o CFOP 1102!\n"
      "type DBEdit49 = 1\n"
      "type DBEdit50 = 1\n"
      "click B_Grava\n"
      "message OK Código Situação Tributária de IPI não cadastrado. Por Favor verifique!\n"
      "page PageControl4 = IPI\n"
      "type DBEdit38 = 03\n"
      "click B_Grava\n"
      "form TF_Nota_Entrada_Detalhe_Novo\n"
      "expect view_Itens = 1\n"
      "click B_Sair\n"
      "message Yes Ainda possue(m) divergência(s) para esta nota. Deseja realmente sair?\n"
      "form TF_Nota_Entrada_Novo\n"
      "close\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  // The stock quantity of the item is its purchase quantity; PIS and COFINS share one situation.
  EXPECT_EQ(Valores("SELECT codigo_material || '/' || codigo_almoxarifado || '/' || quantidade || '/' || "
                    "codigo_base_credito || '/' || situacao_tributaria_ipi || '/' || situacao_tributaria_cofins "
                    "FROM korva_mat.item_entrada"),
            "7/3/1/1/03/70\n");
}

TEST_F(NotaEntradaItemVerificacoesRunTest, ATaxedSituationTypedKeepsTheRateTypedAfterItAndTheBaseFollowsTheItem) {
  db_.Sql("INSERT INTO korva_fis.situacao_tributaria (codigo_situacao_tributaria, descricao, codigo_tipo_tributacao) "
          "VALUES (0, 'Tributada integralmente', 1)");
  auto run = Run(
      "type DBEdit20 = 0\n"
      // A taxed situation after an exempt one asks for the supplier's ICMS in the books' remark.
      "expect dbCheckImprimeObsLivros = on\n"
      "check dbCheckImprimeObsLivros off\n"
      "type ICMS = 12\n"
      // The ICMS value is typed once its box releases it.
      "check chkLiberadoICMS on\n"
      "type VALOR_ICMS_NFE = 30\n"
      "type DBEdit13 = 1\n"
      "type DBEdit49 = 1\n"
      "type DBEdit50 = 1\n"
      "page PageControl4 = IPI\n"
      "type DBEdit38 = 03\n"
      "click B_Grava\n"
      "form TF_Nota_Entrada_Detalhe_Novo\n"
      "expect view_Itens = 1\n"
      "click B_Sair\n"
      "message Yes Ainda possue(m) divergência(s) para esta nota. Deseja realmente sair?\n"
      "form TF_Nota_Entrada_Novo\n"
      "close\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(Valores("SELECT codigo_situacao_tributaria || '/' || icms || '/' || base_calculo_icms || '/' || "
                    "valor_icms_nfe FROM korva_mat.item_entrada"),
            "0/12/250/30\n");
}

TEST_F(NotaEntradaItemVerificacoesRunTest, AnImportInvoicesItemIsSentToItsImportDeclaration) {
  db_.Sql("UPDATE korva_mat.categoria_nota_entrada SET importacao = 1");
  auto run = Run(
      "type DBEdit13 = 1\n"
      "type DBEdit49 = 1\n"
      "type DBEdit50 = 1\n"
      "page PageControl4 = IPI\n"
      "type DBEdit38 = 03\n"
      "click B_Grava\n"
      "message OK Para nota de importação é necessário informar o Número DI!\n"
      "expect PageControl1 ~ Importação\n"
      "expect pgcImportacao ~ Declaração de Importação\n"
      "type NUMERO_DI = 26/0001234-5\n"
      "click B_Grava\n"
      "message OK Para nota de importação é necessário informar a Data Registro DI!\n"
      "click B_Sair\n"
      "message No Dados alterados. Deseja gravar o registro?\n"
      "form TF_Nota_Entrada_Detalhe_Novo\n"
      "expect view_Itens = 0\n"
      "click B_Sair\n"
      "message Yes Ainda possue(m) divergência(s) para esta nota. Deseja realmente sair?\n"
      "form TF_Nota_Entrada_Novo\n"
      "close\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(Valores("SELECT COUNT(*) FROM korva_mat.item_entrada"), "0\n");
}

}  // namespace
}  // namespace korva
