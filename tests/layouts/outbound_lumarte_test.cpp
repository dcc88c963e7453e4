// Lumarte's outbound-invoice form: the Windows printer dialog, one job for the run on the form's
// own component, each note numbered as it prints, its items one a line, the promotional-discount
// block placed by the number of items, the remarks, the ICMS summary or the freight-service block,
// and every note recorded with its number.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "frame/print_entry/layout_entry.h"
#include "layouts/outbound_invoice/impressao_nota_saida_lumarte.h"
#include "layouts/services/layout_settings.h"
#include "outbound_fixture.h"
#include "support/temp_dir.h"

namespace korva::test {
namespace {

class LumarteTest : public OutboundInvoiceTest {
 protected:
  LumarteTest() {
    Config(0, "ex_impressao_nota_saida_Lumarte");
    Sequence(1, 41);
    db.Execute("UPDATE korva_ven.parametros SET imprime_tipo_nota = 1, percentual_base = 0");
    form->Q_Parametros.Close();
    form->Q_Parametros.Open();
  }
  ~LumarteTest() override { layouts::UsaArquivoConfiguracaoLayout(""); }

  void Run(bool accept = true) {
    driver.ExpectPrintDialog(accept);
    Impressao_Nota_Saida_Lumarte(&F_Nota_Faturada);
  }
};

TEST_F(LumarteTest, ANoteIsNumberedAsItPrintsAndRecordedWithItsNumber) {
  AddNote({.sequencial = 3, .items = 2});
  db.Execute("UPDATE korva_fis.tributacao_saida SET codigo_tipo_tributacao = 1");
  Run();

  ASSERT_EQ(Job().pages.size(), 1u);
  EXPECT_EQ(TextAt(0, 8, 105), "XX");
  EXPECT_EQ(TextAt(0, 7, 148), "000042");
  EXPECT_EQ(TextAt(0, 17, 115), "12.345.678/0001-95");
  EXPECT_EQ(TextAt(0, 26, 65), "NCM");
  EXPECT_EQ(TextAt(0, 28, 5), "   1001");
  EXPECT_EQ(TextAt(0, 28, 15), "PRODUTO 1");
  EXPECT_EQ(TextAt(0, 28, 147), "    100,00");
  EXPECT_EQ(TextAt(0, 29, 15), "PRODUTO 2");
  EXPECT_EQ(TextAt(0, 45, 148), "200,00");
  // ICMS is printed only where the company has it shown.
  EXPECT_EQ(TextAt(0, 45, 60), "0,00");
  EXPECT_EQ(TextAt(0, 47, 26), "0,00");
  EXPECT_EQ(TextAt(0, 54, 34), "CAIXAS");
  EXPECT_EQ(TextAt(0, 57, 10), "Nat. Op. Base Calculo dos PRODUTOS   Valor do ICMS PRODUTOS  Aliquota");
  EXPECT_EQ(TextAt(0, 58, 10), "   5101");
  EXPECT_EQ(TextAt(0, 59, 10), "FAVOR DEVOLVER O CANHOTO CARIMBADO E ASSINADO POR EXTENSO E DATADO.");
  EXPECT_EQ(TextAt(0, 60, 10).value_or("").rfind("Pedido No. - ", 0), 0u);
  EXPECT_EQ(TextAt(0, 68, 107), "000042");
  EXPECT_EQ(Scalar("SELECT situacao || '/' || nota_saida FROM korva_mat.nota_saida").AsString(), "I/42");
  EXPECT_EQ(Scalar("SELECT sequencia_nota FROM korva_mat.nota_saida_sequencia").AsInteger(), 42);
}

TEST_F(LumarteTest, ThePromotionalDiscountStandsWhereTheNumberOfItemsPutsIt) {
  for (const auto& [items, line] : {std::pair{8, 35}, std::pair{10, 38}, std::pair{11, 36}, std::pair{13, 37}}) {
    db.Execute("DELETE FROM korva.clausula_in");
    db.Execute("DELETE FROM korva_mat.nota_saida_sequencia");
    Sequence(1, 41);
    output->jobs.clear();
    const int nota = items;
    AddNote({.sequencial = nota, .items = items});
    db.Execute("UPDATE korva_ven.pedido SET desconto_promocional = 5");
    Run();
    // With 11 and more rows the block stands on item lines (28 on): there a label ends where the
    // item's unit price starts to print.
    const auto label = [&](int at, const std::string& text) { return at < 28 + items ? text.substr(0, 6) : text; };
    EXPECT_EQ(TextAt(0, line, 121), label(line, "SUBTOTAL.........: ")) << items;
    EXPECT_EQ(TextAt(0, line + 1, 121), label(line + 1, "DESCONTO (5,00%) :")) << items;
    EXPECT_EQ(TextAt(0, line + 3, 121), label(line + 3, "VALOR TOTAL......: ")) << items;
  }
}

TEST_F(LumarteTest, ABlankVolumeKindPrintsDiversosAndALongBodyRemarkTakesTwoLines) {
  AddNote({.sequencial = 3, .observacoesCorpo = std::string(150, 'A') + std::string(50, 'B')});
  db.Execute("UPDATE korva_mat.nota_saida SET especie_volumes = ' '");
  Run();
  EXPECT_EQ(TextAt(0, 54, 34), "DIVERSOS");
  EXPECT_EQ(TextAt(0, 39, 9), std::string(150, 'A'));
  EXPECT_EQ(TextAt(0, 40, 9), std::string(50, 'B'));
}

TEST_F(LumarteTest, TheFreightServiceBlockNamesTheRetainedIcmsAcrossStates) {
  TempDir dir;
  std::ofstream(dir.File("layouts.ini")) << "[Layouts]\nfreight_icms_responsible_text=ICMS FRETE POR CONTA DO CLIENTE\n";
  layouts::UsaArquivoConfiguracaoLayout(dir.File("layouts.ini"));
  db.Execute("UPDATE korva_ven.parametros SET percentual_base = 20, imprime_frete_nota = 1");
  db.Execute("UPDATE korva_fis.empresa SET uf = 'RS'");
  AddNote({.sequencial = 3});
  Run();
  EXPECT_EQ(TextAt(0, 57, 10), "SERVICO DE TRANSPORTE(CONV.ICMS No 25/90 CLAUSULA 2a)");
  EXPECT_EQ(TextAt(0, 58, 10), "VALOR DA PRESTACAO R$        " + std::string(7, ' ') + "12,50");
  EXPECT_EQ(TextAt(0, 59, 10), "BASE DE CALCULO    R$        " + std::string(8, ' ') + "2,50");
  EXPECT_EQ(TextAt(0, 61, 10), "ICMS FRETE POR CONTA DO CLIENTE");
}

TEST_F(LumarteTest, ACancelledDialogPrintsAndWritesNothingAndAReprintTakesANewNumber) {
  AddNote({.sequencial = 3, .situacao = "I"});
  Run(false);
  EXPECT_TRUE(output->jobs.empty());
  EXPECT_EQ(Scalar("SELECT nota_saida FROM korva_mat.nota_saida").AsInteger(), 3);
  Run();
  EXPECT_EQ(Scalar("SELECT nota_saida FROM korva_mat.nota_saida").AsInteger(), 42);
  EXPECT_EQ(ResolveLayoutForm("ex_impressao_nota_saida_Lumarte"), &Impressao_Nota_Saida_Lumarte);
}

}  // namespace
}  // namespace korva::test
