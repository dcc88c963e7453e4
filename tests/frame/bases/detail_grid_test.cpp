/*
 * Drives the record editors of both generations over a table of three people, with the modal forms
 * and questions scripted. A test queues a handler with OnShowModal or an answer with ExpectMessage
 * first, because both are used inside the editor call that follows. The editor works on the
 * current row of the query passed to it, so a Locate beforehand picks the person. The outcome is
 * then checked in the table, in the caller's cached rows, in the transaction state and in the
 * recorded errors.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "platform/data/database.h"
#include "platform/i18n/language_dispatcher.h"
#include "platform/ui/dialogs.h"
#include "support/dialog_lock_watch.h"
#include "support/other_clerk.h"
#include "support/scripted_driver_helpers.h"
#include "tests/frame/bases/bases_fixture.h"

namespace korva {
namespace {

using test::EditaPessoa2;
using test::EditaPessoa5;

class DetailGridTest : public testing::Test {
 protected:
  // The query opens here, so its cursor starts on Ana, the lowest code, and a test that does no
  // Locate works on her row.
  DetailGridTest() : db_(test::PessoaDdl()) { pessoas.query.Open(); }

  // Reads the table through a fresh query, so it shows what was written to the database and not
  // what is merely cached in the caller's query. Inside an open transaction it also sees the rows
  // not yet committed.
  std::string Nomes() {
    std::string nomes;
    data::Query q;
    q.SQL.SetText("select nome from pessoa order by codigo");
    for (q.Open(); !q.Eof(); q.Next()) nomes += (nomes.empty() ? "" : ",") + q.FieldByName("NOME").AsString();
    return nomes;
  }
  // Walks the caller's own cached rows in the order they are held, which may differ from code
  // order. It leaves the cursor at the end, so a test that needs a certain row must locate it
  // again.
  std::string NomesNaLista() {
    std::string nomes;
    data::Query& q = pessoas.query;
    for (q.First(); !q.Eof(); q.Next()) nomes += (nomes.empty() ? "" : ",") + q.FieldByName("NOME").AsString();
    return nomes;
  }

  // Declared first: the tables must exist before the constructor opens the query, and members are
  // destroyed in reverse order, so the query goes before the database.
  test::FixtureDatabase db_;
  test::TestDriver driver;
  test::ExceptionRecorder erros;
  test::PessoaQuery pessoas;
};

TEST_F(DetailGridTest, NewRecordIsSavedInOneTransactionAndShownInTheCallersDataSet) {
  auto editor = CreateForm<EditaPessoa5>();
  driver.OnShowModal<EditaPessoa5>([](EditaPessoa5& f) {
    EXPECT_EQ(f.MainTable->State(), data::dsInsert);
    EXPECT_EQ(f.ActiveControl(), f.E_Codigo);
    f.TypeText(f.E_Codigo, "4");
    f.TypeText(f.E_Nome, "Davi");
    f.B_Grava->Click();
  });
  editor->NovoRegistro(pessoas.query);
  EXPECT_EQ(Nomes(), "Ana,Bruno,Carla,Davi");
  // The cached insert must count as applied, or a later ApplyUpdates on the same query would try
  // to insert code 4 again.
  EXPECT_FALSE(pessoas.query.UpdatesPending());
  EXPECT_FALSE(db_.Database().InTransaction());
  EXPECT_TRUE(erros.messages.empty());
}

TEST_F(DetailGridTest, NovoSavesStartsTheNextRowAndAnUnsavedRowIsCancelledOnClose) {
  auto editor = CreateForm<EditaPessoa5>();
  driver.OnShowModal<EditaPessoa5>([](EditaPessoa5& f) {
    f.TypeText(f.E_Codigo, "4");
    f.TypeText(f.E_Nome, "Davi");
    f.B_Novo->Click();
    // Novo reruns the show code within the same modal show, so the count goes from 1 at opening to
    // 2 here.
    EXPECT_EQ(f.mostras, 2);
    EXPECT_EQ(f.MainTable->State(), data::dsInsert);
    // A code without a name is enough to make the new row count as changed, so leaving asks the
    // question; the answer No drops code 5 and keeps the saved Davi.
    f.TypeText(f.E_Codigo, "5");
    f.B_Sair->Click();
  });
  driver.ExpectMessage("Dados alterados. Deseja gravar o registro?", mrNo);
  editor->NovoRegistro(pessoas.query);
  EXPECT_EQ(Nomes(), "Ana,Bruno,Carla,Davi");
  EXPECT_EQ(pessoas.query.State(), data::dsBrowse);
  EXPECT_EQ(NomesNaLista(), "Davi,Ana,Bruno,Carla");  // inserted before the row it was on
}

TEST_F(DetailGridTest, ClosingWithChangesAsksAndYesSaves) {
  auto editor = CreateForm<EditaPessoa5>();
  // AlteraRegistro edits the row the query stands on, here Bruno.
  pessoas.query.Locate("CODIGO", Variant(2));
  driver.OnShowModal<EditaPessoa5>([](EditaPessoa5& f) {
    f.TypeText(f.E_Nome, "Beto");
    f.Sair1->Click();
  });
  driver.ExpectMessage("Dados alterados. Deseja gravar o registro?", mrYes);
  editor->AlteraRegistro(pessoas.query);
  EXPECT_EQ(Nomes(), "Ana,Beto,Carla");
}

TEST_F(DetailGridTest, AFailedSaveRollsBackAndKeepsTheTypedValuesInEdit) {
  auto editor = CreateForm<EditaPessoa5>();
  // The hook runs with the transaction open and changes another row before it throws. That row is
  // the probe: without the rollback the final list would begin with "Tocado" instead of "Ana".
  editor->OnCommit = [this](bool excluindo) {
    EXPECT_FALSE(excluindo);
    EXPECT_TRUE(db_.Database().InTransaction());
    db_.Execute("UPDATE pessoa SET nome = 'Tocado' WHERE codigo = 1");
    throw EDatabaseError("ORA-20001: recusado", 20001);
  };
  pessoas.query.Locate("CODIGO", Variant(3));
  driver.OnShowModal<EditaPessoa5>([this](EditaPessoa5& f) {
    f.TypeText(f.E_Nome, "Carolina");
    f.B_Grava->Click();
    // The error thrown by the hook ends up in the recorder and does not leave Click. The size is
    // asserted first because reading messages[0] of an empty vector is undefined.
    ASSERT_EQ(erros.messages.size(), 1u);
    EXPECT_EQ(erros.messages[0], "ORA-20001: recusado");
    EXPECT_EQ(f.MainTable->State(), data::dsEdit);
    EXPECT_EQ(f.E_Nome->DisplayText(), "Carolina");
    EXPECT_EQ(f.MainTable->FieldByName("NOME").AsString(), "Carolina");
    // With the refusing hook replaced, the second click saves the same row without retyping, which
    // works only because the failed save left it in edit with its values.
    f.OnCommit = [](bool) {};
    f.B_Grava->Click();
  });
  editor->AlteraRegistro(pessoas.query);
  EXPECT_EQ(Nomes(), "Ana,Bruno,Carolina");
  EXPECT_FALSE(db_.Database().InTransaction());
}

TEST_F(DetailGridTest, DeleteRunsTheHookInTheTransactionAndARefusalBringsTheRowBack) {
  auto editor = CreateForm<EditaPessoa5>();
  bool excluiu = false;
  // The hook's argument is true for a delete and false for a save, so one hook can serve both.
  editor->OnCommit = [&excluiu](bool excluindo) { excluiu = excluindo; };
  pessoas.query.Locate("CODIGO", Variant(1));
  // With false as second argument no question is shown and the third argument stands as the
  // answer; with true the editor asks, as the next test does.
  editor->ExcluiRegistro(pessoas.query, false, mrYes);
  EXPECT_TRUE(excluiu);
  EXPECT_EQ(Nomes(), "Bruno,Carla");

  editor->OnCommit = [](bool) { throw EDatabaseError("ORA-02292: filhos"); };
  pessoas.query.Locate("CODIGO", Variant(2));
  // Here the error reaches the test, since ExcluiRegistro is called directly and not from a
  // button's click.
  EXPECT_THROW(editor->ExcluiRegistro(pessoas.query, false, mrYes), EDatabaseError);
  EXPECT_EQ(Nomes(), "Bruno,Carla");
  // The cached rows must hold Bruno again and have no pending delete; otherwise the list would
  // differ from the table, or a later ApplyUpdates would delete him after all.
  EXPECT_EQ(pessoas.query.RecordCount(), 2);
  EXPECT_TRUE(pessoas.query.Locate("CODIGO", Variant(2)));
  EXPECT_FALSE(pessoas.query.UpdatesPending());
  EXPECT_FALSE(db_.Database().InTransaction());

  editor->ExcluiRegistro(pessoas.query, false, mrNo);  // anything but Yes does nothing
  EXPECT_EQ(pessoas.query.RecordCount(), 2);
}

TEST_F(DetailGridTest, DeleteQuestionsFollowTheGeneration) {
  auto editor2 = CreateForm<EditaPessoa2>();
  // The older editor asks in Portuguese and No leaves Ana in place; the newer one asks in the
  // active language, and its Yes deletes her, the row the query stands on.
  driver.ExpectMessage("Deseja excluir registro?", mrNo);
  editor2->ExcluiRegistro(pessoas.query);

  auto editor5 = CreateForm<EditaPessoa5>();
  MainLanguageDispatcher().SetActiveLanguage(kLanguageSpanish);
  driver.ExpectMessage("Desea borrar el registro?", mrYes);
  editor5->ExcluiRegistro(pessoas.query, true, 0);
  // The language is set on a dispatcher that does not belong to this fixture, so it is put back
  // before the test ends.
  MainLanguageDispatcher().SetActiveLanguage(kLanguagePortuguese);
  EXPECT_EQ(Nomes(), "Bruno,Carla");
}

TEST_F(DetailGridTest, WithoutUpdateRightTheEditorIsViewOnlyUntilTheNextNewRecord) {
  auto editor = CreateForm<EditaPessoa5>();
  // Known starting states, opposite to those of the view-only show, so that the last part can tell
  // that they were given back.
  editor->DBGrid1->ReadOnly = false;
  editor->B_Novo->Enabled = true;
  test::SetDireito(db_, "NO_UPDATE", 1);
  // Shown twice in a row on purpose: if the second show remembered the already disabled controls
  // as their normal state, the later new record would find them still off.
  for (int vez = 0; vez < 2; ++vez) {
    driver.OnShowModal<EditaPessoa5>([](EditaPessoa5& f) {
      EXPECT_FALSE(f.B_Novo->Enabled);
      EXPECT_FALSE(f.B_Grava->Enabled);
      EXPECT_FALSE(f.Novo1->Enabled);
      EXPECT_FALSE(f.Grava1->Enabled);
      EXPECT_FALSE(f.Adiciona1->Enabled);
      EXPECT_TRUE(f.B_Sair->Enabled);
      EXPECT_TRUE(f.Sair1->Enabled);
      EXPECT_TRUE(f.DBGrid1->ReadOnly);
      EXPECT_FALSE(f.E_Nome->ReadOnly);  // other controls are the descendant's business
      // The typed text must be dropped silently. No answer is queued for a question, and the table
      // must still read "Ana,Bruno,Carla" afterwards.
      f.TypeText(f.E_Nome, "Mudado");
      f.B_Sair->Click();  // no question without the update right
    });
    editor->AlteraRegistro(pessoas.query);
  }
  // Each view-only show runs the show code once before switching it off.
  EXPECT_EQ(editor->mostras, 2);
  EXPECT_EQ(Nomes(), "Ana,Bruno,Carla");

  test::SetDireito(db_, "NO_UPDATE", 0);
  driver.OnShowModal<EditaPessoa5>([](EditaPessoa5& f) {
    EXPECT_TRUE(f.B_Novo->Enabled);
    EXPECT_TRUE(f.B_Grava->Enabled);
    EXPECT_TRUE(f.Adiciona1->Enabled);
    EXPECT_FALSE(f.DBGrid1->ReadOnly);
    f.B_Sair->Click();
  });
  editor->NovoRegistro(pessoas.query);
  // Two view-only shows and this one make 3.
  EXPECT_EQ(editor->mostras, 3);
  // The remembered control states are used up once they are given back, so none can be applied a
  // second time.
  EXPECT_EQ(editor->SavedObjectsCount, 0);
}

TEST_F(DetailGridTest, ConsultaSwitchesSavingOffForTheShowOnly) {
  auto editor = CreateForm<EditaPessoa5>();
  // Switched off beforehand to tell giving back from plain enabling: after the show B_Grava must
  // be on again, while Novo1 must still be off.
  editor->Novo1->Enabled = false;
  driver.OnShowModal<EditaPessoa5>([](EditaPessoa5& f) {
    EXPECT_FALSE(f.B_Grava->Enabled);
    EXPECT_FALSE(f.B_Novo->Enabled);
    EXPECT_EQ(f.MainTable->State(), data::dsBrowse);
    f.B_Sair->Click();
  });
  editor->ConsultaRegistro(pessoas.query);
  EXPECT_TRUE(editor->B_Grava->Enabled);
  EXPECT_FALSE(editor->Novo1->Enabled);  // generation 5 gives back the state it had
}

TEST_F(DetailGridTest, ExitValidationRunsOnceBeforeSavingAndStopsIt) {
  auto editor = CreateForm<EditaPessoa5>();
  int saidas = 0;
  // The name edit has the focus when the save button is clicked, so its exit check must run as
  // part of the click. It throws each time and counts its runs, which shows whether the save
  // repeats it.
  editor->E_Nome->OnExit = [&saidas](TObject*) {
    ++saidas;
    throw Exception("Nome inválido");
  };
  driver.OnShowModal<EditaPessoa5>([&](EditaPessoa5& f) {
    f.TypeText(f.E_Codigo, "9");
    f.TypeText(f.E_Nome, "Zé");
    f.B_Grava->Click();
    EXPECT_EQ(saidas, 1);
    EXPECT_EQ(f.MainTable->FieldByName("NOME").AsString(), "Zé");
    EXPECT_EQ(f.ActiveControl(), f.E_Nome);
    // A refused save must leave the handler attached, or the next attempt would skip the
    // validation.
    EXPECT_TRUE(f.E_Nome->OnExit != nullptr);
    // Removed so that leaving the edit through B_Sair does not throw again; the row is still
    // changed, hence the question answered No.
    f.E_Nome->OnExit = nullptr;
    f.B_Sair->Click();
  });
  driver.ExpectMessage("Dados alterados. Deseja gravar o registro?", mrNo);
  editor->NovoRegistro(pessoas.query);
  EXPECT_EQ(erros.messages, std::vector<std::string>{"Nome inválido"});
  EXPECT_EQ(Nomes(), "Ana,Bruno,Carla");
}

// Two clerks on one file: the other clerk writes while this one reads each refusal and question
// of a save or a delete, and what the editor asks before writing: all of them come before the
// save takes the write lock.
TEST_F(DetailGridTest, TheSavesRefusalsAndQuestionsComeBeforeTheWriteLock) {
  test::OtherClerk outro(db_.Path(), 100);
  test::DialogLockWatch vigia(db_.Database());
  int escritas = 0;
  // Setting the name to itself leaves the data as it is but still needs the write lock, so each
  // success proves that the lock was free while a window was waiting for the clerk.
  vigia.WhileShown([&] { escritas += outro.Execute("UPDATE pessoa SET nome = nome WHERE codigo = 2") ? 1 : 0; });
  // The name "X" is refused with a message, any other name brings a question, and both paths stop
  // the save with Abort before anything is written.
  pessoas.query.BeforePost = [](data::DataSet& ds) {
    if (ds.FieldByName("NOME").AsString() == "X") {
      MessageDlg("Nome inválido!", mtError, {mbOK});
      Abort();
    }
    if (MessageDlg("Confirma o nome?", mtConfirmation, mbYesNo) != mrYes) Abort();
  };
  pessoas.query.BeforeDelete = [](data::DataSet&) {
    MessageDlg("Pessoa com movimento não pode ser excluída!", mtError, {mbOK});
    Abort();
  };
  auto editor = CreateForm<EditaPessoa5>();
  editor->OnBeforeTransaction = [](bool excluindo) {
    if (!excluindo) ShowMessage("Cadastro central avisado.");
  };
  // The order follows the script: saving "X" gives the refusal, saving "Davi" gives the question
  // and then the notice from OnBeforeTransaction, and the delete of Ana gives the last refusal.
  driver.ExpectMessage("Nome inválido!", mrOk)
      .ExpectMessage("Confirma o nome?", mrYes)
      .ExpectMessage("Cadastro central avisado.", mrOk)
      .ExpectMessage("Pessoa com movimento não pode ser excluída!", mrOk);
  driver.OnShowModal<EditaPessoa5>([](EditaPessoa5& f) {
    f.TypeText(f.E_Codigo, "4");
    f.TypeText(f.E_Nome, "X");
    f.B_Grava->Click();
    f.TypeText(f.E_Nome, "Davi");
    f.B_Grava->Click();
  });
  editor->NovoRegistro(pessoas.query);
  pessoas.query.Locate("CODIGO", Variant(1));
  EXPECT_THROW(editor->ExcluiRegistro(pessoas.query, false, mrYes), EAbort);
  EXPECT_EQ(Nomes(), "Ana,Bruno,Carla,Davi");
  EXPECT_EQ(vigia.ShownWithTheLock(), std::vector<std::string>{});
  EXPECT_EQ(escritas, 5);  // the editor itself and its four messages
}

// What a save writes beside the row (the checks' own writes, AfterPost's, OnCommit's) is one
// transaction with it: a save that fails at its end leaves none of them, and the checks of a
// refused save leave nothing to write later.
TEST_F(DetailGridTest, WhatTheSaveWritesBesideTheRowIsOneTransactionWithIt) {
  // The two switches give three clicks three outcomes: refused by the check, failed at the end of
  // the transaction, and saved.
  bool recusa = true;
  bool falha = true;
  pessoas.query.BeforePost = [&](data::DataSet& ds) {
    // WhenWritten puts the insert off until the row itself is written. Each click registers it
    // anew, so one left over from an earlier click would insert code 10 twice and break the
    // primary key.
    ds.WhenWritten([this] { db_.Execute("INSERT INTO pessoa VALUES (10, 'Registro')"); });
    if (recusa) Abort();
  };
  pessoas.query.AfterPost = [this](data::DataSet&) {
    EXPECT_TRUE(db_.Database().InWriteTransaction());
    db_.Execute("UPDATE pessoa SET nome = 'Anita' WHERE codigo = 1");
  };
  auto editor = CreateForm<EditaPessoa5>();
  editor->OnCommit = [&](bool) {
    if (falha) throw EDatabaseError("ORA-20001: recusado", 20001);
  };
  pessoas.query.Locate("CODIGO", Variant(3));
  driver.OnShowModal<EditaPessoa5>([&](EditaPessoa5& f) {
    f.TypeText(f.E_Nome, "Carolina");
    f.B_Grava->Click();
    EXPECT_EQ(Nomes(), "Ana,Bruno,Carla");
    recusa = false;
    f.B_Grava->Click();
    // This click got past the check and failed in OnCommit, so the row, the AfterPost change to
    // "Anita" and the put-off insert must all be undone together.
    EXPECT_EQ(Nomes(), "Ana,Bruno,Carla");
    EXPECT_EQ(f.MainTable->State(), data::dsEdit);
    falha = false;
    f.B_Grava->Click();
  });
  editor->AlteraRegistro(pessoas.query);
  // The first click's Abort is silent, so the recorder holds just the error of the second.
  EXPECT_EQ(erros.messages, std::vector<std::string>{"ORA-20001: recusado"});
  EXPECT_EQ(Nomes(), "Anita,Bruno,Carolina,Registro");
  EXPECT_FALSE(db_.Database().InTransaction());
}

// An editor shown inside a transaction its caller holds (a wizard's page, a run's hand-built
// note) saves into that transaction: its checks run there, and the caller's rollback undoes it.
TEST_F(DetailGridTest, InsideATransactionItsCallerHoldsTheSaveIsTheCallers) {
  int perguntas = 0;
  pessoas.query.BeforePost = [&](data::DataSet& ds) {
    ++perguntas;
    ds.WhenWritten([this] { db_.Execute("INSERT INTO pessoa VALUES (10, 'Registro')"); });
  };
  auto editor = CreateForm<EditaPessoa5>();
  driver.OnShowModal<EditaPessoa5>([](EditaPessoa5& f) {
    f.TypeText(f.E_Codigo, "4");
    f.TypeText(f.E_Nome, "Davi");
    f.B_Grava->Click();
  });
  // Opened before the editor is shown, so the save finds a transaction that it must neither commit
  // nor roll back.
  db_.Database().StartTransaction();
  {
    // The caller's transaction is what this test is about: the editor is shown under the lock.
    driver.SetDialogsUnderWriteLock(test::TestDriver::UnderWriteLock::Allowed);
    editor->NovoRegistro(pessoas.query);
    driver.SetDialogsUnderWriteLock(test::TestDriver::UnderWriteLock::Reported);
  }
  EXPECT_TRUE(db_.Database().InTransaction());
  // Read through the same session, so the rows show although nothing has been committed yet; the
  // rollback below then removes both Davi and Registro.
  EXPECT_EQ(Nomes(), "Ana,Bruno,Carla,Davi,Registro");
  db_.Database().Rollback();
  EXPECT_EQ(Nomes(), "Ana,Bruno,Carla");
  // The check ran once for the one save, so joining the caller's transaction does not repeat its
  // questions.
  EXPECT_EQ(perguntas, 1);
}

// What was done outside before the transaction is taken back when the save or the delete fails;
// when taking it back fails too, the clerk reads that failure, and the row stays as a failed save
// leaves it: in edit with its changes, or, for a delete, still there with nothing left to delete.
TEST_F(DetailGridTest, AFailedSaveWhoseTakingBackFailsLeavesTheRowAsAnyFailedSave) {
  bool falha = true;
  auto editor = CreateForm<EditaPessoa5>();
  editor->OnCommit = [&](bool) {
    if (falha) throw EDatabaseError("ORA-20001: recusado", 20001);
  };
  // Runs after a failed save to undo what was done outside. Its own error takes the place of the
  // first one, so the recorder holds this text and not the ORA-20001.
  editor->OnSaveFailed = [](bool) { throw Exception("Aviso ao cadastro central não desfeito"); };
  pessoas.query.Locate("CODIGO", Variant(3));
  driver.OnShowModal<EditaPessoa5>([&](EditaPessoa5& f) {
    f.TypeText(f.E_Nome, "Carolina");
    f.B_Grava->Click();
    EXPECT_EQ(f.MainTable->State(), data::dsEdit);
    // The rollback must happen even though the hook throws, or the table would stay locked behind
    // an editor that is still open.
    EXPECT_FALSE(db_.Database().InTransaction());
    falha = false;
    f.B_Grava->Click();
  });
  editor->AlteraRegistro(pessoas.query);
  EXPECT_EQ(erros.messages, std::vector<std::string>{"Aviso ao cadastro central não desfeito"});
  EXPECT_EQ(Nomes(), "Ana,Bruno,Carolina");

  falha = true;
  pessoas.query.Locate("CODIGO", Variant(1));
  EXPECT_THROW(editor->ExcluiRegistro(pessoas.query, false, mrYes), Exception);
  EXPECT_FALSE(db_.Database().InTransaction());
  falha = false;
  // A later save of the grid writes no delete left pending by the failed one.
  pessoas.query.Locate("CODIGO", Variant(2));
  // Writes through the query itself, without the editor. ApplyUpdates sends the pending changes of
  // the whole query, so a delete left over from the failed call would remove Ana from the final
  // list.
  pessoas.query.Edit();
  pessoas.query.FieldByName("NOME").SetAsString("Bruna");
  pessoas.query.Post();
  pessoas.query.ApplyUpdates();
  pessoas.query.CommitUpdates();
  EXPECT_EQ(Nomes(), "Ana,Bruna,Carolina");
}

}  // namespace
}  // namespace korva
