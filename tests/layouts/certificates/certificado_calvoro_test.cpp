// The Calvoro-design certificates of manual invoices: the closing block the layout prints itself
// at lines 24 to 34 with its own page totals, the three-piece remarks and their page breaks, the
// plant's sender rule, Brivanti's page per note and foot remarks, Grelano's brand on the pages the
// items closed, and Jorvesta's page in the printer's own pitch.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "certificado_avulso_fixture.h"
#include "frame/utils/string_utils.h"
#include "layouts/certificates/impressao_certificado_avulso.h"
#include "layouts/services/layout_settings.h"
#include "support/temp_dir.h"

namespace korva::test {
namespace {

using CertificadoCalvoroTest = CertificadoAvulsoFixture;

std::string Texto(int length) {
  std::string text;
  for (int i = 0; i < length; ++i) text += static_cast<char>('A' + i % 26);
  return text;
}

TEST_F(CertificadoCalvoroTest, CalvoroFullBlockClosesOnOnePageWithItsOwnTotals) {
  Items(12);
  form->edMeioTransporte->SetText("CAMINHAO");
  form->edPlaca->SetText("ABC1234");
  form->edVias->SetValue(2);
  Run(&Impressao_Certificado_Avulso_Calvoro);
  ASSERT_EQ(Pages(), 1);
  EXPECT_EQ(LinesAt(0, 9), Range(11, 22));  // no separator after a full block without remarks
  EXPECT_EQ(TextAt(0, 11, 76), AlinhaDireita("1.000,500", 15));
  EXPECT_EQ(TextAt(0, 11, 97), AlinhaDireita("10,00", 10));
  EXPECT_EQ(TextAt(0, 11, 110), "CAIXAS");
  EXPECT_EQ(TextAt(0, 24, 22), "70");
  EXPECT_EQ(TextAt(0, 24, 76), AlinhaDireita("12.006,000", 15));
  EXPECT_EQ(TextAt(0, 24, 97), AlinhaDireita("120,00", 10));
  EXPECT_EQ(TextAt(0, 26, 86), "FRIGORIFICO");  // sender and shipper of the first row
  EXPECT_EQ(TextAt(0, 27, 86), "MERCADO CENTRAL");
  EXPECT_EQ(TextAt(0, 29, 29), "CAMINHAO - ABC1234");
  EXPECT_EQ(TextAt(0, 30, 30), "00:00:00");  // the seal time prints also when not given
  EXPECT_EQ(TextAt(0, 31, 61), "02");
  EXPECT_EQ(TextAt(0, 34, 76), "15");
  EXPECT_EQ(TextAt(0, 34, 86), "Março");
  EXPECT_EQ(TextAt(0, 34, 126), "26");
  EXPECT_EQ(TextAt(0, 22, 124), std::nullopt);
}

TEST_F(CertificadoCalvoroTest, CalvoroRemarksAfterElevenItemsBreakBeforeTheFirstPiece) {
  Items(11);
  form->Memo1->SetText("MANTER CONGELADO");
  Run(&Impressao_Certificado_Avulso_Calvoro);
  ASSERT_EQ(Pages(), 2);
  EXPECT_EQ(TextAt(0, 22, 9), Replicar('*', 73));
  EXPECT_EQ(TextAt(0, 21, 124), "CONTINUA...");
  EXPECT_EQ(TextAt(0, 24, 76), AlinhaDireita("11.005,500", 15));
  EXPECT_EQ(TextAt(1, 11, 9), "MANTER CONGELADO");
  EXPECT_EQ(TextAt(1, 24, 76), AlinhaDireita("0,000", 15));
  EXPECT_EQ(TextAt(1, 24, 97), AlinhaDireita("0,00", 10));
}

TEST_F(CertificadoCalvoroTest, ThePlantsCertificatesNameTheHeadOfficeAndThePlantsShipper) {
  TempDir dir;
  const std::string ini = dir.File("layouts.ini");
  std::ofstream(ini) << "[Layouts]\ncalvoro_certificate_plant_name=FRIGORIFICO\n"
                        "calvoro_certificate_plant_shipper=TRANSPORTES CALVORO\n"
                        "calvoronorte_certificate_sender=CALVORO DISTRIBUIDORA\n";
  layouts::UsaArquivoConfiguracaoLayout(ini);
  db.Execute("INSERT INTO korva_fis.empresa (codigo_empresa, razao_social) VALUES (3, 'CALVORO MATRIZ S.A.')");
  Items(1);
  struct Case {
    void (*layout)(TF_Rel_Nota_Avulsa_Certificado_Inspecao**);
    const char* sender;
    const char* shipper;
  };
  for (const Case& c : {Case{&Impressao_Certificado_Avulso_Calvoro, "CALVORO MATRIZ S.A.", "TRANSPORTES CALVORO"},
                        Case{&Impressao_Certificado_Avulso_Brivanti, "CALVORO MATRIZ S.A.", "TRANSPORTES CALVORO"},
                        // CalvoroNorte: always the distributor, the row's shipper and no totals.
                        Case{&Impressao_Certificado_Avulso_CalvoroNorte, "CALVORO DISTRIBUIDORA", "FRIGORIFICO"}}) {
    Run(c.layout);
    EXPECT_EQ(TextAt(0, 26, 86), c.sender);
    EXPECT_EQ(TextAt(0, 28, 86), c.shipper);
  }
  EXPECT_EQ(TextAt(0, 24, 76), std::nullopt);
  layouts::UsaArquivoConfiguracaoLayout("");
}

TEST_F(CertificadoCalvoroTest, BrivantiRepeatsItsFootRemarksOnEveryPageTheItemsReach) {
  Items(20);
  const std::string memo = Texto(200);
  form->Memo1->SetText(memo);
  form->RDprint1.OpcoesPreview.Preview = false;
  Run(&Impressao_Certificado_Avulso_Brivanti);
  EXPECT_TRUE(form->RDprint1.OpcoesPreview.Preview);  // always the preview
  ASSERT_EQ(Pages(), 3);
  const std::string r = Replicar('*', 126) + "Obs:" + memo;  // 330 characters: three lines
  const std::vector<std::string> foot = {r.substr(0, 126), r.substr(126, 126),
                                         r.substr(252) + Replicar('X', 126 - 78)};
  for (int page = 0; page < 2; ++page) {
    SCOPED_TRACE(page);
    EXPECT_EQ(TextAt(page, 19, 9), "PRODUTO " + std::to_string(page * 9 + 9));
    for (int i = 0; i < 3; ++i) EXPECT_EQ(TextAt(page, 20 + i, 9), foot[i]);
    EXPECT_EQ(TextAt(page, 23, 124), "CONTINUA...");  // the line below the block
  }
  EXPECT_EQ(TextAt(2, 12, 9), "PRODUTO 20");
  for (int i = 0; i < 3; ++i) EXPECT_EQ(TextAt(2, 13 + i, 9), foot[i]);
  for (int line = 16; line <= 22; ++line) EXPECT_EQ(TextAt(2, line, 9), Replicar('X', 126));
  EXPECT_EQ(TextAt(2, 24, 76), AlinhaDireita("2.001,000", 15));
}

TEST_F(CertificadoCalvoroTest, BrivantiWithoutRemarksClosesItsItemsWithOneLineOfStars) {
  const struct {
    int items;
    int starLine;  // 0: none
  } cases[] = {{5, 16}, {12, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.items);
    db.Execute("DELETE FROM relatorio_avulso");
    Items(c.items);
    Run(&Impressao_Certificado_Avulso_Brivanti);
    ASSERT_EQ(Pages(), 1);
    EXPECT_EQ(LinesAt(0, 9), Range(11, 10 + c.items + (c.starLine ? 1 : 0)));
    if (c.starLine) {
      EXPECT_EQ(TextAt(0, c.starLine, 9), Replicar('*', 126));
    }
  }
}

TEST_F(CertificadoCalvoroTest, BrivantiStartsAPageAtEveryNote) {
  Items(3);
  db.Execute("UPDATE relatorio_avulso SET notas = '71' WHERE ordem = 3");
  Run(&Impressao_Certificado_Avulso_Brivanti);
  ASSERT_EQ(Pages(), 2);
  EXPECT_EQ(TextAt(0, 24, 22), "70");
  EXPECT_EQ(TextAt(0, 24, 76), AlinhaDireita("2.001,000", 15));
  EXPECT_EQ(TextAt(0, 12, 124), std::nullopt);
  EXPECT_EQ(TextAt(1, 11, 9), "PRODUTO 3");
  EXPECT_EQ(TextAt(1, 24, 22), "71");
}

TEST_F(CertificadoCalvoroTest, GrelanoShowsTheBrandOnlyOnThePagesItsItemsClosed) {
  Items(10);
  form->edGrau1->SetText("-18");
  form->edGrau2->SetText("GRAUS");
  // One page: no brand.
  Run(&Impressao_Certificado_Avulso_Grelano);
  ASSERT_EQ(Pages(), 1);
  EXPECT_EQ(TextAt(0, 14, 6), "PRODUTO 1");
  EXPECT_EQ(TextAt(0, 14, 70), AlinhaDireita("1.000,500", 15));
  EXPECT_EQ(TextAt(0, 24, 110), "Temp.: -18 GRAUS");
  EXPECT_EQ(TextAt(0, 27, 35), std::nullopt);
  // Remarks on a full block: the check before the separator breaks the page, which shows the
  // brand; page 2 skips the separator and shows none.
  form->Memo1->SetText("MANTER CONGELADO");
  Run(&Impressao_Certificado_Avulso_Grelano);
  ASSERT_EQ(Pages(), 2);
  EXPECT_EQ(TextAt(0, 23, 124), "CONTINUA...");
  EXPECT_EQ(TextAt(0, 27, 35), "KORVA");
  EXPECT_EQ(TextAt(1, 14, 6), "MANTER CONGELADO");
  EXPECT_EQ(TextAt(1, 27, 35), std::nullopt);
  EXPECT_EQ(TextAt(1, 34, 55), "UBERABA,");
}

TEST_F(CertificadoCalvoroTest, JorvestaPrintsInThePrintersPitchAndContinuesBelowTheLastItem) {
  Items(11);
  db.Execute("UPDATE relatorio_avulso SET descricao = '" + Texto(60) + "' WHERE ordem = 1");
  form->AdrockDateTimeEdit3->SetTime(0);
  Run(&Impressao_Certificado_Avulso_Jorvesta);
  EXPECT_EQ(form->RDprint1.TamanhoQteColunas, 94);
  EXPECT_EQ(form->RDprint1.FonteTamanhoPadrao, print::FonteTamanho::S10cpp);
  ASSERT_EQ(Pages(), 2);
  EXPECT_EQ(TextAt(0, 12, 4), Texto(50));
  EXPECT_EQ(TextAt(0, 12, 55), AlinhaDireita("1.000,500", 10));
  EXPECT_EQ(TextAt(0, 12, 66), AlinhaDireita("10,00", 7));
  EXPECT_EQ(TextAt(0, 22, 4), "CONTINUA...");
  EXPECT_EQ(TextAt(1, 12, 4), "PRODUTO 11");
  // A single consignee: its name and destination, not "DIVERSOS"; no seal time.
  EXPECT_EQ(TextAt(0, 26, 56), "MERCADO CENTRAL");
  EXPECT_EQ(TextAt(0, 29, 53), "SANTOS - SP");
  EXPECT_EQ(TextAt(0, 30, 24), std::nullopt);
  EXPECT_EQ(TextAt(0, 34, 47), "UBERABA - MG");
  EXPECT_EQ(form->Consignatario_Ini, "MERCADO CENTRAL");
}

}  // namespace
}  // namespace korva::test
