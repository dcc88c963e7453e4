// The manual-invoice certificates over their page frame: a full item block closes without a page
// break, one item more breaks with "CONTINUA..." where the form wants it, the joined remarks pad
// their rows and fill the block with '*', the three-piece remarks print only the pieces their
// length reaches, and METODO_C moves the Lumarte form. Each run prints through the form's own
// print component and closing blocks.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "frame/utils/string_utils.h"
#include "layouts/certificates/impressao_certificado_avulso.h"
#include "platform/base/datetime.h"
#include "platform/print/rdprint.h"
#include "support/fixture_database.h"
#include "support/scripted_driver_helpers.h"

namespace korva::test {
namespace {

const std::vector<std::string> kReport = {
    "CREATE TABLE relatorio_avulso (ordem NUMBER(5), descricao VARCHAR2(100), peso NUMBER(15,3), "
    "quantidade NUMBER(15,3), natureza_volume VARCHAR2(30), notas VARCHAR2(60), consignatario VARCHAR2(100), "
    "destino VARCHAR2(100), remetente VARCHAR2(100), embarcador VARCHAR2(100), ponto_embarque VARCHAR2(100), "
    "cidade VARCHAR2(60), marca VARCHAR2(60), sif VARCHAR2(20), estabelecimento_origem VARCHAR2(100))"};

class CertificadoAvulsoTest : public ::testing::Test {
 protected:
  CertificadoAvulsoTest() : db(kReport) {
    print::SetTextJobOutput(output);
    SetClock(EncodeDateTime(2026, 3, 15, 10, 0, 0));
    form = CreateForm<TF_Rel_Nota_Avulsa_Certificado_Inspecao>();
    form->Q_Relatorio.SQL.SetText("SELECT * FROM relatorio_avulso ORDER BY ordem");
    form->Q_Verifica_Imprime_Dados.SQL.SetText("SELECT 0 IMPRIME_DADOS_CERTIFICADO FROM DUAL");
  }
  ~CertificadoAvulsoTest() override {
    print::SetTextJobOutput(nullptr);
    SetClock(std::nullopt);
  }

  void Items(int count) {
    for (int i = 1; i <= count; ++i)
      db.Execute(fmt::format("INSERT INTO relatorio_avulso VALUES ({0}, 'PRODUTO {0}', 1000.5, 10, 'CAIXAS', '70', "
                             "'MERCADO CENTRAL', 'SANTOS - SP', 'FRIGORIFICO', 'FRIGORIFICO', 'UBERABA - MG', "
                             "'UBERABA', 'KORVA', '123', 'FRIGORIFICO KORVA')",
                             i));
  }
  void MetodoC() { db.Execute("INSERT INTO korva.config_korva (calculo_faturamento) VALUES ('METODO_C')"); }

  void Run(void (*layout)(TF_Rel_Nota_Avulsa_Certificado_Inspecao**)) {
    output->jobs.clear();
    form->Q_Relatorio.Close();
    form->Q_Relatorio.Open();
    form->Q_Verifica_Imprime_Dados.Close();
    form->Q_Verifica_Imprime_Dados.Open();
    form->RDprint1.Abrir();
    TF_Rel_Nota_Avulsa_Certificado_Inspecao* variable = form.get();
    layout(&variable);
    form->RDprint1.Fechar();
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
  Owned<TF_Rel_Nota_Avulsa_Certificado_Inspecao> form;
};

TEST_F(CertificadoAvulsoTest, QuendaraFullBlockClosesOnOnePageAndRemarksBreakWithoutContinua) {
  Items(22);
  Run(&ImpressaoCertificadoAvulsoQuendara);
  ASSERT_EQ(Pages(), 1);
  EXPECT_EQ(TextAt(0, 15, 7), "PRODUTO 1");
  EXPECT_EQ(TextAt(0, 36, 7), "PRODUTO 22");
  EXPECT_EQ(TextAt(0, 15, 93), AlinhaDireita("1.000,500", 15));
  EXPECT_EQ(TextAt(0, 15, 113), AlinhaDireita("10,00", 10));
  EXPECT_EQ(TextAt(0, 15, 130), "CAIXAS");
  EXPECT_EQ(TextAt(0, 38, 25), "70");  // the form's Quendara closing block
  EXPECT_EQ(TextAt(0, 36, 120), std::nullopt);
  EXPECT_EQ(form->Consignatario_Ini, "MERCADO CENTRAL");
  EXPECT_DOUBLE_EQ(form->Total_Peso, 22 * 1000.5);

  // Remarks on a full block: the closing block, a new page, no "CONTINUA...", the padded row
  // and the rest of the block in '*'.
  form->Memo1->SetText("MANTER\r\nCONGELADO");
  Run(&ImpressaoCertificadoAvulsoQuendara);
  ASSERT_EQ(Pages(), 2);
  EXPECT_EQ(TextAt(0, 36, 120), std::nullopt);
  const std::string obs = "OBS: MANTER CONGELADO";
  EXPECT_EQ(TextAt(1, 15, 7), obs + Replicar('*', 150 - static_cast<int>(obs.size())));
  EXPECT_EQ(LinesAt(1, 7), Range(15, 36));
  EXPECT_EQ(TextAt(1, 36, 7), Replicar('*', 150));
  EXPECT_EQ(TextAt(1, 38, 25), "70");
}

TEST_F(CertificadoAvulsoTest, QuendaraOneItemMoreContinuesOnTheLastItemLine) {
  Items(23);
  Run(&ImpressaoCertificadoAvulsoQuendara);
  ASSERT_EQ(Pages(), 2);
  EXPECT_EQ(TextAt(0, 36, 120), "CONTINUA...");
  EXPECT_EQ(TextAt(1, 15, 7), "PRODUTO 23");
  // An empty memo: no "OBS: " row, the block filled with '*'.
  EXPECT_EQ(TextAt(1, 16, 7), Replicar('*', 150));
  EXPECT_EQ(LinesAt(1, 7), Range(15, 36));
}

TEST_F(CertificadoAvulsoTest, LumartePageTotalsAndContinuaAtEveryBreak) {
  Items(11);
  Run(&Impressao_Certificado_Avulso_Lumarte);
  ASSERT_EQ(Pages(), 2);
  EXPECT_EQ(TextAt(0, 12, 15), "PRODUTO 1");
  EXPECT_EQ(TextAt(0, 21, 125), "CONTINUA...");
  // The form's closing block: the first page's ten items, the second page's last one.
  EXPECT_EQ(TextAt(0, 23, 76), AlinhaDireita("10.005,000", 15));
  EXPECT_EQ(TextAt(1, 23, 76), AlinhaDireita("1.000,500", 15));
  EXPECT_EQ(TextAt(1, 12, 15), "PRODUTO 11");
  // An empty memo with room left: only the separator, in the normal font.
  EXPECT_EQ(TextAt(1, 13, 15), Replicar('*', 70));
  EXPECT_EQ(LinesAt(1, 15), (std::vector<int>{12, 13}));
}

TEST_F(CertificadoAvulsoTest, LumarteRemarksPrintThePiecesTheirLengthReaches) {
  Items(1);
  const struct {
    int length;
    int pieces;
  } cases[] = {{1, 0}, {2, 1}, {126, 1}, {127, 2}, {253, 2}, {254, 3}, {400, 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.length);
    std::string text;
    for (int i = 0; i < c.length; ++i) text += static_cast<char>('A' + i % 26);
    form->Memo1->SetText(text);
    Run(&Impressao_Certificado_Avulso_Lumarte);
    ASSERT_EQ(Pages(), 1);
    // The item, the separator, then the pieces.
    EXPECT_EQ(LinesAt(0, 15), Range(12, 13 + c.pieces));
    if (c.pieces >= 2) {
      EXPECT_EQ(TextAt(0, 14, 15), text.substr(0, 126));
      EXPECT_EQ(TextAt(0, 15, 15), text.substr(126, 126));
    }
  }
}

TEST_F(CertificadoAvulsoTest, LumarteUnderMetodoCStartsLowerAndTenColumnsLeft) {
  MetodoC();
  Items(1);
  Run(&Impressao_Certificado_Avulso_Lumarte);
  EXPECT_EQ(TextAt(0, 13, 5), "PRODUTO 1");
  EXPECT_EQ(TextAt(0, 13, 66), AlinhaDireita("1.000,500", 15));
  EXPECT_EQ(TextAt(0, 14, 5), Replicar('*', 70));
}

}  // namespace
}  // namespace korva::test
