// A finance clerk receiving a receivable of the day's first load list while the invoicing clerk
// undoes that order's invoicing, each in a session of its own on the demo database of either
// engine: the receipt clerk is held inside its transaction, its receipt being written, when the
// undo comes; the undo waits for it and then finds the receivable received, so it is refused
// naming it, and the note, the receivable and its receipt stay.
#include <thread>

#include "platform/base/exceptions.h"
#include "reliability/clerks_engines.h"
#include "server/database_setup.h"

namespace korva::test {
namespace {

// A cash receipt (write-off type 1) of receivable 10001 (order 2's note, 7.500,00).
const std::string kRecebido =
    "form TF_Recebimento_Titulo\n"
    "type Edit1 = 10001\n"
    "type Edit3 = 1\n"
    "key Edit3 Tab\n"
    "click b_baixar\n"
    "form TF_Recebimento_Titulo_Banco_Detalhe\n"
    "expect DBEdit6 ~ 7.500,00\n"
    "click B_Grava\n"
    "form TF_Recebimento_Titulo\n"
    "expect DBGrid3 = 0\n"
    "close\n";

class UndoReceiptClerksTest : public ClerksEnginesTest {
 protected:
  void SetUp() override {
    ClerksEnginesTest::SetUp();
    if (IsSkipped()) return;
    tela_ = "ex_recebimento_titulo";
    Execute("BEGIN KORVA_VEN.PKG_NOTA_SAIDA.FATURAMENTO(1); END;");
  }
};

TEST_P(UndoReceiptClerksTest, AnUndoMeetingAReceiptBeingWrittenIsRefusedAndKeepsTheReceivableAndItsReceipt) {
  Retido recebimento = ClerkRetido(kRecebido, "INSERT INTO \"korva_fin.recebimento_fatura\"",
                                   "SELECT 1 FROM korva_fin.titulo_receber WHERE \"SEQUENCIAL_TITULO_RECEBER\" = "
                                   "10001 FOR UPDATE");
  std::string recusa;
  std::thread desfaz([this, &recusa] {
    auto sessao = server::OpenDatabase(database_);
    sessao->StartTransaction();
    try {
      sessao->Execute("BEGIN KORVA_VEN.PKG_NOTA_SAIDA.DESFAZER_FATURAMENTO(1, 2); END;");
      sessao->Commit();
    } catch (const EDatabaseError& erro) {
      recusa = erro.what();
      sessao->Rollback();
    }
  });
  if (Postgres())
    EXPECT_TRUE(recebimento.guarda->WaitForLockWaiters(2)) << "the undo never met the receipt";
  else
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
  recebimento.Solta();
  ExpectFinished(*recebimento.clerk);
  desfaz.join();
  EXPECT_NE(recusa.find("ORA-20001: O título a receber 10001-1 já possui recebimento"), std::string::npos) << recusa;
  EXPECT_EQ(Scalar("SELECT COUNT(*) || '|' || MIN(t.valor_recebido) || '|' || "
                   "(SELECT COUNT(*) FROM korva_fin.recebimento_fatura r WHERE r.sequencial_titulo_receber = 10001) "
                   "|| '|' || (SELECT situacao FROM korva_ven.pedido WHERE sequencial_pedido = 2) "
                   "FROM korva_mat.nota_saida n, korva_fin.titulo_receber t WHERE n.sequencial_pedido = 2 "
                   "AND t.sequencial_titulo_receber = 10001")
                .AsString(),
            "1|7500|1|F");
}

INSTANTIATE_TEST_SUITE_P(Motores, UndoReceiptClerksTest, testing::Values(Motor::SQLite, Motor::PostgreSQL), NomeMotor);

}  // namespace
}  // namespace korva::test
