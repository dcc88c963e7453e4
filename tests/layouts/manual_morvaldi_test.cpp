// The Morvaldi forms: each note numbered and marked in a transaction before it prints, its number
// in plain digits, the first receivable in the head, items listed with the tax-group
// observations that apply to them, carry lines across forms, and a rural property named by the
// manual-invoice screen in place of the customer's address. The newer form moves the item row
// left and adds the item's IPI.
#include <gtest/gtest.h>

#include <fstream>

#include "layouts/engine/note_number.h"
#include "frame/print_entry/layout_entry.h"
#include "layouts/manual_invoice/impressao_nota_avulsa_morvaldi.h"
#include "layouts/manual_invoice/impressao_nota_avulsa_morvaldi_novo.h"
#include "layouts/manual_invoice/nota_avulsa.h"
#include "layouts/services/layout_settings.h"
#include "manual_invoice_fixture.h"
#include "platform/base/exceptions.h"
#include "platform/data/database.h"
#include "platform/data/query.h"
#include "support/temp_dir.h"

namespace korva::test {
namespace {

const print::FontSet kComp17{print::Fonte::comp17};

class MorvaldiTest : public ManualInvoiceTest {
 protected:
  MorvaldiTest() {
    db.Execute("UPDATE korva_fin.cliente SET endereco = 'RUA DO COMERCIO', numero = '55', bairro = 'CENTRO', "
               "cidade = 'LONDRINA', cep = '86010000', uf = 'PR', fone = '(43) 3333-1212', "
               "inscricao_estadual = '9012345678'");
    const std::string ini = dir_.File("layouts.ini");
    std::ofstream(ini) << "[Layouts]\nfiscal_post_text=POSTO FISCAL 0042\n";
    layouts::UsaArquivoConfiguracaoLayout(ini);
  }
  ~MorvaldiTest() override { layouts::UsaArquivoConfiguracaoLayout(""); }

  void Run() { Impressao_Nota_Avulsa_Morvaldi(nullptr, &printer); }

  void TaxGroupObservation(const std::string& text) {
    db.Execute("INSERT INTO korva_mat.estado (uf, codigo_regiao_uf) SELECT 'PR', 'SUL' FROM DUAL "
               "WHERE NOT EXISTS (SELECT 1 FROM korva_mat.estado WHERE uf = 'PR')");
    db.Execute("INSERT INTO korva_ven.grupo_icms (id_grupo_icms, descricao) VALUES (5, 'CARNES')");
    db.Execute("INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, descricao, sequencial_grupo_icms) "
               "VALUES (1, '101', 'A', 5)");
    db.Execute("INSERT INTO korva_ven.item_grupo_icms (id_grupo_icms, destino, sequencial_categoria_pedido, "
               "codigo_situacao_tributaria, observacao) VALUES (5, 'SUL', 1, '000', '" + text + "')");
  }

  TempDir dir_;
};

TEST(MorvaldiEntry, ResolvesBothFormsByExportName) {
  EXPECT_EQ(ResolveLayoutRDprint("ex_impressao_nota_avulsa_Morvaldi"), &Impressao_Nota_Avulsa_Morvaldi);
  EXPECT_EQ(ResolveLayoutRDprint("ex_ImpressaoNotaAvulsaMorvaldiNovo"), &ImpressaoNotaAvulsaMorvaldiNovo);
}

TEST_F(MorvaldiTest, ANewNoteIsNumberedAndMarkedBeforeItPrints) {
  Sequence(1, 41);
  AddNote({.items = Items(2), .titulos = {"9-2", "9-1"}});
  db.Execute("UPDATE korva_fin.titulo_receber SET valor = 150, data_vencimento = TO_DATE('10/04/2024', 'DD/MM/YYYY') "
             "WHERE numero_titulo = '9-1'");
  db.Execute("UPDATE korva_fin.titulo_receber SET valor = 90, data_vencimento = TO_DATE('10/05/2024', 'DD/MM/YYYY') "
             "WHERE numero_titulo = '9-2'");
  // Any origin prints, not only manual notes; a Null rate prints the sign alone.
  db.Execute("UPDATE korva_mat.nota_saida SET origem = 'F'");
  db.Execute("UPDATE korva_mat.item_nota_servico SET icms = NULL WHERE descricao = 'PRODUTO 2'");
  Run();

  ASSERT_EQ(Job().pages.size(), 1u);
  EXPECT_EQ(printer.TamanhoQteLinhas, 68);
  EXPECT_EQ(printer.TamanhoQteColunas, 137);
  EXPECT_EQ(TextAt(0, 3, 104), "X");
  EXPECT_EQ(TextAt(0, 3, 130), "42");
  EXPECT_EQ(TextAt(0, 8, 24), "VENDA DE PRODUCAO DO ESTA");
  EXPECT_EQ(TextAt(0, 11, 24), "1- AGROPECUARIA BOA VISTA LTDA");
  EXPECT_EQ(TextAt(0, 11, 101), "12345678000195");
  EXPECT_EQ(TextAt(0, 13, 24), "RUA DO COMERCIO 55");
  EXPECT_EQ(TextAt(0, 13, 109), "86010000");
  EXPECT_EQ(TextAt(0, 13, 126), "16/03/2024");
  EXPECT_EQ(TextAt(0, 15, 75), "(43) 3333-1212");
  EXPECT_EQ(TextAt(0, 15, 92), "PR");
  EXPECT_EQ(TextAt(0, 15, 102), "9012345678");
  // The earliest receivable only, renumbered before the head printed.
  EXPECT_EQ(TextAt(0, 16, 45), "Titulo : 42-1  VENC : 10/04/2024 Valor : 150");
  EXPECT_EQ(TextAt(0, 19, 24), "    101");
  EXPECT_EQ(TextAt(0, 19, 33), "PRODUTO 1");
  EXPECT_EQ(TextAt(0, 19, 89), "000");
  EXPECT_EQ(TextAt(0, 19, 95), "      2,50");
  EXPECT_EQ(TextAt(0, 19, 105), "        4,00");
  EXPECT_EQ(TextAt(0, 19, 120), "      10,00");
  EXPECT_EQ(TextAt(0, 19, 133), "  12%");
  EXPECT_EQ(TextAt(0, 20, 33), "PRODUTO 2");
  EXPECT_EQ(TextAt(0, 20, 133), "    %");
  EXPECT_EQ(TextAt(0, 41, 105), std::string(16, ' ') + "20,00");
  EXPECT_EQ(TextAt(0, 50, 64), "DIVERSAS");
  EXPECT_EQ(TextAt(0, 53, 78), "POSTO FISCAL 0042");
  EXPECT_EQ(TextAt(0, 64, 124), "42");
  EXPECT_EQ(db.Scalar("SELECT nota_saida || situacao || uf FROM korva_mat.nota_saida").AsString(), "42IPR");
  EXPECT_EQ(db.Scalar("SELECT sequencia_nota FROM korva_mat.nota_saida_sequencia").AsInteger(), 42);
  EXPECT_EQ(db.Scalar("SELECT MIN(numero_titulo) || MAX(numero_titulo) FROM korva_fin.titulo_receber").AsString(),
            "42-142-2");
}

TEST_F(MorvaldiTest, NumbersPrintAsDigitsOrTheirLastSix) {
  struct Case {
    int ultimo;
    std::string impresso;
  };
  int sequencial = 0;
  for (const Case& c : {Case{12344, "12345"}, Case{1234566, "234567"}, Case{999999, "000001"}}) {
    SCOPED_TRACE(c.ultimo);
    db.Execute("DELETE FROM korva_mat.nota_saida_sequencia");
    db.Execute("DELETE FROM korva.clausula_in");
    output->jobs.clear();
    Sequence(1, c.ultimo);
    AddNote({.sequencial = ++sequencial, .items = Items(1)});
    Run();
    EXPECT_EQ(TextAt(0, 3, 130), c.impresso);
    EXPECT_EQ(TextAt(0, 64, 124), c.impresso);
  }
  // 1000000 is moved past.
  EXPECT_EQ(db.Scalar("SELECT nota_saida FROM korva_mat.nota_saida WHERE sequencial_nota_saida = 3").AsInteger(),
            1000001);
}

// A failure after the number was taken leaves no trace: the note, its receivables and the
// company's sequence stay as they were and no transaction is left open.
TEST_F(MorvaldiTest, AFailedMarkingRollsTheNumberingBack) {
  Sequence(1, 41);
  AddNote({.items = Items(1), .titulos = {"9-1"}});
  data::Query note;
  note.SQL.SetText("SELECT * FROM korva_mat.nota_saida");
  note.Open();
  EXPECT_THROW(layouts::NumeraEMarcaEmTransacao(note, true,
                                                 [&](double numero) {
                                                   layouts::MarcaNotaAvulsaNaTransacao(note, numero, "PR");
                                                   throw Exception("falha na gravação");
                                                 }),
               Exception);
  EXPECT_FALSE(note.GetDatabase().InTransaction());
  EXPECT_EQ(db.Scalar("SELECT situacao FROM korva_mat.nota_saida").AsString(), "G");
  EXPECT_EQ(db.Scalar("SELECT numero_titulo FROM korva_fin.titulo_receber").AsString(), "9-1");
  EXPECT_EQ(db.Scalar("SELECT sequencia_nota FROM korva_mat.nota_saida_sequencia").AsInteger(), 41);
}

TEST_F(MorvaldiTest, APrintedNoteOrAnotherFormControlKeepsItsNumberAndWritesNothing) {
  Sequence(1, 41);
  AddNote({.sequencial = 1, .situacao = "I", .notaSaida = 30, .items = Items(1)});
  AddNote({.sequencial = 2, .notaSaida = 31, .items = Items(1)});
  Config(1);
  Run();

  ASSERT_EQ(Job().pages.size(), 2u);
  EXPECT_EQ(TextAt(0, 3, 130), "30");
  EXPECT_EQ(TextAt(1, 3, 130), "31");
  EXPECT_EQ(db.Scalar("SELECT situacao FROM korva_mat.nota_saida WHERE sequencial_nota_saida = 2").AsString(), "G");
  EXPECT_EQ(db.Scalar("SELECT sequencia_nota FROM korva_mat.nota_saida_sequencia").AsInteger(), 41);
}

TEST_F(MorvaldiTest, AFifteenthItemContinuesOnANewFormAfterTheCarryLines) {
  Sequence(1, 41);
  AddNote({.items = Items(15)});
  Run();

  ASSERT_EQ(Job().pages.size(), 2u);
  EXPECT_EQ(TextAt(0, 32, 33), "PRODUTO 14");
  EXPECT_EQ(TextAt(0, 34, 32), "A TRANSPORTAR....    140,00");
  EXPECT_EQ(TextAt(0, 41, 24), "******");
  EXPECT_EQ(TextAt(0, 46, 24), std::string(16, '*'));
  EXPECT_EQ(TextAt(0, 50, 64), "DIVERSAS");
  EXPECT_EQ(TextAt(0, 53, 78), "POSTO FISCAL 0042");
  EXPECT_EQ(TextAt(0, 64, 124), "42");
  // The continuation head: no receivable line, the postal code with its hyphen.
  EXPECT_EQ(TextAt(1, 3, 130), "42");
  EXPECT_EQ(TextAt(1, 13, 109), "86010-000");
  EXPECT_EQ(TextAt(1, 18, 32), "DE TRANSPORTE .....  140,00");
  EXPECT_EQ(TextAt(1, 19, 33), "PRODUTO 15");
  EXPECT_EQ(TextAt(1, 41, 105), std::string(15, ' ') + "150,00");
}

TEST_F(MorvaldiTest, TaxGroupObservationsFollowTheItemsAfterAnEmptyLine) {
  TaxGroupObservation(std::string(55, 'A') + std::string(25, 'B'));
  Sequence(1, 41);
  AddNote({.items = Items(2)});
  Run();

  EXPECT_EQ(TextAt(0, 20, 33), "PRODUTO 2");
  EXPECT_FALSE(TextAt(0, 21, 24).has_value());
  EXPECT_EQ(TextAt(0, 22, 24), std::string(55, 'A'));
  EXPECT_EQ(FontAt(0, 22, 24), kComp17);
  EXPECT_EQ(TextAt(0, 23, 24), std::string(25, 'B'));
}

TEST_F(MorvaldiTest, TheScreensRuralPropertyReplacesEveryCustomersAddress) {
  db.Execute("INSERT INTO korva_coop.propriedade_rural (id_propriedade_rural, endereco, cidade, cep, uf, "
             "inscricao_produtor, inscricao_estadual, cnpj) VALUES (3, 'SITIO D''AGUA', 'ROLANDIA', '86600000', "
             "'PR', 'P-1', NULL, '')");
  idPropriedade = 3;
  Sequence(1, 41);
  AddNote({.sequencial = 1, .items = Items(1)});
  AddNote({.sequencial = 2, .cliente = 2, .items = Items(1)});
  db.Execute("UPDATE korva_fin.cliente SET uf = 'SC' WHERE codigo_cliente = 2");
  Run();

  ASSERT_EQ(Job().pages.size(), 2u);
  for (int page = 0; page < 2; ++page) {
    EXPECT_EQ(TextAt(page, 13, 24), "SITIO D'AGUA");
    EXPECT_EQ(TextAt(page, 13, 81), ".");
    EXPECT_EQ(TextAt(page, 15, 24), "ROLANDIA");
    EXPECT_EQ(TextAt(page, 15, 102), "P-1");
  }
  EXPECT_EQ(TextAt(0, 11, 101), "12345678000195");
  EXPECT_EQ(db.Scalar("SELECT COUNT(*) FROM korva_mat.nota_saida WHERE uf = 'PR'").AsInteger(), 2);
}

TEST_F(MorvaldiTest, TheNewerFormPrintsTheItemsIpiFurtherLeft) {
  Sequence(1, 41);
  AddNote({.items = Items(2)});
  db.Execute("UPDATE korva_mat.item_nota_servico SET ipi = 5, ipi_valor = 1.5 WHERE sequencial_item_nota_servico = 1");
  db.Execute("UPDATE korva_mat.item_nota_servico SET icms = NULL WHERE sequencial_item_nota_servico = 2");
  ImpressaoNotaAvulsaMorvaldiNovo(nullptr, &printer);

  EXPECT_EQ(TextAt(0, 19, 24), "    101");
  EXPECT_EQ(TextAt(0, 19, 80), "000");
  EXPECT_EQ(TextAt(0, 19, 111), "      10,00");
  EXPECT_EQ(TextAt(0, 19, 123), "12%");
  EXPECT_EQ(TextAt(0, 19, 127), " 5%");
  EXPECT_EQ(TextAt(0, 19, 129), "     1,50");
  EXPECT_EQ(TextAt(0, 20, 123), "  %");
  EXPECT_EQ(TextAt(0, 20, 127), "  %");
  EXPECT_EQ(TextAt(0, 3, 130), "42");
}

}  // namespace
}  // namespace korva::test
