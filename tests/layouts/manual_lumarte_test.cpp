// The Lumarte form: printed with the page settings the print component already has, numbered
// from the company's sequence, fourteen item lines a page with carry lines, item columns moved by
// the company's IPI switch, and the block at line 57 either the tax lines or the freight-service
// ICMS, with the company-code rules of the footer.
#include <gtest/gtest.h>

#include "frame/print_entry/layout_entry.h"
#include "layouts/manual_invoice/impressao_nota_avulsa_lumarte.h"
#include "manual_invoice_fixture.h"

namespace korva::test {
namespace {

class ManualLumarteTest : public ManualInvoiceTest {
 protected:
  ManualLumarteTest() {
    // The manual-invoice screen's component, as the screen sets it up.
    printer.TamanhoQteLinhas = 72;
    printer.TamanhoQteColunas = 170;
    printer.FonteTamanhoPadrao = print::FonteTamanho::S20cpp;
    db.Execute("INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, ramo_atividade) VALUES (1, 'LUMARTE', 'FRIG')");
  }

  void Parametros(int empresa, int tipoNota, int ipi, double percentualBase = 0, int imprimeFrete = 0) {
    db.Execute("INSERT INTO korva_ven.parametros (codigo_empresa, imprime_tipo_nota, imprime_ipi_nota, "
               "percentual_base, imprime_frete_nota) VALUES (" +
               std::to_string(empresa) + ", " + std::to_string(tipoNota) + ", " + std::to_string(ipi) + ", " +
               std::to_string(percentualBase) + ", " + std::to_string(imprimeFrete) + ")");
  }

  void Run(bool accept = true) {
    driver.ExpectPrintDialog(accept);
    Impressao_Nota_Avulsa_Lumarte(nullptr, &printer);
  }

  Variant Nota(const std::string& column, int sequencial = 1) {
    return Scalar("SELECT " + column + " FROM korva_mat.nota_saida WHERE sequencial_nota_saida = " +
                  std::to_string(sequencial));
  }
};

TEST(ManualLumarteEntry, ResolvesByExportName) {
  EXPECT_EQ(ResolveLayoutRDprint("ex_impressao_nota_avulsa_Lumarte"), &Impressao_Nota_Avulsa_Lumarte);
}

TEST_F(ManualLumarteTest, ANewNoteTakesTheNextNumberAndFillsEveryBlockOnTheComponentsPage) {
  Sequence(1, 41);
  Parametros(1, 2, 0);
  AddNote({.observacoesCorpo = "ENTREGA NO PERIODO DA MANHA",
           .observacoesAdicionais = "PEDIDO 998",
           .items = {{.valorTotal = 250, .descricao = "PICANHA", .codigoProduto = 101}},
           .titulos = {"123-1"}});
  Run();

  // The component's page is kept; the preview is forced on.
  EXPECT_EQ(printer.TamanhoQteLinhas, 72);
  EXPECT_EQ(printer.TamanhoQteColunas, 170);
  EXPECT_EQ(printer.FonteTamanhoPadrao, print::FonteTamanho::S20cpp);
  EXPECT_TRUE(printer.OpcoesPreview.Preview);
  ASSERT_EQ(Job().pages.size(), 1u);
  EXPECT_EQ(TextAt(0, 7, 148), "000042");
  EXPECT_EQ(FontAt(0, 7, 148), print::FontSet{print::Fonte::expandido});
  EXPECT_FALSE(TextAt(0, 8, 105).has_value());  // IMPRIME_TIPO_NOTA 2: no mark
  EXPECT_EQ(TextAt(0, 14, 5), "VENDA DE PRODUCAO DO ESTABELECIMENTO");
  EXPECT_EQ(FontAt(0, 14, 5), print::FontSet{print::Fonte::comp17});
  EXPECT_EQ(TextAt(0, 14, 48), "5101");
  EXPECT_EQ(TextAt(0, 17, 5), "AGROPECUARIA BOA VISTA LTDA");
  EXPECT_EQ(TextAt(0, 17, 115), "12.345.678/0001-95");
  EXPECT_EQ(TextAt(0, 19, 5), "RUA DAS FLORES 120");
  EXPECT_EQ(TextAt(0, 21, 98), "SP");
  EXPECT_EQ(TextAt(0, 21, 120), "244.123.456.110");
  // The item row without IPI columns.
  EXPECT_EQ(TextAt(0, 28, 5), "     101");
  EXPECT_EQ(TextAt(0, 28, 15), "PICANHA");
  EXPECT_EQ(TextAt(0, 28, 77), "      12,500");
  EXPECT_EQ(TextAt(0, 28, 92), "000");
  EXPECT_EQ(TextAt(0, 28, 97), "KG");
  EXPECT_EQ(TextAt(0, 28, 105), "  002,5");
  EXPECT_EQ(TextAt(0, 28, 121), "    100,00");
  EXPECT_EQ(TextAt(0, 28, 147), "    250,00");
  EXPECT_EQ(TextAt(0, 28, 159), "12,00");
  EXPECT_FALSE(TextAt(0, 28, 148).has_value());
  EXPECT_EQ(TextAt(0, 41, 9), "ENTREGA NO PERIODO DA MANHA");
  EXPECT_EQ(TextAt(0, 45, 26), "250,00");
  EXPECT_EQ(TextAt(0, 45, 120), "0,00");
  EXPECT_EQ(TextAt(0, 45, 148), "250,00");
  EXPECT_EQ(TextAt(0, 47, 60), "0,00");
  EXPECT_EQ(TextAt(0, 47, 148), "250,00");
  EXPECT_EQ(TextAt(0, 50, 9), "TRANSPORTES RAPIDO SUL LTDA");
  EXPECT_EQ(TextAt(0, 50, 94), "1");
  EXPECT_EQ(FontAt(0, 50, 103), print::FontSet{print::Fonte::comp12});
  EXPECT_EQ(TextAt(0, 54, 130), "152,500");
  EXPECT_EQ(TextAt(0, 57, 10), "Nat. Op. Base Calculo dos PRODUTOS   Valor do ICMS PRODUTOS  Aliquota");
  EXPECT_EQ(TextAt(0, 58, 10), "   5101");
  EXPECT_EQ(TextAt(0, 58, 19), "      250,00");
  EXPECT_EQ(TextAt(0, 58, 57), "       30,00");
  EXPECT_EQ(TextAt(0, 58, 74), "12,00");
  EXPECT_EQ(TextAt(0, 61, 1), "PEDIDO 998");
  EXPECT_EQ(TextAt(0, 62, 10), "FAVOR DEVOLVER O CANHOTO CARIMBADO E ASSINADO POR EXTENSO E DATADO.");
  EXPECT_EQ(TextAt(0, 68, 107), "000042");
  EXPECT_FALSE(TextAt(0, 69, 115).has_value());

  EXPECT_EQ(Nota("situacao").AsString(), "I");
  EXPECT_EQ(Nota("nota_saida").AsInteger(), 42);
  EXPECT_EQ(Scalar("SELECT numero_titulo FROM korva_fin.titulo_receber").AsString(), "42-1");
  EXPECT_EQ(Scalar("SELECT sequencia_nota FROM korva_mat.nota_saida_sequencia WHERE codigo_empresa = 1").AsInteger(), 42);
}

// IMPRIME_IPI_NOTA 1 moves the item columns left, adds the IPI rate and value and moves the ICMS
// substitution value and IPI total to column 116; IMPRIME_TIPO_NOTA 1 and 3 print the mark.
TEST_F(ManualLumarteTest, TheCompanysSwitchesChooseTheMarkAndTheItemColumns) {
  struct Case {
    int tipoNota;
    int ipi;
    bool mark;
  };
  for (const Case& c : {Case{1, 1, true}, Case{3, 0, true}, Case{2, 1, false}}) {
    SCOPED_TRACE(c.tipoNota * 10 + c.ipi);
    db.Execute("DELETE FROM korva_ven.parametros");
    db.Execute("DELETE FROM korva.clausula_in");
    db.Execute("DELETE FROM korva_mat.item_nota_servico");
    db.Execute("DELETE FROM korva_mat.nota_saida");
    db.Execute("DELETE FROM korva_fis.tributacao_saida");
    output->jobs.clear();
    Parametros(1, c.tipoNota, c.ipi);
    AddNote({.notaSaida = 7, .items = {{.valorTotal = 250, .descricao = "PICANHA", .codigoProduto = 101}}});
    db.Execute("UPDATE korva_mat.item_nota_servico SET ipi = 10, ipi_valor = 25");
    Run();

    EXPECT_EQ(TextAt(0, 8, 105), c.mark ? std::optional<std::string>("XX") : std::nullopt);
    if (c.ipi == 1) {
      EXPECT_EQ(TextAt(0, 28, 70), "      12,500");
      EXPECT_EQ(TextAt(0, 28, 86), "000");
      EXPECT_EQ(TextAt(0, 28, 92), "KG");
      EXPECT_EQ(TextAt(0, 28, 95), "  002,5");
      EXPECT_EQ(TextAt(0, 28, 103), "    100,00");
      EXPECT_EQ(TextAt(0, 28, 127), "    250,00");
      EXPECT_EQ(TextAt(0, 28, 142), "12,00");
      EXPECT_EQ(TextAt(0, 28, 148), "10,00");
      EXPECT_EQ(TextAt(0, 28, 154), "   25,00");
      EXPECT_EQ(TextAt(0, 45, 116), "0,00");
      EXPECT_TRUE(TextAt(0, 47, 116).has_value());
      EXPECT_FALSE(TextAt(0, 47, 120).has_value());
    } else {
      EXPECT_EQ(TextAt(0, 28, 147), "    250,00");
      EXPECT_FALSE(TextAt(0, 28, 154).has_value());
      EXPECT_TRUE(TextAt(0, 47, 120).has_value());
    }
  }
}

// Fourteen item lines fit the first page, the 14th on line 41; the 15th row carries the total of
// the first fourteen to a second page, whose head repeats and whose carry-in line takes line 27.
TEST_F(ManualLumarteTest, TheFifteenthRowContinuesOnASecondPage) {
  Sequence(1, 41);
  AddNote({.items = Items(14, 100)});
  AddNote({.sequencial = 2, .items = Items(15, 100)});
  Run();

  ASSERT_EQ(Job().pages.size(), 3u);
  EXPECT_EQ(TextAt(0, 41, 15), "PRODUTO 14");
  EXPECT_FALSE(TextAt(0, 42, 28).has_value());
  EXPECT_EQ(TextAt(0, 68, 107), "000042");
  // The second note starts afresh on a new page with the next number.
  EXPECT_EQ(TextAt(1, 7, 148), "000043");
  EXPECT_EQ(TextAt(1, 41, 15), "PRODUTO 14");
  EXPECT_EQ(TextAt(1, 42, 28), "A TRANSPORTAR....    1.400,00");
  for (int column : {26, 60, 90, 120, 148}) EXPECT_EQ(TextAt(1, 45, column), "******") << column;
  EXPECT_EQ(TextAt(1, 50, 9), std::string(16, '*'));
  EXPECT_EQ(TextAt(1, 52, 138), std::string(9, '*'));
  EXPECT_EQ(TextAt(1, 54, 152), "*******");
  EXPECT_EQ(TextAt(1, 68, 107), "000043");
  EXPECT_FALSE(TextAt(1, 62, 10).has_value());
  EXPECT_EQ(TextAt(2, 7, 148), "000043");
  EXPECT_EQ(TextAt(2, 17, 5), "AGROPECUARIA BOA VISTA LTDA");
  EXPECT_FALSE(TextAt(2, 26, 10).has_value());
  EXPECT_EQ(TextAt(2, 27, 10), "DE TRANSPORTE .....  1.400,00");
  EXPECT_EQ(TextAt(2, 28, 15), "PRODUTO 15");
  EXPECT_EQ(TextAt(2, 47, 148), "1.500,00");
  EXPECT_EQ(TextAt(2, 68, 107), "000043");
  EXPECT_EQ(Nota("nota_saida", 2).AsInteger(), 43);
}

// A description prints in pieces of 53, at most four, each on an item line of its own; a body
// observation longer than 150 characters goes on on line 42.
TEST_F(ManualLumarteTest, LongDescriptionsAndBodyObservationsAreCutToTheirBoxes) {
  const std::string description = std::string(53, 'A') + std::string(53, 'B') + std::string(53, 'C') +
                                  std::string(53, 'D') + std::string(38, 'E');
  AddNote({.notaSaida = 5,
           .observacoesCorpo = std::string(150, 'O') + std::string(50, 'P'),
           .items = {{.valorTotal = 20, .descricao = description}, {.valorTotal = 30, .descricao = "FRETE"}}});
  Run();

  EXPECT_EQ(TextAt(0, 28, 15), std::string(53, 'A'));
  EXPECT_EQ(TextAt(0, 31, 15), std::string(53, 'D'));
  EXPECT_EQ(TextAt(0, 32, 15), "FRETE");
  EXPECT_EQ(TextAt(0, 41, 9), std::string(150, 'O'));
  EXPECT_EQ(TextAt(0, 42, 9), std::string(50, 'P'));
}

// Numbering and marking: a note printed before keeps its number and is not marked again; with
// the form number not controlled the stored number prints and the sequence row takes it.
TEST_F(ManualLumarteTest, StoredNumbersPrintWhenTheFormsAreNotNumberedHere) {
  Sequence(1, 41);
  AddNote({.situacao = "I", .notaSaida = 900, .items = Items(1)});
  Run();
  EXPECT_EQ(TextAt(0, 7, 148), "000900");
  EXPECT_EQ(Scalar("SELECT sequencia_nota FROM korva_mat.nota_saida_sequencia").AsInteger(), 41);

  db.Execute("UPDATE korva_mat.nota_saida SET situacao = 'G', nota_saida = 1234567");
  Config(1);
  output->jobs.clear();
  Run();
  EXPECT_EQ(TextAt(0, 7, 148), "1234567");
  EXPECT_EQ(Nota("situacao").AsString(), "I");
  EXPECT_EQ(Scalar("SELECT sequencia_nota FROM korva_mat.nota_saida_sequencia").AsInteger(), 1234567);
}

// A note printed under its own number keeps its receivables' numbers as the manual-note package
// wrote them ("<note>-<instalment>"); a number not of that form is left as stored.
TEST_F(ManualLumarteTest, PrintingUnderTheNotesOwnNumberKeepsItsReceivablesNumbers) {
  Config(1);
  Sequence(1, 41);
  AddNote({.notaSaida = 1, .items = Items(1)});
  db.Execute("UPDATE korva_mat.nota_saida SET sequencial_condicao_pagamento = 1, id_especie_cobranca = 1, "
             "codigo_indice = 1 WHERE sequencial_nota_saida = 1");
  db.Execute("BEGIN korva_mat.pkg_nota_saida.gerar_titulo_nota_saida_avulsa(1); END;");
  db.Execute("INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, numero_titulo) VALUES (900, '1/1')");
  db.Execute("INSERT INTO korva_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida) "
             "VALUES (900, 1)");
  Run();
  EXPECT_EQ(Nota("situacao").AsString(), "I");
  EXPECT_EQ(Scalar("SELECT LISTAGG(numero_titulo, ' ') WITHIN GROUP (ORDER BY numero_titulo) "
                   "FROM korva_fin.titulo_receber")
                .AsString(),
            "1-1 1/1");
}

TEST_F(ManualLumarteTest, ACancelledDialogOpensNoJobAndMarksNothing) {
  Sequence(1, 41);
  AddNote({.items = Items(1)});
  Run(false);
  EXPECT_TRUE(output->jobs.empty());
  EXPECT_EQ(Nota("situacao").AsString(), "G");
  EXPECT_EQ(Scalar("SELECT sequencia_nota FROM korva_mat.nota_saida_sequencia").AsInteger(), 41);
}

// Companies whose parameters ask for it print the freight service's ICMS in place of the tax
// lines; its responsible line shares line 61 with the additional observations.
TEST_F(ManualLumarteTest, TheFreightServiceBlockReplacesTheTaxLines) {
  Parametros(1, 2, 0, 40, 1);
  AddNote({.notaSaida = 5, .observacoesAdicionais = "CARGA REFRIGERADA", .items = Items(1)});
  db.Execute("UPDATE korva_mat.nota_saida SET frete = 1250, aliquota_frete = 12");
  Run();

  EXPECT_EQ(TextAt(0, 57, 10), "SERVICO DE TRANSPORTE(CONV.ICMS No 25/90 CLAUSULA 2a)");
  EXPECT_EQ(TextAt(0, 58, 10), "VALOR DA PRESTACAO R$            1.250,00");
  EXPECT_EQ(TextAt(0, 59, 10), "BASE DE CALCULO    R$              500,00");
  EXPECT_EQ(TextAt(0, 60, 10), "ICMS A SER RETIDO  R$               60,00");
  EXPECT_EQ(TextAt(0, 61, 10), "RESPONSAVEL PELO ICMS - LUMARTE");
  EXPECT_EQ(TextAt(0, 61, 1), "CARGA REF");  // up to the responsibility line at column 10
  EXPECT_FALSE(TextAt(0, 58, 19).has_value());
}

// Under ICMS substitution the own ICMS prints as 0,00 unless the company is of the SOAP branch;
// company 6 adds its ICMS base above the stub request and company 60 its order number.
TEST_F(ManualLumarteTest, SubstitutionAndCompanyRulesOfTheFooter) {
  struct Case {
    int empresa;
    std::string ramo;
    std::string baseIcms;
    bool baseLine;
    bool pedido;
  };
  const Case cases[] = {{1, "FRIG", "0,00", false, false},
                        {6, "SOAP", "250,00", true, false},
                        {60, "FRIG", "0,00", false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.empresa);
    db.Execute("DELETE FROM korva.clausula_in");
    db.Execute("DELETE FROM korva_mat.item_nota_servico");
    db.Execute("DELETE FROM korva_mat.nota_saida");
    db.Execute("DELETE FROM korva_fis.tributacao_saida");
    db.Execute("DELETE FROM korva_fis.empresa");
    db.Execute("INSERT INTO korva_fis.empresa (codigo_empresa, ramo_atividade) VALUES (" + std::to_string(c.empresa) +
               ", '" + c.ramo + "')");
    output->jobs.clear();
    AddNote({.notaSaida = 5, .empresa = c.empresa, .items = Items(1, 250)});
    db.Execute("UPDATE korva_mat.item_nota_servico SET base_calculo_icms_st = 300, valor_icms_st = 18");
    db.Execute("UPDATE korva_mat.nota_saida SET sequencial_pedido = 777");
    Config(1);
    Run();

    EXPECT_EQ(TextAt(0, 45, 26), c.baseIcms);
    EXPECT_EQ(TextAt(0, 45, 85), "300,00");
    EXPECT_EQ(TextAt(0, 45, 120), "18,00");
    if (c.baseLine) {
      EXPECT_EQ(TextAt(0, 62, 10), "BASE ICMS(R$ 250,00)");
    }
    EXPECT_EQ(TextAt(0, c.baseLine ? 63 : 62, 10),
              "FAVOR DEVOLVER O CANHOTO CARIMBADO E ASSINADO POR EXTENSO E DATADO.");
    EXPECT_EQ(TextAt(0, 69, 115), c.pedido ? std::optional<std::string>("Pedido No. - 777") : std::nullopt);
  }
}

// A person without a rural property is ISENTO; with one, the producer's inscription prints.
TEST_F(ManualLumarteTest, APersonsInscriptionIsIsentoWithoutARuralProperty) {
  db.Execute("UPDATE korva_fin.cliente SET tipo_pessoa = 'F', cgc = '12345678901' WHERE codigo_cliente = 1");
  AddNote({.notaSaida = 5, .items = Items(1)});
  Run();
  EXPECT_EQ(TextAt(0, 17, 115), "123.456.789-01");
  EXPECT_EQ(TextAt(0, 21, 120), "ISENTO");
}

}  // namespace
}  // namespace korva::test
