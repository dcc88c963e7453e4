// The Quendara certificate: blocks of 22 lines from line 15 at columns moved 5 to the left, the
// item's validity under it, "CONTINUA..." on the line printed last, the memo in lines of 150
// padded with "*", the closing block at lines 38 to 51 and the stamp of all selected orders.
#include "certificate_fixture.h"
#include "frame/utils/string_utils.h"
#include "layouts/notarel/impressao_certificado_sanitario_quendara.h"
#include "platform/base/datetime.h"

namespace korva::test {
namespace {

const std::string kStars(150, '*');

class QuendaraCertificateTest : public CertificateTest {
 protected:
  QuendaraCertificateTest() {
    db.Execute("INSERT INTO korva.clausula_in (chave, numero) VALUES (0, 10)");
    form.AdrockRadioGroup1.ItemIndex = 1;
  }
  void Print() { Run(&ImpressaoCertificadoSanitarioQuendara); }
  std::string Stamp(int lot) {
    const Variant value = db.Scalar(
        "SELECT NVL(tipo_documento, '-') || '/' || NVL(numero_documento, 0) FROM korva_pcp.lote_entrada "
        "WHERE id_lote_entrada = " + std::to_string(lot));
    return value.AsString();
  }
};

TEST_F(QuendaraCertificateTest, FullBlocksOf22RowsAreClosedAndTheLastIsFilledWithStars) {
  AddRows(25);
  Print();
  ASSERT_EQ(Pages(), 2);
  EXPECT_EQ(LinesAt(0, 7), Range(15, 36));
  EXPECT_EQ(TextAt(0, 15, 7), "PRODUTO 1");
  EXPECT_EQ(TextAt(0, 36, 7), "PRODUTO 22");
  EXPECT_EQ(TextAt(0, 15, 93), AlinhaDireita("1.000,500", 15));
  EXPECT_EQ(TextAt(0, 15, 113), AlinhaDireita("10,00", 12));
  EXPECT_EQ(TextAt(0, 15, 130), "CAIXAS");
  EXPECT_EQ(TextAt(0, 36, 135), "CONTINUA...");
  EXPECT_EQ(TextAt(0, 37, 135), std::nullopt);
  EXPECT_EQ(TextAt(0, 38, 93), AlinhaDireita("22.011,000", 15));
  EXPECT_EQ(TextAt(1, 15, 7), "PRODUTO 23");
  EXPECT_EQ(TextAt(1, 17, 7), "PRODUTO 25");
  EXPECT_EQ(LinesWith(1, 7, kStars), Range(18, 36));
  EXPECT_TRUE(LinesAt(1, 135).empty());
  EXPECT_EQ(TextAt(1, 38, 93), AlinhaDireita("3.001,500", 15));
  // The lots of the selected orders carrying the company's S.I.F., with the certificate's letter.
  EXPECT_EQ(Stamp(3000), "C/4711");
  EXPECT_EQ(Stamp(3001), "-/0");
  EXPECT_EQ(Stamp(3002), "C/4711");
  // The form keeps the reference values and the last page's totals.
  EXPECT_EQ(form.Consignatario_Primeiro, "MERCADO CENTRAL");
  EXPECT_EQ(form.Destino_Primeiro, "SAO PAULO");
  EXPECT_DOUBLE_EQ(form.Total_Peso, 3001.5);
  EXPECT_DOUBLE_EQ(form.Total_Quantidade, 30);
  EXPECT_TRUE(form.Q_Relatorio.Eof());
}

TEST_F(QuendaraCertificateTest, ValidityLinesTakeALineEachAndTheBlockHolds11Rows) {
  for (int i = 0; i < 12; ++i) AddRow({.descricao = "ITEM", .validade = " VALIDADE: 30/06/2024 "});
  form.CheckBox1.Checked = true;
  Print();
  ASSERT_EQ(Pages(), 2);
  const std::string validity = "VALIDADE: 30/06/2024" + std::string(130, '*');
  EXPECT_EQ(LinesWith(0, 7, "ITEM").size(), 11u);
  // The last one shares its line with "CONTINUA...": its fill ends where the mark starts.
  EXPECT_EQ(LinesWith(0, 7, validity), (std::vector<int>{16, 18, 20, 22, 24, 26, 28, 30, 32, 34}));
  EXPECT_EQ(TextAt(0, 36, 7), validity.substr(0, 135 - 7));
  EXPECT_EQ(TextAt(0, 36, 135), "CONTINUA...");
  EXPECT_EQ(TextAt(1, 15, 7), "ITEM");
  EXPECT_EQ(TextAt(1, 16, 7), validity);
  EXPECT_EQ(LinesWith(1, 7, kStars), Range(17, 36));

  // Unchecked, the validity is not printed.
  output->jobs.clear();
  form.CheckBox1.Checked = false;
  Print();
  ASSERT_EQ(Pages(), 1);
  EXPECT_TRUE(LinesWith(0, 7, validity).empty());
  EXPECT_EQ(LinesWith(0, 7, kStars), Range(27, 36));
}

// A row on the block's last line whose validity goes on the line under the block: the page is
// closed before anything else is printed, and "CONTINUA..." stands on that validity line, clear of
// the closing block.
TEST_F(QuendaraCertificateTest, AValidityUnderTheBlockClosesThePageBeforeTheNextRowOrObservation) {
  struct Case {
    bool nextRow;
    std::string memo;
    std::string page2Line15;
  };
  for (const Case& c : {Case{true, "", "PRODUTO 23"}, Case{false, "CARGA", "OBS: CARGA" + std::string(140, '*')}}) {
    SCOPED_TRACE(c.page2Line15);
    output->jobs.clear();
    ClearRows();
    AddRows(21);
    AddRow({.descricao = "PRODUTO 22", .validade = "LOTE 7"});
    if (c.nextRow) AddRows(1);
    form.CheckBox1.Checked = true;
    form.Memo1.Text = c.memo;
    Print();
    ASSERT_EQ(Pages(), 2);
    EXPECT_EQ(TextAt(0, 36, 7), "PRODUTO 22");
    EXPECT_EQ(TextAt(0, 37, 7), "LOTE 7" + std::string(135 - 7 - 6, '*'));  // up to "CONTINUA..."
    EXPECT_EQ(LinesAt(0, 135), std::vector<int>{37});
    EXPECT_EQ(TextAt(0, 37, 135), "CONTINUA...");
    EXPECT_EQ(TextAt(0, 38, 93), AlinhaDireita("22.011,000", 15));
    EXPECT_EQ(TextAt(1, 15, 7), c.page2Line15);
    EXPECT_EQ(LinesWith(1, 7, kStars), Range(16, 36));
    // A page holding only the observation closes with zero totals.
    EXPECT_EQ(TextAt(1, 38, 93), AlinhaDireita(c.nextRow ? "1.000,500" : "0,000", 15));
  }
}

TEST_F(QuendaraCertificateTest, TheMemoAloneIsTheObservationInLinesOf150) {
  AddRows(1);
  form.edObsGeral.Text = "IGNORADA";
  form.DBMemo1.Text = "IGNORADA";
  form.Memo1.Text = "  " + Observation(100) + "\r\n" + Observation(94) + " ";
  Print();
  ASSERT_EQ(Pages(), 1);
  // 200 characters with the prefix: a full line and 50 padded to 150.
  const std::string text = "OBS: " + Observation(100) + " " + Observation(94);
  EXPECT_EQ(TextAt(0, 16, 7), text.substr(0, 150));
  EXPECT_EQ(TextAt(0, 17, 7), text.substr(150) + std::string(100, '*'));
  EXPECT_EQ(LinesWith(0, 7, kStars), Range(18, 36));
  EXPECT_EQ(LinesAt(0, 135), std::vector<int>{});

  // A memo of blanks gives no observation.
  output->jobs.clear();
  form.Memo1.Text = "   ";
  Print();
  EXPECT_EQ(LinesWith(0, 7, kStars), Range(16, 36));
}

TEST_F(QuendaraCertificateTest, AnObservationAfterAFullBlockGoesOnANewPageMarkedUnderTheBlock) {
  AddRows(22);
  form.Memo1.Text = "CARGA";
  Print();
  ASSERT_EQ(Pages(), 2);
  EXPECT_EQ(LinesAt(0, 135), std::vector<int>{37});
  EXPECT_EQ(TextAt(1, 15, 7), "OBS: CARGA" + std::string(140, '*'));
  EXPECT_EQ(TextAt(1, 38, 93), AlinhaDireita("0,000", 15));
}

TEST_F(QuendaraCertificateTest, ClosingBlockAtFixedLines) {
  AddRows(2);
  form.edit_consignatario.Text = "ATACADO NORTE";
  form.edit_remetente.Text = "REMETENTE DIGITADO";
  form.edit_data_emissao.Date = EncodeDate(2023, 11, 5);
  form.AdrockDateTimeEdit3.Time = EncodeTime(6, 30, 0, 0);
  Print();
  ASSERT_EQ(Pages(), 1);
  EXPECT_EQ(TextAt(0, 38, 20), "101/102");
  EXPECT_EQ(TextAt(0, 38, 78), "A");
  EXPECT_EQ(TextAt(0, 38, 93), AlinhaDireita("2.001,000", 15));
  EXPECT_EQ(LinesAt(0, 113), (std::vector<int>{15, 16}));  // no quantity total
  EXPECT_EQ(TextAt(0, 38, 130), "0 GRAUS");
  EXPECT_EQ(TextAt(0, 41, 29), "CAMPINAS");
  EXPECT_EQ(TextAt(0, 41, 96), "REMETENTE DIGITADO");
  EXPECT_EQ(TextAt(0, 42, 28), "FERUNTO");
  EXPECT_EQ(TextAt(0, 42, 98), "ATACADO NORTE");
  EXPECT_EQ(TextAt(0, 43, 95), "TRANSPORTES SUL");
  EXPECT_EQ(TextAt(0, 44, 28), "CAMINHAO BAU");
  EXPECT_EQ(TextAt(0, 44, 93), "SAO PAULO");
  EXPECT_EQ(TextAt(0, 45, 43), "06:30:00");
  EXPECT_EQ(TextAt(0, 46, 25), "L-99");
  EXPECT_EQ(TextAt(0, 47, 94), "02");
  EXPECT_EQ(TextAt(0, 51, 67), AlinhaDireita("CAMPINAS", 24));
  EXPECT_EQ(FontAt(0, 51, 67), print::FontSet(print::Fonte::normal));
  EXPECT_EQ(TextAt(0, 51, 115), "05");
  EXPECT_EQ(TextAt(0, 51, 124), "Novembro");
  EXPECT_EQ(TextAt(0, 51, 152), "2023");
  EXPECT_EQ(FontAt(0, 38, 20), print::FontSet(print::Fonte::comp17));
  // The typed consignee is the reference the form keeps.
  EXPECT_EQ(form.Consignatario_Primeiro, "ATACADO NORTE");

  output->jobs.clear();
  form.edit_consignatario.Text = "";
  form.edit_data_emissao.Date = 0;
  form.edVias.Value = 0;
  form.ImprimeDiversos = true;
  form.ChecouDiversos = true;
  Print();
  EXPECT_EQ(TextAt(0, 42, 98), "DIVERSOS");
  EXPECT_EQ(TextAt(0, 44, 93), "DIVERSOS");
  EXPECT_TRUE(LinesAt(0, 94).empty());
  EXPECT_EQ(TextAt(0, 51, 115), "15");
  EXPECT_EQ(TextAt(0, 51, 152), "2024");
}

// The origin is printed from the transfer split, or from the report only under METODO_C.
TEST_F(QuendaraCertificateTest, OriginFollowsTheSplitOrTheBillingMethod) {
  struct Case {
    bool metodoC;
    bool split;
    std::optional<std::string> origin;
  };
  AddRows(1);
  form.edtEstabelecimentoOrigem.Text = "FILIAL DIGITADA";
  for (const Case& c : {Case{false, false, std::nullopt}, Case{true, false, "FERUNTO - S.I.F 1234"},
                        Case{false, true, "FILIAL DIGITADA"}, Case{true, true, "FILIAL DIGITADA"}}) {
    SCOPED_TRACE(std::to_string(c.metodoC) + std::to_string(c.split));
    output->jobs.clear();
    db.Execute("DELETE FROM korva.config_korva");
    if (c.metodoC) db.Execute("INSERT INTO korva.config_korva (calculo_faturamento) VALUES ('METODO_C')");
    form.CheckBox2.Checked = c.split;
    Print();
    EXPECT_EQ(TextAt(0, 43, 35), c.origin);
  }
}

TEST_F(QuendaraCertificateTest, AnEmptyReportStampsNothingAndStillPrintsTheForm) {
  form.Memo1.Text = "SEM CARGA";
  Print();
  ASSERT_EQ(Pages(), 1);
  EXPECT_EQ(TextAt(0, 15, 7), "OBS: SEM CARGA" + std::string(136, '*'));
  EXPECT_EQ(LinesWith(0, 7, kStars), Range(16, 36));
  EXPECT_EQ(TextAt(0, 38, 93), AlinhaDireita("0,000", 15));
  EXPECT_EQ(TextAt(0, 38, 130), "0 GRAUS");
  EXPECT_EQ(Stamp(3000), "-/0");
}

TEST_F(QuendaraCertificateTest, AFailingLotStampEndsThePrintBeforeAnythingIsPrinted) {
  AddRows(3);
  db.Execute("DROP TABLE korva_pcp.lote_entrada");
  EXPECT_ANY_THROW(Print());
  EXPECT_TRUE(output->jobs.empty());
  EXPECT_FALSE(print::TRDprint::JobOpen());
}

}  // namespace
}  // namespace korva::test
