// Finance clerks receiving the same receivable at once on the receipt screen, each a korva-host
// run process on the demo database of either engine, the day's first load list invoiced (its
// note 1's receivable, 10000, open for 11.822,95): the title is received once; a clerk who read it
// open before another clerk's receipt was written is told it was settled, with nothing written;
// a clerk killed while its receipt is being written leaves the receipt whole or absent, and the
// title is still received once; a clerk typing the cheques of a receipt keeps no other clerk from
// writing; an undo of the invoicing meeting a receipt is refused, and so is the delete of a
// slaughterhouse note whose receivable a finance clerk is receiving; a cheque left by a clerk
// killed with the cheque dialog open is stored once.
#include <thread>

#include "platform/base/exceptions.h"
#include "reliability/clerks_engines.h"
#include "server/database_setup.h"
#include "support/host_scripts.h"

namespace korva::test {
namespace {

// A cash receipt (write-off type 1) of a receivable, confirmed on the receipt detail with the
// amount it shows.
std::string Recebe(int titulo, const std::string& valor) {
  return "form TF_Recebimento_Titulo\n"
         "type Edit1 = " + std::to_string(titulo) + "\n"
         "type Edit3 = 1\n"
         "key Edit3 Tab\n"
         "click b_baixar\n"
         "form TF_Recebimento_Titulo_Banco_Detalhe\n"
         "expect DBEdit6 ~ " + valor + "\n"
         "click B_Grava\n";
}
std::string Recebido(int titulo, const std::string& valor) {
  return Recebe(titulo, valor) + "form TF_Recebimento_Titulo\nexpect DBGrid3 = 0\nclose\n";
}
const std::string kRecebido = Recebido(10000, "11.822,95");
const std::string kRecusado = Recebe(10000, "11.822,95") +
                              "error Título receber inexistente nesta empresa ou já liquidado !\n"
                              "form TF_Recebimento_Titulo\n"
                              "close\n";

// The receipt's check of its title, made once with no lock held and again as the receipt's
// transaction begins.
constexpr const char* kVerificacaoDoTitulo = "\"LIQUIDADO\"";
// The receipt itself, inside its transaction.
constexpr const char* kInsercaoDoRecebimento = "INSERT INTO \"korva_fin.recebimento_fatura\"";
// On PostgreSQL the clerk is held as its receipt settles the title.
constexpr const char* kTitulo = "SELECT 1 FROM korva_fin.titulo_receber WHERE \"SEQUENCIAL_TITULO_RECEBER\" = 10000 FOR UPDATE";

class ReceiptsClerksTest : public ClerksEnginesTest {
 protected:
  void SetUp() override {
    ClerksEnginesTest::SetUp();
    if (IsSkipped()) return;
    tela_ = "ex_recebimento_titulo";
    Execute("BEGIN KORVA_VEN.PKG_NOTA_SAIDA.FATURAMENTO(1); END;");
  }
  // The receipts of a receivable, what they add up to, and whether it is settled.
  std::string Recebimentos(int titulo = 10000) {
    const std::string chave = std::to_string(titulo);
    return Scalar("SELECT COUNT(*) || '|' || NVL(SUM(r.valor_bruto), 0) || '|' || "
                  "(SELECT NVL2(t.data_baixa, 'liquidado', 'aberto') || '|' || t.valor_recebido "
                  "FROM korva_fin.titulo_receber t WHERE t.sequencial_titulo_receber = " + chave + ") "
                  "FROM korva_fin.recebimento_fatura r WHERE r.sequencial_titulo_receber = " + chave)
        .AsString();
  }
};

TEST_P(ReceiptsClerksTest, TwoClerksReceivingOneTitleWriteOneReceiptAndTheOtherIsTold) {
  if (!Postgres()) {
    // The second clerk read the title open and confirmed its receipt; the first one holds the lock
    // as its receipt begins, and the second then waits for it.
    auto segundo = ClerkStoppedAt(kRecusado, kVerificacaoDoTitulo);
    auto primeiro = ClerkStoppedAt(kRecebido, kVerificacaoDoTitulo, 2);
    segundo->Continue();
    primeiro->Continue();
    ExpectFinished(*primeiro);
    ExpectFinished(*segundo);
  } else {
    Retido primeiro = ClerkRetido(kRecebido, kInsercaoDoRecebimento, kTitulo);
    auto outros = OutrosClerks({kRecusado}, "", primeiro);
    primeiro.Solta();
    ExpectFinished(*primeiro.clerk);
    for (auto& clerk : outros) ExpectFinished(*clerk);
  }
  EXPECT_EQ(Recebimentos(), "1|11822,95|liquidado|11822,95");
}

TEST_P(ReceiptsClerksTest, AClerkKilledWhileItsReceiptIsWrittenLeavesItWholeOrAbsentAndTheTitleIsReceivedOnce) {
  Retido primeiro = ClerkRetido(kRecebido, kInsercaoDoRecebimento, kTitulo);
  // On PostgreSQL another clerk read the title open meanwhile and waits for the first one's lock.
  std::vector<std::unique_ptr<ChildProcess>> outros;
  if (Postgres()) outros = OutrosClerks({kRecebido}, "", primeiro);
  primeiro.clerk->Kill();
  if (Postgres()) {
    primeiro.guarda->Execute("ROLLBACK");
    for (auto& clerk : outros) ExpectFinished(*clerk);
  } else {
    EXPECT_EQ(Recebimentos(), "0|0|aberto|0");
    RunClerk(kRecebido);
  }
  EXPECT_EQ(Recebimentos(), "1|11822,95|liquidado|11822,95");
}

// Each clerk's write-off rows are its session's own: another clerk opening the receipt screen and
// receiving another title while this one's write-off is pending leaves them as they were.
TEST_P(ReceiptsClerksTest, TwoClerksReceivingTwoTitlesAtOnceEachWriteTheirOwnReceipt) {
  // The first clerk has written its work row and comes to read it back for the receipt detail.
  auto primeiro = ClerkStoppedAt(kRecebido, "SELECT \"WORK_RECEBIMENTO\".");
  RunClerk(Recebido(10001, "7.500,00"));
  primeiro->Continue();
  ExpectFinished(*primeiro);
  EXPECT_EQ(Recebimentos(10000), "1|11822,95|liquidado|11822,95");
  EXPECT_EQ(Recebimentos(10001), "1|7500|liquidado|7500");
}

// The cheque of a receipt by post-dated cheque: of the whole amount the editor proposes, typed by
// its CMC-7 line.
std::string ChequeDoValor(const std::string& valor) {
  return "expect DBEdit9 ~ " + valor + "\n"
         "click B_CodigoBarra\n"
         "type DBEdit4 = 237123446710001011234565555553\n";
}

// One clerk has the cheque dialog open, its editor reading the cheque's bank, while another clerk
// receives another title in cash: the other clerk's receipt goes through at once (it waits no
// longer than the usual wait for the lock), and the cheque receipt is then written whole.
TEST_P(ReceiptsClerksTest, AClerksOpenChequeDialogKeepsNoOtherClerksReceiptWaiting) {
  const std::string vencimento = Scalar("SELECT TO_CHAR(TRUNC(SYSDATE) + 30, 'DD/MM/YYYY') FROM DUAL").AsString();
  auto cheque = ClerkStoppedAt(RecebeComCheque("10000", ChequeDoValor("11.822,95"), vencimento), "korva_fin.banco");
  RunClerk(Recebido(10001, "7.500,00"));
  EXPECT_EQ(Recebimentos(10001), "1|7500|liquidado|7500");
  cheque->Continue();
  ExpectFinished(*cheque);
  EXPECT_EQ(Scalar("SELECT COUNT(*) || '|' || SUM(r.valor_liquido) || '|' || MIN(c.numero_cheque) || '|' || "
                   "MIN(c.valor) FROM korva_fin.recebimento_titulo_cheque r, korva_fin.link_recebimento_cheque l, "
                   "korva_fin.cheque_pre c WHERE l.id_recebimento_titulo_cheque = r.id_recebimento_titulo_cheque "
                   "AND c.sequencial_cheque_pre = l.sequencial_cheque_pre AND r.sequencial_titulo_receber = 10000")
                .AsString(),
            "1|11822,95|101|11822,95");
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_fin.cheque_pre"), 1);
}

// The invoicing clerk undoes order 2's invoicing while a finance clerk's receipt of its receivable
// (10001, 7.500,00) is being written: the undo waits for it and then finds the receivable
// received, so it is refused naming it, and the note, the receivable and its receipt stay.
TEST_P(ReceiptsClerksTest, AnUndoMeetingAReceiptBeingWrittenIsRefusedAndKeepsTheReceivableAndItsReceipt) {
  Retido recebimento = ClerkRetido(Recebido(10001, "7.500,00"), kInsercaoDoRecebimento,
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

// A finance clerk's program ends with the cheque dialog of a receipt open, its cheque saved (bank
// 237, agency 1234, account 555555, number 101, 11.822,95) and its receipt being written, on the
// demo database of either engine (the day's first load list invoiced, receivable 10000 open).
// The next clerk who receives that customer's title by cheque finds the loose cheque listed and
// is told so; the cheque is stored once whatever that clerk does: uses it, types it again (told it
// is in the register) or deletes it.
constexpr const char* kLinhaCmc7 = "237123446710001011234565555553";

// The receipt of receivable 10000 by cheque up to its dialog, the loose cheque listed and told.
const std::string kAbreComChequeSolto =
    "form TF_Recebimento_Titulo\n"
    "type Edit1 = 10000\n"
    "type Edit3 = 3\n"
    "key Edit3 Tab\n"
    "click b_baixar\n"
    "message-containing OK Há cheque(s) deste cliente gravado(s) sem recebimento\n"
    "form TF_Recebimento_Titulo_Cheque\n"
    "expect DBGrid2 = 1\n";
// The receipt confirmed with the cheques listed.
const std::string kConfirma =
    "form TF_Recebimento_Titulo_Cheque\n"
    "click B_OK\n"
    "form TF_Recebimento_Titulo\n"
    "expect DBGrid3 = 0\n"
    "close\n";

class ChequeClerksTest : public ReceiptsClerksTest {
 protected:
  void SetUp() override {
    ReceiptsClerksTest::SetUp();
    if (IsSkipped()) return;
    vencimento_ = Scalar("SELECT TO_CHAR(TRUNC(SYSDATE) + 30, 'DD/MM/YYYY') FROM DUAL").AsString();
    // The first clerk, ended while its receipt is being written (on PostgreSQL it waits there for
    // the title this test's session holds).
    Retido morto = ClerkRetido(RecebeComCheque("10000",
                                               "expect DBEdit9 ~ 11.822,95\nclick B_CodigoBarra\n"
                                               "type DBEdit4 = " + std::string(kLinhaCmc7) + "\n",
                                               vencimento_),
                               "INSERT INTO \"korva_fin.recebimento_titulo_cheque\"", kTitulo);
    morto.clerk->Kill();
    if (morto.guarda) morto.guarda->Execute("ROLLBACK");
    EXPECT_EQ(Cheques(), "1|101|0|aberto");
  }
  // The cheques in the register, the number of the first, its receipts and the title's state.
  std::string Cheques() {
    return Scalar("SELECT COUNT(*) || '|' || MIN(c.numero_cheque) || '|' || "
                  "(SELECT COUNT(*) FROM korva_fin.link_recebimento_cheque l) || '|' || "
                  "(SELECT NVL2(t.data_baixa, 'liquidado', 'aberto') FROM korva_fin.titulo_receber t "
                  "WHERE t.sequencial_titulo_receber = 10000) FROM korva_fin.cheque_pre c")
        .AsString();
  }
  std::string vencimento_;
};

TEST_P(ChequeClerksTest, TheNextClerkReceivesTheTitleWithTheLooseCheque) {
  RunClerk(kAbreComChequeSolto + kConfirma);
  EXPECT_EQ(Cheques(), "1|101|1|liquidado");
}

TEST_P(ChequeClerksTest, TheSameChequeTypedAgainIsToldAndTheLooseOneIsUsed) {
  RunClerk(kAbreComChequeSolto +
           "click SpeedButton1\n"
           "form TF_Recebimento_Titulo_Cheque_Detalhe\n"
           "type DBEdit9 = 11822,95\n"
           "click B_CodigoBarra\n"
           "type DBEdit4 = " + kLinhaCmc7 + "\n"
           "type DBDateEdit1 = " + vencimento_ + "\n"
           "click B_Grava\n"
           "message OK O cheque 101 do banco 237, agência 1234, conta 555555 já está cadastrado, ainda sem "
           "recebimento (de outro recebimento em andamento ou não concluído).\n"
           "form TF_Recebimento_Titulo_Cheque_Detalhe\n"
           "close\n"
           "message No Dados alterados. Deseja gravar o registro?\n"
           "form TF_Recebimento_Titulo_Cheque\n"
           "expect DBGrid2 = 1\n" +
           kConfirma);
  EXPECT_EQ(Cheques(), "1|101|1|liquidado");
}

TEST_P(ChequeClerksTest, TheLooseChequeDeletedLeavesTheRegisterEmptyAndTheTitleOpen) {
  RunClerk(kAbreComChequeSolto +
           "click SpeedButton3\n"
           "message Yes Deseja excluir registro?\n"
           "form TF_Recebimento_Titulo_Cheque\n"
           "expect DBGrid2 = 0\n"
           "click B_Cancela\n"
           "form TF_Recebimento_Titulo\n"
           "close\n");
  EXPECT_EQ(Scalar("SELECT COUNT(*) || '|' || (SELECT NVL2(t.data_baixa, 'liquidado', 'aberto') FROM "
                   "korva_fin.titulo_receber t WHERE t.sequencial_titulo_receber = 10000) FROM korva_fin.cheque_pre")
                .AsString(),
            "0|aberto");
}

// The slaughterhouse branch (company 8) of the demo: the invoicing clerk distributes today's load
// list, builds its note (200) by hand and gives it its receivable (200-1, 1.950,00) on the
// invoiced notes, which the branch lets its clerks add, change and delete.
const std::string kNotaDistribuida = NotasDoRomaneioDistribuido(true) +
                                      "click b_modifica\n"
                                      "form TF_Faturamento_Nota_Saida\n"
                                      "page PageControl1 = Tít&ulos\n"
                                      "type Edit1 = 1\n"
                                      "key Edit1 Tab\n"
                                      "type Edit2 = 3\n"
                                      "key Edit2 Tab\n"
                                      "type Edit3 = 28\n"
                                      "key Edit3 Tab\n"
                                      "click b_gerar_titulos\n"
                                      "close\n" +
                                      SaiDasNotasDoRomaneioDistribuido();
// The invoicing clerk opens the load list's invoiced notes again and deletes the note; `desfecho`
// is what the clerk is told once the deletion is confirmed.
std::string ExcluiNotaDistribuida(const std::string& desfecho) {
  return NotasDoRomaneioDistribuido(false) +
         "click b_excluir\n"
         "message Yes Deseja excluir registro?\n" +
         desfecho + SaiDasNotasDoRomaneioDistribuido();
}

class ButcherNoteClerksTest : public ClerksEnginesTest {
 protected:
  void SetUp() override {
    ClerksEnginesTest::SetUp();
    if (IsSkipped()) return;
    opcoes_ = {"--empresa", "8"};
    Execute("UPDATE korva.config_korva SET faturamento_manual = 1");
    // Today's load list, as the demo has it, at any hour the test runs.
    Execute("UPDATE korva_ven.romaneio SET data = TRUNC(SYSDATE) + 0.25 WHERE sequencial_romaneio = 80");
    RunClerk(kNotaDistribuida);
    titulo_ = Scalar("SELECT t.sequencial_titulo_receber FROM korva_fin.titulo_receber t, korva_mat.nota_saida n, "
                     "korva_fin.relacionamento_titulo_receber r WHERE n.codigo_empresa = 8 AND "
                     "r.sequencial_nota_saida = n.sequencial_nota_saida AND t.sequencial_titulo_receber = "
                     "r.sequencial_titulo_receber AND t.numero_titulo = '200-1'")
                  .AsInteger();
    ASSERT_NE(titulo_, 0);
  }
  // The branch's note, its receivables and their receipts.
  std::string Linhas() {
    return Scalar("SELECT (SELECT COUNT(*) FROM korva_mat.nota_saida WHERE codigo_empresa = 8) || '|' || "
                  "(SELECT COUNT(*) FROM korva_fin.titulo_receber WHERE codigo_empresa = 8) || '|' || "
                  "(SELECT COUNT(*) || ':' || NVL(SUM(valor_bruto), 0) FROM korva_fin.recebimento_fatura "
                  "WHERE sequencial_titulo_receber = " + std::to_string(titulo_) + ") FROM dual")
        .AsString();
  }
  int64_t titulo_ = 0;
};

// A finance clerk receives the note's receivable in cash while the invoicing clerk deletes the
// note: the delete waits for the receipt and is then refused naming the receivable, and the note,
// its receivable and the receipt stay.
TEST_P(ButcherNoteClerksTest, ADeleteMeetingAReceiptBeingWrittenIsRefusedAndKeepsTheNoteAndItsReceivable) {
  // The delete's clerk has read the receivable open, before its question.
  auto exclusao = ClerkStoppedAt(ExcluiNotaDistribuida("error A nota não pode ser excluída, pois o título 200-1 "
                                                       "desta Nota já possui recebimento\n"),
                                 "\"NUMERO_TITULO\"");
  tela_ = "ex_recebimento_titulo";
  const std::string chave = std::to_string(titulo_);
  Retido recebimento = ClerkRetido(Recebido(static_cast<int>(titulo_), "1.950,00"), kInsercaoDoRecebimento,
                                   "SELECT 1 FROM korva_fin.titulo_receber WHERE \"SEQUENCIAL_TITULO_RECEBER\" = " +
                                       chave + " FOR UPDATE");
  exclusao->Continue();
  if (Postgres())
    EXPECT_TRUE(recebimento.guarda->WaitForLockWaiters(2)) << "the delete never met the receipt";
  else
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
  recebimento.Solta();
  ExpectFinished(*recebimento.clerk);
  ExpectFinished(*exclusao);
  EXPECT_EQ(Linhas(), "1|1|1:1950");
}

// Without a receipt the note goes with its receivable.
TEST_P(ButcherNoteClerksTest, ANoteWithoutReceiptGoesWithItsReceivable) {
  RunClerk(ExcluiNotaDistribuida(""));
  EXPECT_EQ(Linhas(), "0|0|0:0");
}

INSTANTIATE_TEST_SUITE_P(Motores, ReceiptsClerksTest, testing::Values(Motor::SQLite, Motor::PostgreSQL), NomeMotor);
INSTANTIATE_TEST_SUITE_P(Motores, ChequeClerksTest, testing::Values(Motor::SQLite, Motor::PostgreSQL), NomeMotor);
INSTANTIATE_TEST_SUITE_P(Motores, ButcherNoteClerksTest, testing::Values(Motor::SQLite, Motor::PostgreSQL), NomeMotor);


}  // namespace
}  // namespace korva::test
