// The Kelbano sanitary certificate: every column four to the right of the form's grid, the edible
// and inedible item areas with their observation budgets, the closing block of each variant, the
// date that follows the company's "print data" switch, the memo that keeps its closing line break,
// the group plants named as shipper of inedible goods, and the lots stamped row by row.
#include "certificate_fixture.h"
#include "frame/utils/string_utils.h"
#include "layouts/notarel/impressao_certificado_sanitario_kelbano.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"

namespace korva::test {
namespace {

const std::string kFill(120, 'x');
constexpr int kOffset = 4;

class KelbanoCertificateTest : public CertificateTest {
 protected:
  KelbanoCertificateTest() {
    Empresa(1);
    form.AdrockRadioGroup1.ItemIndex = 1;
  }

  // The report as the host gives it, its rows of the company.
  void Empresa(int codigo) {
    form.Q_Relatorio.Close();
    form.Q_Relatorio.SQL.Clear();
    form.Q_Relatorio.SQL.Add("SELECT r.*, " + std::to_string(codigo) +
                             " CODIGO_EMPRESA FROM relatorio_certificado r ORDER BY ordem");
  }
  void RunKelbano() { Run(&Impressao_Certificado_Sanitario_Kelbano); }
  // The text at a column of the form's grid.
  std::optional<std::string> At(int page, int line, int column) const { return TextAt(page, line, column + kOffset); }
  std::vector<int> FillLines(int page) const { return LinesWith(page, 8 + kOffset, kFill); }
  std::vector<int> ItemLines(int page) const {
    std::vector<int> lines;
    for (int line : LinesAt(page, 8 + kOffset))
      if (At(page, line, 8)->rfind("PRODUTO ", 0) == 0) lines.push_back(line);
    return lines;
  }
  std::string Lote(int id) {
    // "" for a lot left unstamped.
    return db.Scalar("SELECT DECODE(tipo_documento, NULL, NULL, tipo_documento || '/' || numero_documento) "
                     "FROM korva_pcp.lote_entrada WHERE id_lote_entrada = " + std::to_string(id))
        .AsString();
  }
};

TEST_F(KelbanoCertificateTest, EdibleCertificateOfFiveRowsVoidsTheItemAreaAndClosesTheSamePage) {
  AddRows(5);
  RunKelbano();
  ASSERT_EQ(Pages(), 1);
  EXPECT_EQ(ItemLines(0), Range(18, 22));
  EXPECT_EQ(At(0, 18, 80), AlinhaDireita("1.000,500", 15));
  EXPECT_EQ(At(0, 18, 103), AlinhaDireita("10,00", 10));
  EXPECT_EQ(At(0, 18, 122), "CAIXAS");
  EXPECT_EQ(FillLines(0), Range(23, 33));
  EXPECT_EQ(FontAt(0, 18, 12), print::FontSet(print::Fonte::comp17));

  EXPECT_EQ(At(0, 35, 30), "101/102");
  EXPECT_EQ(At(0, 35, 60), "A");
  EXPECT_EQ(At(0, 35, 80), AlinhaDireita("5.002,500", 15));
  EXPECT_EQ(At(0, 35, 103), AlinhaDireita("50,00", 10));
  EXPECT_EQ(At(0, 35, 122), std::nullopt);  // grades "0"
  EXPECT_EQ(At(0, 37, 37), "CAMPINAS");
  EXPECT_EQ(At(0, 37, 106), "FRIGORIFICO FERUNTO");
  EXPECT_EQ(At(0, 39, 37), "FERUNTO");
  EXPECT_EQ(At(0, 39, 106), "MERCADO CENTRAL");
  EXPECT_EQ(At(0, 41, 49), "SIF - 1234");
  EXPECT_EQ(At(0, 41, 106), "TRANSPORTES SUL");
  EXPECT_EQ(At(0, 43, 36), "ROD: ABC1234/DEF5678");
  EXPECT_EQ(At(0, 43, 106), "SAO PAULO");
  EXPECT_EQ(At(0, 45, 49), std::nullopt);  // no seal time
  EXPECT_EQ(At(0, 45, 106), "L-99");
  EXPECT_EQ(At(0, 47, 99), "02");
  EXPECT_EQ(At(0, 49, 53), AlinhaDireita("CAMPINAS", 30));
}

// With 200 characters of observation (two reserved lines) the first page holds 14 items; the
// observation follows them there and comes back at the foot of the last page.
TEST_F(KelbanoCertificateTest, EdibleObservationBudgetAcrossPages) {
  const std::string obs = Observation(200);
  struct Case {
    int rows;
    std::vector<std::vector<int>> items;  // item lines per page
    std::vector<std::vector<int>> fills;  // "x" lines per page
  };
  const std::vector<Case> cases = {
      {10, {Range(18, 27)}, {Range(28, 31)}},
      {14, {Range(18, 31)}, {{}}},
      {20, {Range(18, 31), Range(18, 23)}, {{}, Range(24, 31)}},
      {30, {Range(18, 31), Range(18, 33), {}}, {{}, {}, Range(18, 31)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rows);
    output->jobs.clear();
    ClearRows();
    AddRows(c.rows, obs);
    RunKelbano();
    ASSERT_EQ(Pages(), static_cast<int>(c.items.size()));
    for (int page = 0; page < Pages(); ++page) {
      SCOPED_TRACE(page);
      EXPECT_EQ(ItemLines(page), c.items[page]);
      EXPECT_EQ(FillLines(page), c.fills[page]);
      const bool observationHere = page == 0 || page == Pages() - 1;
      EXPECT_EQ(LinesWith(page, 8 + kOffset, obs.substr(0, 120)), observationHere ? std::vector<int>{32} : std::vector<int>{});
      EXPECT_EQ(LinesWith(page, 8 + kOffset, obs.substr(120)), observationHere ? std::vector<int>{33} : std::vector<int>{});
    }
  }
  // The third page of 30 rows carries only the observation: zero totals.
  EXPECT_EQ(At(2, 35, 80), AlinhaDireita("0,000", 15));
  EXPECT_EQ(At(1, 35, 80), AlinhaDireita("16.008,000", 15));
}

TEST_F(KelbanoCertificateTest, TheMemoKeepsItsClosingLineBreakInsideTheObservation) {
  struct Case {
    const char* certificado;
    std::string printed;
  };
  for (const Case& c : {Case{"", "ABC"}, Case{"DEF", "ABC   DEF"}}) {
    SCOPED_TRACE(c.certificado);
    output->jobs.clear();
    ClearRows();
    form.Memo1.Text = "ABC\r\n";
    AddRows(2, c.certificado);
    RunKelbano();
    // One reserved line either way: the text is 3 or 9 characters long.
    EXPECT_EQ(FillLines(0), Range(20, 32));
    EXPECT_EQ(At(0, 33, 8), c.printed);
  }
}

TEST_F(KelbanoCertificateTest, TheCityLineTakesTheEmissionDateOnlyWhenTheCompanyPrintsItsData) {
  struct Case {
    int dados;
    TDateTime typed;
    const char* day;
    const char* month;
  };
  const std::vector<Case> cases = {
      {1, 0, "02", "Janeiro"},                      // the first row's emission date
      {1, EncodeDate(2024, 2, 20), "20", "Fevereiro"},  // the typed date
      {0, EncodeDate(2024, 2, 20), "15", "Março"},      // today, whatever is typed
      {0, 0, "15", "Março"},
  };
  AddRows(1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.day + std::string(" ") + c.month);
    output->jobs.clear();
    ImprimeDados(c.dados);
    form.edit_data_emissao.Date = c.typed;
    RunKelbano();
    EXPECT_EQ(At(0, 49, 53), AlinhaDireita("CAMPINAS", 30));
    EXPECT_EQ(At(0, 49, 92), c.day);
    EXPECT_EQ(At(0, 49, 108), c.month);
    EXPECT_EQ(At(0, 49, 142), "2024");
  }
}

TEST_F(KelbanoCertificateTest, InedibleCertificateHasFourteenItemLinesAndItsOwnClosingBlock) {
  Comestivel(false);
  form.edVias.Value = 3;
  form.edGrau1.Text = "-18";
  form.AdrockDateTimeEdit3.Time = EncodeTime(6, 30, 0);
  AddRows(15);
  RunKelbano();
  ASSERT_EQ(Pages(), 2);
  EXPECT_EQ(ItemLines(0), Range(18, 31));
  EXPECT_EQ(At(0, 18, 78), AlinhaDireita("1.000,500", 15));
  EXPECT_EQ(At(0, 18, 100), AlinhaDireita("10,00", 10));
  EXPECT_EQ(At(0, 18, 119), "CAIXAS");
  EXPECT_EQ(ItemLines(1), std::vector<int>{18});
  EXPECT_EQ(FillLines(1), Range(19, 31));
  EXPECT_EQ(At(0, 34, 78), AlinhaDireita("14.007,000", 15));
  EXPECT_EQ(At(0, 34, 100), AlinhaDireita("140,00", 10));
  EXPECT_EQ(At(0, 34, 120), "-18 GRAUS");
  EXPECT_EQ(At(0, 36, 106), "FRIGORIFICO FERUNTO");
  EXPECT_EQ(At(0, 42, 36), "ROD: ABC1234/DEF5678");
  EXPECT_EQ(At(0, 45, 49), TimeToStr(EncodeTime(6, 30, 0)));
  EXPECT_EQ(At(0, 45, 106), "L-99");
  EXPECT_EQ(At(0, 47, 95), "03");
  EXPECT_EQ(At(1, 49, 62), AlinhaDireita("CAMPINAS", 30));
  EXPECT_EQ(At(1, 49, 101), "15");
  EXPECT_EQ(At(1, 49, 115), "Março");
  EXPECT_EQ(At(1, 49, 150), "2024");
}

TEST_F(KelbanoCertificateTest, GroupPlantsShipInedibleGoodsUnderTheirOwnName) {
  struct Case {
    bool edible;
    int company;
    bool split;
    const char* shipper;
  };
  const std::vector<Case> cases = {
      {false, 2, false, "FRIGORIFICO DRAVELTO S/A"},
      {false, 6, false, "IND. COM. ALIM. QUINTAVO LTDA"},
      {false, 1, false, "EMBARCADOR DIGITADO"},
      {false, 2, true, "EMBARCADOR DA TRANSFERENCIA"},
      {true, 2, false, "EMBARCADOR DIGITADO"},
  };
  AddRows(1);
  form.edit_embarcador.Text = "EMBARCADOR DIGITADO";
  form.edtEmbarcador.Text = "EMBARCADOR DA TRANSFERENCIA";
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.company) + (c.edible ? " edible" : " inedible") + (c.split ? " split" : ""));
    output->jobs.clear();
    Comestivel(c.edible);
    Empresa(c.company);
    form.CheckBox2.Checked = c.split;
    RunKelbano();
    EXPECT_EQ(At(0, c.edible ? 41 : 40, 106), c.shipper);
  }
}

// The first order's goods choose the form for the whole print, whatever later orders hold.
TEST_F(KelbanoCertificateTest, TheFirstOrdersGoodsChooseTheVariant) {
  db.Execute("INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa) VALUES (11, 1)");
  db.Execute("INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, codigo_empresa, sequencial_pedido) "
             "VALUES (101, 1, 11)");
  db.Execute("INSERT INTO korva_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, "
             "sequencial_produto) VALUES (2, 101, 7)");
  AddRows(16);
  db.Execute("UPDATE relatorio_certificado SET sequencial_pedido = 11 WHERE ordem > 1");
  RunKelbano();
  ASSERT_EQ(Pages(), 1);
  EXPECT_EQ(ItemLines(0), Range(18, 33));
  EXPECT_EQ(At(0, 35, 80), AlinhaDireita("16.008,000", 15));
}

TEST_F(KelbanoCertificateTest, EveryRowStampsItsProductsLotsWithTheDocumentLetter) {
  AddRow({.descricao = "CARNE"});
  AddRow({.descricao = "SEBO", .produto = 7});
  RunKelbano();
  EXPECT_EQ(Lote(3000), "C/4711");
  EXPECT_EQ(Lote(3002), "C/4711");
  EXPECT_EQ(Lote(3001), "");  // another plant's lot

  output->jobs.clear();
  form.AdrockRadioGroup1.ItemIndex = 0;
  form.Numero_Certificado = 4712;
  RunKelbano();
  EXPECT_EQ(Lote(3000), "G/4712");
}

TEST_F(KelbanoCertificateTest, AnOrderWithoutInvoicedProductsPrintsAndStampsNothing) {
  AddRows(3);
  db.Execute("DELETE FROM korva_ven.item_saida_produto");
  driver.ExpectMessage("Não há produtos para imprimir!", mrOk);
  EXPECT_THROW(RunKelbano(), EAbort);
  EXPECT_EQ(Lote(3000), "");
  ASSERT_EQ(output->jobs.size(), 1u);
  for (const print::TextPage& page : Job().pages) EXPECT_TRUE(page.placements.empty());
}

}  // namespace
}  // namespace korva::test
