// The goods-return wizard on the demo's returns branch (company 9, open returns of order 9101):
// the return letter and the preset instruction by kind, extent and weight loss; the pages a kind
// opens on and cannot leave; the reason's checks; an order update that fails leaving nothing; the
// abatement order's check; what a cancelled return leaves (nothing of its steps); an undo refused
// when another clerk changed one of its pieces, and the conclusion's check of the returned
// quantities under the lock; the re-invoicing order's posting rules and item price checks; and what
// leaving the order entry removes.
#include "sales/returns/f_devolucao_mercadoria_assistente.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>

#include "finance/payables/f_aprovacao_titulo_pagar_detalhe.h"
#include "finance/returns/devolucao_aberta.h"
#include "frame/korva_queries.h"
#include "platform/base/format.h"
#include "platform/ui/form.h"
#include "sales/returns/devolucao_mercadoria.h"
#include "sales/returns/f_devolucao_digitacao_pedido.h"
#include "sales/returns/f_motivo_devolucao.h"
#include "support/fixture_database.h"
#include "support/scripted_driver_helpers.h"
#include "platform/sql/sqlite_handle.h"

namespace korva::test {
namespace {

using finance::DevolucaoAberta;
using sales::TF_DevolucaoDigitacaoPedido;
using sales::TF_DevolucaoMercadoriaAssistente;

// Fixture that plays the goods-return wizard from opening to close: a test scripts the messages it
// expects, hands NoAssistente an action to run on the shown form, then reads with SQL what the
// return left behind. Expectations and form handlers have to be queued before the step that raises
// them, because that step runs modally and does not come back to the test first.
class DevolucaoAssistenteTest : public testing::Test {
 protected:
  explicit DevolucaoAssistenteTest(const std::vector<std::string>& ddl = {}) : db_(ddl, "Data_Base", true) {}

  // Runs the wizard on open return `id` and plays `acao` on it while it is shown.
  void NoAssistente(double id, const std::function<void(TF_DevolucaoMercadoriaAssistente&)>& acao) {
    // The handler is registered before ExecutaDevolucaoMercadoria, which shows the form inside
    // this call. That is also why acao may be captured by reference: it lives until NoAssistente
    // returns.
    driver_.OnShowModal<TF_DevolucaoMercadoriaAssistente>([&acao](TF_DevolucaoMercadoriaAssistente& f) {
      acao(f);
      // An action may have ended the wizard itself, by cancelling or concluding. Otherwise it is
      // closed here, and closing without a conclusion undoes what the return wrote, so a test that
      // wants its rows kept has to call ConcluirClick in its action.
      if (f.Visible) f.Close();
    });
    sales::ExecutaDevolucaoMercadoria(id);
  }
  std::string Valor(const std::string& sql) {
    const Variant v = db_.Scalar(sql);
    // NULL reads as an empty string, distinct from "0". Queries that must not tell the two apart
    // wrap the column in NVL, and decimals concatenated in SQL come back with a comma, as in
    // "69,9".
    return v.IsNull() ? "" : v.AsString();
  }
  static std::string Pagina(const TF_DevolucaoMercadoriaAssistente& f) {
    // Gives the page's Caption, the name the tests compare, or an empty string when the notebook
    // has no active page.
    return f.Notebook1->ActivePage() != nullptr ? f.Notebook1->ActivePage()->Caption : "";
  }
  // Types the reason and goes on from the reason page.
  static void Motivo(TF_DevolucaoMercadoriaAssistente& f, double codigo) {
    f.CurrencyEdit1->SetValue(codigo);
    // Setting the value from code does not leave the field, so the exit handler is called by hand.
    // It is the handler that enables SpeedButton14 for a nonzero reason; where the kind of return
    // keeps that button shut, the click below does nothing and the page stays.
    f.CurrencyEdit1Exit(f.CurrencyEdit1);
    f.SpeedButton14->Click();
  }

  // Declared before driver_, so it is destroyed after it: the database still stands while the
  // driver goes away.
  FixtureDatabase db_;
  TestDriver driver_;
};

// Asks the form for the letter and the instruction directly, without showing it, changing the
// current return between the rows.
TEST_F(DevolucaoAssistenteTest, TheReturnLetterAndThePresetInstructionFollowKindExtentAndWeightLoss) {
  // Weight loss decides the letter ahead of the kind: a re-invoicing with it gives "Q", not "R".
  // The instruction follows other rules: the partial return with weight loss moves from 11 to 14,
  // while the integral re-invoicing with weight loss keeps 12. An empty instrucao stands for a
  // kind with no preset instruction.
  const struct {
    int tipo;
    int extensao;
    bool quebra;
    const char* letra;
    const char* instrucao;  // the branch's codes: 11 partial, 12 integral, 13 bonus, 14 classification, 15 other sale
  } casos[] = {
      {finance::kDevolucao, finance::kParcial, false, "D", "11"},
      {finance::kDevolucao, finance::kIntegral, false, "D", "12"},
      {finance::kDevolucao, finance::kParcial, true, "Q", "14"},
      {finance::kRefaturamento, finance::kParcial, false, "R", "11"},
      {finance::kRefaturamento, finance::kIntegral, true, "Q", "12"},
      {finance::kBonificacao, finance::kParcial, false, "B", "13"},
      {finance::kRetornoBonificacao, finance::kIntegral, false, "B", "13"},
      {finance::kClassificacao, finance::kParcial, false, "D", "14"},
      {finance::kDevolucaoTituloPagar, finance::kParcial, false, "D", ""},
      {finance::kDevolucaoAbatimentoOutraVenda, finance::kIntegral, false, "O", "15"},
      {finance::kInstrucoes, finance::kParcial, false, "D", ""},
  };
  std::unique_ptr<DevolucaoAberta> devolucao = finance::LeDevolucaoAberta(1);
  // Only a raw pointer is handed over; devolucao keeps the ownership. The form reads the same
  // object, so the fields changed in the loop take effect without creating the form again.
  finance::DefineDevolucaoAtual(devolucao.get());
  auto assistente = CreateForm<TF_DevolucaoMercadoriaAssistente>();
  for (const auto& caso : casos) {
    devolucao->tipo = caso.tipo;
    devolucao->extensao = caso.extensao;
    devolucao->quebra_peso = caso.quebra;
    EXPECT_EQ(assistente->LetraTipoDevolucao(), caso.letra) << caso.tipo << "/" << caso.extensao << "/" << caso.quebra;
    // VarToStr turns a null instruction into an empty string, which is what the rows without a
    // code expect. The values streamed after each check name the row that failed, since EXPECT
    // lets the loop go on.
    EXPECT_EQ(VarToStr(assistente->CodigoInstrucao()), caso.instrucao)
        << caso.tipo << "/" << caso.extensao << "/" << caso.quebra;
  }
  // The form goes first, then the current return is cleared, and devolucao is freed last at the
  // end of the scope, so nothing is left pointing at a destroyed return.
  assistente.reset();
  finance::DefineDevolucaoAtual(nullptr);
}

TEST_F(DevolucaoAssistenteTest, InstructionsStartOnTheirPageAndARejectedReturnNeverLeavesTheReason) {
  // The kind is changed in the table before the wizard opens, because the starting page is chosen
  // from it. Instructions skip the reason page altogether.
  db_.Execute("UPDATE korva_ven.devolucao_aberta SET tipo_devolucao = 2 WHERE id_devolucao_aberta = 1");
  NoAssistente(1, [](TF_DevolucaoMercadoriaAssistente& f) {
    EXPECT_EQ(Pagina(f), "Pagina5");
    EXPECT_FALSE(f.SpeedButton11->Enabled);
    EXPECT_FALSE(f.SpeedButton8->Enabled);
    EXPECT_EQ(f.SpeedButton8->Caption, "&Concluir");
  });
  // The run above closed without concluding, so return 1 is still open and can be used again with
  // another kind.
  db_.Execute("UPDATE korva_ven.devolucao_aberta SET tipo_devolucao = 5 WHERE id_devolucao_aberta = 1");
  NoAssistente(1, [](TF_DevolucaoMercadoriaAssistente& f) {
    EXPECT_EQ(Pagina(f), "Pagina6");
    EXPECT_FALSE(f.SpeedButton14->Enabled);
    // Types a valid reason and clicks the way on. The button stays shut for this kind, so the page
    // must be the same afterwards.
    Motivo(f, 2);
    EXPECT_EQ(Pagina(f), "Pagina6");
  });
  EXPECT_EQ(Valor("SELECT concluida FROM korva_ven.devolucao_aberta WHERE id_devolucao_aberta = 1"), "0");
}

TEST_F(DevolucaoAssistenteTest, AReasonIsRequiredAndAnUnknownCodeGoesOnWithoutDescription) {
  // Queued once only: leaving the empty field asks for the reason, while the unknown code 99
  // further on must raise no message.
  driver_.ExpectMessage("É necessário informar o motivo da Devolução! ", mrOk);
  NoAssistente(1, [](TF_DevolucaoMercadoriaAssistente& f) {
    f.CurrencyEdit1Exit(f.CurrencyEdit1);
    EXPECT_FALSE(f.SpeedButton14->Enabled);
    f.CurrencyEdit1->SetValue(99);
    f.CurrencyEdit1Exit(f.CurrencyEdit1);
    // A code that is not in the register only leaves the description blank; any nonzero value is
    // enough to open the way on.
    EXPECT_EQ(f.Label16->Caption, "");
    EXPECT_TRUE(f.SpeedButton14->Enabled);
    f.SpeedButton14->Click();
    EXPECT_EQ(Pagina(f), "Pagina0");
    EXPECT_TRUE(f.SpeedButton1->Enabled);
    // SpeedButton2 leads on from this page and stays shut until B_GerarPedido has updated the
    // order.
    EXPECT_FALSE(f.SpeedButton2->Enabled);
  });
}

TEST_F(DevolucaoAssistenteTest, TheFirstPageCancelAsksNothingAndEmptiesTheReturnedProducts) {
  // No message is scripted, so a confirmation question here would be unexpected: nothing has been
  // written yet that would need undoing.
  NoAssistente(1, [](TF_DevolucaoMercadoriaAssistente& f) { f.SpeedButton13->Click(); });
  EXPECT_EQ(Valor("SELECT COUNT(*) FROM korva_ven.temp_item_pedido WHERE id_devolucao_aberta = 1"), "0");
  // The cleanup is limited to the cancelled return; the returned product of return 2 has to
  // survive it.
  EXPECT_EQ(Valor("SELECT COUNT(*) FROM korva_ven.temp_item_pedido WHERE id_devolucao_aberta = 2"), "1");
  EXPECT_EQ(Valor("SELECT concluida FROM korva_ven.devolucao_aberta WHERE id_devolucao_aberta = 1"), "0");
}

TEST_F(DevolucaoAssistenteTest, TheAbatementOrderMustHoldAnOpenReceivableOfTheClientAndTheAgent) {
  // This kind puts Pagina10 between the reason and the order update, where the order that takes
  // the abatement is typed.
  db_.Execute("UPDATE korva_ven.devolucao_aberta SET tipo_devolucao = 8 WHERE id_devolucao_aberta = 1");
  driver_.ExpectMessageContaining("Confirma atualização do pedido?", mrYes).ExpectMessage("Processamento Concluído!", mrOk);
  NoAssistente(1, [](TF_DevolucaoMercadoriaAssistente& f) {
    Motivo(f, 1);
    EXPECT_EQ(Pagina(f), "Pagina10");
    EXPECT_FALSE(f.SpeedButton39->Enabled);
    // Order 1 of the head office is the customer's and the agent's, but owes nothing.
    f.CurrencyEdit2->SetValue(1);
    f.CurrencyEdit2Exit(f.CurrencyEdit2);
    EXPECT_FALSE(f.SpeedButton39->Enabled);
    // A refused order leaves the field at 0 as well as the button shut, so no half-accepted order
    // can reach the update.
    EXPECT_EQ(f.sequencial_pedido_abatimento, 0);
    f.CurrencyEdit2->SetValue(9101);
    f.CurrencyEdit2Exit(f.CurrencyEdit2);
    EXPECT_TRUE(f.SpeedButton39->Enabled);
    // The accepted order is kept in the form and is later written both to the return and to its
    // items.
    EXPECT_EQ(f.sequencial_pedido_abatimento, 9101);
    f.SpeedButton39->Click();
    EXPECT_EQ(Pagina(f), "Pagina0");
    f.B_GerarPedido->Click();
    EXPECT_EQ(f.tipo_devolucao, "O");
    // Shut after a successful update, so the same return cannot be booked twice.
    EXPECT_FALSE(f.B_GerarPedido->Enabled);
    f.SpeedButton2->Click();
    EXPECT_EQ(Pagina(f), "Pagina5");
    // The instruction page takes its receivables from the abatement order in this kind of return.
    EXPECT_EQ(f.PedidoTitulosInstrucao(), 9101);
    f.ConcluirClick(f.SpeedButton10);
  });
  EXPECT_EQ(Valor("SELECT tipo_devolucao || '/' || sequencial_pedido_abatimento FROM korva_ven.devolucao_pedido"),
            "O/9101");
  EXPECT_EQ(Valor("SELECT sequencial_pedido_abatimento FROM korva_ven.devolucao_pedido_item"), "9101");
}

TEST_F(DevolucaoAssistenteTest, AReasonClearedToZeroTakesTheWayOnAwayAgain) {
  const char* mensagem = "É necessário informar o motivo da Devolução! ";
  // The message is due twice, from two different places: once on leaving the field with 0, once
  // from the click on the way on.
  driver_.ExpectMessage(mensagem, mrOk).ExpectMessage(mensagem, mrOk);
  NoAssistente(1, [](TF_DevolucaoMercadoriaAssistente& f) {
    f.CurrencyEdit1->SetValue(2);
    f.CurrencyEdit1Exit(f.CurrencyEdit1);
    EXPECT_TRUE(f.SpeedButton14->Enabled);
    f.CurrencyEdit1->SetValue(0);
    f.CurrencyEdit1Exit(f.CurrencyEdit1);
    EXPECT_FALSE(f.SpeedButton14->Enabled);
    // Cleared without leaving the field, the reason still stops the way on.
    f.CurrencyEdit1->SetValue(2);
    f.CurrencyEdit1Exit(f.CurrencyEdit1);
    f.CurrencyEdit1->SetValue(0);
    // The exit handler has not run since the value 2, so the button is still enabled although the
    // field holds 0. The click therefore has to check the reason itself, and it shuts the button
    // again while staying on the page.
    f.SpeedButton14->Click();
    EXPECT_EQ(Pagina(f), "Pagina6");
    EXPECT_FALSE(f.SpeedButton14->Enabled);
  });
  EXPECT_EQ(Valor("SELECT COUNT(*) FROM korva_ven.devolucao_pedido"), "0");
}

// The quantity that may still come back is the invoiced one less the returned one, with the limit
// itself allowed. With 10 invoiced, 10.5 is refused and 6 accepted; then 4.5 is refused against
// the 4 left, and exactly 4 brings the total to 10.
TEST_F(DevolucaoAssistenteTest, NoProductComesBackBeyondWhatWasInvoicedLessWhatCameBackBefore) {
  // Order 9101 invoiced 10 kg of picanha (product 1001).
  const auto atualiza = [this](double id) {
    NoAssistente(id, [](TF_DevolucaoMercadoriaAssistente& f) {
      Motivo(f, 1);
      f.B_GerarPedido->Click();
      // atualiza_item tells whether the order update went through. After a success the return must
      // be concluded, or closing the form would undo the quantity the next step counts on; after a
      // refusal the form is just closed and the return can be opened again.
      if (f.atualiza_item) f.ConcluirClick(f.SpeedButton10);
    });
  };
  const auto devolve = [this](double id, const char* quantidade) {
    // The id is a double, so it is formatted without decimals to give "1" rather than "1.000000".
    // The quantity is passed as SQL text with a point, though the messages show it with a comma.
    db_.Execute(std::string("UPDATE korva_ven.temp_item_pedido SET quantidade = ") + quantidade +
                " WHERE id_devolucao_aberta = " + FormatFloat("0", id));
  };
  devolve(1, "10.5");
  driver_.ExpectMessageContaining("Confirma atualização do pedido?", mrYes)
      .ExpectMessage("A quantidade devolvida do produto 1001 - Picanha bovina resfriada (10,5) é maior que a "
                     "quantidade faturada no pedido 9101 menos a já devolvida (10)! Corrija a devolução.",
                     mrOk);
  atualiza(1);
  // The refusal comes after the user has confirmed, yet neither a returned order nor a returned
  // quantity may remain.
  EXPECT_EQ(Valor("SELECT COUNT(*) FROM korva_ven.devolucao_pedido"), "0");
  EXPECT_EQ(Valor("SELECT NVL(quantidade_devolvida, 0) FROM korva_ven.item_pedido WHERE sequencial_item_pedido = 9101"),
            "0");
  // Six of the ten come back; then only four more can.
  devolve(1, "6");
  driver_.ExpectMessageContaining("Confirma atualização do pedido?", mrYes).ExpectMessage("Processamento Concluído!", mrOk);
  atualiza(1);
  EXPECT_EQ(Valor("SELECT quantidade_devolvida FROM korva_ven.item_pedido WHERE sequencial_item_pedido = 9101"), "6");
  // Return 2 is another return of the same order, so it is measured against the 10 less the 6 that
  // return 1 has already booked.
  devolve(2, "4.5");
  driver_.ExpectMessageContaining("Confirma atualização do pedido?", mrYes)
      .ExpectMessage("A quantidade devolvida do produto 1001 - Picanha bovina resfriada (4,5) é maior que a "
                     "quantidade faturada no pedido 9101 menos a já devolvida (4)! Corrija a devolução.",
                     mrOk);
  atualiza(2);
  devolve(2, "4");
  driver_.ExpectMessageContaining("Confirma atualização do pedido?", mrYes).ExpectMessage("Processamento Concluído!", mrOk);
  atualiza(2);
  EXPECT_EQ(Valor("SELECT quantidade_devolvida FROM korva_ven.item_pedido WHERE sequencial_item_pedido = 9101"), "10");
}

// What the return's steps wrote is undone when the return is cancelled; a reason registered on the
// way is the register's, kept (another clerk may already use it).
TEST_F(DevolucaoAssistenteTest, NothingTheReturnsStepsWroteOutlivesACancelledReturn) {
  // The handlers are nested: the register's handler queues the one for its detail form before
  // clicking B_Novo, which shows that form modally.
  driver_.OnShowModal<sales::TF_MotivoDevolucao>([this](sales::TF_MotivoDevolucao& motivos) {
    driver_.OnShowModal<sales::TF_MotivoDevolucaoDetalhe>([](sales::TF_MotivoDevolucaoDetalhe& d) {
      d.DBEdit1->UserSetText("CLIENTE DESISTIU");
      d.B_Grava->Click();
    });
    motivos.B_Novo->Click();
    motivos.Close();
  });
  // The order matters: confirmation and end of the update first, then the cancel question, which
  // is asked now because the return has already written something.
  driver_.ExpectMessageContaining("Confirma atualização do pedido?", mrYes)
      .ExpectMessage("Processamento Concluído!", mrOk)
      .ExpectMessage("Todo processo já realizado será desfeito! Deseja Continuar o Cancelamento? ", mrYes);
  NoAssistente(1, [this](TF_DevolucaoMercadoriaAssistente& f) {
    f.SpeedButton21->Click();
    // The new reason is already stored before any step of the return runs, so the undo has no
    // claim on it.
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM korva_ven.motivo_devolucao_venda WHERE descricao = 'CLIENTE DESISTIU'"), "1");
    Motivo(f, 1);
    f.B_GerarPedido->Click();
    // ASSERT leaves only this lambda when it fails; NoAssistente still goes on to close the form.
    ASSERT_TRUE(f.atualiza_item);
    f.SpeedButton25->Click();
  });
  EXPECT_EQ(Valor("SELECT COUNT(*) FROM korva_ven.devolucao_pedido"), "0");
  EXPECT_EQ(Valor("SELECT COUNT(*) FROM korva_ven.devolucao_pedido_item"), "0");
  EXPECT_EQ(Valor("SELECT NVL(quantidade_devolvida, 0) FROM korva_ven.item_pedido WHERE sequencial_item_pedido = 9101"),
            "0");
  EXPECT_EQ(Valor("SELECT COUNT(*) FROM korva_ven.motivo_devolucao_venda WHERE descricao = 'CLIENTE DESISTIU'"), "1");
  EXPECT_EQ(Valor("SELECT COUNT(*) FROM korva_ven.devolucao_aberta_peca"), "0");
  EXPECT_EQ(Valor("SELECT COUNT(*) FROM korva_ven.devolucao_aberta_execucao"), "0");
  // "0/-" means not concluded and no longer linked to a returned order; NVL shows the null link as
  // a dash.
  EXPECT_EQ(Valor("SELECT concluida || '/' || NVL(TO_CHAR(id_devolucao_pedido), '-') FROM korva_ven.devolucao_aberta "
                  "WHERE id_devolucao_aberta = 1"),
            "0/-");
}

// A return's pieces are undone only while as the return left them: another clerk's change to one
// keeps them all, told, and the wizard stays on its page (or, closed, leaves them for the next
// opening, which refuses the same way until the change is put right).
TEST_F(DevolucaoAssistenteTest, AnUndoMeetingAPieceAnotherClerkChangedIsRefusedAndKeepsEveryPiece) {
  const char* const recusa =
      "Não foi possível desfazer o registro da devolução 1: a quantidade devolvida do pedido 9101 foi alterada "
      "por outro usuário.\rNada da devolução foi desfeito; o que ela gravou continua registrado e será desfeito "
      "quando a devolução for aberta de novo, depois de acertado.";
  // The refusal is expected twice: from the cancel button, after its question, and from the Close
  // in NoAssistente, which asks nothing beforehand.
  driver_.ExpectMessageContaining("Confirma atualização do pedido?", mrYes)
      .ExpectMessage("Processamento Concluído!", mrOk)
      .ExpectMessage("Todo processo já realizado será desfeito! Deseja Continuar o Cancelamento? ", mrYes)
      .ExpectMessage(recusa, mrOk)
      .ExpectMessage(recusa, mrOk);
  NoAssistente(1, [this](TF_DevolucaoMercadoriaAssistente& f) {
    Motivo(f, 1);
    f.B_GerarPedido->Click();
    ASSERT_TRUE(f.atualiza_item);
    // Another clerk's correction of the returned quantity.
    db_.Execute("UPDATE korva_ven.item_pedido SET quantidade_devolvida = 1 WHERE sequencial_item_pedido = 9101");
    // The return booked 4, but the item now holds 1. The undo finds a value it did not leave there
    // and takes nothing back, not even the pieces that are unchanged.
    f.SpeedButton25->Click();
    // mrNone means the wizard has not ended; the refused cancel leaves the user on the same page.
    EXPECT_EQ(f.ModalResult, mrNone);
    EXPECT_EQ(Pagina(f), "Pagina0");
  });
  // Closed by its window: refused again, and everything stays for the next opening.
  EXPECT_EQ(Valor("SELECT COUNT(*) || '/' || (SELECT COUNT(*) FROM korva_ven.devolucao_aberta_peca) || '/' || "
                  "(SELECT COUNT(*) FROM korva_ven.devolucao_aberta_execucao) FROM korva_ven.devolucao_pedido"),
            "1/1/1");
  // The returned products are kept too, although a cancel that succeeds empties them.
  EXPECT_EQ(Valor("SELECT COUNT(*) FROM korva_ven.temp_item_pedido WHERE id_devolucao_aberta = 1"), "1");
  driver_.ExpectMessageContaining("A devolução 1 foi aberta no assistente por KORVA", mrYes);
  // Opening first tries to undo what the earlier run left. With the quantity still at 1 this is
  // refused again, this time as an exception to the caller instead of a message.
  EXPECT_THROW(sales::ExecutaDevolucaoMercadoria(1), Exception);
  // Put right, the next opening undoes the return and starts it again.
  db_.Execute("UPDATE korva_ven.item_pedido SET quantidade_devolvida = 4 WHERE sequencial_item_pedido = 9101");
  driver_.ExpectMessageContaining("A devolução 1 foi aberta no assistente por KORVA", mrYes);
  NoAssistente(1, [](TF_DevolucaoMercadoriaAssistente& f) { f.SpeedButton13->Click(); });
  // With the quantity back at 4 the undo goes through: 4 less the 4 of this return gives the final
  // 0, and the returned order, its piece and its execution record are gone.
  EXPECT_EQ(Valor("SELECT COUNT(*) || '/' || (SELECT COUNT(*) FROM korva_ven.devolucao_aberta_peca) || '/' || "
                  "(SELECT COUNT(*) FROM korva_ven.devolucao_aberta_execucao) || '/' || (SELECT "
                  "NVL(quantidade_devolvida, 0) FROM korva_ven.item_pedido WHERE sequencial_item_pedido = 9101) "
                  "FROM korva_ven.devolucao_pedido"),
            "0/0/0/0");
}

// The conclusion checks again, under the lock, that the returned order's products did not come
// back beyond what was invoiced (booked meanwhile by another way): refused, told, the wizard stays.
TEST_F(DevolucaoAssistenteTest, TheConclusionChecksTheReturnedQuantitiesAgainUnderTheLock) {
  driver_.ExpectMessageContaining("Confirma atualização do pedido?", mrYes)
      .ExpectMessage("Processamento Concluído!", mrOk)
      .ExpectMessage("A quantidade devolvida do produto 1001 - Picanha bovina resfriada (4) é maior que a "
                     "quantidade faturada no pedido 9101 menos a já devolvida (3)! Corrija a devolução.",
                     mrOk);
  NoAssistente(1, [this](TF_DevolucaoMercadoriaAssistente& f) {
    Motivo(f, 1);
    f.B_GerarPedido->Click();
    // The 11 includes the 4 this return booked, so 7 came back by other ways. That leaves 10 - 7 =
    // 3, less than the 4 of this return, which is why the message names 4 and 3.
    db_.Execute("UPDATE korva_ven.item_pedido SET quantidade_devolvida = 11 WHERE sequencial_item_pedido = 9101");
    f.ConcluirClick(f.SpeedButton10);
    EXPECT_EQ(f.ModalResult, mrNone);
    EXPECT_EQ(Valor("SELECT NVL(concluida, 0) FROM korva_ven.devolucao_aberta WHERE id_devolucao_aberta = 1"), "0");
    // Back at 4, the whole quantity is this return's own, so 4 is measured against 10 and the same
    // click now concludes without reopening the wizard.
    db_.Execute("UPDATE korva_ven.item_pedido SET quantidade_devolvida = 4 WHERE sequencial_item_pedido = 9101");
    f.ConcluirClick(f.SpeedButton10);
    EXPECT_NE(f.ModalResult, mrNone);
  });
  // "1/1/0": concluded, linked to returned order 1, and with no pieces left, since a concluded
  // return has nothing more to undo.
  EXPECT_EQ(Valor("SELECT concluida || '/' || id_devolucao_pedido || '/' || (SELECT COUNT(*) FROM "
                  "korva_ven.devolucao_aberta_peca) FROM korva_ven.devolucao_aberta WHERE id_devolucao_aberta = 1"),
            "1/1/0");
}

// The returned products' booking fails half-way (its sequence is missing).
class DevolucaoAtualizacaoFalhaTest : public DevolucaoAssistenteTest {
 protected:
  // Gives return 1 a second returned product. It is the one the trigger refuses; the return's own
  // product does not match the trigger's condition, so without this row the update would succeed.
  DevolucaoAtualizacaoFalhaTest() : DevolucaoAssistenteTest({}) {
    db_.Execute("INSERT INTO korva_ven.temp_item_pedido (id_temp_item_pedido, id_devolucao_aberta, sequencial_produto, "
             "quantidade, tipo_unidade_medida, desconto) VALUES (10, 1, 2, 1, 'P', 42.5)");
  }
};

TEST_F(DevolucaoAtualizacaoFalhaTest, AnOrderUpdateThatFailsKeepsNothingAndMayBeTriedAgain) {
  driver_.ExpectMessageContaining("Confirma atualização do pedido?", mrYes);
  NoAssistente(1, [this](TF_DevolucaoMercadoriaAssistente& f) {
    Motivo(f, 1);
    // The second returned product is booked on an item the order's table refuses.
    ASSERT_EQ(sqlite3_exec(sql::SqliteHandle(db_.Database().Handle()),
                           "CREATE TRIGGER \"korva_ven.tg_recusa_item\" BEFORE INSERT ON "
                           "\"korva_ven.devolucao_pedido_item\" WHEN NEW.sequencial_produto = 2 BEGIN "
                           "SELECT RAISE(ABORT, 'item recusado'); END",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    f.B_GerarPedido->Click();
    EXPECT_FALSE(f.atualiza_item);
    // The update stays available for another try, while the way on remains shut as long as it has
    // not succeeded.
    EXPECT_TRUE(f.B_GerarPedido->Enabled);
    EXPECT_FALSE(f.SpeedButton2->Enabled);
    EXPECT_TRUE(f.SpeedButton1->Enabled);
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM korva_ven.devolucao_pedido"), "0");
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM korva_ven.devolucao_pedido_item"), "0");
    EXPECT_EQ(Valor("SELECT NVL(quantidade_devolvida, 0) FROM korva_ven.item_pedido WHERE sequencial_item_pedido = 9101"),
              "0");
  });
}

}  // namespace
}  // namespace korva::test

namespace korva::test {
namespace {

// Return 1 re-invoiced: the order entry opened on a new order of the returns branch, its header
// filled as the user leaves each field.
class DevolucaoDigitacaoPedidoTest : public DevolucaoAssistenteTest {
 protected:
  // Walks the wizard up to the order entry and plays acao on it. The order form's handler is
  // registered before the wizard starts, because b_Pedido shows that form in the middle of the
  // wizard's own action.
  void NaDigitacao(const std::function<void(TF_DevolucaoDigitacaoPedido&)>& acao) {
    driver_.ExpectMessageContaining("Confirma atualização do pedido?", mrYes).ExpectMessage("Processamento Concluído!", mrOk);
    driver_.OnShowModal<TF_DevolucaoDigitacaoPedido>([&acao](TF_DevolucaoDigitacaoPedido& f) {
      acao(f);
      if (f.Visible) f.Close();
    });
    NoAssistente(1, [](TF_DevolucaoMercadoriaAssistente& f) {
      Motivo(f, 1);
      f.B_GerarPedido->Click();
      f.SpeedButton2->Click();
      f.b_Pedido->Click();
      // Concluded after the order form closes, so that closing the wizard does not undo the return
      // and the final queries see only what the order entry did.
      f.ConcluirClick(f.SpeedButton10);
    });
  }
  // The header as the user types it: region, agent, client (another order of the client today is
  // accepted), category, table, condition and species.
  void Cabecalho(TF_DevolucaoDigitacaoPedido& f, bool saidas = true) {
    data::Query& p = f.Pedido();
    p.FieldByName("SEQUENCIAL_REGIAO_VENDA").SetValue(Variant(3));
    p.FieldByName("CODIGO_ENTIDADE_REPRESENTANTE").SetValue(Variant(31));
    // Leaving the agent's edit turns the typed entity 31 into the agent's code 3, the same code
    // the other branch sets.
    if (saidas) f.DBEdit1Exit(f.DBEdit1);
    else p.FieldByName("CODIGO_REPRESENTANTE").SetValue(Variant(3));
    p.FieldByName("CODIGO_ENTIDADE_CLIENTE").SetValue(Variant(11));
    if (saidas) {
      driver_.ExpectMessage("Já existe pedido para este Cliente nesta mesma data! Deseja continuar?", mrYes);
      f.DBEdit4Exit(f.DBEdit4);
    } else {
      p.FieldByName("CODIGO_CLIENTE").SetValue(Variant(11));
    }
    p.FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO").SetValue(Variant(1));
    p.FieldByName("NUMERO_TABELA").SetValue(Variant(1));
    p.FieldByName("CODIGO_CONDICAO_PAGAMENTO").SetAsString("28");
    p.FieldByName("ID_ESPECIE_COBRANCA").SetValue(Variant(1));
  }
};

// "&Devolução", where the order form shows it, opens the refund approval detail of the return:
// the latest receivable of the returned order and the order being typed, in the form's mode 1.
TEST_F(DevolucaoDigitacaoPedidoTest, TheReturnButtonOpensTheRefundDetailOfTheReturnsReceivableAndOrder) {
  db_.Execute("INSERT INTO korva_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_pedido) "
              "SELECT 99999, sequencial_pedido FROM korva_ven.pedido WHERE numero_pedido = 9101");
  // Start values that no correct run can leave, so the checks at the end also fail if the detail
  // is never shown.
  double titulo = -1, pedido = -1;
  int modo = -1;
  driver_.OnShowModal<finance::TF_AprovacaoTituloPagarDetalhe>([&](finance::TF_AprovacaoTituloPagarDetalhe& d) {
    titulo = d.SequencialTituloReceber;
    pedido = d.SequencialPedido;
    modo = d.titulo_historico;
    EXPECT_FALSE(d.b_pedido->Enabled);
    d.Close();
  });
  double esperado = 0;
  NaDigitacao([&](TF_DevolucaoDigitacaoPedido& f) {
    f.B_Devolucao->Visible = f.B_Devolucao->Enabled = true;
    esperado = f.Pedido().FieldByName("SEQUENCIAL_PEDIDO").AsFloat();
    f.B_Devolucao->Click();
    // Queued for the Close in NaDigitacao: the new order is still unsaved, and the answer drops
    // it.
    driver_.ExpectMessage("Dados alterados. Deseja gravar o registro?", mrNo);
  });
  EXPECT_EQ(titulo, 99999);
  EXPECT_EQ(pedido, esperado);
  // Rules out an agreement at 0, which would pass the comparison above if the new order had no key
  // yet.
  EXPECT_GT(esperado, 0);
  EXPECT_EQ(modo, 1);
}

TEST_F(DevolucaoDigitacaoPedidoTest, AProductReturnedWithoutBillingUnitEntersAtZeroAndLeavingRemovesTheOrder) {
  db_.Execute("UPDATE korva_ven.temp_item_pedido SET unidade_medida_faturamento = NULL WHERE id_devolucao_aberta = 1");
  NaDigitacao([this](TF_DevolucaoDigitacaoPedido& f) {
    Cabecalho(f);
    EXPECT_EQ(f.Pedido().FieldByName("CODIGO_REPRESENTANTE").AsString(), "3");
    EXPECT_EQ(f.Pedido().FieldByName("DESCRICAO_CONDICAO_PAGAMENTO").AsString(), "28 dias");
    driver_.ExpectMessage("Já existe pedido para este Cliente nesta mesma data! Deseja continuar?", mrYes);
    // Adding products posts the order first, so the question about another order today comes a
    // second time here, after the one on leaving the client.
    f.b_adiciona->Click();
    ASSERT_EQ(f.Q_Item_Pedido.RecordCount(), 1);
    EXPECT_EQ(f.Q_Item_Pedido.FieldByName("VALOR_UNITARIO").AsFloat(), 0);
    EXPECT_FALSE(f.b_adiciona->Enabled);
    EXPECT_TRUE(f.b_Composicao->Enabled);
    // Adding again does not repeat the product.
    f.b_adiciona->Enabled = true;
    f.b_adiciona->Click();
    EXPECT_EQ(f.Q_Item_Pedido.RecordCount(), 1);
    driver_.ExpectMessage("Há produto(s) com valor unitário zerado! Se abandonar a tela seu pedido será excluído. "
                          "Deseja continuar?",
                          mrYes);
    f.B_Sair->Click();
  });
  // The one order left in the branch is 9101, the returned one. The link to the re-invoiced order
  // and the romaneio go with the abandoned order.
  EXPECT_EQ(Valor("SELECT COUNT(*) FROM korva_ven.pedido WHERE codigo_empresa = 9"), "1");
  EXPECT_EQ(Valor("SELECT COUNT(*) FROM korva_ven.devolucao_pedido_refaturado"), "0");
  EXPECT_EQ(Valor("SELECT COUNT(*) FROM korva_ven.romaneio WHERE codigo_empresa = 9"), "0");
}

TEST_F(DevolucaoDigitacaoPedidoTest, ATypedPriceBelowTheTablesMinimumIsRefusedWithThatPrice) {
  db_.Execute("UPDATE korva.config_korva SET utiliza_tabela_preco = 1");
  NaDigitacao([this](TF_DevolucaoDigitacaoPedido& f) {
    Cabecalho(f);
    driver_.ExpectMessage("Já existe pedido para este Cliente nesta mesma data! Deseja continuar?", mrYes);
    f.b_adiciona->Click();
    data::Query& itens = f.Q_Item_Pedido;
    ASSERT_EQ(itens.RecordCount(), 1);
    EXPECT_EQ(itens.State(), data::dsEdit);
    // Leaving the quantity shows the item's new total.
    itens.FieldByName("QUANTIDADE").SetValue(Variant(3));
    // Moving to another column is what leaves the quantity and recalculates the total: 3 x 69.90 =
    // 209.70.
    f.DBGrid1->SetSelectedIndex(5);
    EXPECT_DOUBLE_EQ(itens.FieldByName("VALOR_TOTAL").AsFloat(), 209.7);
    itens.FieldByName("VALOR_UNITARIO").SetValue(Variant(69.89));
    driver_.ExpectMessage("Valor unitário não pode ser menor que 69,90 !", mrOk);
    // One cent below the minimum is enough to stop the Post. EAbort ends it after the message, and
    // the row stays in edit, so the price can be corrected and posted again; exactly 69.90 passes.
    EXPECT_THROW(itens.Post(), EAbort);
    EXPECT_EQ(itens.FieldByName("TIPO_UNIDADE_MEDIDA").AsString(), "P");
    itens.FieldByName("VALOR_UNITARIO").SetValue(Variant(69.9));
    itens.Post();
    f.B_GravaClick(f.B_Grava);
  });
  EXPECT_EQ(Valor("SELECT i.quantidade || '/' || i.valor_unitario || '/' || i.valor_unitario_tabela FROM korva_ven.item_pedido i, "
                  "korva_ven.pedido p WHERE p.sequencial_pedido = i.sequencial_pedido AND p.codigo_empresa = 9 "
                  "AND p.sequencial_pedido <> 9101"),
            "3/69,9/69,9");
  // A saved order keeps its romaneio, unlike one removed on leaving the form.
  EXPECT_EQ(Valor("SELECT COUNT(*) FROM korva_ven.romaneio WHERE codigo_empresa = 9"), "1");
}

TEST_F(DevolucaoDigitacaoPedidoTest, AnOrderEnteredBySalesTeamNeedsATeamOfTheUser) {
  db_.Execute("UPDATE korva_ven.parametros SET filtro_digitacao_pedido = 'E' WHERE codigo_empresa = 9");
  NaDigitacao([this](TF_DevolucaoDigitacaoPedido& f) {
    EXPECT_TRUE(f.Panel_EquipeVenda->Visible);
    EXPECT_FALSE(f.Panel_RegiaoVenda->Visible);
    // The header is filled without the exit handlers, so the question about another order today is
    // first asked when b_adiciona tries to post.
    Cabecalho(f, false);
    driver_.ExpectMessage("Já existe pedido para este Cliente nesta mesma data! Deseja continuar?", mrYes)
        .ExpectMessage("O usuário \"KORVA\" não possui permissão de cadastro de pedidos\rem nenhuma Equipe de Venda. "
                       "Complemente o cadastro de Equipe de Vendas por usuários.",
                       mrOk);
    f.b_adiciona->Click();
    // The refused order is not stored and remains a new record being typed. Cancelling it lets
    // NaDigitacao close the form without the question about altered data.
    EXPECT_EQ(f.Pedido().State(), data::dsInsert);
    f.Pedido().Cancel();
  });
  EXPECT_EQ(Valor("SELECT COUNT(*) FROM korva_ven.pedido WHERE codigo_empresa = 9"), "1");
}

}  // namespace
}  // namespace korva::test
