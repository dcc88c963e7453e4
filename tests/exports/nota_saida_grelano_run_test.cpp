// Grelano's outbound-invoice forms printed through the shipped libfaturel.so with korva-host run:
// the note under its own number on the port of its billing type, the form's golden page, notes
// carried over to a second sheet, the export block, the stops for a missing port or series, and
// company 6's model reached through the company of the grid's note.
#include "nota_saida_folhas_fixture.h"
#include "support/golden_file.h"

namespace korva::test {
namespace {

class GrelanoRunTest : public NotaSaidaFolhasTest {
 protected:
  GrelanoRunTest() {
    for (int tipo : {3, 4, 5})
      Statement(fmt::format("INSERT INTO korva_ven.tipo_faturamento (id_tipo_faturamento, porta_impressora) "
                            "VALUES ({0}, 'LPT{0}')",
                            tipo));
  }

  ProcessResult Imprime(const std::string& script = "") {
    return NotaSaidaFolhasTest::Imprime("ex_impressao_nota_saida_Grelano", script);
  }
};

TEST_F(GrelanoRunTest, ANoteOfOneSheetMatchesItsGoldenPageAndIsRecordedUnderItsNumber) {
  Nota({.itens = 2, .observacoesCorpo = "ENTREGAR NA DOCA 3", .baseIcms = 100});
  Statement("UPDATE korva_ven.pedido SET observacao_corpo_nota = 'PEDIDO DO CLIENTE 9981'");
  const auto run = Imprime();
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("print job: " + Saida() + "/RDprint.pdf (1 page(s))"), std::string::npos) << run.output;
  ExpectGoldenFile(Grade(), "outbound_grelano_note.txt");
  EXPECT_EQ(Em(4, 144, 6), "000815");
  EXPECT_EQ(Em(62, 144, 6), "000815");
  EXPECT_EQ(Em(22, 2, 18), "ENTREGAR NA DOCA 3");
  EXPECT_EQ(Em(23, 2, 13), "NCM: 02013000");
  EXPECT_EQ(Em(36, 2, 22), "PEDIDO DO CLIENTE 9981");
  EXPECT_NE(Sql("SELECT situacao || '/' || serie || '/' || nota_saida FROM korva_mat.nota_saida").find("I/U/815"),
            std::string::npos);
}

TEST_F(GrelanoRunTest, FifteenRowsCarryTheTotalOfFourteenToASecondSheet) {
  Nota({.itens = 15});
  const auto run = Imprime();
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("(2 page(s))"), std::string::npos) << run.output;
  EXPECT_EQ(Em(33, 2, 7), "   1014");
  EXPECT_EQ(Linha(34).substr(27), "A TRANSPORTAR....    224,00");
  EXPECT_EQ(Em(36, 12, 8), "EMISSAO ");
  EXPECT_EQ(Em(44, 2, 16), "****************");
  EXPECT_EQ(Em(56, 2, 27), "Folha 01 / 02 - Continua...");
  EXPECT_EQ(Em(62, 144, 6), "000815");
  EXPECT_EQ(Em(4, 144, 6, 2), "000815");
  EXPECT_EQ(Linha(20, 2).substr(9), "DE TRANSPORTE .....  224,00");
  EXPECT_EQ(Em(21, 2, 7, 2), "   1015");
  EXPECT_EQ(Em(36, 88, 8, 2), "EMISSAO ");
  EXPECT_EQ(Em(56, 2, 13, 2), "Folha 02 / 02");
}

TEST_F(GrelanoRunTest, FourteenRowsFitOneSheet) {
  Nota({.itens = 14});
  const auto run = Imprime();
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("(1 page(s))"), std::string::npos) << run.output;
  EXPECT_EQ(Em(33, 2, 7), "   1014");
  EXPECT_EQ(Linha(34).substr(1), "NCM: 02013000");
  EXPECT_EQ(Em(56, 2, 5), "");
}

TEST_F(GrelanoRunTest, ACustomerAbroadGetsContractOrderNoteAndExchangeRate) {
  Statement("INSERT INTO korva_fin.indice (codigo_indice, descricao) VALUES (2, 'DOLAR')");
  Statement("INSERT INTO korva_ven.ordem_venda (id_ordem_venda, codigo_indice) VALUES (7, 2)");
  Statement("INSERT INTO korva_ven.invoice (id_invoice, numero_invoice, numero_ordem_venda) VALUES (1, 'INV-1', 7)");
  Statement("INSERT INTO korva_ven.container (id_container, sequencial_pedido, id_invoice, valor_cotacao) "
            "VALUES (1, 101, 1, 4.9731)");
  Nota({.itens = 1, .cliente = 2});
  Statement("UPDATE korva_ven.pedido SET numero_contrato = 'EXP-77'");
  const auto run = Imprime();
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(Em(12, 104, 18), "00.000.000/0000-00");
  EXPECT_EQ(Em(16, 106, 6), "ISENTO");
  EXPECT_EQ(Em(49, 60, 6), "EXP-77");
  EXPECT_EQ(Linha(50).substr(1), "ENTREGAR NO PORTO DE SANTOS");
  EXPECT_EQ(Linha(53).substr(1), "COTACAO DOLAR R$4,973");
  EXPECT_EQ(Em(59, 2, 10), "A-02013000");
}

TEST_F(GrelanoRunTest, ServiceNotesGoToTheirBillingTypesPortAndAMissingPortStops) {
  Nota({.especie = "NS"});
  Statement("UPDATE korva_mat.nota_saida SET sequencial_categoria_pedido = 99");
  Statement("INSERT INTO korva_ven.categoria_pedido (sequencial_categoria_pedido, descricao) VALUES (99, 'SERVICO')");
  Statement("DELETE FROM korva_ven.tipo_faturamento WHERE id_tipo_faturamento = 4");
  const auto run = Imprime("message OK Não há cadastro de porta para impressão para o tipo de faturamento.\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(run.output.find("print job: "), std::string::npos) << run.output;
  EXPECT_NE(Sql("SELECT situacao FROM korva_mat.nota_saida").find("G"), std::string::npos);
}

TEST_F(GrelanoRunTest, ACompanyWithoutSeriesPrintsTheNoteButLeavesItUnrecorded) {
  Nota({});
  Statement("UPDATE korva_ven.parametros SET serie = NULL WHERE codigo_empresa = 1");
  const auto run = Imprime("message OK É necessário informar a Série no Cadastro de Parâmetros de Vendas, na aba "
                           "Faturamento, para a empresa 1.\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("print job: "), std::string::npos) << run.output;
  EXPECT_NE(Sql("SELECT situacao FROM korva_mat.nota_saida").find("G"), std::string::npos);
}

// The grid's note belongs to company 6: its model prints every selected note, also one of
// company 1, through the print dialog; Grelano's own form prints nothing.
TEST_F(GrelanoRunTest, TheNotesOfCompanySixPrintOnItsOwnModel) {
  Nota({.sequencial = 1, .numero = 600, .empresa = 6, .itens = 2});
  Nota({.sequencial = 2, .numero = 900, .empresa = 1, .itens = 1});
  Statement("UPDATE korva_ven.item_saida_produto SET aliquota_ipi = 5, valor_ipi = 0.8");
  Statement("INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, data_vencimento) "
            "VALUES (1, '600-1', TO_DATE('15/04/2024', 'DD/MM/YYYY'))");
  Statement("INSERT INTO korva_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_pedido, "
            "sequencial_nota_saida) VALUES (1, 101, 1)");
  const auto run = Imprime("print OK\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("print job: " + Saida() + "/RDprint-2.pdf"), std::string::npos) << run.output;
  ExpectGoldenFile(Grade(), "outbound_grelano_company6_notes.txt");
  EXPECT_EQ(Em(4, 108, 2), "XX");
  EXPECT_EQ(Em(4, 144, 6), "000600");
  EXPECT_EQ(Em(20, 6, 7), "   1001");
  EXPECT_EQ(Em(20, 142, 1), "5");
  EXPECT_EQ(Em(20, 150, 4), "0,80");
  EXPECT_EQ(Em(56, 5, 27), "Data Vencimento: 15/04/2024");
  EXPECT_EQ(Em(62, 142, 6), "000600");
  EXPECT_EQ(Em(4, 144, 6, 1, 2), "000900");
  EXPECT_NE(Sql("SELECT LISTAGG(situacao || serie, ',') WITHIN GROUP (ORDER BY nota_saida) FROM korva_mat.nota_saida")
                .find("IU,IU"),
            std::string::npos);
}

TEST_F(GrelanoRunTest, CompanySixsModelStopsUntouchedWhenItsPrintDialogIsCancelled) {
  Nota({.empresa = 6});
  const auto run = Imprime("print Cancel\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(run.output.find("print job: "), std::string::npos) << run.output;
  EXPECT_NE(Sql("SELECT situacao FROM korva_mat.nota_saida").find("G"), std::string::npos);
}

// A load list sealed with "." gives a seal row that company 6's model neither counts nor prints:
// fifteen products fill its one sheet, where Grelano's own form (fourteen rows) needs two.
TEST_F(GrelanoRunTest, CompanySixsModelLeavesOutTheSealRowOfALoadListWithoutSeal) {
  Statement("UPDATE korva_ven.romaneio SET numero_lacre = '.'");
  Nota({.empresa = 6, .itens = 15});
  const auto run = Imprime("print OK\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("(1 page(s))"), std::string::npos) << run.output;
  EXPECT_EQ(Em(34, 6, 7), "   1015");
  EXPECT_EQ(Grade().find("NUMERO DO LACRE"), std::string::npos);
}

}  // namespace
}  // namespace korva::test
