// The Morvaldi and Ismerto guides over the host's report rows: page geometry, item columns and
// sources, the memo joined with the order's observation and set back afterwards, the emission date
// from the company's billing date, the transfer-split boxes and the plant's S.I.F. settings.
#include <fstream>
#include <tuple>

#include "certificate_fixture.h"
#include "frame/utils/string_utils.h"
#include "layouts/notarel/impressao_guia_transito_ismerto.h"
#include "layouts/notarel/impressao_guia_transito_morvaldi.h"
#include "layouts/services/layout_settings.h"
#include "platform/base/format.h"
#include "support/temp_dir.h"

namespace korva::test {
namespace {

// Runs the Morvaldi and Ismerto guides on RDprint2 over a widened report query and a temporary
// settings file, both put in place before each test. The two guides share rows and form but differ
// in item lines, columns, date source and handling of empty split boxes, so several tests run both
// or pin the rule of one. Between runs in one test the recorded jobs are cleared, while form
// fields and database rows carry over unless the test resets them.
class HostRowsGuideTest : public CertificateTest {
 protected:
  HostRowsGuideTest() {
    // The host's rows with the columns these guides read beyond the fixture's.
    form.Q_Relatorio.SQL.Clear();
    // The doubled quantity and the "FARDO" packaging differ from the fixture's own 10,00 and
    // "CAIXAS", so a guide that read the wrong column would print a visibly different value.
    // Company 1 matches the row that BillingDay inserts.
    form.Q_Relatorio.SQL.Add("SELECT R.*, R.QUANTIDADE * 2 NUMERO_VOLUMES, 'FARDO' EMBALAGEM, 1 CODIGO_EMPRESA "
                             "FROM relatorio_certificado R ORDER BY ordem");
    const std::string ini = dir_.File("layouts.ini");
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the settings are pointed at it. The two numbers differ from each other and from the
    // fixture's 1234, which shows whose setting was read.
    std::ofstream(ini) << "[Layouts]\nmorvaldi_guide_plant_sif=777\nismerto_guide_plant_sif=555\n";
    layouts::UsaArquivoConfiguracaoLayout(ini);
  }
  // The settings path outlives the fixture object, so it is reset here. The destructor body runs
  // before dir_ is destroyed.
  ~HostRowsGuideTest() override { layouts::UsaArquivoConfiguracaoLayout(""); }

  // Takes the day as DD/MM/YYYY and inserts a billing date with situation 'A' for company 1.
  void BillingDay(const char* day) {
    db.Execute(std::string("INSERT INTO korva_fis.controle_data_faturamento (codigo_empresa, data_faturamento, "
                           "situacao) VALUES (1, TO_DATE('") + day + "', 'DD/MM/YYYY'), 'A')");
  }

 public:
  // These two are public because the last test takes their addresses as &HostRowsGuideTest::...,
  // and a test class derived from the fixture may not form such a pointer to a protected member.
  void RunMorvaldi() { Run(&Impressao_Guia_Transito_Morvaldi, &TF_CertificadoInspecao::RDprint2); }
  void RunIsmerto() { Run(&Impressao_Guia_Transito_Ismerto, &TF_CertificadoInspecao::RDprint2); }

 protected:
  TempDir dir_;
};

TEST_F(HostRowsGuideTest, MorvaldiPrintsVolumesAndTheJoinedMemoAndRestoresTheForm) {
  AddRows(3, "EMBARQUE IMEDIATO");
  form.Memo1.Text = "  MANTER A -18  ";
  form.Quantidade_Selecao = 2;  // differing customers: DIVERSOS wins over a typed consignee
  form.edit_consignatario.Text = "CONSIGNATARIO DIGITADO";
  db.Execute("UPDATE relatorio_certificado SET numero_lacre = NULL");
  RunMorvaldi();
  EXPECT_EQ(form.RDprint2.TamanhoQteLinhas, 68);
  EXPECT_EQ(form.RDprint2.TamanhoQteLPP, print::TamanhoLPP::Oito);
  EXPECT_EQ(form.RDprint2.FonteTamanhoPadrao, print::FonteTamanho::S17cpp);
  ASSERT_EQ(Pages(), 1);
  EXPECT_EQ(TextAt(0, 19, 4), "PRODUTO 1");
  EXPECT_EQ(TextAt(0, 21, 73), AlinhaDireita("1.000,500", 15));
  EXPECT_EQ(TextAt(0, 21, 95), AlinhaDireita("20,00", 9));
  EXPECT_EQ(TextAt(0, 21, 115), "FARDO");
  EXPECT_EQ(TextAt(0, 22, 2), std::string(78, '*'));
  EXPECT_EQ(TextAt(0, 23, 4), "OBS:");
  // Only the start of the line and one word of the order's observation are checked, as justifying
  // may widen the gaps between words.
  EXPECT_EQ(TextAt(0, 23, 8)->substr(0, 7), " MANTER");
  EXPECT_NE(TextAt(0, 23, 8)->find("EMBARQUE"), std::string::npos);
  EXPECT_EQ(TextAt(0, 39, 95), AlinhaDireita("60,00", 10));
  EXPECT_EQ(TextAt(0, 44, 23), "MORVALDI");
  EXPECT_EQ(TextAt(0, 44, 88), "DIVERSOS");
  EXPECT_EQ(FontAt(0, 44, 88), print::FontSet(print::Fonte::comp20));
  EXPECT_EQ(TextAt(0, 46, 33), "S.I.F.: 777");
  EXPECT_EQ(TextAt(0, 50, 23), std::nullopt);  // no seal time
  EXPECT_EQ(TextAt(0, 50, 84), std::nullopt);  // no seal number
  EXPECT_EQ(TextAt(0, 54, 66), "CAMPINAS");
  // The memo comes back without the order's observation, but also without its own outer blanks.
  EXPECT_EQ(form.Memo1.Text, "MANTER A -18");
  EXPECT_FALSE(form.ImprimeDiversos);
  EXPECT_FALSE(form.ChecouDiversos);
}

TEST_F(HostRowsGuideTest, EmissionDateOfBothFollowsTheBillingDay) {
  AddRows(1);
  BillingDay("10/03/2024");
  RunMorvaldi();
  EXPECT_EQ(TextAt(0, 54, 97), "10");
  EXPECT_EQ(TextAt(0, 54, 127), "2024");

  // A typed date wins.
  output->jobs.clear();
  // This date stays typed for the Ismerto run below, so the "02" expected there can be neither the
  // typed 20 nor the billing day 10.
  form.edit_data_emissao.Date = EncodeDate(2024, 2, 20);
  RunMorvaldi();
  EXPECT_EQ(TextAt(0, 54, 97), "20");

  // Ismerto prints the note's date once the company's billing date answers, typed date or not.
  output->jobs.clear();
  RunIsmerto();
  EXPECT_EQ(TextAt(0, 35, 88), "02");
  EXPECT_EQ(TextAt(0, 35, 126), "24");
}

TEST_F(HostRowsGuideTest, MorvaldiSetsTheMemoBackWhenThePrintFails) {
  AddRows(1, "OBS DO PEDIDO");
  form.Q_Relatorio.SQL.Clear();
  form.Q_Relatorio.SQL.Add("SELECT R.*, 1 CODIGO_EMPRESA FROM relatorio_certificado R");  // no NUMERO_VOLUMES
  form.Memo1.Text = " TEXTO ";
  // The missing column makes the print throw, and the memo must still lose the order's observation
  // on that path. It comes back trimmed, as after a print that succeeds.
  EXPECT_THROW(RunMorvaldi(), Exception);
  EXPECT_EQ(form.Memo1.Text, "TEXTO");
}

TEST_F(HostRowsGuideTest, IsmertoCutsMemoLinesAndTakesTheSplitBoxesThatHoldAText) {
  AddRows(2);
  form.Memo1.Text = Observation(100);
  form.CheckBox2.Checked = true;
  form.edtPontoEmbarque.Text = "PONTO DE EMBARQUE MUITO LONGO";
  form.edtRemetente.Text = "";
  form.edtMarca.Text = "";
  form.edtEmbarcador.Text = "EMBARCADOR X";
  form.AdrockDateTimeEdit3.Time = EncodeTime(6, 30, 0, 0);
  RunIsmerto();
  ASSERT_EQ(Pages(), 1);
  EXPECT_EQ(TextAt(0, 14, 6), "PRODUTO 1");
  EXPECT_EQ(TextAt(0, 16, 6), std::string(74, '*'));
  EXPECT_EQ(TextAt(0, 17, 6), "OBS:");
  // The memo is one line of 100 characters; the first 72 are printed behind a leading blank. The
  // form keeps all 100.
  EXPECT_EQ(TextAt(0, 17, 12), " " + Observation(72));
  EXPECT_EQ(TextAt(0, 24, 110), "Temp.: 0 GRAUS");
  EXPECT_EQ(TextAt(0, 27, 31), "PONTO DE EMBARQUE MUI");
  EXPECT_EQ(TextAt(0, 27, 90), "FRIGORIFICO FERUNTO");
  EXPECT_EQ(TextAt(0, 28, 25), "ISMERTO - S.I.F.: 555");
  EXPECT_EQ(TextAt(0, 29, 90), "EMBARCADOR X");
  EXPECT_EQ(TextAt(0, 30, 50), "ABC1234");
  EXPECT_EQ(TextAt(0, 31, 39), TimeToStr(EncodeTime(6, 30, 0, 0)));
  EXPECT_EQ(TextAt(0, 32, 80), "2");
  EXPECT_EQ(TextAt(0, 35, 33), AlinhaDireita("CAMPINAS", 30));
  EXPECT_EQ(FontAt(0, 35, 33), print::FontSet(print::Fonte::normal));
  EXPECT_EQ(form.Memo1.Text, Observation(100));
}

TEST_F(HostRowsGuideTest, AFullItemPageSendsTheObservationToTheNext) {
  const std::vector<std::tuple<void (HostRowsGuideTest::*)(), int, int, int>> cases = {
      {&HostRowsGuideTest::RunMorvaldi, 19, 19, 4},  // rows, first item line, label column
      {&HostRowsGuideTest::RunIsmerto, 10, 14, 6},
  };
  for (const auto& [run, rows, first, label] : cases) {
    SCOPED_TRACE(rows);
    output->jobs.clear();
    // Without this the second guide would also print the 19 rows of the first case.
    ClearRows();
    AddRows(rows);
    form.Memo1.Text = "OBSERVACAO";
    (this->*run)();
    ASSERT_EQ(Pages(), 2);
    EXPECT_EQ(TextAt(1, first, label), "OBS:");
  }
}

}  // namespace
}  // namespace korva::test
