// A form shown modally inside a transaction another screen holds: whatever it commits or rolls
// back, the holder's transaction goes on and is the holder's to end.
#include <gtest/gtest.h>

#include <string>

#include "platform/data/query.h"
#include "support/fixture_database.h"
#include "support/scripted_driver_helpers.h"
#include "test_forms.h"

namespace korva::test {
namespace {

int64_t Linhas(FixtureDatabase& db) { return db.Scalar("SELECT COUNT(*) FROM korva_ven.modal_teste").AsInteger(); }

TEST(ModalTransaction, AFormShownInsideAHeldTransactionNeitherCommitsNorEndsIt) {
  FixtureDatabase db({"CREATE TABLE korva_ven.modal_teste (NUMERO NUMBER(10))"});
  data::Database& database = db.Database();
  TestDriver driver;
  driver.OnShowModal<TF_Pergunta>([&db, &database](TF_Pergunta& f) {
    db.Execute("INSERT INTO korva_ven.modal_teste (numero) VALUES (2)");
    database.Commit();  // the form's own save
    db.Execute("INSERT INTO korva_ven.modal_teste (numero) VALUES (3)");
    database.Rollback();  // and its cancel of what followed
    f.B_Ok->Click();
  });
  auto form = CreateForm<TF_Pergunta>();
  {
    // The holder's transaction is what this test is about: the form is shown under the lock.
    driver.SetDialogsUnderWriteLock(TestDriver::UnderWriteLock::Allowed);
    database.StartTransaction();
    db.Execute("INSERT INTO korva_ven.modal_teste (numero) VALUES (1)");
    EXPECT_EQ(form->ShowModal(), mrOk);
    driver.SetDialogsUnderWriteLock(TestDriver::UnderWriteLock::Reported);
  }
  ASSERT_TRUE(database.InTransaction());
  EXPECT_EQ(Linhas(db), 2);
  // The holder gives up: the form's saved row goes with the rest.
  database.Rollback();
  EXPECT_EQ(Linhas(db), 0);

  // Shown outside any transaction, the form's own transaction commits.
  driver.OnShowModal<TF_Pergunta>([&db, &database](TF_Pergunta& f) {
    database.StartTransaction();
    db.Execute("INSERT INTO korva_ven.modal_teste (numero) VALUES (4)");
    database.Commit();
    EXPECT_FALSE(database.InTransaction());
    f.B_Ok->Click();
  });
  EXPECT_EQ(form->ShowModal(), mrOk);
  EXPECT_EQ(Linhas(db), 1);
}

}  // namespace
}  // namespace korva::test
