// The Calvoro guide over its own report of the selected orders: 15 items a page from line 12 on
// RDprint2, the observation in pieces of 126 at the foot of every page the items fill and down to
// line 26 of the last, one "*" line without a memo, the closing block at lines 27 to 39, the
// composition lines of a product and the plant rule for sender and shipper.
#include <algorithm>
#include <tuple>

#include "frame/utils/string_utils.h"
#include "layouts/notarel/impressao_guia_transito_calvoro.h"
#include "own_report_fixture.h"
#include "platform/base/format.h"

namespace korva::test {
namespace {

class CalvoroGuideTest : public OwnReportGuideTest {
 protected:
  void Run() { CertificateTest::Run(&Impressao_Guia_Transito_Calvoro, &TF_CertificadoInspecao::RDprint2); }
};

TEST_F(CalvoroGuideTest, FewItemsWithoutMemoGetOneStarLineAndTheClosingBlock) {
  AddProducts(3);
  form.Memo1.Text = "  ";
  Run();
  ASSERT_EQ(Pages(), 1);
  EXPECT_EQ(LinesAt(0, 5), (std::vector<int>{12, 13, 14, 15}));
  EXPECT_EQ(TextAt(0, 12, 5), "PRODUTO 1");
  EXPECT_EQ(TextAt(0, 14, 76), AlinhaDireita("1.000,500", 15));
  EXPECT_EQ(TextAt(0, 14, 96), AlinhaDireita("10,00", 9));
  EXPECT_EQ(TextAt(0, 14, 115), "CAIXAS");
  EXPECT_EQ(TextAt(0, 15, 5), std::string(74, '*'));
  EXPECT_EQ(FontAt(0, 15, 5), print::FontSet(print::Fonte::normal));

  const std::vector<std::tuple<int, int, std::string>> closing = {
      {27, 18, "123"},
      {27, 58, "A"},
      {27, 76, AlinhaDireita("3.001,500", 15)},
      {27, 96, AlinhaDireita("30,00", 9)},
      {27, 122, "0 GRAUS"},
      {29, 28, "CAMPINAS - SP"},
      {29, 84, "FRIGORIFICO"},
      {31, 28, "CARIMBO OFICIAL"},
      {31, 84, "MERCADO CENTRAL"},
      {32, 35, "S.I.F 1234"},
      {32, 86, "FRIGORIFICO"},
      {34, 33, "CAMINHAO BAU PLACA: ABC1234"},
      {34, 84, "SAO PAULO - SP"},
      {35, 35, TimeToStr(0)},
      {35, 84, "L-99 / S.I.F 1234"},
      {37, 74, "02"},
      {39, 72, "CAMPINAS"},
      {39, 98, "15"},
      {39, 110, "Março"},
      {39, 128, "2024"},
  };
  for (const auto& [line, column, text] : closing) EXPECT_EQ(TextAt(0, line, column), text) << line << "," << column;
  EXPECT_EQ(FontAt(0, 39, 128), print::FontSet(print::Fonte::normal));
}

TEST_F(CalvoroGuideTest, TheObservationFillsTheFootOfEveryItemPageAndTheRestOfTheLast) {
  const std::string stars(126, '*');
  const std::string xs(126, 'X');
  const std::string obs = "Obs:0123456789" + std::string(112, 'X');
  form.Memo1.Text = "0123456789";

  AddProducts(3);
  Run();
  ASSERT_EQ(Pages(), 1);
  EXPECT_EQ(TextAt(0, 15, 5), stars);
  EXPECT_EQ(TextAt(0, 16, 5), obs);
  EXPECT_EQ(LinesWith(0, 5, xs), Range(17, 26));

  // Thirteen items leave exactly the observation's two lines: it closes the one page.
  output->jobs.clear();
  AddProducts(10);
  Run();
  ASSERT_EQ(Pages(), 1);
  EXPECT_EQ(TextAt(0, 24, 5), "PRODUTO 13");
  EXPECT_EQ(TextAt(0, 25, 5), stars);
  EXPECT_EQ(TextAt(0, 26, 5), obs);

  // A fourteenth goes to the next page, followed by the observation again and "X" lines.
  output->jobs.clear();
  AddProducts(1);
  Run();
  ASSERT_EQ(Pages(), 2);
  EXPECT_EQ(TextAt(0, 26, 5), obs);
  EXPECT_EQ(TextAt(0, 27, 76), AlinhaDireita("13.006,500", 15));
  EXPECT_EQ(TextAt(1, 12, 5), "PRODUTO 14");
  EXPECT_EQ(TextAt(1, 13, 5), stars);
  EXPECT_EQ(TextAt(1, 14, 5), obs);
  EXPECT_EQ(LinesWith(1, 5, xs), Range(15, 26));
  EXPECT_EQ(TextAt(1, 27, 76), AlinhaDireita("1.000,500", 15));
}

TEST_F(CalvoroGuideTest, AMemoLongerThanAPageIsNeverAtTheFootAndStopsAtTheAreasEnd) {
  form.Memo1.Text = Observation(126 * 15);
  AddProducts(2);
  Run();
  ASSERT_EQ(Pages(), 1);
  EXPECT_EQ(TextAt(0, 14, 5), std::string(126, '*'));
  EXPECT_EQ(LinesAt(0, 5), Range(12, 26));
  EXPECT_EQ(TextAt(0, 15, 5)->substr(0, 4), "Obs:");
}

TEST_F(CalvoroGuideTest, CompositionLinesSplitAProductAndNotesAndDestinationsSpanTheSelection) {
  AddProducts(1);
  db.Execute("INSERT INTO korva_ven.composicao_certificado (id_composicao_certificado, sequencial_produto, descricao, "
             "quantidade, percentual) VALUES (1, 101, 'PICANHA A', 2, 40)");
  db.Execute("INSERT INTO korva_ven.composicao_certificado (id_composicao_certificado, sequencial_produto, descricao, "
             "quantidade, percentual) VALUES (2, 101, 'PICANHA B', 0, 0)");
  // A second note of the same order, for another customer.
  AddNote(101, 125);
  db.Execute("INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, descricao_certificado, "
             "descricao_faturamento) VALUES (102, 'P02', 'ACEM CERTIFICADO', 'ACEM')");
  db.Execute("INSERT INTO korva_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, "
             "sequencial_produto, quantidade, peso) VALUES (102, 101, 102, 5, 0)");
  // A cancelled note is not printed.
  db.Execute("INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, codigo_empresa, sequencial_pedido, situacao, "
             "nota_saida, codigo_cliente, sequencial_romaneio) VALUES (102, 1, 10, 'C', 200, 21, 900)");
  db.Execute("INSERT INTO korva_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, "
             "sequencial_produto, quantidade, peso) VALUES (103, 102, 102, 7, 70)");
  form.Memo1.Text = "";
  Run();
  ASSERT_EQ(Pages(), 1);
  std::vector<std::string> descriptions;
  for (int line = 12; line <= 14; ++line) descriptions.push_back(TextAt(0, line, 5).value_or(""));
  std::sort(descriptions.begin(), descriptions.begin() + 2);
  EXPECT_EQ(descriptions, (std::vector<std::string>{"PICANHA A", "PICANHA B", "ACEM CERTIFICADO"}));
  for (int line = 12; line <= 13; ++line) {
    const bool a = TextAt(0, line, 5) == "PICANHA A";
    EXPECT_EQ(TextAt(0, line, 76), AlinhaDireita(a ? "400,200" : "1.000,500", 15));
    EXPECT_EQ(TextAt(0, line, 96), AlinhaDireita(a ? "20,00" : "10,00", 9));
  }
  EXPECT_EQ(TextAt(0, 14, 76), AlinhaDireita("0,000", 15));
  // One guide for both notes, of two customers in two cities: "DIVERSOS" for consignee and
  // destination, never the consignee of one note with the destination of the other.
  EXPECT_EQ(TextAt(0, 27, 18), "123 a 125");
  EXPECT_EQ(TextAt(0, 31, 84), "DIVERSOS");
  EXPECT_EQ(TextAt(0, 34, 84), "DIVERSOS");

  // With more than one order selected and differing customers, the form's DIVERSOS decision
  // prints the destination two columns further.
  output->jobs.clear();
  form.Quantidade_Selecao = 2;
  form.ChecouDiversos = false;
  Run();
  EXPECT_EQ(TextAt(0, 31, 84), "DIVERSOS");
  EXPECT_EQ(TextAt(0, 34, 86), "DIVERSOS");
  EXPECT_EQ(TextAt(0, 34, 84), std::nullopt);
}

// Two notes of two customers in other cities: consignee and destination both print "DIVERSOS",
// whichever row the host's own report gave as its reference (its rows go by order, the guide's by
// product, so the host's first row may be the guide's last); one customer's two notes print that
// customer and its city.
TEST_F(CalvoroGuideTest, TwoNotesOfTwoCustomersPrintDiversosForConsigneeAndDestination) {
  struct Caso {
    int clienteSegundaNota;
    std::string consignatario, destino;
    int colunaDestino;
  };
  for (const Caso& caso : {Caso{21, "DIVERSOS", "DIVERSOS", 86}, Caso{20, "MERCADO CENTRAL", "SAO PAULO - SP", 84}}) {
    SCOPED_TRACE(caso.clienteSegundaNota);
    output->jobs.clear();
    db.Execute("DELETE FROM korva_ven.item_saida_produto");
    db.Execute("DELETE FROM korva_mat.nota_saida WHERE sequencial_nota_saida = 101");
    AddNote(101, 124);
    db.Execute("UPDATE korva_mat.nota_saida SET codigo_cliente = " + std::to_string(caso.clienteSegundaNota) +
               " WHERE sequencial_nota_saida = 101");
    AddProducts(1, 101);  // the first product code: the guide's first row
    AddProducts(1);
    form.Memo1.Text = "";
    form.Quantidade_Selecao = 2;
    form.ChecouDiversos = false;
    form.ImprimeDiversos = false;
    form.Consignatario_Ini = "MERCADO CENTRAL";
    form.Destino_Ini = "SAO PAULO - SP";
    Run();
    ASSERT_EQ(Pages(), 1);
    EXPECT_EQ(TextAt(0, 27, 18), "123 a 124");
    EXPECT_EQ(TextAt(0, 31, 84), caso.consignatario);
    EXPECT_EQ(TextAt(0, 34, caso.colunaDestino), caso.destino);
  }
}

TEST_F(CalvoroGuideTest, SenderAndShipperFollowTheOverridesTheSplitAndThePlantRule) {
  AddProducts(1);
  form.edit_remetente.Text = "REMETENTE DIGITADO";
  form.edit_consignatario.Text = "CONSIGNATARIO DIGITADO";
  form.edit_data_emissao.Date = EncodeDate(2023, 11, 2);
  form.edVias.Value = 0;
  Run();
  EXPECT_EQ(TextAt(0, 29, 84), "REMETENTE DIGITADO");
  EXPECT_EQ(TextAt(0, 32, 86), "FRIGORIFICO");
  EXPECT_EQ(TextAt(0, 31, 84), "CONSIGNATARIO DIGITADO");
  EXPECT_EQ(TextAt(0, 39, 98), "02");
  EXPECT_EQ(TextAt(0, 39, 128), "2023");
  EXPECT_EQ(TextAt(0, 37, 74), std::nullopt);

  // The plant's own guide: company 3 sends and the plant's shipper text ships, whatever was typed.
  output->jobs.clear();
  Settings("calvoro_guide_plant_name=FRIGORIFICO\n");
  form.edit_embarcador.Text = "EMBARCADOR DIGITADO";
  Run();
  EXPECT_EQ(TextAt(0, 29, 84), "CALVORO MATRIZ SA");
  EXPECT_EQ(TextAt(0, 32, 86), "FRIGORIFICO CALVORO LTDA");

  // The transfer split replaces shipping point, sender, origin and shipper.
  output->jobs.clear();
  form.CheckBox2.Checked = true;
  form.edtPontoEmbarque.Text = "PONTO X";
  form.edtRemetente.Text = "REMETENTE X";
  form.edtEstabelecimentoOrigem.Text = "ORIGEM X";
  form.edtEmbarcador.Text = "EMBARCADOR X";
  Run();
  EXPECT_EQ(TextAt(0, 29, 28), "PONTO X");
  EXPECT_EQ(TextAt(0, 29, 84), "REMETENTE X");
  EXPECT_EQ(TextAt(0, 32, 35), "ORIGEM X");
  EXPECT_EQ(TextAt(0, 32, 86), "EMBARCADOR X");
}

TEST_F(CalvoroGuideTest, AnEmptySelectionStillPrintsTheClosingBlockWithZeroTotals) {
  form.Memo1.Text = "";
  Run();
  ASSERT_EQ(Pages(), 1);
  EXPECT_EQ(TextAt(0, 27, 76), AlinhaDireita("0,000", 15));
  EXPECT_EQ(TextAt(0, 31, 28), "CARIMBO OFICIAL");
  EXPECT_TRUE(LinesWith(0, 5, std::string(74, '*')).empty());
}

}  // namespace
}  // namespace korva::test
