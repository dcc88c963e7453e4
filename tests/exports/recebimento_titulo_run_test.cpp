// The receipt screen played through the shipped libfaturel.so with korva-host run: a client's
// open receivables are listed, two of them are written off by conversion into one new
// promissory note, and the database holds the conversion with its origin and destination links.
#include <gtest/gtest.h>

#include <ctime>
#include <string>

#include "support/host_database.h"
#include "support/test_paths.h"

namespace korva {
namespace {

// Plays the receipt screen from a seeded database and then checks the tables it wrote. The
// constructor inserts the rows shared by the tests, a test adds what its own case needs, Run plays
// one script, and Sql reads back the result. The code typed in Edit3 selects a tipo_baixa row, and
// that row's tipo decides which form b_baixar opens: V the conversion, B the bank deposit, C the
// cheque and D the cash detail. Run and Sql work on the same db_, so the queries see what the
// screen left behind.
class RecebimentoTituloRunTest : public testing::Test {
 protected:
  RecebimentoTituloRunTest() : db_(false) {
    // The order matters: the tipo_baixa_usuario insert selects from tipo_baixa, so it grants the
    // user only the types already there, 2 and 3. A type added later by a test needs its own
    // grant. Titles 101 (100) and 102 (50.5) belong to customer 10 and add up to the 150,50 the
    // scripts expect; 103 (70) belongs to customer 11, so a search for customer 10 lists two rows.
    for (const std::string& sql : {
             std::string("INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, cidade, uf) "
                         "VALUES (1, 'Korva Demonstração Ltda', 'Birigui', 'SP')"),
             std::string("INSERT INTO korva.empresas_permitidas (codigo_empresa) VALUES (1)"),
             std::string("INSERT INTO korva_rh.funcionario (id_funcionario, nome, username, cancelar_liquidacao) "
                         "SELECT 1, 'Financeiro', USER, 1 FROM dual"),
             std::string("INSERT INTO korva_fin.parametros (codigo_empresa) VALUES (1)"),
             std::string("INSERT INTO korva_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo, receber) "
                         "VALUES (2, 'CONVERSÃO EM PROMISSÓRIA', 'V', 1)"),
             std::string("INSERT INTO korva_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo, receber) "
                         "VALUES (3, 'DEPÓSITO', 'B', 1)"),
             std::string("INSERT INTO korva_fin.tipo_baixa_usuario (codigo_tipo_baixa, usuario) "
                         "SELECT codigo_tipo_baixa, USER FROM korva_fin.tipo_baixa"),
             std::string("INSERT INTO korva_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) "
                         "VALUES (7, 'NPR', 'NOTA PROMISSÓRIA')"),
             std::string("INSERT INTO korva_fin.cliente (codigo_cliente, razao_social) VALUES (10, 'Mercado Central')"),
             std::string("INSERT INTO korva_fin.cliente (codigo_cliente, razao_social) VALUES (11, 'Açougue Bom Corte')"),
             std::string("INSERT INTO korva_ger.grupo_empenho (codigo_grupo_empenho, descricao, tipo) "
                         "VALUES (1, 'RECEITAS', 'R')"),
             std::string("INSERT INTO korva_ger.empenho (codigo_empenho, descricao, codigo_grupo_empenho) "
                         "VALUES (500, 'VENDAS A PRAZO', 1)"),
             std::string("INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, codigo_empresa, "
                         "codigo_empresa_local, codigo_cliente, codigo_empenho, valor, data_emissao, data_vencimento) "
                         "VALUES (101, 'NF-101', 1, 1, 10, 500, 100, SYSDATE, TRUNC(SYSDATE) + 10)"),
             std::string("INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, codigo_empresa, "
                         "codigo_empresa_local, codigo_cliente, codigo_empenho, valor, data_emissao, data_vencimento) "
                         "VALUES (102, 'NF-102', 1, 1, 10, 500, 50.5, SYSDATE, TRUNC(SYSDATE) + 20)"),
             std::string("INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, codigo_empresa, "
                         "codigo_empresa_local, codigo_cliente, valor, data_emissao, data_vencimento) "
                         "VALUES (103, 'NF-103', 1, 1, 11, 70, SYSDATE, TRUNC(SYSDATE) + 20)"),
         })
      Sql(sql);
  }

  // The text returned starts with the column names in upper case, then has one line per row with
  // tabs between columns. A count aliased n therefore reads "N\n0\n" when it is zero.
  std::string Sql(const std::string& sql) { return db_.Sql(sql); }
  // Fixes the library and the exported entry point, so a test supplies only the script. Callers
  // check exitCode before they query the database, and print output when it is not 0.
  test::ProcessResult Run(const std::string& script) {
    return db_.Run(test::FaturelLibrary(), "ex_recebimento_titulo", script);
  }

  // GoogleTest builds a new fixture object for each test, so this member is constructed and the
  // seed inserted again every time.
  test::HostDatabase db_;
};

// Covers the customer search: ComboBox1 and Edit2 narrow the list to customer 10, where the later
// tests enter titles by their key in Edit1. Type 2 is of kind V, so b_baixar leads to the
// conversion form, and the new note must carry the sum of both titles, 100 + 50.5.
TEST_F(RecebimentoTituloRunTest, TwoTitlesOfAClientAreConvertedIntoOnePromissoryNote) {
  auto run = Run(
      "form TF_Recebimento_Titulo\n"
      "select DBLookupComboBox1 = ( 01) Korva Demonstração Ltda\n"
      "select ComboBox1 = Cliente\n"
      "type Edit2 = 10\n"
      "click b_executa\n"
      "expect DBGrid3 = 2\n"
      "type Edit3 = 2\n"
      "key Edit3 Tab\n"
      "grid DBGrid3 mark 1\n"
      "grid DBGrid3 mark 2\n"
      "click b_baixar\n"
      "form TF_Recebimento_Titulo_Conversao\n"
      "expect lbCliente = 10 - Mercado Central\n"
      "click b_adiciona\n"
      "form TF_Recebimento_Titulo_Conversao_Detalhe\n"
      "expect DBEdit4 ~ 150,50\n"
      "type AdrockDBDateTimeEdit2 = 10/01/2030\n"
      "click B_Grava\n"
      "form TF_Recebimento_Titulo_Conversao\n"
      "expect lbTotalTitulo = 150,50\n"
      "click B_OK\n"
      "form TF_Recebimento_Titulo\n"
      "close\n");
  // ASSERT leaves the test here on a failed run, so the queries below are not judged against a
  // half-played script.
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("form opened: TF_Recebimento_Titulo \"Liquidação de Títulos\""), std::string::npos)
      << run.output;
  // The seeded titles name no sequencial_especie_titulo, and a null never satisfies the join, so
  // only the note created by the conversion comes back.
  const std::string destino = Sql(
      "SELECT numero_titulo, valor, origem, codigo_cliente, TO_CHAR(data_vencimento, 'DD/MM/YYYY'), s.codigo_especie "
      "FROM korva_fin.titulo_receber t, korva_fin.especie_titulo s "
      "WHERE s.sequencial_especie_titulo = t.sequencial_especie_titulo");
  // The match starts at the tab after numero_titulo, because the note's number is assigned during
  // the run. A number selected as a column prints with a point, 150.5, while one concatenated in
  // SQL comes out with a comma, as in 50,5.
  EXPECT_NE(destino.find("\t150.5\tD\t10\t10/01/2030\tNPR"), std::string::npos) << destino;
  EXPECT_NE(Sql("SELECT codigo_cliente FROM korva_fin.conversao_titulo_receber").find("10"), std::string::npos);
  // An item fills either its origin or its destination; NVL shows the empty side as 0. Ordering by
  // the item's key makes the sequence of the rows predictable.
  const std::string itens = Sql(
      "SELECT NVL(sequencial_titulo_origem, 0) || '>' || NVL(sequencial_titulo_destino, 0) "
      "FROM korva_fin.item_conversao_receber ORDER BY sequencial_item_conversao");
  // Both origins come first, then the row for the new note. Its key is generated, so the match
  // stops right after "0>".
  EXPECT_NE(itens.find("101>0\n102>0\n0>"), std::string::npos) << itens;
}

// Takes the conversion one step further than the previous test: it is found again among the
// settled titles and cancelled there. DBGrid1 then holds the one conversion and DBGrid2 its two
// origin titles.
TEST_F(RecebimentoTituloRunTest, AConversionIsListedAsSettledAndItsCancellationReopensTheOrigins) {
  char hoje[16];
  // Today's date goes into both ends of the settled-titles period, so the conversion just made
  // falls inside it. The dd/mm/yyyy text takes 10 characters and a terminator, which fits the
  // 16-byte buffer.
  const std::time_t agora = std::time(nullptr);
  std::strftime(hoje, sizeof hoje, "%d/%m/%Y", std::localtime(&agora));
  auto run = Run(
      "form TF_Recebimento_Titulo\n"
      "select DBLookupComboBox1 = ( 01) Korva Demonstração Ltda\n"
      "type Edit1 = 101\n"
      "type Edit1 = 102\n"
      "type Edit3 = 2\n"
      "key Edit3 Tab\n"
      "grid DBGrid3 mark 1\n"
      "grid DBGrid3 mark 2\n"
      "click b_baixar\n"
      "form TF_Recebimento_Titulo_Conversao\n"
      "click b_adiciona\n"
      "form TF_Recebimento_Titulo_Conversao_Detalhe\n"
      "type AdrockDBDateTimeEdit2 = 10/01/2030\n"
      "click B_Grava\n"
      "form TF_Recebimento_Titulo_Conversao\n"
      "click B_OK\n"
      "form TF_Recebimento_Titulo\n"
      "expect DBGrid3 = 0\n"
      "page PageControl1 = Títulos Liquidados\n"
      "type AdrockDateTimeEdit1 = " + std::string(hoje) + "\n"
      "type AdrockDateTimeEdit2 = " + std::string(hoje) + "\n"
      "click SpeedButton1\n"
      "expect DBGrid1 = 1\n"
      "expect DBText_Valor_Total = 150,50\n"
      "expect DBGrid2 = 2\n"
      "click b_cancelar\n"
      "message Yes Deseja Realmente Cancelar a Baixa ?\n"
      "expect DBGrid1 = 0\n"
      "close\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  // The conversion, its origin receipts and its new title are gone; the origins are open again.
  EXPECT_EQ(Sql("SELECT COUNT(*) n FROM korva_fin.conversao_titulo_receber"), "N\n0\n");
  EXPECT_EQ(Sql("SELECT COUNT(*) n FROM korva_fin.recebimento_fatura"), "N\n0\n");
  // Origin D is what the conversion writes on the note it creates, as the first test checks; the
  // seeded titles are inserted without an origin.
  EXPECT_EQ(Sql("SELECT COUNT(*) n FROM korva_fin.titulo_receber WHERE origem = 'D'"), "N\n0\n");
  // The package works out the open balance of each title, so this shows that the full 100 and 50.5
  // are owed again, not merely that the receipts were deleted.
  EXPECT_EQ(Sql("SELECT korva_fin.pkg_titulo_receber.valor_aberto(101) || '/' || "
                "korva_fin.pkg_titulo_receber.valor_aberto(102) aberto FROM dual"),
            "ABERTO\n100/50,5\n");
}

// One script goes through three outcomes: a conversion refused because the customers differ, the
// same two titles deposited together, and title 103 paid by a cheque.
TEST_F(RecebimentoTituloRunTest, TitlesOfTwoClientsAreNotConvertedTogetherButDepositedAndAThirdPaidByCheque) {
  // After these two updates 101 and 103 belong to customer 10 and 102 to customer 11, so marking
  // 101 and 102 mixes two customers.
  Sql("UPDATE korva_fin.titulo_receber SET codigo_cliente = 10 WHERE sequencial_titulo_receber = 103");
  Sql("UPDATE korva_fin.titulo_receber SET codigo_cliente = 11 WHERE sequencial_titulo_receber = 102");
  // The rows build on each other: agency 20 names bank 1, account 30 names agency 20, and type 3
  // is then pointed at account 30 and history 5. That chain is what the deposit form shows as
  // 4567, Conta Movimento and DEP. Type 5 is new, so it gets its own grant for the user.
  for (const std::string& sql : {
           std::string("INSERT INTO korva_fin.banco (codigo_banco, nome) VALUES (1, 'Banco do Brasil')"),
           std::string("INSERT INTO korva_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia, nome) "
                       "VALUES (20, 1, '0123', 'Centro')"),
           std::string("INSERT INTO korva_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, "
                       "numero_conta, nome, codigo_empresa, ativa) VALUES (30, 20, '4567', 'Conta Movimento', 1, 'S')"),
           std::string("INSERT INTO korva_fin.historico_bancario (codigo_historico_bancario, descricao, "
                       "codigo_especie_movimento) VALUES (5, 'Depósito de cobrança', 'DEP')"),
           std::string("UPDATE korva_fin.tipo_baixa SET sequencial_conta_corrente = 30, codigo_historico_bancario = 5 "
                       "WHERE codigo_tipo_baixa = 3"),
           std::string("INSERT INTO korva_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo, receber, "
                       "sequencial_conta_corrente) VALUES (5, 'CHEQUE PRÉ', 'C', 1, 30)"),
           std::string("INSERT INTO korva_fin.tipo_baixa_usuario (codigo_tipo_baixa, usuario) SELECT 5, USER FROM dual"),
       })
    Sql(sql);
  char vencimento[16];
  // The cheque is post-dated by 30 days, counted in seconds: 30 * 86400 = 2,592,000. Computing it
  // from the current time keeps the due date ahead whenever the test runs.
  const std::time_t daqui = std::time(nullptr) + 30 * 86400;
  std::strftime(vencimento, sizeof vencimento, "%d/%m/%Y", std::localtime(&daqui));
  // The refusal leaves the script on the receipt screen, where it changes the type to 3 and marks
  // both rows again. With two titles the deposit's document is DIVERSOS rather than a title
  // number, and its total is 100 + 50.5. Title 103 is then alone in the list and is written off
  // without being marked.
  auto run = Run(
      "form TF_Recebimento_Titulo\n"
      "select DBLookupComboBox1 = ( 01) Korva Demonstração Ltda\n"
      "type Edit1 = 101\n"
      "type Edit1 = 102\n"
      "type Edit3 = 2\n"
      "key Edit3 Tab\n"
      "grid DBGrid3 mark 1\n"
      "grid DBGrid3 mark 2\n"
      "click b_baixar\n"
      "message OK ATENÇÃO: Os titulos devem ser do mesmo cliente !\n"
      "type Edit3 = 3\n"
      "key Edit3 Tab\n"
      "grid DBGrid3 mark 1\n"
      "grid DBGrid3 mark 2\n"
      "click b_baixar\n"
      "form TF_Recebimento_Titulo_Banco\n"
      "expect Edit3 = 4567\n"
      "expect LabelNomeConta = Conta Movimento\n"
      "expect Edit6 = DEP\n"
      "expect Edit7 = DIVERSOS\n"
      "expect Label9 = 150,50\n"
      "click B_OK\n"
      "form TF_Recebimento_Titulo\n"
      "expect DBGrid3 = 0\n"
      "type Edit1 = 103\n"
      "type Edit3 = 5\n"
      "key Edit3 Tab\n"
      "click b_baixar\n"
      "form TF_Recebimento_Titulo_Cheque\n"
      "expect LabelNomeConta = Conta Movimento\n"
      "click SpeedButton1\n"
      "form TF_Recebimento_Titulo_Cheque_Detalhe\n"
      "expect DBEdit9 ~ 70,00\n"
      "type DBEdit1 = 1\n"
      "type DBEdit7 = 0123\n"
      "type DBEdit2 = 555\n"
      "type DBEdit3 = 77\n"
      "type DBDateEdit1 = " + std::string(vencimento) + "\n"
      "click B_Grava\n"
      "form TF_Recebimento_Titulo_Cheque\n"
      "expect lbTotalCheque = 70,00\n"
      "click B_OK\n"
      "form TF_Recebimento_Titulo\n"
      "expect DBGrid3 = 0\n"
      "close\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(Sql("SELECT numero_cheque || '=' || valor FROM korva_fin.cheque_pre").find("77=70"), std::string::npos);
  EXPECT_NE(Sql("SELECT COUNT(*) FROM korva_fin.link_recebimento_cheque").find("1"), std::string::npos);
  // The refused attempt must leave no conversion behind; the column heading has no digit, so a 1
  // could only come from the count.
  EXPECT_EQ(Sql("SELECT COUNT(*) FROM korva_fin.conversao_titulo_receber").find("1"), std::string::npos);
  // The two titles share a single bank movement. The text compared stops at 150, before the
  // decimal separator.
  EXPECT_NE(Sql("SELECT documento || '=' || valor FROM korva_fin.movimento_bancario").find("DIVERSOS=150"),
            std::string::npos);
  // One receipt for each deposited title, 101 and 102. The cheque's receipt is kept in
  // recebimento_titulo_cheque and does not count here.
  EXPECT_NE(Sql("SELECT COUNT(*) FROM korva_fin.recebimento_titulo").find("2"), std::string::npos);
}

// Kind D has a form of its own, with no bank account or cheque to fill in: the amount is offered
// as the title's full 100 and saved as it stands. The receipt is then looked up under today's date
// and cancelled.
TEST_F(RecebimentoTituloRunTest, ACashReceiptIsConfirmedThenListedAsSettledAndCancelled) {
  Sql("INSERT INTO korva_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo, receber) VALUES (4, 'DINHEIRO', 'D', 1)");
  // The constructor granted only the types that existed then, so type 4 has to be granted to the
  // user separately.
  Sql("INSERT INTO korva_fin.tipo_baixa_usuario (codigo_tipo_baixa, usuario) SELECT 4, USER FROM dual");
  char hoje[16];
  const std::time_t agora = std::time(nullptr);
  std::strftime(hoje, sizeof hoje, "%d/%m/%Y", std::localtime(&agora));
  auto run = Run(
      "form TF_Recebimento_Titulo\n"
      "select DBLookupComboBox1 = ( 01) Korva Demonstração Ltda\n"
      "type Edit1 = 101\n"
      "type Edit3 = 4\n"
      "key Edit3 Tab\n"
      "click b_baixar\n"
      "form TF_Recebimento_Titulo_Banco_Detalhe\n"
      "expect DBEdit6 ~ 100,00\n"
      "click B_Grava\n"
      "form TF_Recebimento_Titulo\n"
      "expect DBGrid3 = 0\n"
      "page PageControl1 = Títulos Liquidados\n"
      "type AdrockDateTimeEdit1 = " + std::string(hoje) + "\n"
      "type AdrockDateTimeEdit2 = " + std::string(hoje) + "\n"
      "click SpeedButton1\n"
      "expect DBGrid1 = 1\n"
      "expect DBText_Valor_Total = 100,00\n"
      "click b_cancelar\n"
      "message Yes Deseja Realmente Cancelar a Baixa ?\n"
      "expect DBGrid1 = 0\n"
      "close\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  // Confirms that type 4 really led to the cash form.
  EXPECT_NE(run.output.find("form opened: TF_Recebimento_Titulo_Banco_Detalhe"), std::string::npos) << run.output;
  // Written, then cancelled and committed: the title is open again.
  EXPECT_EQ(Sql("SELECT COUNT(*) FROM korva_fin.recebimento_fatura").find("1"), std::string::npos);
  // The whole 100 is open again, so the cancellation restored the balance as well as removing the
  // receipt.
  EXPECT_NE(Sql("SELECT korva_fin.pkg_titulo_receber.valor_aberto(101) FROM dual").find("100"), std::string::npos);
}

}  // namespace
}  // namespace korva
