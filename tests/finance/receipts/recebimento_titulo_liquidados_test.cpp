// The settled receipts of the receipt screen: one line per invoice receipt, bank movement, cheque
// and conversion with the titles behind it; the accounts of a settled receipt changed; a whole
// settlement cancelled in one transaction that a failure half-way leaves unwritten; titles taken
// out of a bank movement one by one; the promissory notes of a conversion.
#include <gtest/gtest.h>

#include <optional>

#include <sqlite3.h>

#include "finance/receipts/f_recebimento_titulo.h"
#include "finance/receipts/f_recebimento_titulo_banco_detalhe.h"
#include "finance/returns/pecas_devolucao.h"
#include "platform/data/transaction.h"
#include "support/devolucao_em_execucao.h"
#include "platform/os/shell.h"
#include "platform/ui/component.h"
#include "tests/finance/finance_fixture.h"
#include "platform/sql/sqlite_handle.h"

namespace korva::test {
namespace {

using finance::TF_Recebimento_Titulo;
using finance::TF_Recebimento_Titulo_Banco_Detalhe;

// Seeds one settlement of each kind in March 2024: cash on the 10th for 100 (98 plus 2 of
// acrescimo1), a deposit on the 12th for 50 + 30 = 80, a cheque on the 13th for 60 and conversion
// 9 on the 14th for 40. The dates and values all differ, so a wrong order or a wrong line shows up
// in the lists. The accounting row gives account 3101 the code 900.
std::vector<std::string> Linhas() {
  std::vector<std::string> rows = FinanceBaseRows();
  for (const char* sql : {
           "INSERT INTO korva_fin.parametros (codigo_empresa, rec_acrescimo1_permite_conta) VALUES (1, 1)",
           "INSERT INTO korva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao) "
           "VALUES (900, 1, 3101, 'JUROS RECEBIDOS')",
           "INSERT INTO korva_rh.funcionario (id_funcionario, username, cancelar_liquidacao) VALUES (1, 'MARIA', 1)",
           "INSERT INTO korva_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo, receber) VALUES (1, 'A VISTA', 'D', 1)",
           "INSERT INTO korva_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo, receber) VALUES (2, 'CONVERSAO', 'V', 1)",
           "INSERT INTO korva_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo, receber) VALUES (3, 'DEPOSITO', 'B', 1)",
           "INSERT INTO korva_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo, receber) VALUES (6, 'CHEQUE', 'C', 1)",
           "INSERT INTO korva_fin.tipo_baixa_usuario (codigo_tipo_baixa, usuario) SELECT codigo_tipo_baixa, 'MARIA' "
           "FROM korva_fin.tipo_baixa",
           "INSERT INTO korva_fin.cliente (codigo_cliente, razao_social) VALUES (10, 'MERCADO CENTRAL')",
           "INSERT INTO korva_fin.historico_bancario (codigo_historico_bancario, descricao) VALUES (5, 'DEPOSITO EM CONTA')",
           // 1 paid in cash; 2 and 3 deposited together; 4 paid by cheque; 5 converted into 6. The
           // database adds the bank and cheque receipts to the received amounts and settles a conversion's
           // origin with a receipt of the conversion type.
           "INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, codigo_empresa, "
           "codigo_empresa_local, codigo_cliente, valor, data_vencimento) "
           "VALUES (1, 'A-1', 1, 1, 10, 100, TO_DATE('10/03/2024', 'DD/MM/YYYY'))",
           "INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, codigo_empresa, "
           "codigo_empresa_local, codigo_cliente, valor, data_baixa, codigo_tipo_baixa, "
           "data_vencimento) VALUES (2, 'A-2', 1, 1, 10, 50, TO_DATE('12/03/2024', 'DD/MM/YYYY'), 3, "
           "TO_DATE('12/03/2024', 'DD/MM/YYYY'))",
           "INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, codigo_empresa, "
           "codigo_empresa_local, codigo_cliente, valor, data_baixa, codigo_tipo_baixa, "
           "data_vencimento) VALUES (3, 'A-3', 1, 1, 10, 30, TO_DATE('12/03/2024', 'DD/MM/YYYY'), 3, "
           "TO_DATE('12/03/2024', 'DD/MM/YYYY'))",
           "INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, codigo_empresa, "
           "codigo_empresa_local, codigo_cliente, valor, data_vencimento) "
           "VALUES (4, 'A-4', 1, 1, 10, 60, TO_DATE('13/03/2024', 'DD/MM/YYYY'))",
           "INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, codigo_empresa, "
           "codigo_empresa_local, codigo_cliente, valor, data_vencimento) "
           "VALUES (5, 'A-5', 1, 1, 10, 40, TO_DATE('14/03/2024', 'DD/MM/YYYY'))",
           "INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, codigo_empresa, "
           "codigo_empresa_local, codigo_cliente, valor, data_vencimento) "
           "VALUES (6, 'NP-1', 1, 1, 10, 40, TO_DATE('14/04/2024', 'DD/MM/YYYY'))",
           "INSERT INTO korva_fin.recebimento_fatura (sequencial_recebimento_fatura, sequencial_titulo_receber, "
           "codigo_tipo_baixa, valor_bruto, valor_liquido, acrescimo1, acrescimo2, desconto1, desconto2, data) "
           "VALUES (1, 1, 1, 98, 100, 2, 0, 0, 0, TO_DATE('10/03/2024', 'DD/MM/YYYY'))",
           "INSERT INTO korva_fin.movimento_bancario (id_movimento_bancario, sequencial_movimento_bancario, data, "
           "codigo_historico, codigo_especie_movimento, documento, valor, origem, codigo_empresa) "
           "VALUES (77, 77, TO_DATE('12/03/2024', 'DD/MM/YYYY'), 5, 'DEP', 'DIVERSOS', 80, 'R', 1)",
           "INSERT INTO korva_fin.recebimento_titulo (sequencial_movimento_bancario, sequencial_titulo_receber, "
           "codigo_tipo_baixa, valor_bruto, valor_liquido, acrescimo1, acrescimo2, desconto1, desconto2, data) "
           "VALUES (77, 2, 3, 50, 50, 0, 0, 0, 0, TO_DATE('12/03/2024', 'DD/MM/YYYY'))",
           "INSERT INTO korva_fin.recebimento_titulo (sequencial_movimento_bancario, sequencial_titulo_receber, "
           "codigo_tipo_baixa, valor_bruto, valor_liquido, acrescimo1, acrescimo2, desconto1, desconto2, data) "
           "VALUES (77, 3, 3, 30, 30, 0, 0, 0, 0, TO_DATE('12/03/2024', 'DD/MM/YYYY'))",
           "INSERT INTO korva_fin.cheque_pre (sequencial_cheque_pre, codigo_cliente, numero_cheque, valor, data) "
           "VALUES (55, 10, 123456, 60, TO_DATE('13/03/2024', 'DD/MM/YYYY'))",
           "INSERT INTO korva_fin.recebimento_titulo_cheque (id_recebimento_titulo_cheque, sequencial_titulo_receber, "
           "codigo_tipo_baixa, valor_bruto, valor_liquido, data) VALUES (8, 4, 6, 60, 60, TO_DATE('13/03/2024', 'DD/MM/YYYY'))",
           "INSERT INTO korva_fin.link_recebimento_cheque (id_link_recebimento_cheque, id_recebimento_titulo_cheque, "
           "sequencial_cheque_pre) VALUES (1, 8, 55)",
           "INSERT INTO korva_fin.conversao_titulo_receber (sequencial_conversao, data, codigo_cliente) "
           "VALUES (9, TO_DATE('14/03/2024', 'DD/MM/YYYY'), 10)",
           "INSERT INTO korva_fin.item_conversao_receber (sequencial_item_conversao, sequencial_conversao, "
           "sequencial_titulo_origem) VALUES (1, 9, 5)",
           "INSERT INTO korva_fin.item_conversao_receber (sequencial_item_conversao, sequencial_conversao, "
           "sequencial_titulo_destino) VALUES (2, 9, 6)",
       })
    rows.push_back(sql);
  // These rows are added to the shared base rows, and the tests refer to the keys by number, so a
  // changed key has to be followed through the file.
  return rows;
}

// Fixture for the settled page of the receipt screen. NaPagina opens and closes the screen around
// a test's steps; Linha moves the list to a settlement, and the screen's buttons then act on that
// current line.
class LiquidadosTest : public FinanceTest {
 protected:
  // Besides tela_, the global finance::F_Recebimento_Titulo is pointed at the screen, so both
  // names lead to one instance.
  LiquidadosTest() : FinanceTest(Linhas(), "MARIA") {
    tela_ = CreateOwned<TF_Recebimento_Titulo>(ApplicationOwner());
    finance::F_Recebimento_Titulo = tela_;
  }
  // Runs before the base fixture's destructor, so the screen is released before the rest of the
  // test environment.
  ~LiquidadosTest() override { delete tela_; }

  // Shows the screen on the settled page with March 2024 listed, runs `passos`, closes it.
  void NaPagina(const std::function<void(TF_Recebimento_Titulo&)>& passos) {
    // The steps are registered first and run inside ShowModal. The period is set and the search
    // pressed before `passos`, so a test finds the list already filled, with the cursor on its
    // first line.
    driver_.OnShowModal<TF_Recebimento_Titulo>([passos](TF_Recebimento_Titulo& f) {
      f.PageControl1->SelectPage(f.TabLiquidados);
      f.AdrockDateTimeEdit1->SetText("01/03/2024");
      f.AdrockDateTimeEdit2->SetText("31/03/2024");
      f.SpeedButton1->Click();
      passos(f);
      // Ends the modal call; without it ShowModal would have no step that closes the screen.
      f.B_Sair->Click();
    });
    tela_->ShowModal();
  }
  // The settled lines as "DOCUMENTO=VALOR", in the list's order.
  static std::string Lista(TF_Recebimento_Titulo& f) {
    std::string linhas;
    // Walks the dataset the grid shows, so the screen's cursor moves along with it.
    for (f.Q_Baixa.First(); !f.Q_Baixa.Eof(); f.Q_Baixa.Next())
      linhas += (linhas.empty() ? "" : ",") + f.Q_Baixa.FieldByName("DOCUMENTO").AsString() + "=" +
                f.Q_Baixa.FieldByName("VALOR").DisplayText();
    // Puts the cursor back on the first line. Tests rely on this: a button pressed right after
    // Lista acts on the first settlement, not on the end of the list.
    f.Q_Baixa.First();
    return linhas;
  }
  static void Linha(TF_Recebimento_Titulo& f, const std::string& documento) {
    // Moving the cursor is what makes a settlement the current one. When the document is not
    // listed, the assertion ends this helper and records the failure, while the calling test goes
    // on.
    ASSERT_TRUE(f.Q_Baixa.Locate("DOCUMENTO", Variant(documento)));
  }
  static std::string Detalhe(TF_Recebimento_Titulo& f) {
    // The dataset is asked of the data source on each call instead of being kept, so the titles
    // are read from whatever the source is attached to for the current line.
    data::DataSet& detalhe = *f.DS_Detalhe.GetDataSet();
    std::string titulos;
    for (detalhe.First(); !detalhe.Eof(); detalhe.Next())
      titulos += (titulos.empty() ? "" : ",") + detalhe.FieldByName("NUMERO_TITULO").AsString();
    // Leaves the first title current, which decides the title SpeedButton2 takes out of a bank
    // movement.
    detalhe.First();
    return titulos;
  }
  // The text goes straight after FROM, so a WHERE clause may follow the table name.
  int64_t Conta(const std::string& tabela) { return db_.Scalar("SELECT COUNT(*) FROM " + tabela).AsInteger(); }

  // Created in the constructor and deleted in the destructor; the tests set its fields directly
  // but do not own it.
  TF_Recebimento_Titulo* tela_ = nullptr;
};

// Checks the list, its totals and the buttons for the four kinds of settlement, then narrows the
// list by type and by date.
TEST_F(LiquidadosTest, EachSettlementIsOneLineWithTheTitlesBehindIt) {
  // Takes the place of the real shell calls, so printing opens nothing and the calls can be
  // counted.
  os::ScopedShellRecorder shell;
  NaPagina([&](TF_Recebimento_Titulo& f) {
    // The lines come in date order, 10 to 14 March. The two deposited titles share one line of
    // 80,00, and the conversion is listed under its key, 9.
    EXPECT_EQ(Lista(f), "A-1=100,00,DIVERSOS=80,00,123456=60,00,9=40,00");
    // The total is carried on the lines themselves: 100 + 80 + 60 + 40 = 280, over 4 settlements.
    EXPECT_EQ(f.Q_Baixa.FieldByName("VALOR_TOTAL").DisplayText(), "280,00");
    EXPECT_EQ(f.Q_Baixa.FieldByName("QUANTIDADE_TOTAL").AsInteger(), 4);
    EXPECT_TRUE(f.b_cancelar->Enabled);

    struct Caso {
      const char* documento;
      const char* titulos;
      bool modifica, retira, imprime;
    };
    // The accounts can be changed on all but the conversion, titles can be taken out of the bank
    // movement alone, and printing is offered for the conversion alone. The conversion's detail is
    // its origin A-5, not the new title NP-1.
    for (const Caso& caso : {Caso{"A-1", "A-1", true, false, false}, Caso{"DIVERSOS", "A-2,A-3", true, true, false},
                             Caso{"123456", "A-4", true, false, false}, Caso{"9", "A-5", false, false, true}}) {
      // Selecting the line is what refreshes the detail and the buttons checked below.
      Linha(f, caso.documento);
      EXPECT_EQ(Detalhe(f), caso.titulos) << caso.documento;
      EXPECT_EQ(f.b_modifica->Enabled, caso.modifica) << caso.documento;
      EXPECT_EQ(f.SpeedButton2->Enabled, caso.retira) << caso.documento;
      EXPECT_EQ(f.B_Imprime->Visible, caso.imprime) << caso.documento;
    }
    // The conversion's promissory notes go to the preview.
    f.B_Imprime->Click();
    // The cursor is still on conversion 9, the last case of the loop, so the print button is there
    // to be pressed; its notes lead to a single shell call.
    EXPECT_EQ(shell.Calls().size(), 1u);

    // Key 3 is the DEPOSITO write-off type, so just the bank movement remains after the search is
    // pressed again.
    f.DBLookupComboBox2->SetKeyValue(Variant(3));
    f.SpeedButton1->Click();
    EXPECT_EQ(Lista(f), "DIVERSOS=80,00");
    f.AdrockDateTimeEdit1->SetText("13/03/2024");
    // Key 0 lifts the type filter, so what drops out now is due to the start date: the receipts of
    // the 10th and the 12th fall before the 13th.
    f.DBLookupComboBox2->SetKeyValue(Variant(0));
    f.SpeedButton1->Click();
    EXPECT_EQ(Lista(f), "123456=60,00,9=40,00");
  });
}

TEST_F(LiquidadosTest, WithoutTheRightToCancelOnlyTheAccountsMayChange) {
  // Changed before the screen is shown, so the page opens with the right already withdrawn.
  db_.Execute("UPDATE korva_rh.funcionario SET cancelar_liquidacao = 0");
  NaPagina([](TF_Recebimento_Titulo& f) {
    EXPECT_FALSE(f.b_cancelar->Enabled);
    // The bank movement is chosen because SpeedButton2 is enabled on it for a user with the right;
    // finding it disabled here can then come from the missing right alone.
    Linha(f, "DIVERSOS");
    EXPECT_FALSE(f.SpeedButton2->Enabled);
    EXPECT_TRUE(f.b_modifica->Enabled);
  });
}

// Cancels the cash receipt, the cheque and the conversion one after another, leaving the deposit
// as proof that a cancellation does not reach other settlements.
TEST_F(LiquidadosTest, CancellingASettlementRemovesItsReceiptsAndReopensTheTitles) {
  NaPagina([this](TF_Recebimento_Titulo& f) {
    // Answering No comes first and must leave the receipt in place, so the Yes below starts from
    // unchanged data.
    driver_.ExpectMessage("Deseja Realmente Cancelar a Baixa ?", mrNo);
    f.b_cancelar->Click();
    EXPECT_EQ(Conta("korva_fin.recebimento_fatura WHERE sequencial_recebimento_fatura = 1"), 1);

    driver_.ExpectMessage("Deseja Realmente Cancelar a Baixa ?", mrYes);
    f.b_cancelar->Click();
    EXPECT_EQ(Conta("korva_fin.recebimento_fatura WHERE sequencial_recebimento_fatura = 1"), 0);
    // The list is refreshed by the cancellation itself; no new search is pressed.
    EXPECT_EQ(Lista(f), "DIVERSOS=80,00,123456=60,00,9=40,00");

    // The line is located again before each cancellation, as the list was reloaded and its cursor
    // is no longer where the previous step left it.
    Linha(f, "123456");
    driver_.ExpectMessage("Deseja Realmente Cancelar a Baixa ?", mrYes);
    f.b_cancelar->Click();
    // The sum is zero only if the cheque, the link and the receipt were all removed; a link left
    // behind would point to nothing.
    EXPECT_EQ(Conta("korva_fin.cheque_pre") + Conta("korva_fin.link_recebimento_cheque") +
                  Conta("korva_fin.recebimento_titulo_cheque"),
              0);

    Linha(f, "9");
    driver_.ExpectMessage("Deseja Realmente Cancelar a Baixa ?", mrYes);
    f.b_cancelar->Click();
    EXPECT_EQ(Conta("korva_fin.item_conversao_receber") + Conta("korva_fin.conversao_titulo_receber"), 0);
    EXPECT_EQ(Lista(f), "DIVERSOS=80,00");
    // No transaction may be left open after the cancellations, or the next one would start inside
    // it.
    EXPECT_FALSE(db_.Database().InTransaction());
  });
  // The cash receipt's title and the conversion's origin are open again; the conversion's new
  // title is gone with it.
  EXPECT_DOUBLE_EQ(db_.Scalar("SELECT korva_fin.pkg_titulo_receber.valor_aberto(1) FROM dual").AsDouble(), 100);
  // Title 5 was settled by the conversion and is open for its full 40 again; the line after it
  // confirms that the receipt which settled it is gone.
  EXPECT_DOUBLE_EQ(db_.Scalar("SELECT korva_fin.pkg_titulo_receber.valor_aberto(5) FROM dual").AsDouble(), 40);
  EXPECT_EQ(Conta("korva_fin.recebimento_fatura WHERE sequencial_titulo_receber = 5"), 0);
  EXPECT_EQ(Conta("korva_fin.titulo_receber WHERE sequencial_titulo_receber = 6"), 0);
}

TEST_F(LiquidadosTest, AConversionWhoseNewTitleWasReceivedIsNotCancelled) {
  // Title 6 is what conversion 9 produced. A receipt of 10 out of its 40 is enough to prevent the
  // conversion from being undone.
  db_.Execute("INSERT INTO korva_fin.recebimento_fatura (sequencial_titulo_receber, codigo_tipo_baixa, valor_bruto, "
              "valor_liquido, data) VALUES (6, 1, 10, 10, TO_DATE('20/03/2024', 'DD/MM/YYYY'))");
  ExceptionRecorder erros;
  NaPagina([&](TF_Recebimento_Titulo& f) {
    // The extra receipt is dated 20/03/2024, within the listed month, so the conversion is located
    // by its key and not assumed from its position.
    Linha(f, "9");
    driver_.ExpectMessage("Deseja Realmente Cancelar a Baixa ?", mrYes);
    f.b_cancelar->Click();
    ASSERT_EQ(erros.messages.size(), 1u);
    EXPECT_NE(erros.messages[0].find("Título gerado pela conversão já recebido"), std::string::npos)
        << erros.messages[0];
    EXPECT_FALSE(db_.Database().InTransaction());
    // Both links, the origin's and the destination's, are still there: the refused cancellation
    // left no partial removal.
    EXPECT_EQ(Conta("korva_fin.item_conversao_receber"), 2);
    EXPECT_EQ(Conta("korva_fin.titulo_receber WHERE sequencial_titulo_receber = 6"), 1);
  });
  // The origin stays settled. Had it been reopened, the same debt would be open on title 5 and on
  // title 6.
  EXPECT_DOUBLE_EQ(db_.Scalar("SELECT korva_fin.pkg_titulo_receber.valor_aberto(5) FROM dual").AsDouble(), 0);
}

// In a goods return the cancellation is committed at once, as outside one (no transaction is held
// while the wizard is open), and a receipt the return wrote is no longer the return's to undo.
TEST_F(LiquidadosTest, InReturnModeACancellationIsCommittedAtOnceAndLeavesTheReturnsPieces) {
  // Held in an optional so that the return can be ended by reset() before the final counts,
  // instead of at the end of the scope.
  std::optional<DevolucaoEmExecucao> devolucao(std::in_place, db_, 1, 1);
  {
    // Records receipt 1 as a piece written by the return, in a transaction of its own that is
    // committed before the screen opens.
    data::Transaction baixa(db_.Database());
    finance::RegistraPecaDevolucao(finance::TipoPeca::BaixaFatura, 1);
    baixa.Commit();
  }
  ASSERT_EQ(Conta("korva_ven.devolucao_aberta_peca"), 1);
  // As the goods-return wizard opens the screen: return mode, the client's open titles.
  tela_->devolucao = true;
  // Selects the open titles of client 10, and key 0 sets no particular choice in the combo, so
  // that the screen has a current open title to take the company from.
  tela_->ComboBox1->SetItemIndex(finance::kCriterioCliente);
  tela_->Edit2->SetText("10");
  tela_->DBLookupComboBox3->SetKeyValue(Variant(0));
  NaPagina([this](TF_Recebimento_Titulo& f) {
    // The local company comes from the client's current open title (company 1).
    ASSERT_FALSE(f.Q_Titulo_Aberto.IsEmpty());
    // Return mode does not change the list, and the call leaves the cursor on A-1, the receipt
    // recorded as the return's piece and the one cancelled next.
    EXPECT_EQ(Lista(f), "A-1=100,00,DIVERSOS=80,00,123456=60,00,9=40,00");
    driver_.ExpectMessage("Deseja Realmente Cancelar a Baixa ?", mrYes);
    f.b_cancelar->Click();
    // Checked while the screen is still open: the cancellation has already been committed and does
    // not wait for the return to finish.
    EXPECT_FALSE(db_.Database().InTransaction());
  });
  // The flag is put back before the return is ended, so the screen no longer counts itself as part
  // of it.
  tela_->devolucao = false;
  devolucao.reset();
  EXPECT_EQ(Conta("korva_fin.recebimento_fatura WHERE sequencial_recebimento_fatura = 1"), 0);
  EXPECT_EQ(Conta("korva_ven.devolucao_aberta_peca"), 0);
}

TEST_F(LiquidadosTest, ABankCancellationThatFailsHalfWayLeavesTheMovementAndItsReceipts) {
  // The database refuses to delete the movement after its receipts are gone.
  ASSERT_EQ(sqlite3_exec(sql::SqliteHandle(db_.Database().Handle()),
                         "CREATE TRIGGER recusa BEFORE DELETE ON \"korva_fin.movimento_bancario\" "
                         "BEGIN SELECT RAISE(ABORT, 'movimento conciliado'); END",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  // Collects the database error raised during the click, so the steps can go on and inspect what
  // was left behind.
  ExceptionRecorder erros;
  NaPagina([&](TF_Recebimento_Titulo& f) {
    Linha(f, "DIVERSOS");
    driver_.ExpectMessage("Deseja Realmente Cancelar a Baixa ?", mrYes);
    f.b_cancelar->Click();
    ASSERT_EQ(erros.messages.size(), 1u);
    EXPECT_NE(erros.messages[0].find("movimento conciliado"), std::string::npos) << erros.messages[0];
    EXPECT_FALSE(db_.Database().InTransaction());
    // Both receipts, 50 and 30, are back although they had been deleted before the movement was
    // refused; the rollback covers the whole cancellation.
    EXPECT_EQ(Conta("korva_fin.recebimento_titulo"), 2);
    EXPECT_EQ(Conta("korva_fin.movimento_bancario"), 1);

    // With the trigger gone the same cancellation is tried again on the same line, showing that
    // the failed attempt left the screen and the connection usable.
    ASSERT_EQ(sqlite3_exec(sql::SqliteHandle(db_.Database().Handle()), "DROP TRIGGER recusa", nullptr, nullptr, nullptr), SQLITE_OK);
    driver_.ExpectMessage("Deseja Realmente Cancelar a Baixa ?", mrYes);
    f.b_cancelar->Click();
    EXPECT_EQ(Conta("korva_fin.recebimento_titulo") + Conta("korva_fin.movimento_bancario"), 0);
  });
}

// The movement starts at 80 with titles A-2 for 50 and A-3 for 30. Taking out the first lowers it
// to 30; taking out the second leaves nothing to deposit, so the movement goes too.
TEST_F(LiquidadosTest, TitlesTakenOutOfABankMovementLowerItsValueUntilTheLastRemovesIt) {
  NaPagina([this](TF_Recebimento_Titulo& f) {
    Linha(f, "DIVERSOS");
    f.SpeedButton2->Click();  // A-2, the first title of the movement
    // The title is fully reopened: received amount back to 0, write-off date and type null, which
    // the query shows as '-'.
    EXPECT_EQ(db_.Scalar("SELECT valor_recebido || '/' || NVL(TO_CHAR(data_baixa), '-') || '/' || "
                         "NVL(TO_CHAR(codigo_tipo_baixa), '-') FROM korva_fin.titulo_receber "
                         "WHERE sequencial_titulo_receber = 2")
                  .AsString(),
              "0/-/-");
    EXPECT_EQ(Lista(f), "A-1=100,00,DIVERSOS=30,00,123456=60,00,9=40,00");
    // The list was reloaded with the new value, so the movement is located again before its
    // remaining title is read.
    Linha(f, "DIVERSOS");
    EXPECT_EQ(Detalhe(f), "A-3");
    f.SpeedButton2->Click();
    // A movement without titles is not kept at zero value: its row is deleted and its line leaves
    // the list.
    EXPECT_EQ(Conta("korva_fin.movimento_bancario"), 0);
    EXPECT_EQ(Lista(f), "A-1=100,00,123456=60,00,9=40,00");
  });
}

TEST_F(LiquidadosTest, ModificaChangesOnlyTheAccountsOfASettledReceipt) {
  // Registered before the page is opened, as b_modifica brings up this dialog from within the
  // page's steps.
  driver_.OnShowModal<TF_Recebimento_Titulo_Banco_Detalhe>([](TF_Recebimento_Titulo_Banco_Detalhe& d) {
    // The amounts are read-only and the date below is disabled, so a settled receipt keeps its
    // figures while its accounts stay open to change.
    for (TDBEdit* valor : {d.DBEdit1, d.DBEdit6, d.DBEdit7, d.DBEdit8, d.DBEdit9, d.DBEdit10})
      EXPECT_TRUE(valor->ReadOnly) << valor->Name();
    EXPECT_FALSE(d.AdrockDBDateTimeEdit1->Enabled);
    // The user types the account number, 3101, while the receipt stores that account's code, 900,
    // as checked at the end.
    d.TypeText(d.DBEdit11, "3101");
    d.B_Grava->Click();
  });
  // No line is located first, so the change applies to the first one listed, the cash receipt A-1.
  NaPagina([](TF_Recebimento_Titulo& f) { f.b_modifica->Click(); });
  // One string shows both sides of the rule: the account was filled in with 900, and the gross 98
  // and net 100 are as seeded.
  EXPECT_EQ(db_.Scalar("SELECT conta_acrescimo1 || '/' || valor_bruto || '/' || valor_liquido "
                       "FROM korva_fin.recebimento_fatura WHERE sequencial_recebimento_fatura = 1")
                .AsString(),
            "900/98/100");
}

}  // namespace
}  // namespace korva::test
