// A finance clerk's program ends with the cheque dialog of a receipt open, its cheque saved (bank
// 237, agency 1234, account 555555, number 101, 11.822,95) and its receipt being written, on the
// demo database of either engine (the day's first load list invoiced, receivable 10000 open).
// The next clerk who receives that customer's title by cheque finds the loose cheque listed and
// is told so; the cheque is stored once whatever that clerk does: uses it, types it again (told it
// is in the register) or deletes it.
#include "reliability/clerks_engines.h"
#include "support/host_scripts.h"

namespace korva::test {
namespace {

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

class ChequeClerksTest : public ClerksEnginesTest {
 protected:
  void SetUp() override {
    ClerksEnginesTest::SetUp();
    if (IsSkipped()) return;
    tela_ = "ex_recebimento_titulo";
    Execute("BEGIN KORVA_VEN.PKG_NOTA_SAIDA.FATURAMENTO(1); END;");
    vencimento_ = Scalar("SELECT TO_CHAR(TRUNC(SYSDATE) + 30, 'DD/MM/YYYY') FROM DUAL").AsString();
    // The first clerk, ended while its receipt is being written (on PostgreSQL it waits there for
    // the title this test's session holds).
    Retido morto = ClerkRetido(RecebeComCheque("10000",
                                               "expect DBEdit9 ~ 11.822,95\nclick B_CodigoBarra\n"
                                               "type DBEdit4 = " + std::string(kLinhaCmc7) + "\n",
                                               vencimento_),
                               "INSERT INTO \"korva_fin.recebimento_titulo_cheque\"",
                               "SELECT 1 FROM korva_fin.titulo_receber WHERE \"SEQUENCIAL_TITULO_RECEBER\" = 10000 "
                               "FOR UPDATE");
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

INSTANTIATE_TEST_SUITE_P(Motores, ChequeClerksTest, testing::Values(Motor::SQLite, Motor::PostgreSQL), NomeMotor);

}  // namespace
}  // namespace korva::test
