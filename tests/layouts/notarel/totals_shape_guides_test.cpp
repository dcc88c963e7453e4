// The totals-printer layouts (the Ravolto, Lumarte and Helvaro guides) and the form's totals
// printers: blocks closed by the printer the company's parameters choose, the memo lines under
// "OBS : " after a separator, the billing method's totals and S.I.F. list, and the Helvaro memo.
#include "certificate_fixture.h"
#include "frame/utils/string_utils.h"
#include "layouts/notarel/impressao_guia_transito_helvaro.h"
#include "layouts/notarel/impressao_guia_transito_lumarte.h"
#include "layouts/notarel/impressao_guia_transito_ravolto.h"
#include "layouts/notarel/impressao_guia_transito_ravolto_selmira.h"

namespace korva::test {
namespace {

const std::string kSeparator(73, '*');

class TotalsShapeTest : public CertificateTest {
 protected:
  TotalsShapeTest() {
    form.Q_SIF.SQL.Add("SELECT '1234' SIF FROM DUAL UNION ALL SELECT '5678' SIF FROM DUAL");
    form.Consignatario_Ini = "MERCADO CENTRAL";
    form.Destino_Ini = "SAO PAULO";
  }
  void RunRavolto() { Run(&ImpressaoGuiaTransitoRavolto); }
  void SemFrete() {
    form.Q_Verifica_Imprime_Dados.Close();
    form.Q_Verifica_Imprime_Dados.SQL.Clear();
    form.Q_Verifica_Imprime_Dados.SQL.Add("SELECT 1 IMPRIME_DADOS_CERTIFICADO, 0 SOMA_FRETE_NOTA FROM DUAL");
  }
  void MetodoC() { db.Execute("INSERT INTO korva.config_korva (calculo_faturamento) VALUES ('METODO_C')"); }
};

TEST_F(TotalsShapeTest, RavoltoSeparatorAndMemoLinesFollowTheItems) {
  AddRows(5);
  RunRavolto();
  ASSERT_EQ(Pages(), 1);
  EXPECT_EQ(TextAt(0, 11, 10), "PRODUTO 1");
  EXPECT_EQ(TextAt(0, 15, 68), AlinhaDireita("1.000,500", 15));
  EXPECT_EQ(TextAt(0, 15, 92), AlinhaDireita("10,00", 9));
  EXPECT_EQ(LinesWith(0, 8, kSeparator), std::vector<int>{16});
  EXPECT_EQ(FontAt(0, 16, 8), print::FontSet(print::Fonte::normal));
  // The Ravolto totals printer at its own lines, from the totals the layout left in the form.
  EXPECT_EQ(TextAt(0, 23, 25), "101/102");
  EXPECT_EQ(TextAt(0, 23, 71), AlinhaDireita("0,000", 15));
  EXPECT_EQ(TextAt(0, 25, 98), "MERCADO CENTRAL");
  // Outside METODO_C no origin prints; the S.I.F. list follows its caption.
  EXPECT_EQ(TextAt(0, 26, 39), std::nullopt);
  EXPECT_EQ(TextAt(0, 26, 45), "S.I.F.");
  EXPECT_EQ(TextAt(0, 26, 50), " 1234");
  EXPECT_EQ(TextAt(0, 26, 55), " 5678");
  EXPECT_EQ(TextAt(0, 26, 97), "TRANSPORTES SUL");
  EXPECT_EQ(TextAt(0, 29, 75), "02");
  EXPECT_EQ(TextAt(0, 33, 45), AlinhaDireita("CAMPINAS", 24));
  EXPECT_EQ(TextAt(0, 34, 125), "2024");
  EXPECT_DOUBLE_EQ(form.Total_Peso, 5002.5);
  EXPECT_EQ(form.Col, 0);
}

TEST_F(TotalsShapeTest, RavoltoFullPageSendsTheMemoToANewPage) {
  AddRows(12);
  RunRavolto();
  ASSERT_EQ(Pages(), 1);
  EXPECT_TRUE(LinesWith(0, 8, kSeparator).empty());

  output->jobs.clear();
  form.Memo1.Text = "CARGA LACRADA";
  RunRavolto();
  ASSERT_EQ(Pages(), 2);
  EXPECT_TRUE(LinesWith(1, 8, kSeparator).empty());
  EXPECT_EQ(LinesWith(1, 6, "      CARGA LACRADA"), std::vector<int>{11});
  EXPECT_EQ(LinesWith(1, 6, "OBS : "), std::vector<int>{11});
}

TEST_F(TotalsShapeTest, RavoltoWithoutRowsPrintsTheMemoAcrossPages) {
  std::string memo;
  for (int i = 1; i <= 13; ++i) memo += "LINHA " + std::to_string(i) + "\r\n";
  form.Memo1.Text = memo;
  RunRavolto();
  ASSERT_EQ(Pages(), 2);
  EXPECT_TRUE(LinesWith(0, 8, kSeparator).empty());
  EXPECT_EQ(LinesWith(0, 6, "OBS : "), std::vector<int>{11});
  EXPECT_EQ(LinesWith(0, 6, "      LINHA 12"), std::vector<int>{22});
  EXPECT_EQ(LinesWith(1, 6, "      LINHA 13"), std::vector<int>{11});
  EXPECT_EQ(LinesWith(1, 6, "OBS : "), std::vector<int>{11});
}

TEST_F(TotalsShapeTest, CompanyPrintingItsDataWithoutFreightGetsTheBlockWithoutFreight) {
  SemFrete();
  AddRows(2);
  Run(&Impressao_Guia_Transito_Lumarte);
  EXPECT_EQ(TextAt(0, 13, 10), "PRODUTO 1");
  EXPECT_EQ(TextAt(0, 22, 25), "101/102");
  EXPECT_EQ(TextAt(0, 26, 31), "LUMARTE");
  EXPECT_EQ(TextAt(0, 28, 31), "LUMARTE - S.I.F 1234");
  EXPECT_EQ(TextAt(0, 30, 40), "06:30");
  EXPECT_EQ(TextAt(0, 31, 96), "L-99 / S.I.F 1234");
  EXPECT_EQ(TextAt(0, 36, 134), "24");
}

TEST_F(TotalsShapeTest, BillingMethodCPrintsTheFormsTotalsTheSifListAndTheOrdersObservation) {
  MetodoC();
  AddRow({.descricao = "PRODUTO", .observacao = "  " + Observation(100)});
  form.Consignatario_Ini = "OUTRO";
  Run(&Impressao_Guia_Transito_Lumarte);
  EXPECT_EQ(TextAt(0, 23, 71), AlinhaDireita("1.000,500", 15));
  EXPECT_EQ(TextAt(0, 23, 92), AlinhaDireita("10,00", 9));
  // The layout's reference consignee reaches the printer through VerificaDiversos.
  EXPECT_EQ(TextAt(0, 27, 98), "MERCADO CENTRAL");
  // The origin falls back to the brand and S.I.F.; the S.I.F. list follows it, comma-led.
  EXPECT_EQ(TextAt(0, 28, 39), "FERUNTO - S.I");  // up to where the list starts to print
  EXPECT_EQ(TextAt(0, 28, 52), ",1234");
  EXPECT_EQ(TextAt(0, 28, 57), ",5678");
  EXPECT_EQ(TextAt(0, 31, 80), "02");
  EXPECT_EQ(TextAt(0, 32, 15), Observation(82));
  EXPECT_EQ(TextAt(0, 33, 15), Observation(100).substr(82));
  EXPECT_EQ(TextAt(0, 34, 130), "2024");
}

TEST_F(TotalsShapeTest, HelvaroPrintsOnePageWithTheOrdersObservationAndJoinsTheMemo) {
  AddRows(2, "LACRADO");
  form.Memo1.Text = "CARGA\r\nREFRIGERADA";
  form.edit_consignatario.Text = "  NOVO CLIENTE  ";
  Run(&Impressao_Guia_Transito_Helvaro);
  ASSERT_EQ(Pages(), 1);
  EXPECT_EQ(TextAt(0, 15, 7), "PRODUTO 1");
  EXPECT_EQ(LinesWith(0, 6, kSeparator), std::vector<int>{17});
  EXPECT_EQ(LinesWith(0, 6, "      CARGA"), std::vector<int>{18});
  EXPECT_EQ(LinesWith(0, 6, "      REFRIGERADA LACRADO"), std::vector<int>{19});
  EXPECT_EQ(TextAt(0, 33, 49), "06:30");
  EXPECT_EQ(TextAt(0, 27, 26), "101/102");
  EXPECT_EQ(TextAt(0, 30, 104), "  NOVO CLIENTE  ");
  EXPECT_EQ(TextAt(0, 33, 105), "L-99 / S.I.F 1234");
  EXPECT_EQ(TextAt(0, 40, 143), "24");
  EXPECT_EQ(form.Consignatario_Primeiro, "NOVO CLIENTE");
  EXPECT_EQ(form.Memo1.Text, "CARGA REFRIGERADA");
}

TEST_F(TotalsShapeTest, RavoltoSelmiraBlockPrinterFollowsTheBillingMethod) {
  AddRows(12);
  form.Memo1.Text = "CARGA";
  form.edit_remetente.Text = "FILIAL";
  Run(&ImpressaoGuiaTransitoRavoltoSelmira);
  ASSERT_EQ(Pages(), 2);
  EXPECT_EQ(TextAt(0, 11, 2), "PRODUTO 1");
  EXPECT_EQ(TextAt(0, 24, 68), AlinhaDireita("12.006,000", 15));
  EXPECT_EQ(TextAt(0, 26, 84), "FILIAL");
  EXPECT_EQ(TextAt(0, 28, 22), "FERUNTO - S.I.F 1234");
  EXPECT_EQ(TextAt(0, 28, 47), ",1234");
  EXPECT_EQ(TextAt(0, 28, 52), ",5678");
  EXPECT_EQ(TextAt(0, 35, 40), AlinhaDireita("CAMPINAS", 24));
  EXPECT_EQ(TextAt(0, 36, 120), "2024");
  // The memo's page carries zero page totals.
  EXPECT_EQ(TextAt(1, 24, 68), AlinhaDireita("0,000", 15));

  output->jobs.clear();
  MetodoC();
  Run(&ImpressaoGuiaTransitoRavoltoSelmira);
  ASSERT_EQ(Pages(), 2);
  // With the billing method the memo's page carries the totals the form still holds.
  EXPECT_EQ(TextAt(1, 24, 68), AlinhaDireita("12.006,000", 15));
  EXPECT_EQ(TextAt(1, 28, 22), std::nullopt);
  EXPECT_EQ(TextAt(1, 28, 28), "S.I.F.");
  EXPECT_EQ(TextAt(1, 28, 33), " 1234");
  EXPECT_EQ(TextAt(1, 28, 38), " 5678");
  EXPECT_EQ(TextAt(1, 31, 55), "02");
  EXPECT_EQ(TextAt(1, 34, 115), "24");
}

}  // namespace
}  // namespace korva::test
