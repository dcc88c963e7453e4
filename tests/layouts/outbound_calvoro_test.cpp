// Calvoro's outbound-invoice forms: the page against its golden dump, the numbering at print
// time, where the blocks after the items fall, the foot statements and the printer steps.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "invoicing/layouts_configurados.h"
#include "invoicing/nota_faturada/nota_faturada_impressao.h"
#include "layouts/outbound_invoice/impressao_nota_saida_calvoro.h"
#include "outbound_fixture.h"
#include "platform/print/text_job.h"

namespace korva::test {
namespace {

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream input(path, std::ios::binary);
  std::ostringstream text;
  text << input.rdbuf();
  return text.str();
}

// Compares with the golden file; KORVA_UPDATE_GOLDEN=1 writes it instead.
void ExpectGolden(const std::string& actual, const std::string& name) {
  const std::filesystem::path path = std::filesystem::path(KORVA_SOURCE_DIR) / "tests/layouts/golden" / name;
  if (const char* update = std::getenv("KORVA_UPDATE_GOLDEN"); update != nullptr && std::string(update) == "1") {
    std::ofstream(path, std::ios::binary) << actual;
    return;
  }
  ASSERT_TRUE(std::filesystem::exists(path)) << path;
  EXPECT_EQ(ReadFile(path), actual) << "golden file " << path;
}

TEST_F(OutboundInvoiceTest, TwoNotesMatchGoldenPagesAndAreNumberedAndMarkedAsPrinted) {
  Sequence(1, 122);
  AddNote({.sequencial = 1,
           .items = 3,
           .observacoesCorpo = "MERCADORIA ENTREGUE NA DOCA 3 CONFORME PEDIDO DO CLIENTE, SEM AVARIAS",
           .observacoesFiscais = {"ICMS DIFERIDO CONFORME ART. 12 DO REGULAMENTO"},
           .titulos = {"55-1", "55-2"}});
  AddNote({.sequencial = 2, .quantidade = 4});

  RunCalvoro();

  ExpectGolden(print::DumpTextJob(Job()), "outbound_calvoro_two_notes.txt");
  EXPECT_EQ(Scalar("SELECT LISTAGG(situacao || '/' || serie || '/' || nota_saida, ',') WITHIN GROUP "
                   "(ORDER BY sequencial_nota_saida) FROM korva_mat.nota_saida")
                .AsString(),
            "I/1/123,I/1/124");
  EXPECT_EQ(Scalar("SELECT sequencia_nota FROM korva_mat.nota_saida_sequencia").AsInteger(), 124);
  EXPECT_EQ(Scalar("SELECT LISTAGG(numero_titulo, ',') WITHIN GROUP (ORDER BY numero_titulo) "
                   "FROM korva_fin.titulo_receber")
                .AsString(),
            "123-1,123-2");
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM korva_ven.pedido WHERE data_impressao_nota IS NOT NULL").AsInteger(), 2);
  // The second note's last item has a quantity above one.
  EXPECT_EQ(TextAt(1, 50, 20), "DIVERSOS");
  EXPECT_EQ(TextAt(0, 50, 20), "CAIXAS");
}

TEST_F(OutboundInvoiceTest, ANumberEndingInSixZerosIsSkippedAndPrintsItsLastSixDigits) {
  Sequence(1, 999999);
  AddNote({});
  RunCalvoro();
  EXPECT_EQ(TextAt(0, 3, 86), "000001");
  EXPECT_EQ(TextAt(0, 62, 86), "000001");
  EXPECT_EQ(Scalar("SELECT nota_saida FROM korva_mat.nota_saida").AsInteger(), 1000001);
  EXPECT_EQ(form->numero_nota_inicial, 1000001);
}

TEST_F(OutboundInvoiceTest, WithControlledFormsTheNotesFollowTheConfirmedFirstNumber) {
  Config(1);
  Sequence(1, 10);
  form->numero_nota_inicial = 500;
  for (int note = 1; note <= 3; ++note) AddNote({.sequencial = note});
  RunCalvoro();
  ASSERT_EQ(Job().pages.size(), 3u);
  EXPECT_EQ(TextAt(0, 3, 86), "000500");
  EXPECT_EQ(TextAt(1, 3, 86), "000501");
  EXPECT_EQ(TextAt(2, 3, 86), "000502");
  EXPECT_EQ(form->numero_nota_inicial, 503);
  EXPECT_EQ(Scalar("SELECT sequencia_nota FROM korva_mat.nota_saida_sequencia").AsInteger(), 502);
}

TEST_F(OutboundInvoiceTest, TheBodyRemarkStartsByTheNumberOfItems) {
  const struct {
    int items;
    int line;
  } cases[] = {{9, 35}, {10, 29}, {11, 36}, {12, 36}, {13, 37}, {20, 37}};
  int sequencial = 1;
  for (const auto& c : cases)
    AddNote({.sequencial = sequencial++, .items = c.items, .observacoesCorpo = "OBSERVACAO DO CORPO"});
  Sequence(1, 0);
  RunCalvoro();
  for (std::size_t page = 0; page < std::size(cases); ++page) {
    SCOPED_TRACE(cases[page].items);
    EXPECT_EQ(TextAt(static_cast<int>(page), cases[page].line, 11), "OBSERVACAO DO CORPO");
  }
  // Twenty items run from line 19 to 38 without a page break.
  EXPECT_EQ(TextAt(5, 38, 7), "PRODUTO 20");
  EXPECT_EQ(Job().pages.size(), std::size(cases));
}

TEST_F(OutboundInvoiceTest, TheObservationBlockKeepsItsFirstFourLines) {
  std::vector<std::string> remarks;
  for (int i = 1; i <= 8; ++i) remarks.push_back("OBSERVACAO FISCAL " + std::to_string(i));
  Sequence(1, 0);
  AddNote({.observacoesFiscais = remarks});
  RunCalvoro();
  for (int line = 53; line <= 56; ++line)
    EXPECT_EQ(TextAt(0, line, 2), "OBSERVACAO FISCAL " + std::to_string(line - 52));
  EXPECT_EQ(TextAt(0, 57, 2), std::nullopt);
  EXPECT_EQ(FontAt(0, 53, 2), print::FontSet{print::Fonte::comp17});
}

TEST_F(OutboundInvoiceTest, FootStatementsFollowTheCompanyAndTheCategory) {
  Sequence(1, 0);
  Sequence(2, 0);
  Sequence(3, 0);
  AddNote({.sequencial = 1, .empresa = 1, .categoria = 1});
  AddNote({.sequencial = 2, .empresa = 1, .categoria = 210});
  AddNote({.sequencial = 3, .empresa = 2, .categoria = 210});
  AddNote({.sequencial = 4, .empresa = 3});
  RunCalvoro();
  EXPECT_EQ(TextAt(0, 57, 1), "ANIMAIS ABATIDOS EM CALVORO ALIMENTOS LTDA");
  EXPECT_EQ(TextAt(1, 57, 1), std::nullopt);
  EXPECT_EQ(TextAt(2, 57, 1), "ANIMAIS ABATIDOS EM CALVORO NORTE FRIGORIFICO");
  EXPECT_EQ(TextAt(3, 57, 1), std::nullopt);
}

TEST_F(OutboundInvoiceTest, CarrierDocumentAndFreightBox) {
  Sequence(1, 0);
  AddNote({.sequencial = 1, .cgcTransportadora = "11222333000144"});
  AddNote({.sequencial = 2, .cgcTransportadora = "12345678901"});
  RunCalvoro();
  EXPECT_EQ(TextAt(0, 46, 75), "11.222.333/0001-44");
  EXPECT_EQ(TextAt(1, 46, 75), "12345678901");
  // No freight price and freight not printed by the company: the box reads zero.
  EXPECT_EQ(TextAt(0, 43, 8), "0,00");
}

TEST_F(OutboundInvoiceTest, ACancelledPrintDialogLeavesEverythingUntouched) {
  Sequence(1, 0);
  AddNote({});
  RunCalvoro(false);
  EXPECT_TRUE(output->jobs.empty());
  EXPECT_EQ(Scalar("SELECT situacao FROM korva_mat.nota_saida").AsString(), "G");
  EXPECT_FALSE(print::TRDprint::JobOpen());
}

TEST_F(OutboundInvoiceTest, AFailureInTheThirdNoteClosesTheJobAndKeepsTheFirstTwoMarked) {
  Sequence(1, 0);
  for (int note = 1; note <= 3; ++note) AddNote({.sequencial = note});
  db.Execute("UPDATE korva_mat.nota_saida SET placa_veiculo = DECODE(sequencial_nota_saida, 3, 'ABC', '10')");
  form->Q_PesoNota.SQL.SetText("SELECT TO_NUMBER(N.PLACA_VEICULO) PESO_LIQUIDO FROM korva_mat.nota_saida N "
                               "WHERE N.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida");
  EXPECT_THROW(RunCalvoro(), EDatabaseError);
  EXPECT_FALSE(print::TRDprint::JobOpen());
  EXPECT_EQ(Job().pages.size(), 3u);
  EXPECT_EQ(Scalar("SELECT LISTAGG(situacao || nota_saida, ',') WITHIN GROUP (ORDER BY sequencial_nota_saida) "
                   "FROM korva_mat.nota_saida")
                .AsString(),
            "I1,I2,G3");
}

TEST_F(OutboundInvoiceTest, CalvoroNorteNumbersWithoutTheSkipRuleAndPrintsTheNumberWhole) {
  Sequence(1, 999999);
  AddNote({});
  driver.ExpectPrintDialog(true);
  RunCalvoroNorte();
  EXPECT_EQ(TextAt(0, 2, 86), "1000000");
  EXPECT_EQ(TextAt(0, 61, 86), "1000000");
  EXPECT_EQ(TextAt(0, 7, 2), "VENDA DE PRODUCAO DO ESTABEL");
  EXPECT_EQ(TextAt(0, 23, 7), "PRODUTO 1");
  EXPECT_EQ(Scalar("SELECT nota_saida FROM korva_mat.nota_saida").AsInteger(), 1000000);
}

TEST_F(OutboundInvoiceTest, CalvoroNortePrintsTheDueDatesOfBoletoOrdersAboveOrInPlaceOfTheStatement) {
  Sequence(1, 0);
  Sequence(3, 0);
  db.Execute("INSERT INTO korva_fin.especie_cobranca (id_especie_cobranca, tipo) VALUES (1, 'CO')");
  AddNote({.sequencial = 1, .empresa = 1, .titulos = {"9-1", "9-2"}});
  AddNote({.sequencial = 2, .empresa = 3, .titulos = {"8-1"}});
  db.Execute("UPDATE korva_ven.pedido SET id_especie_cobranca = 1");
  db.Execute("UPDATE korva_fin.titulo_receber SET data_vencimento = TO_DATE('15/04/2024', 'DD/MM/YYYY') + "
             "sequencial_titulo_receber");
  driver.ExpectPrintDialog(true);
  RunCalvoroNorte();
  EXPECT_EQ(TextAt(0, 55, 1), "Venc. 16/04/2024  17/04/2024  ");
  EXPECT_EQ(TextAt(0, 56, 1), "ANIMAIS ABATIDOS EM CALVORO ALIMENTOS LTDA.");
  EXPECT_EQ(TextAt(1, 57, 1), "Venc. 18/04/2024  ");
  EXPECT_EQ(FontAt(1, 57, 1), print::FontSet{print::Fonte::comp17});
}

TEST_F(OutboundInvoiceTest, CalvoroNorteStopsSilentlyWhenItsSetupIsCancelled) {
  Sequence(1, 0);
  AddNote({});
  driver.ExpectPrintDialog(false);
  EXPECT_THROW(RunCalvoroNorte(), EAbort);
  EXPECT_TRUE(output->jobs.empty());
  EXPECT_EQ(Scalar("SELECT situacao FROM korva_mat.nota_saida").AsString(), "G");
}

TEST_F(OutboundInvoiceTest, TheScreenReachesBothFormsByTheirExportNamesOnly) {
  LayoutsConfigurados().form = &ResolveLayoutForm;
  Sequence(1, 0);
  AddNote({});
  driver.ExpectPrintDialog(true);
  ChamaLayoutForm(" ex_impressao_nota_saida_Calvoro ");
  EXPECT_EQ(Scalar("SELECT situacao FROM korva_mat.nota_saida").AsString(), "I");
  EXPECT_EQ(ResolveLayoutForm("ex_impressao_nota_saida_CalvoroNorte"), &Impressao_Nota_Saida_CalvoroNorte);
  // A layout of the other signature is no form layout.
  EXPECT_THROW(ChamaLayoutForm("ex_impressao_nota_avulsa_Calvoro"), ErroCarregandoDll);
  LayoutsConfigurados() = TLayoutsConfigurados{};
}

}  // namespace
}  // namespace korva::test
