// The Brivanti free-standing transit guide and sanitary certificate over the rows typed on the
// host's TF_CertificadoInspecaoAvulsa (the session's temporary table on the project's schema):
// items a page, page totals, the "*" line, the observation cut into lines of 126 padded with "X"
// and continued on new pages, the "X" fill and the header/totals blocks.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "frame/utils/string_utils.h"
#include "layouts/notarel/impressao_certificado_avulso_brivanti.h"
#include "platform/base/datetime.h"
#include "platform/print/rdprint.h"
#include "support/fixture_database.h"
#include "support/scripted_driver_helpers.h"

namespace korva::test {
namespace {

using Layout = void (*)(TF_CertificadoInspecaoAvulsa**);
const Layout kGuia = &Impressao_Guia_Transito_Avulso_Brivanti;
const Layout kCertificado = &Impressao_Certificado_Sanitario_Avulso_Brivanti;

const std::string kX126(126, 'X');

std::string Texto(int length) {
  std::string text;
  for (int i = 0; i < length; ++i) text += static_cast<char>('A' + i % 26);
  return text;
}

class AvulsoBrivantiTest : public ::testing::Test {
 protected:
  AvulsoBrivantiTest() {
    print::SetTextJobOutput(output);
    SetClock(EncodeDateTime(2024, 3, 15, 14, 35, 20));
    form.Q_Empresa.SQL.SetText("SELECT 'CAMPINAS - SP' DESCRICAO_CIDADE FROM DUAL");
    form.Edit2.Text = "MERCADO CENTRAL";
    form.Edit3.Text = "PLACA: ABC1234";
    form.Edit4.Text = "SAO PAULO - SP";
    form.Edit6.Text = "L-99";
    form.Edit8.Text = "123";
    form.Edit9.Text = "A";
    form.Edit10.Text = "-18";
    form.Edit12.Text = "CAMPINAS - SP";
    form.Edit13.Text = "FRIGORIFICO BRIVANTI";
    form.Edit14.Text = "S.I.F. 1234";
    form.Edit15.Text = "TRANSPORTES SUL";
  }
  ~AvulsoBrivantiTest() override {
    print::SetTextJobOutput(nullptr);
    SetClock(std::nullopt);
  }

  // Typed rows of products "PRODUTO n", each of 100.5 kg in 2 boxes.
  void Digita(int count) {
    for (int i = 0; i < count; ++i) {
      const int produto = ++produtos_;
      db.Execute(fmt::format("INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, descricao_faturamento) "
                             "VALUES ({0}, '{0:03}', 'PRODUTO {0}')",
                             produto));
      db.Execute(fmt::format("INSERT INTO korva_ven.temp_certificado_avulsa (sequencial_produto, peso, volume, natureza) "
                             "VALUES ({}, 100.5, 2, 'CAIXAS')",
                             produto));
    }
  }

  // The host opens the rows and the company and the job of RDprint1, calls the layout and closes
  // the job.
  void Run(Layout layout) {
    form.Q_Certificado_Avulsa.Close();
    form.Q_Certificado_Avulsa.Open();
    form.Q_Empresa.Close();
    form.Q_Empresa.Open();
    form.RDprint1.Abrir();
    layout(&variable);
    form.RDprint1.Fechar();
  }

  const print::TextJob& Job() const {
    EXPECT_EQ(output->jobs.size(), 1u);
    return output->jobs.back().job;
  }
  int Pages() const { return static_cast<int>(Job().pages.size()); }
  std::optional<std::string> TextAt(int page, int line, int column) const {
    for (const print::Placement& p : Job().pages.at(page).placements)
      if (p.line == line && p.column == column) return p.text;
    return std::nullopt;
  }
  std::optional<print::FontSet> FontAt(int page, int line, int column) const {
    for (const print::Placement& p : Job().pages.at(page).placements)
      if (p.line == line && p.column == column) return p.fonts;
    return std::nullopt;
  }
  std::vector<int> LinesWith(int page, int column, const std::string& text) const {
    std::vector<int> lines;
    for (const print::Placement& p : Job().pages.at(page).placements)
      if (p.column == column && p.text == text) lines.push_back(p.line);
    return lines;
  }
  std::vector<int> LinesAt(int page, int column) const {
    std::vector<int> lines;
    for (const print::Placement& p : Job().pages.at(page).placements)
      if (p.column == column) lines.push_back(p.line);
    return lines;
  }
  static std::vector<int> Range(int from, int to) {
    std::vector<int> lines;
    for (int line = from; line <= to; ++line) lines.push_back(line);
    return lines;
  }

  FixtureDatabase db;
  TestDriver driver;
  std::shared_ptr<print::RecordingTextJobOutput> output = std::make_shared<print::RecordingTextJobOutput>();
  TF_CertificadoInspecaoAvulsa form;
  TF_CertificadoInspecaoAvulsa* variable = &form;
  int produtos_ = 0;
};

// Where each layout puts its item area, its fill and its block.
struct Geometria {
  const char* name;
  Layout layout;
  int first, perPage, fillLines, column, blockLine;
};
const Geometria kGeometrias[] = {
    {"guia", kGuia, 12, 15, 14, 5, 27},
    {"certificado", kCertificado, 11, 12, 12, 9, 24},
};

TEST_F(AvulsoBrivantiTest, NoRowsAndNoObservationFillTheAreaWithXAndPrintTheBlock) {
  for (const Geometria& g : kGeometrias) {
    SCOPED_TRACE(g.name);
    output->jobs.clear();
    Run(g.layout);
    ASSERT_EQ(Pages(), 1);
    EXPECT_EQ(LinesWith(0, g.column, kX126), Range(g.first, g.first + g.fillLines - 1));
    EXPECT_EQ(LinesAt(0, g.column), Range(g.first, g.first + g.fillLines - 1));  // no "*" line
    EXPECT_EQ(TextAt(0, g.blockLine, 76), AlinhaDireita("0,000", 15));
  }
}

TEST_F(AvulsoBrivantiTest, TheGuidesBlockPrintsTheTypedHeaderAndThePageTotals) {
  Digita(2);
  Run(kGuia);
  ASSERT_EQ(Pages(), 1);
  const std::vector<std::tuple<int, int, std::string>> esperados = {
      {12, 5, "PRODUTO 1"},
      {12, 76, AlinhaDireita("100,500", 15)},
      {12, 96, AlinhaDireita("2,00", 9)},
      {12, 115, "CAIXAS"},
      {14, 5, std::string(74, '*')},
      {27, 18, "123"},
      {27, 58, "A"},
      {27, 76, AlinhaDireita("201,000", 15)},
      {27, 96, AlinhaDireita("4,00", 9)},
      {27, 122, "-18 GRAUS"},
      {29, 28, "CAMPINAS - SP"},
      {29, 84, "FRIGORIFICO BRIVANTI"},
      {31, 28, "CARIMBO OFICIAL"},
      {31, 84, "MERCADO CENTRAL"},
      {32, 35, "S.I.F. 1234"},
      {32, 86, "TRANSPORTES SUL"},
      {34, 33, "PLACA: ABC1234"},
      {34, 84, "SAO PAULO - SP"},
      {35, 35, "00:00:00"},  // the seal time and the copies as typed
      {35, 84, "L-99 / S.I.F. 1234"},
      {37, 74, "03"},
      {39, 72, "CAMPINAS - SP"},
      {39, 98, "15"},
      {39, 110, "Março"},
      {39, 128, "2024"},
  };
  for (const auto& [line, column, text] : esperados) EXPECT_EQ(TextAt(0, line, column), text) << line << "," << column;
  // Two items, the "*" line, then "X" down to the fourteenth line of the area.
  EXPECT_EQ(LinesWith(0, 5, kX126), Range(15, 25));
  EXPECT_EQ(FontAt(0, 14, 5), print::FontSet(print::Fonte::normal));
  EXPECT_EQ(FontAt(0, 39, 98), print::FontSet(print::Fonte::normal));
  EXPECT_EQ(FontAt(0, 39, 72), print::FontSet(print::Fonte::comp17));
  EXPECT_EQ(FontAt(0, 12, 5), print::FontSet(print::Fonte::comp17));
}

TEST_F(AvulsoBrivantiTest, TheCertificatesBlockPrintsTheTypedHeaderAndThePageTotals) {
  Digita(1);
  form.Edit5.Text = "06:30:00";
  form.Edit7.Text = "2";
  Run(kCertificado);
  ASSERT_EQ(Pages(), 1);
  const std::vector<std::tuple<int, int, std::string>> esperados = {
      {11, 9, "PRODUTO 1"},
      {11, 76, AlinhaDireita("100,500", 15)},
      {11, 97, AlinhaDireita("2,00", 10)},
      {11, 110, "CAIXAS"},
      {12, 9, std::string(73, '*')},
      {24, 22, "123"},
      {24, 52, "A"},
      {24, 76, AlinhaDireita("100,500", 15)},
      {24, 97, AlinhaDireita("2,00", 10)},
      {24, 116, "-18 GRAUS"},
      {26, 86, "FRIGORIFICO BRIVANTI"},
      {27, 86, "MERCADO CENTRAL"},
      {28, 86, "TRANSPORTES SUL"},
      {28, 36, "S.I.F. 1234"},
      {29, 29, "PLACA: ABC1234"},
      {29, 86, "SAO PAULO - SP"},
      {30, 30, "06:30:00"},
      {30, 86, "L-99 / S.I.F. 1234"},
      {31, 61, "2"},
      {34, 76, "15"},
      {34, 86, "Março"},
      {34, 126, "24"},
  };
  for (const auto& [line, column, text] : esperados) EXPECT_EQ(TextAt(0, line, column), text) << line << "," << column;
  EXPECT_EQ(LinesWith(0, 9, kX126), Range(13, 22));
  EXPECT_EQ(TextAt(0, 34, 72), std::nullopt);  // the certificate prints no city
}

TEST_F(AvulsoBrivantiTest, FifteenRowsInTheGuideWithoutObservationKeepTheBlockOnTheSamePage) {
  Digita(15);
  Run(kGuia);
  ASSERT_EQ(Pages(), 1);
  EXPECT_EQ(LinesAt(0, 5), Range(12, 26));
  EXPECT_EQ(TextAt(0, 26, 5), "PRODUTO 15");
  EXPECT_EQ(TextAt(0, 27, 76), AlinhaDireita("1.507,500", 15));
}

// A memo of blank lines has lines though its text is empty: the full page is closed and the next
// one carries only the "X" fill and the block.
TEST_F(AvulsoBrivantiTest, FifteenRowsInTheGuideWithABlankMemoCloseThePage) {
  Digita(15);
  form.Memo1.Text = "  \r\n";
  Run(kGuia);
  ASSERT_EQ(Pages(), 2);
  EXPECT_EQ(TextAt(0, 27, 76), AlinhaDireita("1.507,500", 15));
  EXPECT_EQ(LinesWith(1, 5, kX126), Range(12, 25));
  EXPECT_EQ(LinesAt(1, 5), Range(12, 25));
  EXPECT_EQ(TextAt(1, 27, 76), AlinhaDireita("0,000", 15));
}

TEST_F(AvulsoBrivantiTest, TwelveRowsInTheCertificateAlwaysContinueOnANewPage) {
  Digita(12);
  form.Memo1.Text = "RESFRIADO";
  Run(kCertificado);
  ASSERT_EQ(Pages(), 2);
  EXPECT_EQ(LinesAt(0, 9), Range(11, 22));
  EXPECT_EQ(TextAt(0, 22, 124), "CONTINUA...");
  EXPECT_EQ(TextAt(0, 24, 76), AlinhaDireita("1.206,000", 15));
  // The second page: the observation, the "X" fill from line 11 and the block with zero totals.
  EXPECT_EQ(TextAt(1, 11, 9), "RESFRIADO" + std::string(117, 'X'));
  EXPECT_EQ(LinesWith(1, 9, kX126), Range(12, 22));
  EXPECT_EQ(TextAt(1, 24, 76), AlinhaDireita("0,000", 15));
  EXPECT_EQ(TextAt(1, 24, 22), "123");
}

TEST_F(AvulsoBrivantiTest, AFullGuidePageWithAnObservationOpensANewPageWithoutContinua) {
  Digita(16);
  form.Memo1.Text = "MERCADORIA RESFRIADA";
  Run(kGuia);
  ASSERT_EQ(Pages(), 2);
  EXPECT_EQ(TextAt(0, 27, 76), AlinhaDireita("1.507,500", 15));
  EXPECT_EQ(TextAt(1, 12, 5), "PRODUTO 16");
  EXPECT_EQ(TextAt(1, 13, 5), std::string(74, '*'));
  EXPECT_EQ(TextAt(1, 14, 5), "OBS:MERCADORIA RESFRIADA" + std::string(102, 'X'));
  EXPECT_EQ(LinesWith(1, 5, kX126), Range(15, 25));
  EXPECT_EQ(TextAt(1, 27, 76), AlinhaDireita("100,500", 15));
  for (int page = 0; page < 2; ++page)
    for (const print::Placement& p : Job().pages.at(page).placements) EXPECT_NE(p.text, "CONTINUA...");
}

TEST_F(AvulsoBrivantiTest, ALongObservationIsCutInto126AndPaddedWithX) {
  struct Case {
    const char* name;
    Layout layout;
    std::string memo;
    int first, column;
    std::vector<std::string> lines;  // the first lines of the area
  };
  const std::vector<Case> cases = {
      // 130 characters with "OBS:": one full line and 4 characters padded.
      {"guia", kGuia, Texto(126), 12, 5, {"OBS:" + Texto(122), "STUV" + std::string(122, 'X'), kX126}},
      {"certificado", kCertificado, Texto(130), 11, 9, {Texto(126), "WXYZ" + std::string(122, 'X'), kX126}},
      // Line breaks of the memo print as blanks.
      {"quebras", kCertificado, "LINHA 1\r\nLINHA 2", 11, 9, {"LINHA 1  LINHA 2" + std::string(110, 'X')}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    output->jobs.clear();
    form.Memo1.Text = c.memo;
    Run(c.layout);
    ASSERT_EQ(Pages(), 1);
    for (size_t i = 0; i < c.lines.size(); ++i) EXPECT_EQ(TextAt(0, c.first + static_cast<int>(i), c.column), c.lines[i]) << i;
  }
}

TEST_F(AvulsoBrivantiTest, AnObservationLongerThanTheAreaContinuesOnNewPages) {
  // 14 lines of the guide hold 1764 characters; "OBS:" and 1800 take 15 lines.
  form.Memo1.Text = Texto(1800);
  Run(kGuia);
  ASSERT_EQ(Pages(), 2);
  EXPECT_EQ(LinesAt(0, 5), Range(12, 25));
  EXPECT_EQ(TextAt(0, 27, 18), "123");
  EXPECT_EQ(TextAt(1, 12, 5), Texto(1800).substr(1760, 40) + std::string(86, 'X'));
  EXPECT_EQ(LinesWith(1, 5, kX126), Range(13, 25));
  EXPECT_EQ(TextAt(1, 27, 18), "123");

  // The certificate marks the continued page; with no product printed, on the area's last line.
  output->jobs.clear();
  form.Memo1.Text = Texto(1600);
  Run(kCertificado);
  ASSERT_EQ(Pages(), 2);
  EXPECT_EQ(TextAt(0, 22, 124), "CONTINUA...");
  EXPECT_EQ(TextAt(1, 11, 9), Texto(1600).substr(1512, 88) + std::string(38, 'X'));
}

// An observation the items left no room for in the area still prints: the page closes with its
// block and the observation starts the next page.
TEST_F(AvulsoBrivantiTest, AnObservationAfterAnAlmostFullAreaGoesToTheNextPage) {
  struct Case {
    const char* name;
    Layout layout;
    int rows, first, column, lastProduct;
    bool continua;
  };
  const std::vector<Case> cases = {
      {"guia 13", kGuia, 13, 12, 5, 24, false},
      {"guia 14", kGuia, 14, 12, 5, 25, false},
      {"certificado 11", kCertificado, 11, 11, 9, 21, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    output->jobs.clear();
    db.Execute("DELETE FROM korva_ven.temp_certificado_avulsa");
    db.Execute("DELETE FROM korva_ven.produto");
    produtos_ = 0;
    Digita(c.rows);
    form.Memo1.Text = "MANTER REFRIGERADO";
    Run(c.layout);
    ASSERT_EQ(Pages(), 2);
    EXPECT_EQ(TextAt(0, c.lastProduct + 1, c.column).value_or("").substr(0, 1), "*");
    EXPECT_EQ(TextAt(0, c.lastProduct, 124), c.continua ? std::optional<std::string>("CONTINUA...") : std::nullopt);
    EXPECT_NE(TextAt(1, c.first, c.column).value_or("").find("MANTER REFRIGERADO"), std::string::npos);
  }
}

TEST_F(AvulsoBrivantiTest, PageTotalsStartAgainOnEveryPage) {
  Digita(25);
  Run(kCertificado);
  ASSERT_EQ(Pages(), 3);
  EXPECT_EQ(TextAt(0, 24, 76), AlinhaDireita("1.206,000", 15));
  EXPECT_EQ(TextAt(1, 24, 76), AlinhaDireita("1.206,000", 15));
  EXPECT_EQ(TextAt(1, 24, 97), AlinhaDireita("24,00", 10));
  EXPECT_EQ(TextAt(2, 11, 9), "PRODUTO 25");
  EXPECT_EQ(TextAt(2, 24, 76), AlinhaDireita("100,500", 15));
  // A page closed by the item loop carries no "CONTINUA...".
  EXPECT_EQ(TextAt(0, 22, 124), std::nullopt);
}

// The form keeps its typed rows in the session's temporary table through its cached updates,
// keyed by the product, and names each by its composition lines, else by the product's
// certificate description, else by its invoicing description.
TEST_F(AvulsoBrivantiTest, TheFormWritesItsTypedRowsAndNamesThemForTheCertificate) {
  db.Execute("INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, descricao_certificado, "
             "descricao_faturamento) VALUES (1, '001', 'CARNE BOVINA', 'CARNE BOV')");
  db.Execute("INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, descricao_faturamento) "
             "VALUES (2, '002', 'SEBO')");
  db.Execute("INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, descricao_certificado, "
             "descricao_faturamento) VALUES (3, '003', 'MIUDOS', 'MIUDOS')");
  db.Execute("INSERT INTO korva_ven.composicao_certificado (id_composicao_certificado, sequencial_produto, descricao) "
             "VALUES (1, 3, 'CORACAO')");
  db.Execute("INSERT INTO korva_ven.composicao_certificado (id_composicao_certificado, sequencial_produto, descricao) "
             "VALUES (2, 3, 'FIGADO')");
  data::Query& linhas = form.Q_Certificado_Avulsa;
  linhas.Open();
  for (int produto : {1, 2, 3}) {
    linhas.Append();
    linhas.FieldByName("SEQUENCIAL_PRODUTO").SetAsInteger(produto);
    linhas.FieldByName("PESO").SetAsFloat(10.0 * produto);
    linhas.FieldByName("VOLUME").SetAsFloat(produto);
    linhas.FieldByName("NATUREZA").SetAsString("CAIXAS");
    linhas.Post();
  }
  linhas.ApplyUpdates();
  linhas.CommitUpdates();
  linhas.Close();
  linhas.Open();
  // The second product is dropped and the first one weighed again.
  ASSERT_TRUE(linhas.Locate("SEQUENCIAL_PRODUTO", Variant(2.0)));
  linhas.Delete();
  ASSERT_TRUE(linhas.Locate("SEQUENCIAL_PRODUTO", Variant(1.0)));
  linhas.Edit();
  linhas.FieldByName("PESO").SetAsFloat(12.5);
  linhas.Post();
  linhas.ApplyUpdates();
  linhas.CommitUpdates();

  EXPECT_EQ(db.Scalar("SELECT COUNT(*) FROM korva_ven.temp_certificado_avulsa").AsInteger(), 2);
  Run(kGuia);
  EXPECT_EQ(TextAt(0, 12, 5), "CARNE BOVINA");
  EXPECT_EQ(TextAt(0, 12, 76), AlinhaDireita("12,500", 15));
  EXPECT_EQ(TextAt(0, 13, 5), "CORACAO");
  EXPECT_EQ(TextAt(0, 14, 5), "FIGADO");
  EXPECT_EQ(TextAt(0, 15, 5), std::string(74, '*'));
  linhas.First();
  EXPECT_DOUBLE_EQ(linhas.FieldByName("PESO_TOTAL").AsFloat(), 42.5);
  EXPECT_DOUBLE_EQ(linhas.FieldByName("VOLUME_TOTAL").AsFloat(), 4);
}

}  // namespace
}  // namespace korva::test
