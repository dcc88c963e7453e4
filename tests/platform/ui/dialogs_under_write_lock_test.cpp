// Dialogs met while the session holds the database's write lock, when every other clerk's write
// waits until the user has answered: the scripted driver reports them (tests) or refuses them
// (korva-host's runs), not while a wizard declares its transaction held on purpose; a box that only
// tells, asked inside a unit of work that declares its notices for after its transaction, is shown
// once that transaction has ended.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/data/database.h"
#include "platform/ui/dialogs.h"
#include "support/fixture_database.h"
#include "support/scripted_driver_helpers.h"
#include "test_forms.h"

namespace korva::test {
namespace {

constexpr const char* kAviso = "Gravado.";
constexpr const char* kPergunta = "Deseja continuar?";

class DialogsUnderWriteLockTest : public testing::Test {
 protected:
  DialogsUnderWriteLockTest() {
    driver_.SetFailureReporter([this](const std::string& m) { reportados_.push_back(m); });
  }
  void Escreve() { db_.Execute("INSERT INTO korva_ven.trava_teste (numero) VALUES (1)"); }

  FixtureDatabase db_{{"CREATE TABLE korva_ven.trava_teste (NUMERO NUMBER(10))"}};
  ScriptedDriver driver_;
  std::vector<std::string> reportados_;
};

TEST_F(DialogsUnderWriteLockTest, EachKindOfDialogShownUnderTheLockIsReportedAndStillAnswered) {
  driver_.SetDialogsUnderWriteLock(ScriptedDriver::UnderWriteLock::Reported);
  driver_.ExpectMessage(kAviso, mrOk)
      .ExpectMessage(kPergunta, mrYes)
      .ExpectInput("Motivo", std::string("x"))
      .ExpectPrintDialog(true);
  driver_.OnShowModal<TF_Pergunta>([](TF_Pergunta& f) { f.B_Ok->Click(); });
  // With no lock held nothing is reported.
  ShowMessage(kAviso);
  EXPECT_TRUE(reportados_.empty());
  db_.Database().StartTransaction();
  Escreve();
  EXPECT_EQ(MessageDlg(kPergunta, mtConfirmation, mbYesNo), mrYes);
  EXPECT_EQ(InputBox("Devolução", "Motivo", ""), "x");
  PrintDialogRequest impressao;
  EXPECT_TRUE(ActiveDriver().PrintDialog(impressao));
  auto form = CreateForm<TF_Pergunta>();
  EXPECT_EQ(form->ShowModal(), mrOk);
  db_.Database().Rollback();
  ASSERT_EQ(driver_.DialogsUnderWriteLock().size(), 4u);
  EXPECT_EQ(reportados_.size(), 4u);
  EXPECT_NE(driver_.DialogsUnderWriteLock()[0].find("message box \"Deseja continuar?\""), std::string::npos);
  EXPECT_NE(driver_.DialogsUnderWriteLock()[0].find("holds the database's write lock"), std::string::npos);
  EXPECT_NE(driver_.DialogsUnderWriteLock()[3].find("TF_Pergunta"), std::string::npos);
}

TEST_F(DialogsUnderWriteLockTest, ARefusingDriverFailsTheScript) {
  driver_.SetDialogsUnderWriteLock(ScriptedDriver::UnderWriteLock::Refused);
  db_.Database().StartTransaction();
  Escreve();
  driver_.ExpectMessage(kPergunta, mrYes);
  EXPECT_THROW(MessageDlg(kPergunta, mtConfirmation, mbYesNo), EScriptError);
  EXPECT_TRUE(driver_.Failed());
  db_.Database().Rollback();
}

// A box that only tells waits for the end of the transaction, committed or undone, in the order
// asked; a question is asked at once; with no lock held a box is shown at once.
TEST_F(DialogsUnderWriteLockTest, ATellingBoxInsideAUnitOfWorkIsShownOnceItsTransactionHasEnded) {
  driver_.SetDialogsUnderWriteLock(ScriptedDriver::UnderWriteLock::Reported);
  for (const bool desfaz : {true, false}) {
    SCOPED_TRACE(desfaz ? "undone" : "committed");
    const size_t antes = driver_.Transcript().size();
    {
      db_.Database().StartTransaction();
      const NoticesAfterTransaction avisos(db_.Database());
      Escreve();
      EXPECT_EQ(MessageDlg("Primeiro", mtWarning, {mbOK}), mrOk);
      EXPECT_EQ(MessageBox("Segundo", "Aviso", MB_OK), IDOK);
      EXPECT_EQ(driver_.Transcript().size(), antes);
      driver_.ExpectMessage(kPergunta, mrNo);
      driver_.SetDialogsUnderWriteLock(ScriptedDriver::UnderWriteLock::Allowed);
      EXPECT_EQ(MessageDlg(kPergunta, mtConfirmation, mbYesNo), mrNo);
      driver_.SetDialogsUnderWriteLock(ScriptedDriver::UnderWriteLock::Reported);
      driver_.ExpectMessage("Primeiro", mrOk).ExpectMessage("Segundo", mrOk);
    }
    if (desfaz)
      db_.Database().Rollback();
    else
      db_.Database().Commit();
    EXPECT_TRUE(driver_.Pending().empty());
  }
  EXPECT_TRUE(reportados_.empty()) << reportados_.front();
  // Outside any transaction the scope changes nothing.
  const NoticesAfterTransaction avisos(db_.Database());
  driver_.ExpectMessage(kAviso, mrOk);
  ShowMessage(kAviso);
  EXPECT_TRUE(driver_.Pending().empty());
}

}  // namespace
}  // namespace korva::test
