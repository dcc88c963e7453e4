// Clerks on the manual-invoice screen at the same moment, each a korva-host run process on the
// demo database of either engine: notes typed at once are proposed the same number when their
// category is chosen and each takes its own as it is saved (the clerks whose number was taken are
// told the number their note got, and the notes' NF-e carry distinct numbers); a note is closed
// once: a clerk closing it from what it read before another clerk closed it is refused with
// nothing written, and the note keeps its state and its one receivable; the screen opens while
// another clerk holds the write lock. A note's close and its receivable are one transaction, and a
// save never writes back a state another clerk changed since it was read. Manual notes and the
// invoicing draw tax lines' keys from one source.
#include "platform/base/exceptions.h"
#include "platform/sql/connection.h"
#include "platform/sql/sql_error.h"
#include "reliability/clerks_engines.h"
#include "server/database_setup.h"

namespace korva::test {
namespace {

constexpr int kClerks = 4;
// The first clerk writes its note; the others have typed their note's header, were proposed its
// number and check the number the note holds as their save begins.
constexpr const char* kGravacaoDaNota = "(\"SEQUENCIAL_NOTA_SAIDA\", \"SEQUENCIAL_LANCAMENTO\"";
constexpr const char* kInicioDaGravacao = "\"korva_mat.nota_saida\".\"NOTA_SAIDA\" AS \"NOTA_SAIDA\" FROM";

// A manual invoice of Mercado Bom Preço in the manual-sales category (its number proposed as the
// category is left), stored as its items page is shown, with one item, left on its header;
// `aposGravar` are the steps of what the clerk is told once the note was stored.
std::string NotaDigitada(const std::string& aposGravar = "") {
  return "form TF_Nota_Avulsa\n"
         "click B_Novo\n"
         "form TF_Nota_Avulsa_Detalhe\n"
         "type DBEdit1 = 11\n"
         "type DBEdit17 = 2\n"
         "type DBEdit16 = 28\n"
         "type DBEdit20 = 1\n"
         "page PageControl1 = Itens\n" +
         aposGravar +
         "click b_add_item\n"
         "form TF_Nota_Avulsa_Detalhe_Item\n"
         "type DBEdit9 = 1001\n"
         "type DBEdit2 = 10\n"
         "type DBEdit7 = 10\n"
         "type DBEdit3 = 69,90\n"
         "click B_Grava\n"
         "form TF_Nota_Avulsa_Detalhe\n";
}

constexpr const char* kGeraTitulo =
    "message Yes Não existe título gerado para esta nota! Deseja gerar um título neste momento?\n";

// The same note closed, its receivable generated.
std::string RoteiroNota(const std::string& aposGravar = "") {
  return NotaDigitada(aposGravar) + "click b_conferir_nota\n" + kGeraTitulo + "form TF_Nota_Avulsa\nclose\n";
}

constexpr const char* kSemTitulo =
    "message No Não existe título gerado para esta nota! Deseja gerar um título neste momento?\n"
    "form TF_Nota_Avulsa\n"
    "close\n";
// A clerk opens the day's note from the list (typing, in emission or issued).
constexpr const char* kAbreNota =
    "form TF_Nota_Avulsa\n"
    "check CkbEmEmissao on\n"
    "check CkbEmitidas on\n"
    "click B_Localiza\n"
    "grid DBGrid1 row 1\n"
    "click B_Altera\n"
    "form TF_Nota_Avulsa_Detalhe\n";
// The close's check of the note as the clerk read it.
constexpr const char* kVerificacaoDaNota = "\"NOTA_INALTERADA\"";

class ManualNotesClerksTest : public ClerksEnginesTest {
 protected:
  void SetUp() override {
    ClerksEnginesTest::SetUp();
    tela_ = "ex_nota_avulsa";
  }
  std::string Nota() {
    return Scalar("SELECT NVL(situacao, '-') || '|' || NVL(observacoes_corpo, '-') FROM korva_mat.nota_saida "
                  "WHERE codigo_empresa = 1 AND origem = 'M'")
        .AsString();
  }
  int Titulos() { return Count("SELECT COUNT(*) FROM korva_fin.titulo_receber WHERE codigo_empresa = 1"); }
  // A note saved in typing; a second clerk reads it, types a remark and presses `botao`, held
  // before `parada` while the first clerk closes the note and generates its receivable; the second
  // one is then refused, with nothing written.
  void OutroClerkFechaANotaAntes(const std::string& botao, const char* parada) {
    RunClerk(NotaDigitada() + "click B_Grava\n" + kSemTitulo);
    auto segundo = ClerkStoppedAt(std::string(kAbreNota) +
                                      "type DBMemo1 = Entregar pela manhã\n"
                                      "click " + botao + "\n"
                                      "error O registro foi alterado por outro usuário. Feche e abra novamente.\n"
                                      "close\n"
                                      "message No Dados alterados. Deseja gravar o registro?\n"
                                      "form TF_Nota_Avulsa\n"
                                      "close\n",
                                  parada);
    RunClerk(std::string(kAbreNota) + "click b_conferir_nota\n" + kGeraTitulo + "form TF_Nota_Avulsa\nclose\n");
    segundo->Continue();
    ExpectFinished(*segundo);
  }
};

TEST_P(ManualNotesClerksTest, NotesSavedAtOnceTakeDistinctNumbersAndTheClerksAreToldTheNumberTheyGot) {
  // The other clerks were proposed their number and begin to save before the first one stores its
  // note.
  auto outros = ClerksParados(std::vector<std::string>(kClerks - 1,
                                                       RoteiroNota("message-containing OK foi utilizado por outro "
                                                                   "usuário enquanto a nota era digitada: a nota foi "
                                                                   "gravada com o número \n")),
                              kInicioDaGravacao);
  auto primeiro = ClerkStoppedAt(RoteiroNota(), kGravacaoDaNota);
  // They wait for the first one's lock to save theirs.
  for (auto& clerk : outros) clerk->Continue();
  primeiro->Continue();
  ExpectFinished(*primeiro);
  for (auto& clerk : outros) ExpectFinished(*clerk);

  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_mat.nota_saida WHERE codigo_empresa = 1 AND origem = 'M'"), kClerks);
  EXPECT_EQ(Scalar("SELECT LISTAGG(nota_saida, ',') WITHIN GROUP (ORDER BY nota_saida) FROM korva_mat.nota_saida "
                   "WHERE codigo_empresa = 1 AND origem = 'M'")
                .AsString(),
            "1,2,3,4");
  EXPECT_EQ(Scalar("SELECT LISTAGG(numero_documento, ',') WITHIN GROUP (ORDER BY numero_documento) "
                   "FROM korva_nfe.nota_fiscal WHERE codigo_empresa = 1")
                .AsString(),
            "1,2,3,4");
  // The first clerk's note kept the number proposed to it.
  EXPECT_EQ(primeiro->Output().find("foi utilizado por outro usuário"), std::string::npos) << primeiro->Output();
  EXPECT_EQ(Count("SELECT COUNT(DISTINCT numero_titulo) FROM korva_fin.titulo_receber WHERE codigo_empresa = 1"),
            kClerks);
}

TEST_P(ManualNotesClerksTest, AClerkClosingANoteAnotherClerkClosedSinceItWasReadIsRefusedWithNothingWritten) {
  // The second clerk read the note in typing, typed a remark and pressed "Fechar" as the first
  // one closed it and generated its receivable.
  OutroClerkFechaANotaAntes("b_conferir_nota", kVerificacaoDaNota);

  EXPECT_EQ(Nota(), "G|-");
  EXPECT_EQ(Titulos(), 1);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_nfe.nota_fiscal WHERE codigo_empresa = 1"), 1);
}

// A clerk who saves a remark on a note another clerk closed since it was read is refused: the
// save never writes back the state it read (the note would be back in typing with its NF-e and
// receivable).
TEST_P(ManualNotesClerksTest, AClerkSavingANoteAnotherClerkClosedSinceItWasReadIsRefusedWithNothingWritten) {
  OutroClerkFechaANotaAntes("B_Grava", kInicioDaGravacao);

  EXPECT_EQ(Nota(), "G|-");
  EXPECT_EQ(Titulos(), 1);
}

// The close and the receivable it generates are one transaction: a clerk killed as the receivable
// is written leaves the note in typing, without receivable, and the next clerk closes it whole.
TEST_P(ManualNotesClerksTest, AClerkKilledBetweenTheCloseAndItsReceivableLeavesNeither) {
  RunClerk(NotaDigitada() + "click B_Grava\n" + kSemTitulo);
  const std::string fecha =
      std::string(kAbreNota) + "click b_conferir_nota\n" + kGeraTitulo + "form TF_Nota_Avulsa\nclose\n";
  Retido fechando = ClerkRetido(fecha, "INSERT INTO \"korva_fin.titulo_receber\"",
                                "LOCK TABLE korva_fin.titulo_receber IN SHARE MODE");
  fechando.clerk->Kill();
  if (Postgres()) fechando.guarda->Execute("ROLLBACK");
  EXPECT_EQ(Nota(), "-|-");
  EXPECT_EQ(Titulos(), 0);

  RunClerk(fecha);
  EXPECT_EQ(Nota(), "G|-");
  EXPECT_EQ(Titulos(), 1);
}

// Manual notes and the invoicing draw the tax lines' key from one sequence: a manual note closed
// with its item, a load list invoiced, and the next manual note's item is saved.
TEST_P(ManualNotesClerksTest, AManualNotesItemIsSavedAfterAnInvoicingWroteItsTaxLines) {
  RunClerk(RoteiroNota());
  Execute("BEGIN KORVA_VEN.PKG_NOTA_SAIDA.FATURAMENTO(1); END;");
  RunClerk(RoteiroNota());
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_mat.nota_saida WHERE codigo_empresa = 1 AND origem = 'M' "
                  "AND situacao = 'G'"),
            2);
  EXPECT_EQ(Count("SELECT COUNT(*) - COUNT(DISTINCT sequencial_tributacao_saida) FROM korva_fis.tributacao_saida"), 0);
}

// Opening the screen only reads (the state boxes' captions and colours come from a stored
// routine): it opens at once while another clerk holds the write lock, whereas a block of the same
// routines that writes (the note's generated taxation) still waits for that lock and, past the
// wait, is told the database is busy.
TEST_P(ManualNotesClerksTest, TheScreenOpensWhileAnotherClerkWritesAndAWritingBlockStillWaitsForTheLock) {
  auto escrevendo = server::OpenDatabase(database_);
  escrevendo->StartTransaction();
  auto clerk = Clerk("form TF_Nota_Avulsa\nclose\n", {"--busy-timeout", "100"});
  ExpectFinished(*clerk);
  EXPECT_EQ(clerk->Output().find("em uso por outro usuário"), std::string::npos) << clerk->Output();

  auto outra = server::OpenDatabase(database_, 100);
  try {
    outra->Execute("BEGIN korva_fis.pkg_tributacao_saida.gera_tributacao_nota_avulsa(:nota); END;",
                   {{"NOTA", Variant(1)}});
    ADD_FAILURE() << "the writing block did not wait for the lock";
  } catch (const EDatabaseError& erro) {
    EXPECT_EQ(erro.ErrorCode(), sql::kDatabaseBusyCode) << erro.what();
  }
  EXPECT_FALSE(outra->InTransaction());
  escrevendo->Rollback();
}

INSTANTIATE_TEST_SUITE_P(Motores, ManualNotesClerksTest, testing::Values(Motor::SQLite, Motor::PostgreSQL), NomeMotor);

}  // namespace
}  // namespace korva::test
