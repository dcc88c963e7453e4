// Vantorra's outbound-invoice form inside the library: a previewed note is neither recorded nor
// renumbered and its window cannot print; the Suframa exemption drops the ICMS rate of the
// product rows.
#include <gtest/gtest.h>

#include "layouts/outbound_invoice/impressao_nota_saida_vantorra.h"
#include "outbound_fixture.h"

namespace korva::test {
namespace {

class VantorraOutboundTest : public OutboundInvoiceTest {
 protected:
  VantorraOutboundTest() { Config(1, "ex_ImpressaoNotaSaidaVantorra"); }

  void Run() {
    driver.ExpectPrintDialog(true);
    ImpressaoNotaSaidaVantorra(&F_Nota_Faturada);
  }
};

TEST_F(VantorraOutboundTest, APreviewRecordsNothingRenumbersNothingAndCannotBePrintedFromTheWindow) {
  form->numero_nota_inicial = 120;
  AddNote({.titulos = {"5-1"}});
  form->RDprint.OpcoesPreview.Preview = true;
  Run();
  ASSERT_EQ(output->jobs.size(), 1u);
  EXPECT_EQ(output->jobs[0].printButton, print::BotaoImprimir::Inativo);
  EXPECT_EQ(TextAt(0, 4, 128), "000120");
  EXPECT_EQ(form->numero_nota_inicial, 120);
  EXPECT_EQ(Scalar("SELECT situacao FROM korva_mat.nota_saida").AsString(), "G");
  EXPECT_EQ(Scalar("SELECT numero_titulo FROM korva_fin.titulo_receber").AsString(), "5-1");
}

TEST_F(VantorraOutboundTest, AValidSuframaExemptionLeavesTheProductRateOut) {
  form->numero_nota_inicial = 120;
  AddNote({.items = 1});
  db.Execute("UPDATE korva_ven.categoria_pedido SET valida_suframa = 1");
  db.Execute("UPDATE korva_fin.cliente SET suframa = '200100300', "
             "data_validade_suframa = TO_DATE('15/03/2024', 'DD/MM/YYYY')");
  Run();
  EXPECT_EQ(TextAt(0, 22, 1), " 1001");
  EXPECT_EQ(TextAt(0, 22, 145), std::nullopt);
  EXPECT_EQ(form->numero_nota_inicial, 121);
}

}  // namespace
}  // namespace korva::test
