// The Ferunto branch forms Gavolta and Fembara: one page per note with the receivables in their
// boxes, the body limited to 20 lines, the inspection-service sentence, the tax summary, the
// classifications and the stubs, each at its branch's positions.
#include <gtest/gtest.h>

#include <fstream>

#include "frame/print_entry/layout_entry.h"
#include "layouts/manual_invoice/impressao_nota_avulsa_ferunto_filiais.h"
#include "layouts/services/layout_settings.h"
#include "manual_invoice_fixture.h"
#include "platform/base/exceptions.h"
#include "support/temp_dir.h"

namespace korva::test {
namespace {

// Prints single-page notes on two branch forms and checks each block at the place its branch gives
// it, together with the body limit and the marking. The constructor supplies three companies that
// differ in their SIF data, one product with its classification and a settings file with a
// producer name for company 2. Tests add a note, then its receivables if needed, and call the
// layout directly. The longest test walks down the Gavolta form from head to stub; the others
// cover one difference or limit each.
class FeruntoFiliaisTest : public ManualInvoiceTest {
 protected:
  FeruntoFiliaisTest() {
    db.Execute("INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, sif) VALUES (1, 'FERUNTO CARNES SA', '1234')");
    db.Execute("INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, sif) VALUES (2, 'FERUNTO NORTE SA', '777')");
    // Company 3 has no SIF number, which is the case where the inspection sentence is left out.
    db.Execute("INSERT INTO korva_fis.empresa (codigo_empresa, razao_social) VALUES (3, 'FERUNTO SUL SA')");
    db.Execute("INSERT INTO korva_fin.especie_titulo (sequencial_especie_titulo, descricao) VALUES (1, 'DUPLICATA')");
    db.Execute("INSERT INTO korva_fis.classificacao_fiscal (id_classificacao_fiscal, codigo_classificacao, "
               "codigo_ncm) VALUES (1, 'A123', '02013000')");
    db.Execute("INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, descricao, "
               "id_classificacao_fiscal, codigo_unidade_peso) VALUES (1, '101', 'PICANHA', 1, 'KG')");
    const std::string ini = dir_.File("layouts.ini");
    // The stream is a temporary, so the file is complete and closed before its path is passed on
    // below.
    std::ofstream(ini) << "[Layouts]\nsif_producer_name_company_2=FRIGORIFICO PARCEIRO LTDA\n";
    layouts::UsaArquivoConfiguracaoLayout(ini);
  }
  // Takes the settings path back before dir_ is destroyed, so that the next test starts without
  // this producer name.
  ~FeruntoFiliaisTest() override { layouts::UsaArquivoConfiguracaoLayout(""); }

  // Number, due date and value all rise with the index, so the order on the form can be read from
  // any of them: the first is "9-1", due 11/04/2024, worth 100, and the fifth is "9-5", due
  // 15/04/2024, worth 500.
  void Receivables(int note, int count) {
    for (int i = 1; i <= count; ++i) {
      const int key = 100 + i;
      db.Execute("INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, data_vencimento, "
                 "valor, sequencial_especie_titulo) VALUES (" +
                 std::to_string(key) + ", '9-" + std::to_string(i) + "', TO_DATE('" + std::to_string(10 + i) +
                 "/04/2024', 'DD/MM/YYYY'), " + std::to_string(100 * i) + ", 1)");
      db.Execute("INSERT INTO korva_fin.relacionamento_titulo_receber (sequencial_titulo_receber, "
                 "sequencial_nota_saida) VALUES (" + std::to_string(key) + ", " + std::to_string(note) + ")");
    }
  }

  TempDir dir_;
};

TEST(FeruntoFiliaisEntry, ResolvesByExportName) {
  EXPECT_EQ(ResolveLayoutRDprint("ex_impressao_nota_avulsa_Ferunto_Gavolta"), &Impressao_Nota_Avulsa_Ferunto_Gavolta);
  EXPECT_EQ(ResolveLayoutRDprint("ex_impressao_nota_avulsa_Ferunto_Fembara"), &Impressao_Nota_Avulsa_Ferunto_Fembara);
}

TEST_F(FeruntoFiliaisTest, GavoltaPrintsEveryBlockOnOnePage) {
  AddNote({.notaSaida = 4567,
           .observacoesCorpo = "ENTREGAR PELA MANHA",
           .observacoesAdicionais = "PEDIDO DO CLIENTE 998",
           .items = {{.valorTotal = 250, .descricao = std::string(50, 'A') + std::string(50, 'B') + std::string(20, 'C'),
                      .unidade = "CX",
                      .codigoProduto = 101}}});
  db.Execute("UPDATE korva_mat.nota_saida SET frete = 150");
  // One more than the form has boxes for.
  Receivables(1, 6);
  Impressao_Nota_Avulsa_Ferunto_Gavolta(nullptr, &printer);

  ASSERT_EQ(Job().pages.size(), 1u);
  EXPECT_EQ(TextAt(0, 3, 87), "XX");
  EXPECT_EQ(TextAt(0, 3, 120), "004567");
  EXPECT_EQ(TextAt(0, 8, 48), "5.101");
  EXPECT_EQ(TextAt(0, 11, 5), "501 - AGROPECUARIA BOA VISTA LTDA");
  EXPECT_EQ(TextAt(0, 11, 92), "12.345.678/0001-95");
  EXPECT_EQ(TextAt(0, 15, 123), "14:35:20");
  // Five receivable boxes, in due-date order; the sixth is not printed.
  EXPECT_EQ(TextAt(0, 17, 12), "9-1");
  EXPECT_EQ(TextAt(0, 17, 38), "11/04/2024");
  EXPECT_EQ(TextAt(0, 17, 57), "    100,00");
  EXPECT_EQ(TextAt(0, 17, 79), "9-2");
  EXPECT_EQ(TextAt(0, 18, 12), "9-3");
  EXPECT_EQ(TextAt(0, 19, 79), "9-5");
  EXPECT_EQ(TextAt(0, 19, 123), "    500,00");
  EXPECT_FALSE(TextAt(0, 19, 12).has_value());
  // The item on line 22, the unit from the product, the description in 50-character pieces.
  EXPECT_EQ(TextAt(0, 22, 6), "    101");
  EXPECT_EQ(TextAt(0, 22, 82), "KG");
  EXPECT_EQ(TextAt(0, 22, 16), std::string(50, 'A'));
  EXPECT_EQ(TextAt(0, 23, 16), std::string(50, 'B'));
  EXPECT_EQ(TextAt(0, 24, 16), std::string(20, 'C'));
  EXPECT_EQ(TextAt(0, 22, 122), "    250,00");
  // Body: the observation after a blank line, a blank line more (short body), the CIF sentence.
  EXPECT_EQ(TextAt(0, 25, 16), "ENTREGAR PELA MANHA");
  EXPECT_EQ(TextAt(0, 27, 16), "VENDA SOB. CLAUSULA CIF. FRETE INCLUSO NO VALOR DA MERCADORIA......FRETE R$ 150,00");
  // Freight paid by the issuer: the box shows 0,00.
  EXPECT_EQ(TextAt(0, 45, 21), "0,00");
  EXPECT_EQ(TextAt(0, 43, 126), "250,00");
  EXPECT_EQ(TextAt(0, 48, 5), "TRANSPORTES RAPIDO SUL LTDA");
  EXPECT_EQ(TextAt(0, 52, 120), "150,25");
  // Additional data: the inspection-service sentence with the company's name, then the text.
  EXPECT_EQ(TextAt(0, 55, 5), "MERCADORIA PRODUZIDA POR FERUNTO CARNES SA SIF 1");
  EXPECT_EQ(TextAt(0, 56, 5), "234");
  EXPECT_EQ(TextAt(0, 57, 5), "PEDIDO DO CLIENTE 998");
  // Tax summary beside it, from line 55; classifications on 62; the stubs.
  EXPECT_EQ(TextAt(0, 55, 54), "   5101");
  EXPECT_EQ(TextAt(0, 55, 111), "12,00");
  EXPECT_EQ(TextAt(0, 62, 54), "A123-02013000");
  EXPECT_EQ(TextAt(0, 66, 36), "Cliente: 501 - AGROPECUARIA BOA VISTA LTDA");
  EXPECT_EQ(TextAt(0, 66, 118), "004567");
  EXPECT_EQ(TextAt(0, 70, 75), "004567");
  // The stub repeats the item with the first 50-character piece of its description.
  EXPECT_EQ(TextAt(0, 72, 17), std::string(50, 'A'));
  EXPECT_EQ(TextAt(0, 72, 122), "    250,00");
  // Marked printed under its stored number; the receivables take it.
  EXPECT_EQ(Scalar("SELECT situacao || '/' || nota_saida FROM korva_mat.nota_saida").AsString(), "I/4567");
  // The receivable was stored as "9-1"; the prefix is replaced by the note's number and the part
  // after the hyphen stays.
  EXPECT_EQ(Scalar("SELECT MIN(numero_titulo) FROM korva_fin.titulo_receber").AsString(), "4567-1");
}

TEST_F(FeruntoFiliaisTest, FembaraPrintsFourReceivablesAndTheProducerSettingOfCompanyTwo) {
  AddNote({.notaSaida = 12, .empresa = 2, .items = Items(1)});
  Receivables(1, 5);
  Impressao_Nota_Avulsa_Ferunto_Fembara(nullptr, &printer);

  EXPECT_EQ(TextAt(0, 2, 85), "XX");
  EXPECT_EQ(TextAt(0, 2, 120), "000012");
  EXPECT_EQ(TextAt(0, 18, 79), "9-4");
  EXPECT_FALSE(TextAt(0, 19, 79).has_value());
  EXPECT_EQ(TextAt(0, 21, 16), "PRODUTO 1");
  // Company 2 takes the producer name from the settings file instead of 'FERUNTO NORTE SA', and
  // the same width of 48 characters cuts "LTDA" after "LT".
  EXPECT_EQ(TextAt(0, 51, 5), "MERCADORIA PRODUZIDA POR FRIGORIFICO PARCEIRO LT");
  EXPECT_EQ(TextAt(0, 52, 54), "   5101");
  EXPECT_EQ(TextAt(0, 64, 118), "000012");
  // Gavolta prints the number a second time at this position; this form does not.
  EXPECT_FALSE(TextAt(0, 70, 75).has_value());
}

TEST_F(FeruntoFiliaisTest, ACompanyWithoutSifPrintsTheAdditionalTextFromTheFirstLine) {
  AddNote({.notaSaida = 12, .empresa = 3, .observacoesAdicionais = "TEXTO LIVRE", .items = Items(1)});
  Impressao_Nota_Avulsa_Ferunto_Gavolta(nullptr, &printer);
  EXPECT_EQ(TextAt(0, 55, 5), "TEXTO LIVRE");
}

TEST_F(FeruntoFiliaisTest, TwentyBodyLinesPrint) {
  // 18 items and two observation pieces: 20 body lines.
  AddNote({.notaSaida = 12, .observacoesCorpo = std::string(200, 'X'), .items = Items(18)});
  Impressao_Nota_Avulsa_Ferunto_Gavolta(nullptr, &printer);
  EXPECT_EQ(TextAt(0, 40, 16), std::string(122, 'X'));
  EXPECT_EQ(TextAt(0, 41, 16), std::string(78, 'X'));
  EXPECT_EQ(Scalar("SELECT situacao FROM korva_mat.nota_saida").AsString(), "I");
}

TEST_F(FeruntoFiliaisTest, TwentyOneBodyLinesShowTheMessageAndMarkNothing) {
  AddNote({.notaSaida = 12, .observacoesCorpo = std::string(200, 'X'), .items = Items(19)});
  // One item more makes 19 plus 2, or 21 lines. The expected message is registered before the call
  // because the layout shows it and then aborts.
  driver.ExpectMessage("A nota possui mais itens que o permitido!", mrOk);
  EXPECT_THROW(Impressao_Nota_Avulsa_Ferunto_Gavolta(nullptr, &printer), EAbort);
  // The abort leaves the note in its earlier state 'G', so it can still be printed once it has
  // been shortened.
  EXPECT_EQ(Scalar("SELECT situacao FROM korva_mat.nota_saida").AsString(), "G");
}

TEST_F(FeruntoFiliaisTest, ForeignCustomerPrintsZeroedDocumentAndIsento) {
  // Person type 'E' makes the form print a zeroed document number and "ISENTO" in place of the
  // customer's own data. The type is changed before the note is printed, as the layout reads the
  // customer at that point.
  db.Execute("UPDATE korva_fin.cliente SET tipo_pessoa = 'E' WHERE codigo_cliente = 2");
  AddNote({.notaSaida = 12, .cliente = 2, .items = Items(1)});
  Impressao_Nota_Avulsa_Ferunto_Fembara(nullptr, &printer);
  EXPECT_EQ(TextAt(0, 11, 88), "00.000.000/0000-00");
  EXPECT_EQ(TextAt(0, 15, 92), "ISENTO");
}

}  // namespace
}  // namespace korva::test
