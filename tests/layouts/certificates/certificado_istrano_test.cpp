// The Istrano certificate and the Jolvena and Kastrelo certificates on its design, printed through
// the certificate form for the manual-invoice list's current note: the product check, the item
// block and its page breaks, the joined remarks and the '*' fill, and the header/totals block at
// each form's positions with the page's own totals.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <fstream>
#include <string>
#include <vector>

#include "certificado_avulso_fixture.h"
#include "frame/utils/string_utils.h"
#include "invoicing/nota_avulsa/f_nota_avulsa.h"
#include "layouts/certificates/impressao_certificado_avulso.h"
#include "layouts/manual_invoice_guides/impressao_guia_transito_avulso.h"
#include "layouts/services/layout_settings.h"
#include "platform/base/exceptions.h"
#include "support/temp_dir.h"

namespace korva::test {
namespace {

using Layout = void (*)(TF_Rel_Nota_Avulsa_Certificado_Inspecao**);

// The list's current note is note 70, whose one product the product check finds.
class CertificadoIstranoTest : public CertificadoAvulsoFixture {
 protected:
  CertificadoIstranoTest() {
    db.Execute("INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, descricao, comestivel) "
               "VALUES (1, '101', 'PICANHA', 1)");
    db.Execute("INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, origem, situacao) "
               "VALUES (700, 70, 1, 'M', 'I')");
    db.Execute("INSERT INTO korva_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, "
               "codigo_produto, descricao, quantidade, peso) VALUES (1, 700, 101, 'PICANHA', 10, 1000.5)");
    lista = CreateForm<invoicing::TF_Nota_Avulsa>();
    data::Query& nota = lista->Q_Nota_Saida;
    nota.BeforeOpen = nullptr;
    nota.AfterOpen = nullptr;
    nota.AfterScroll = nullptr;
    nota.SQL.SetText("SELECT 700 SEQUENCIAL_NOTA_SAIDA, 70 NOTA_SAIDA FROM DUAL");
    nota.Open();
    invoicing::F_Nota_Avulsa = lista.get();
    form->edSerie->SetText("U");
    form->edGrau1->SetText("-12");
    form->edVias->SetValue(3);
    form->edNumeroLacre->SetText("L-77");
  }
  ~CertificadoIstranoTest() override { invoicing::F_Nota_Avulsa = nullptr; }

  void ImprimeDados(int valor) {
    form->Q_Verifica_Imprime_Dados.SQL.SetText(fmt::format("SELECT {} IMPRIME_DADOS_CERTIFICADO FROM DUAL", valor));
  }
  // Every placement of a page at a column, with its text.
  std::vector<std::string> TextsAt(int page, int column) const {
    std::vector<std::string> texts;
    for (const print::Placement& p : Job().pages.at(page).placements)
      if (p.column == column) texts.push_back(p.text);
    return texts;
  }
  int Count(int page, const std::string& text) const {
    int n = 0;
    for (const print::Placement& p : Job().pages.at(page).placements) n += p.text == text ? 1 : 0;
    return n;
  }

  Owned<invoicing::TF_Nota_Avulsa> lista;
};

TEST_F(CertificadoIstranoTest, SixteenItemsFillTheIstranoBlockOnOnePage) {
  Items(16);
  Run(&ImpressaoCertificadoAvulsoIstrano);
  ASSERT_EQ(Pages(), 1);
  EXPECT_EQ(LinesAt(0, 5), Range(14, 29));  // the items; no fill line
  EXPECT_EQ(TextAt(0, 14, 5), "PRODUTO 1");
  EXPECT_EQ(TextAt(0, 29, 5), "PRODUTO 16");
  EXPECT_EQ(TextAt(0, 14, 76), AlinhaDireita("1.000,500", 15));
  EXPECT_EQ(TextAt(0, 14, 97), AlinhaDireita("10,00", 10));
  EXPECT_EQ(TextAt(0, 14, 110), "CAIXAS");
  EXPECT_EQ(Count(0, "CONTINUA..."), 0);
  EXPECT_EQ(Count(0, "70"), 1);  // the block once
  EXPECT_EQ(TextAt(0, 31, 76), AlinhaDireita("16.008,000", 15));
  EXPECT_EQ(TextAt(0, 31, 97), AlinhaDireita("160,000", 9));
  // What the layout left in the form for its closing blocks.
  EXPECT_EQ(form->Consignatario_Ini, "MERCADO CENTRAL");
  EXPECT_EQ(form->Destino_Ini, "SANTOS - SP");
  EXPECT_DOUBLE_EQ(form->Total_Peso, 16 * 1000.5);
  EXPECT_DOUBLE_EQ(form->Total_Quantidade, 160);
}

TEST_F(CertificadoIstranoTest, TheSeventeenthItemStartsPageTwoWithItsOwnTotals) {
  Items(17);
  Run(&ImpressaoCertificadoAvulsoIstrano);
  ASSERT_EQ(Pages(), 2);
  EXPECT_EQ(TextAt(0, 29, 125), "CONTINUA...");
  EXPECT_EQ(TextAt(0, 31, 76), AlinhaDireita("16.008,000", 15));
  EXPECT_EQ(TextAt(1, 14, 5), "PRODUTO 17");
  EXPECT_EQ(LinesAt(1, 5), Range(14, 29));  // the item and fifteen fill lines
  EXPECT_EQ(TextAt(1, 15, 5), Replicar('*', 132));
  EXPECT_EQ(TextAt(1, 31, 76), AlinhaDireita("1.000,500", 15));
  EXPECT_EQ(TextAt(1, 31, 97), AlinhaDireita("10,000", 9));
  EXPECT_EQ(Count(1, "CONTINUA..."), 0);
}

TEST_F(CertificadoIstranoTest, RemarksAfterAFullBlockBreakWithContinuaOnTheBlocksLine) {
  Items(16);
  form->Memo1->SetText("MANTER CONGELADO");
  Run(&ImpressaoCertificadoAvulsoIstrano);
  ASSERT_EQ(Pages(), 2);
  EXPECT_EQ(TextAt(0, 33, 125), "CONTINUA...");
  EXPECT_EQ(TextAt(0, 29, 125), std::nullopt);
  const std::string obs = "OBS: MANTER CONGELADO";
  EXPECT_EQ(TextAt(1, 14, 5), obs + Replicar('*', 132 - static_cast<int>(obs.size())));
  EXPECT_EQ(LinesAt(1, 5), Range(14, 29));
  // Page two printed no item: its totals are 0.
  EXPECT_EQ(TextAt(1, 31, 76), AlinhaDireita("0,000", 15));
  EXPECT_EQ(TextAt(1, 31, 97), AlinhaDireita("0,000", 9));
}

TEST_F(CertificadoIstranoTest, RemarksAreJoinedCutIntoRowsAndABlankMemoPrintsNone) {
  Items(1);
  const std::string texto = Replicar('A', 100) + "\r\n" + Replicar('B', 194);  // 300 with "OBS: " and the join
  form->Memo1->SetText(texto);
  Run(&ImpressaoCertificadoAvulsoIstrano);
  ASSERT_EQ(Pages(), 1);
  const std::string juntas = "OBS: " + Replicar('A', 100) + " " + Replicar('B', 194);
  ASSERT_EQ(juntas.size(), 300u);
  EXPECT_EQ(TextAt(0, 15, 5), juntas.substr(0, 132));
  EXPECT_EQ(TextAt(0, 16, 5), juntas.substr(132, 132));
  EXPECT_EQ(TextAt(0, 17, 5), juntas.substr(264) + Replicar('*', 132 - 36));
  EXPECT_EQ(TextAt(0, 18, 5), Replicar('*', 132));
  EXPECT_EQ(LinesAt(0, 5), Range(14, 29));

  form->Memo1->SetText("   \r\n  \r\n");
  Run(&ImpressaoCertificadoAvulsoIstrano);
  ASSERT_EQ(Pages(), 1);
  EXPECT_EQ(TextAt(0, 15, 5), Replicar('*', 132));
  EXPECT_EQ(LinesAt(0, 5), Range(14, 29));
}

// Each form's item columns, block lines and columns, and the brand of a note without one.
TEST_F(CertificadoIstranoTest, EachFormPrintsItsItemsAndBlockAtItsPositions) {
  db.Execute("INSERT INTO relatorio_avulso VALUES (1, 'PICANHA', 12.5, 2, 'CX', '70', 'MERCADO CENTRAL', "
             "'SANTOS - SP', 'FRIGORIFICO', 'EMBARCADORA', 'UBERABA - MG', 'UBERABA', ' ', '321', 'PLANTA UM')");
  form->edMeioTransporte->SetText("CAMINHAO");
  struct Case {
    const char* nome;
    Layout layout;
    int item, description, weight, quantity, packing;
    int totals, notes, series, degrees;
    int shipping, shippingColumn, sender;
    int brand, brandColumn, consignee;
    int origin, originColumn, shipper;
    int transport, transportColumn, destination;
    int seal, sealNumber;
    int copies, copiesColumn;
    int date, day, month, year;
    std::string brandText;
  };
  const std::vector<Case> cases = {
      {"Istrano", &ImpressaoCertificadoAvulsoIstrano, 14, 5, 76, 97, 110, 31, 22, 53, 110, 34, 34, 90, 35, 34, 90,
       36, 34, 90, 38, 34, 90, 39, 90, 40, 61, 44, 76, 100, 120, "SIF 321"},
      {"Jolvena", &ImpressaoCertificadoAvulsoJolvena, 14, 5, 78, 95, 111, 24, 20, 54, 111, 26, 25, 93, 27, 24, 94,
       28, 28, 93, 29, 25, 92, 30, 93, 31, 61, 33, 95, 105, 134, " "},
      {"Kastrelo", &ImpressaoCertificadoAvulsoKastrelo, 12, 7, 75, 95, 120, 24, 25, 55, 120, 26, 25, 87, 27, 23, 89,
       28, 32, 88, 29, 25, 84, 30, 87, 31, 64, 34, 87, 95, 132, " "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nome);
    Run(c.layout);
    ASSERT_EQ(Pages(), 1);
    EXPECT_EQ(TextAt(0, c.item, c.description), "PICANHA");
    EXPECT_EQ(TextAt(0, c.item, c.weight), AlinhaDireita("12,500", 15));
    EXPECT_EQ(TextAt(0, c.item, c.quantity), AlinhaDireita("2,00", 10));
    EXPECT_EQ(TextAt(0, c.item, c.packing), "CX");
    EXPECT_EQ(TextAt(0, c.totals, c.notes), "70");
    EXPECT_EQ(TextAt(0, c.totals, c.series), "U");
    EXPECT_EQ(TextAt(0, c.totals, c.weight), AlinhaDireita("12,500", 15));
    EXPECT_EQ(TextAt(0, c.totals, c.quantity), AlinhaDireita("2,000", 9));
    EXPECT_EQ(TextAt(0, c.totals, c.degrees), "-12 GRAUS");
    EXPECT_EQ(TextAt(0, c.shipping, c.shippingColumn), "UBERABA - MG");
    EXPECT_EQ(TextAt(0, c.shipping, c.sender), "FRIGORIFICO");
    EXPECT_EQ(TextAt(0, c.brand, c.brandColumn), c.brandText);
    EXPECT_EQ(TextAt(0, c.brand, c.consignee), "MERCADO CENTRAL");
    EXPECT_EQ(TextAt(0, c.origin, c.originColumn), "PLANTA UM- S.I.F ");
    EXPECT_EQ(TextAt(0, c.origin, c.shipper), "EMBARCADORA");
    EXPECT_EQ(TextAt(0, c.transport, c.transportColumn), "CAMINHAO");
    EXPECT_EQ(TextAt(0, c.transport, c.destination), "SANTOS - SP");
    EXPECT_EQ(TextAt(0, c.seal, c.sealNumber), "L-77");
    EXPECT_EQ(TextAt(0, c.copies, c.copiesColumn), "03");
    EXPECT_EQ(TextAt(0, c.date, c.day), "15");
    EXPECT_EQ(TextAt(0, c.date, c.month), "Março");
    EXPECT_EQ(TextAt(0, c.date, c.year), "26");
    // The date prints in the normal font, the rest in 17 cpi.
    for (const print::Placement& p : Job().pages.at(0).placements)
      EXPECT_EQ(p.fonts, print::FontSet(p.line == c.date ? print::Fonte::normal : print::Fonte::comp17))
          << p.line << "," << p.column << " " << p.text;
  }
}

TEST_F(CertificadoIstranoTest, TheTransportFollowsTheCompanysDataSwitchAndTheTypedTexts) {
  Items(1);
  const struct {
    int imprimeDados;
    const char* meio;
    const char* placa;
    const char* transporte;
    const char* origem;
  } cases[] = {
      {1, "", "", "RODOVIARIO", "KORVA - S.I.F 123"},
      {1, "BAU", " ABC1234", "RODOVIARIO - BAU -  ABC1234", "KORVA - S.I.F 123"},
      {0, "", "ABC1234", "RODOVIARIO - ABC1234", "FRIGORIFICO KORVA- S.I.F "},
      {0, "  ", "  ", "", "FRIGORIFICO KORVA- S.I.F "},
      {0, "BAU", "ABC1234", "BAU - ABC1234", "FRIGORIFICO KORVA- S.I.F "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.meio) + "/" + c.placa + "/" + std::to_string(c.imprimeDados));
    ImprimeDados(c.imprimeDados);
    form->edMeioTransporte->SetText(c.meio);
    form->edPlaca->SetText(c.placa);
    Run(&ImpressaoCertificadoAvulsoIstrano);
    EXPECT_EQ(TextAt(0, 38, 34), c.transporte);
    EXPECT_EQ(TextAt(0, 36, 34), c.origem);
  }
}

TEST_F(CertificadoIstranoTest, SealTimeDiversosAndTheIstranoBrandOfANoteThatHasOne) {
  Items(1);
  Run(&ImpressaoCertificadoAvulsoIstrano);
  EXPECT_EQ(TextAt(0, 39, 34), std::nullopt);  // seal time 0
  EXPECT_EQ(TextAt(0, 35, 34), "KORVA");

  form->AdrockDateTimeEdit3->SetTime(EncodeTime(14, 30, 0, 0));
  form->ImprimeDiversos = true;
  Run(&ImpressaoCertificadoAvulsoIstrano);
  EXPECT_EQ(TextAt(0, 39, 34), "14:30:00");
  EXPECT_EQ(TextAt(0, 35, 90), "DIVERSOS");
  EXPECT_EQ(TextAt(0, 38, 90), "DIVERSOS");
}

// The installation's inspection mark stands for a blank brand on the Istrano certificate and guide.
TEST_F(CertificadoIstranoTest, TheInstallationsInspectionMarkStandsForABlankBrand) {
  TempDir dir;
  const std::string ini = dir.File("layouts.ini");
  std::ofstream(ini) << "[Layouts]\nistrano_inspection_mark=SIF 4455\n";
  layouts::UsaArquivoConfiguracaoLayout(ini);
  Items(1);
  db.Execute("UPDATE relatorio_avulso SET marca = '   '");
  Run(&ImpressaoCertificadoAvulsoIstrano);
  EXPECT_EQ(TextAt(0, 35, 34), "SIF 4455");
  Run(&ImpressaoGuiaTransitoAvulsoIstrano);
  EXPECT_EQ(TextAt(0, 35, 34), "SIF 4455");
  layouts::UsaArquivoConfiguracaoLayout("");
}

TEST_F(CertificadoIstranoTest, KastreloKeepsThirtyFourCharactersOfTheConsignee) {
  Items(1);
  const std::string nome = "SUPERMERCADOS REUNIDOS DO VALE DO PARAIB";  // 40
  db.Execute("UPDATE relatorio_avulso SET consignatario = '" + nome + "'");
  Run(&ImpressaoCertificadoAvulsoKastrelo);
  EXPECT_EQ(TextAt(0, 27, 89), nome.substr(0, 34));
  EXPECT_EQ(form->Consignatario_Ini, nome.substr(0, 34));
  Run(&ImpressaoCertificadoAvulsoJolvena);
  EXPECT_EQ(TextAt(0, 27, 94), nome);
  EXPECT_EQ(form->Consignatario_Ini, nome);
}

TEST_F(CertificadoIstranoTest, ProductKindDoesNotChangeThePageAndANoteWithoutProductsPrintsNothing) {
  Items(2);
  Run(&ImpressaoCertificadoAvulsoKastrelo);
  const std::vector<std::string> comestivel = TextsAt(0, 7);
  db.Execute("UPDATE korva_ven.produto SET comestivel = 0");
  Run(&ImpressaoCertificadoAvulsoKastrelo);
  EXPECT_EQ(TextsAt(0, 7), comestivel);
  EXPECT_EQ(LinesAt(0, 7), Range(12, 22));

  db.Execute("DELETE FROM korva_mat.item_nota_servico");
  for (Layout layout : {&ImpressaoCertificadoAvulsoIstrano, &ImpressaoCertificadoAvulsoJolvena,
                        &ImpressaoCertificadoAvulsoKastrelo}) {
    driver.ExpectMessage("Não há produtos para imprimir!", mrOk);
    EXPECT_THROW(Run(layout), EAbort);
    form->RDprint1.Fechar();
    ASSERT_EQ(output->jobs.size(), 1u);
    EXPECT_TRUE(Job().pages.empty() || Job().pages[0].placements.empty());
  }
}

}  // namespace
}  // namespace korva::test
