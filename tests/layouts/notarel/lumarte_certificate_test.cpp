// The Lumarte certificate: blocks of 10 rows from line 12, columns moved 10 to the left under
// METODO_C, each block closed by the form's Lumarte certificate printer, "CONTINUA..." and
// "FINALIZADO   " beside the last item row, a separator and up to three pieces of the memo.
#include "certificate_fixture.h"
#include "frame/utils/string_utils.h"
#include "layouts/notarel/impressao_certificado_sanitario_lumarte.h"

namespace korva::test {
namespace {

const std::string kSeparator(89, '*');

class LumarteCertificateTest : public CertificateTest {
 protected:
  LumarteCertificateTest() {
    db.Execute("INSERT INTO korva.clausula_in (chave, numero) VALUES (0, 10)");
    form.AdrockRadioGroup1.ItemIndex = 1;
    form.Q_SIF.SQL.Add("SELECT '1234' SIF FROM DUAL");
  }
  void MetodoC() { db.Execute("INSERT INTO korva.config_korva (calculo_faturamento) VALUES ('METODO_C')"); }
  void Print() { Run(&Impressao_Certificado_Sanitario_Lumarte); }
};

TEST_F(LumarteCertificateTest, UnderMetodoCTwelveRowsTakeTwoPagesMarkedContinuedAndFinished) {
  MetodoC();
  AddRows(12);
  Print();
  ASSERT_EQ(Pages(), 2);
  EXPECT_EQ(LinesAt(0, 10), Range(12, 21));
  EXPECT_EQ(TextAt(0, 21, 10), "PRODUTO 10");
  EXPECT_EQ(TextAt(0, 12, 88), AlinhaDireita("1.000,500", 15));
  EXPECT_EQ(TextAt(0, 12, 107), AlinhaDireita("10,00", 12));
  EXPECT_EQ(TextAt(0, 12, 127), "CAIXAS");
  EXPECT_EQ(LinesAt(0, 130), std::vector<int>{21});
  EXPECT_EQ(TextAt(0, 21, 130), "CONTINUA...");
  // The form's printer closes each page with the totals the layout stored for it.
  EXPECT_EQ(TextAt(0, 22, 80), "Totais");
  EXPECT_EQ(TextAt(0, 22, 88), AlinhaDireita("10.005,000", 15));
  EXPECT_EQ(TextAt(1, 12, 10), "PRODUTO 11");
  EXPECT_EQ(TextAt(1, 13, 10), "PRODUTO 12");
  EXPECT_EQ(TextAt(1, 13, 130), "FINALIZADO   ");
  EXPECT_EQ(TextAt(1, 14, 5), kSeparator);
  EXPECT_EQ(FontAt(1, 14, 5), print::FontSet(print::Fonte::normal));
  EXPECT_EQ(TextAt(1, 22, 88), AlinhaDireita("2.001,000", 15));
  EXPECT_DOUBLE_EQ(form.Total_Peso, 2001);
  EXPECT_DOUBLE_EQ(form.Total_Quantidade, 20);
  EXPECT_EQ(form.Consignatario_Primeiro, "MERCADO CENTRAL");
  EXPECT_EQ(form.Destino_Primeiro, "SAO PAULO");
  EXPECT_TRUE(form.Q_Relatorio.Eof());
}

TEST_F(LumarteCertificateTest, ExactlyABlockWithoutMemoEndsOnOnePageFinished) {
  AddRows(10);
  form.edit_consignatario.Text = "ATACADO NORTE";
  Print();
  ASSERT_EQ(Pages(), 1);
  EXPECT_EQ(LinesAt(0, 20), Range(12, 21));
  EXPECT_EQ(TextAt(0, 12, 98), AlinhaDireita("1.000,500", 15));
  EXPECT_EQ(TextAt(0, 12, 117), AlinhaDireita("10,00", 12));
  EXPECT_EQ(TextAt(0, 12, 137), "CAIXAS");
  EXPECT_EQ(LinesAt(0, 140), std::vector<int>{21});
  EXPECT_EQ(TextAt(0, 21, 140), "FINALIZADO   ");
  EXPECT_TRUE(LinesAt(0, 15).empty());
  // The typed consignee is the printer's to print; the reference the layout keeps is the report's.
  EXPECT_EQ(TextAt(0, 27, 103), "ATACADO NORTE");
  EXPECT_EQ(form.Consignatario_Primeiro, "MERCADO CENTRAL");
}

TEST_F(LumarteCertificateTest, FewerRowsThanABlockAreNotMarkedFinished) {
  AddRows(3);
  Print();
  ASSERT_EQ(Pages(), 1);
  EXPECT_TRUE(LinesAt(0, 140).empty());
  EXPECT_EQ(TextAt(0, 15, 15), kSeparator);
}

TEST_F(LumarteCertificateTest, TheMemoIsPrintedInUpToThreePiecesOf126) {
  struct Case {
    std::string memo;
    std::vector<std::string> pieces;
  };
  const std::string longMemo = Observation(400);
  const std::vector<Case> cases = {
      {Observation(130), {Observation(126), Observation(130).substr(126)}},
      {longMemo, {longMemo.substr(0, 126), longMemo.substr(126, 126), longMemo.substr(252, 126)}},
      // Line breaks inside a piece become blanks; each piece is trimmed.
      {"CARGA\r\nRESFRIADA ", {"CARGA  RESFRIADA"}},
      {"", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.memo);
    output->jobs.clear();
    ClearRows();
    AddRows(1);
    form.Memo1.Text = c.memo;
    Print();
    ASSERT_EQ(Pages(), 1);
    EXPECT_EQ(TextAt(0, 13, 15), kSeparator);
    std::vector<std::string> printed;
    for (int line = 14; line <= 21; ++line)
      if (auto text = TextAt(0, line, 15)) printed.push_back(*text);
    EXPECT_EQ(printed, c.pieces);
  }
}

// After a full block the memo goes on a new page without a separator; a line the items marked
// finished is not also marked continued.
TEST_F(LumarteCertificateTest, AMemoAfterAFullBlockContinuesOnANewPage) {
  struct Case {
    int rows;
    std::vector<int> separator;   // on the first page
    std::vector<int> continued;   // "CONTINUA..." lines of the first page
    std::vector<int> finished;    // "FINALIZADO   " lines of the first page
  };
  for (const Case& c : {Case{10, {}, {}, {21}}, Case{9, {21}, {20}, {}}}) {
    SCOPED_TRACE(c.rows);
    output->jobs.clear();
    ClearRows();
    AddRows(c.rows);
    form.Memo1.Text = "CARGA";
    Print();
    ASSERT_EQ(Pages(), 2);
    EXPECT_EQ(LinesWith(0, 15, kSeparator), c.separator);
    EXPECT_EQ(LinesWith(0, 140, "CONTINUA..."), c.continued);
    EXPECT_EQ(LinesWith(0, 140, "FINALIZADO   "), c.finished);
    EXPECT_EQ(TextAt(1, 12, 15), "CARGA");
    EXPECT_TRUE(LinesWith(1, 15, kSeparator).empty());
  }
}

TEST_F(LumarteCertificateTest, AnEmptyReportPrintsTheMemoAndTheClosingBlockOnly) {
  MetodoC();
  form.Memo1.Text = "SEM CARGA";
  Print();
  ASSERT_EQ(Pages(), 1);
  EXPECT_EQ(TextAt(0, 12, 5), "SEM CARGA");
  EXPECT_TRUE(LinesWith(0, 5, kSeparator).empty());
  EXPECT_EQ(TextAt(0, 22, 80), "Totais");
  EXPECT_EQ(db.Scalar("SELECT COUNT(*) FROM korva_pcp.lote_entrada WHERE tipo_documento IS NOT NULL").AsInteger(), 0);
}

TEST_F(LumarteCertificateTest, StampsTheLotsOfTheSelectedOrders) {
  AddRows(1);
  Print();
  EXPECT_EQ(db.Scalar("SELECT tipo_documento || '/' || numero_documento FROM korva_pcp.lote_entrada "
                      "WHERE id_lote_entrada = 3002")
                .AsString(),
            "C/4711");
  EXPECT_TRUE(db.Scalar("SELECT tipo_documento FROM korva_pcp.lote_entrada WHERE id_lote_entrada = 3001").IsNull());
}

}  // namespace
}  // namespace korva::test
