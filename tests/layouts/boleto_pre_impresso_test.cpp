// Boletos on pre-printed forms: one page per row numbered from the first boleto number, each
// number committed on the receivable, the amount right-aligned to the form's column, the
// additional fee, the cooperative's note remark and the empty data set.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "layouts/boleto/imprime_boletos_nota_saida.h"
#include "frame/print_entry/layout_entry.h"
#include "outbound_fixture.h"

namespace korva::test {
namespace {

class BoletoPreImpressoTest : public OutboundInvoiceTest {
 protected:
  BoletoPreImpressoTest() {
    boletos.SQL.SetText(
        "SELECT :numero_primeiro_boleto numero_primeiro_boleto, T.sequencial_titulo_receber, "
        "TO_DATE('15/03/2024', 'DD/MM/YYYY') DATA_EMISSAO, TO_DATE('15/04/2024', 'DD/MM/YYYY') DATA_VENCIMENTO, "
        "T.NUMERO_TITULO, T.VALOR, 2.5 VALOR_DESCONTO, TO_DATE('10/04/2024', 'DD/MM/YYYY') DATA_DESCONTO, "
        "0.35 MORA_DIARIA, 0.001 MORA, '11.111.111/0001-11' CNPJ, 'BOA VISTA LTDA' RAZAO_SOCIAL, "
        "'12.345.678/0001-95' CNPJ_CLIENTE, 'BOA VISTA LTDA, 12.345.678/0001-95' NOME_CGC_CLIENTE, "
        "'RUA DAS FLORES 120' ENDERECO, 'CENTRO' BAIRRO, '13010-000' CEP, 'CAMPINAS' CIDADE, 'SP' UF, "
        "1 CODIGO_CLIENTE, 4 CODIGO_REPRESENTANTE, '1/4' CODIGO_CLIENTE_REPRESENTANTE, "
        "60 VALOR_MINIMO_BOLETO, 3.2 TAXA_ADICIONAL, ' ' observacao_especie "
        "FROM korva_fin.titulo_receber T ORDER BY T.NUMERO_TITULO");
    boletos.ParamByName("numero_primeiro_boleto").SetAsFloat(1001);
  }

  void Titulos(std::initializer_list<double> valores) {
    int key = 0;
    for (double valor : valores) {
      ++key;
      db.Execute(fmt::format("INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, valor) "
                             "VALUES ({0}, '9-{0}', {1})",
                             key, valor));
    }
  }

  std::optional<std::string> At(std::size_t page, int line, int column) const {
    std::optional<std::string> found;
    for (const print::Placement& placement : Job().pages.at(page).placements)
      if (placement.line == line && placement.column == column) found = placement.text;
    return found;
  }

  data::Query boletos{"Data_Base"};
  print::TRDprint printer{"RDprint"};
};

TEST_F(BoletoPreImpressoTest, BradescoNumbersEachRowUpwardOnAPageOfItsOwn) {
  Titulos({1234.5, 50, 60});
  driver.ExpectPrintDialog(true);
  Imprime_Boletos_Nota_Saida_Bradesco(&boletos, &printer);

  ASSERT_EQ(Job().pages.size(), 3u);
  EXPECT_EQ(At(0, 10, 1), "1.001");
  EXPECT_EQ(At(2, 10, 1), "1.003");
  EXPECT_EQ(At(0, 1, 68), "15/04/2024");
  EXPECT_EQ(At(0, 2, 1), "CAMPINAS");
  EXPECT_EQ(At(0, 8, 1), "R$ 2,50");
  // 1.234,50 ends in column 77.
  EXPECT_EQ(At(0, 6, 70), "1.234,50");
  EXPECT_EQ(At(1, 6, 73), "50,00");
  EXPECT_EQ(At(0, 12, 1), "PROTESTAR 05 DIAS APÓS O VENCIMENTO");
  // The additional fee only while the amount is under the boleto minimum.
  EXPECT_EQ(At(0, 13, 1), std::nullopt);
  EXPECT_EQ(At(1, 13, 1), "Taxa Adicional: 3,20");
  EXPECT_EQ(At(2, 13, 1), std::nullopt);
  EXPECT_EQ(At(0, 17, 75), "1/4");
  EXPECT_EQ(printer.TamanhoQteLinhas, 24);
  EXPECT_EQ(Scalar("SELECT LISTAGG(numero_titulo_banco || situacao, ',') WITHIN GROUP (ORDER BY numero_titulo) "
                   "FROM korva_fin.titulo_receber")
                .AsString(),
            "1001I,1002I,1003I");
}

TEST_F(BoletoPreImpressoTest, ACancelledDialogKeepsTheCommittedNumbers) {
  Titulos({10});
  driver.ExpectPrintDialog(false);
  Imprime_Boletos_Nota_Saida_Banco_do_Brasil(&boletos, &printer);
  EXPECT_TRUE(output->jobs.empty());
  EXPECT_EQ(Scalar("SELECT numero_titulo_banco || situacao FROM korva_fin.titulo_receber").AsString(), "1001I");
}

TEST_F(BoletoPreImpressoTest, AMissingColumnStopsAtTheFirstRowWithoutLeavingTheJobOpen) {
  Titulos({10});
  boletos.SQL.SetText("SELECT 1001 numero_primeiro_boleto, T.sequencial_titulo_receber FROM korva_fin.titulo_receber T");
  EXPECT_THROW(Imprime_Boletos_Nota_Saida_Bradesco(&boletos, &printer), Exception);
  EXPECT_FALSE(print::TRDprint::JobOpen());
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM korva_fin.titulo_receber WHERE situacao = 'I'").AsInteger(), 0);
}

TEST_F(BoletoPreImpressoTest, AnEmptyDataSetStillAsksForThePrinterAndWritesNothing) {
  driver.ExpectPrintDialog(true);
  Imprime_Boletos_Nota_Saida_Real(&boletos, &printer);
  EXPECT_FALSE(print::TRDprint::JobOpen());
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM korva_fin.titulo_receber WHERE situacao = 'I'").AsInteger(), 0);
}

TEST_F(BoletoPreImpressoTest, TheCooperativesNoteRemarkJoinsTheReceivablesRemarks) {
  Titulos({10});
  db.Execute("UPDATE korva.config_korva SET codigo_cooperativa = 7");
  for (int i = 1; i <= 3; ++i)
    db.Execute(fmt::format("INSERT INTO korva_fin.titulo_receber_observacao (id_titulo_receber_observacao, "
                           "sequencial_titulo_receber, observacao2) VALUES ({0}, 1, '{1}')",
                           i, i == 3 ? std::string(60, 'C') : std::string(1, static_cast<char>('A' + i - 1))));
  driver.ExpectPrintDialog(true);
  Imprime_Boletos_Nota_Saida_Credinosp(&boletos, &printer);
  const std::string remark = "Nota Fiscal: A/B/" + std::string(60, 'C');
  EXPECT_EQ(At(0, 15, 1), remark.substr(0, 55));
  EXPECT_EQ(At(0, 16, 1), remark.substr(55));
  EXPECT_EQ(printer.TamanhoQteLinhas, 32);
  EXPECT_EQ(At(0, 9, 65), "10,00");
}

TEST_F(BoletoPreImpressoTest, WithoutACooperativeTheRemarkLinesStayEmpty) {
  Titulos({10});
  db.Execute("INSERT INTO korva_fin.titulo_receber_observacao (id_titulo_receber_observacao, "
             "sequencial_titulo_receber, observacao2) VALUES (1, 1, 'A')");
  driver.ExpectPrintDialog(true);
  Imprime_Boletos_Nota_Saida_Real(&boletos, &printer);
  EXPECT_EQ(At(0, 12, 1), "");
  EXPECT_EQ(At(0, 7, 73), "10,00");
}

TEST_F(BoletoPreImpressoTest, LumartesFormChargesTheDailyRateOnTheAmount) {
  Titulos({1000});
  driver.ExpectPrintDialog(true);
  Impressao_Boleto_Lumarte(&boletos, &printer);
  EXPECT_EQ(At(0, 9, 36), "R$ 1,00");
  EXPECT_EQ(At(0, 6, 30), "DUPL.");
  EXPECT_EQ(At(0, 7, 64), "1.000,00");
}

TEST_F(BoletoPreImpressoTest, TheBanksExportNamesResolveToBoletoLayoutsOnly) {
  EXPECT_EQ(ResolveLayoutBoleto("ex_imprime_boletos_nota_saida_bradesco"), &Imprime_Boletos_Nota_Saida_Bradesco);
  EXPECT_EQ(ResolveLayoutBoleto("ex_imprime_boletos_nota_saida_banco_do_brasil"),
            &Imprime_Boletos_Nota_Saida_Banco_do_Brasil);
  EXPECT_EQ(ResolveLayoutBoleto("ex_imprime_boletos_nota_saida_credinosp"), &Imprime_Boletos_Nota_Saida_Credinosp);
  EXPECT_EQ(ResolveLayoutBoleto("ex_imprime_boletos_nota_saida_real"), &Imprime_Boletos_Nota_Saida_Real);
  EXPECT_EQ(ResolveLayoutBoleto("ex_impressao_boleto_Lumarte"), &Impressao_Boleto_Lumarte);
  // A manual-invoice layout takes the same arguments but is never handed a boleto query.
  EXPECT_THROW(ResolveLayoutBoleto("ex_impressao_nota_avulsa_Calvoro"), ErroCarregandoDll);
  EXPECT_THROW(ResolveLayoutRDprint("ex_imprime_boletos_nota_saida_bradesco"), ErroCarregandoDll);
}

}  // namespace
}  // namespace korva::test
