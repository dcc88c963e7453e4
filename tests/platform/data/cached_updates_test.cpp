/*
 * Edits rows through a Query whose UpdateSql holds the modify, insert and delete statements, then
 * compares the rows in memory with what a separate select finds in the database. With cached
 * updates on, Post and Delete change only the cache; ApplyUpdates runs the statements, and
 * CancelUpdates brings back the rows as read. The derived fixture switches the cache off, so the
 * same calls write at once. The checks therefore come in pairs: the data set's state, and the
 * stored value through Stored or Scalar.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/base/exceptions.h"
#include "platform/data/database.h"
#include "platform/data/query.h"
#include "platform/data/update_sql.h"
#include "support/fixture_database.h"

namespace korva::data {
namespace {

const std::vector<std::string> kSchema = {
    "CREATE TABLE korva_ven.produto_teste (CODIGO NUMBER(10) NOT NULL PRIMARY KEY, DESCRICAO VARCHAR2(40), "
    "PRECO NUMBER(15,2))",
    "INSERT INTO korva_ven.produto_teste VALUES (1, 'ARROZ', 10)",
    "INSERT INTO korva_ven.produto_teste VALUES (2, 'FEIJAO', 8)",
    "INSERT INTO korva_ven.produto_teste VALUES (3, 'CAFE', 15)",
};

// A query on the products with an update object keyed by :OLD_CODIGO.
class CachedUpdates : public ::testing::Test {
 protected:
  void SetUp() override {
    // The row is found by :OLD_CODIGO, the key before the edit, while :CODIGO carries the new one.
    // With :CODIGO in the where clause, an edit that changes the key would match no row.
    update.ModifySQL.SetText(
        "update korva_ven.produto_teste set codigo = :CODIGO, descricao = :DESCRICAO, preco = :PRECO\r\n"
        " where codigo = :OLD_CODIGO");
    update.InsertSQL.SetText(
        "insert into korva_ven.produto_teste (codigo, descricao, preco) values (:CODIGO, :DESCRICAO, :PRECO)");
    update.DeleteSQL.SetText("delete from korva_ven.produto_teste where codigo = :OLD_CODIGO");
    q.Name = "Q_Produto";
    q.SQL.SetText("select codigo, descricao, preco from korva_ven.produto_teste order by codigo");
    q.SetUpdateObject(&update);
    q.SetCachedUpdates(true);
    q.Open();
  }
  // Reads the database, not the query's cache. A code without a row gives an empty string, which
  // the tests use to show that a row is gone.
  std::string Stored(int codigo) {
    return db.Scalar("select descricao from korva_ven.produto_teste where codigo = " + std::to_string(codigo)).AsString();
  }
  // Leaves the cursor on the edited row, so a test can go on reading its fields. A failed
  // ASSERT_TRUE returns from this helper only; the calling test carries on.
  void EditRow(int codigo, const std::string& descricao) {
    ASSERT_TRUE(q.Locate("CODIGO", codigo));
    q.Edit();
    q.FieldByName("DESCRICAO").SetAsString(descricao);
    q.Post();
  }
  // Members are destroyed in reverse order, so q goes before update, whose address SetUp gave it,
  // and before the database.
  test::FixtureDatabase db{kSchema};
  UpdateSql update;
  Query q;
};

TEST_F(CachedUpdates, ThreeEditsAreWrittenInOneTransactionWithOldKeys) {
  EditRow(1, "ARROZ TIPO 1");
  EditRow(2, "FEIJAO PRETO");
  q.Locate("CODIGO", 3);
  q.Edit();
  q.FieldByName("CODIGO").SetAsInteger(30);  // the key itself changes: OLD_CODIGO finds the row
  q.Post();
  EXPECT_TRUE(q.UpdatesPending());
  EXPECT_EQ(q.GetUpdateStatus(), usModified);
  // After Post the field holds 30, but the old value stays available until the apply, which needs
  // it for :OLD_CODIGO.
  EXPECT_EQ(q.FieldByName("CODIGO").OldValue().AsInteger(), 3);
  EXPECT_EQ(Stored(1), "ARROZ");  // nothing written yet

  // The call on the database does the whole job: afterwards no transaction is open and nothing is
  // pending, without a separate CommitUpdates.
  db.Database().ApplyUpdates({&q});
  EXPECT_FALSE(db.Database().InTransaction());
  EXPECT_FALSE(q.UpdatesPending());
  EXPECT_EQ(Stored(1), "ARROZ TIPO 1");
  EXPECT_EQ(Stored(2), "FEIJAO PRETO");
  EXPECT_EQ(Stored(30), "CAFE");
  EXPECT_EQ(Stored(3), "");
}

TEST_F(CachedUpdates, AFailingThirdRowRollsBackTheWholeApply) {
  EditRow(1, "UM");
  EditRow(2, "DOIS");
  EditRow(3, "TRES");
  db.Execute("delete from korva_ven.produto_teste where codigo = 3");  // someone else removed it

  // The second pass applies the same three edits again, which works only because the first failure
  // kept the cache. In both passes rows 1 and 2 have valid updates, so finding their old texts
  // shows that these were undone when row 3 matched nothing.
  for (bool throughDatabase : {true, false}) {
    try {
      if (throughDatabase) db.Database().ApplyUpdates({&q});
      else q.ApplyUpdates();
      ADD_FAILURE() << "the apply should fail";
    } catch (const EDatabaseError& e) {
      EXPECT_EQ(e.Message(), kRegistroAlteradoPorOutroUsuario);
    }
    EXPECT_FALSE(db.Database().InTransaction());
    EXPECT_EQ(Stored(1), "ARROZ");
    EXPECT_EQ(Stored(2), "FEIJAO");
    EXPECT_TRUE(q.UpdatesPending());  // the cache is kept for another try
    EXPECT_EQ(q.FieldByName("DESCRICAO").AsString(), "TRES");
  }
}

TEST_F(CachedUpdates, InsertsDeletesAndCancel) {
  q.Append();
  q.FieldByName("CODIGO").SetAsInteger(4);
  q.FieldByName("DESCRICAO").SetAsString("MILHO");
  q.Post();
  EXPECT_EQ(q.GetUpdateStatus(), usInserted);
  q.Locate("CODIGO", 2);
  q.Delete();
  // Three rows, plus one, less one. The count is 3 after the cancel too, so the two Locate calls
  // are what tell the states apart.
  EXPECT_EQ(q.RecordCount(), 3);

  q.CancelUpdates();
  EXPECT_EQ(q.RecordCount(), 3);
  EXPECT_TRUE(q.Locate("CODIGO", 2));
  EXPECT_FALSE(q.Locate("CODIGO", 4));
  EXPECT_FALSE(q.UpdatesPending());

  q.Append();
  q.FieldByName("CODIGO").SetAsInteger(4);
  q.FieldByName("DESCRICAO").SetAsString("MILHO");
  q.Post();
  q.Locate("CODIGO", 2);
  q.Delete();
  q.ApplyUpdates();
  q.CommitUpdates();
  EXPECT_EQ(Stored(4), "MILHO");
  EXPECT_EQ(db.Scalar("select count(*) from korva_ven.produto_teste where codigo = 2").AsInteger(), 0);
}

// The rows' keys in the order the data set shows them.
std::string Codigos(Query& q, const std::string& chave = "CODIGO") {
  // Moves the cursor through the whole data set and leaves it at the end, so callers must Locate
  // again before they read or edit a row.
  std::string codigos;
  for (q.First(); !q.Eof(); q.Next()) codigos += (codigos.empty() ? "" : ",") + q.FieldByName(chave).AsString();
  return codigos;
}

// A bank whose agency names it cannot be deleted: the refused delete, cancelled, leaves the bank
// where it was in the list, as the clerk saw it, not at its end.
TEST(CachedUpdatesRefused, ARefusedDeleteCancelledPutsTheRowBackInItsPlace) {
  test::FixtureDatabase db{{
      "INSERT INTO korva_fin.banco (codigo_banco, nome) VALUES (1, 'UM')",
      "INSERT INTO korva_fin.banco (codigo_banco, nome) VALUES (2, 'DOIS')",
      "INSERT INTO korva_fin.banco (codigo_banco, nome) VALUES (3, 'TRES')",
      "INSERT INTO korva_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia, nome) "
      "VALUES (1, 2, '0001', 'CENTRO')",
  }};
  UpdateSql update;
  update.DeleteSQL.SetText("DELETE FROM korva_fin.banco WHERE CODIGO_BANCO = :OLD_CODIGO_BANCO");
  Query q;
  q.SQL.SetText("SELECT codigo_banco, nome FROM korva_fin.banco ORDER BY codigo_banco");
  q.SetUpdateObject(&update);
  q.SetCachedUpdates(true);
  q.Open();
  ASSERT_TRUE(q.Locate("CODIGO_BANCO", 2));
  q.Delete();
  // The caller owns this transaction, so after the failed apply it also has to end it with
  // Rollback. In the tests above, where none was started, a failed apply leaves none open.
  db.Database().StartTransaction();
  try {
    q.ApplyUpdates();
    ADD_FAILURE() << "the bank its agency names was deleted";
  } catch (const EDatabaseError& e) {
    EXPECT_NE(std::string(e.what()).find("ORA-02292"), std::string::npos) << e.what();
  }
  db.Database().Rollback();
  // Rollback concerns the database only; the deleted row is still missing from the data set until
  // the cached delete is cancelled.
  q.CancelUpdates();
  EXPECT_EQ(Codigos(q, "CODIGO_BANCO"), "1,2,3");
  EXPECT_EQ(db.Scalar("SELECT COUNT(*) FROM korva_fin.banco").AsInteger(), 3);
}

// Whatever was deleted, changed or added before the cancel, the rows read come back in their
// order with the values read.
TEST_F(CachedUpdates, CancelledDeletesComeBackInTheirPlaces) {
  struct Case {
    const char* name;
    std::function<void()> changes;
  };
  auto remove = [this](int codigo) {
    ASSERT_TRUE(q.Locate("CODIGO", codigo));
    q.Delete();
  };
  auto insertBefore = [this](int codigo, int novo) {
    ASSERT_TRUE(q.Locate("CODIGO", codigo));
    // Insert puts the new row before the current one, where Append would put it at the end:
    // insertBefore(2, 9) makes the order 1, 9, 2, 3.
    q.Insert();
    q.FieldByName("CODIGO").SetAsInteger(novo);
    q.Post();
  };
  const std::vector<Case> cases = {
      {"the first", [&] { remove(1); }},
      {"the last", [&] { remove(3); }},
      {"two side by side, the second first", [&] { remove(2); remove(1); }},
      {"every row, from the middle", [&] { remove(2); remove(3); remove(1); }},
      {"one after a new row before it", [&] { insertBefore(2, 9); remove(2); }},
      {"the row before a new row deleted later", [&] { insertBefore(3, 9); remove(2); remove(9); }},
      {"a changed row", [&] { EditRow(2, "MUDADO"); remove(2); }},
  };
  // The cases share one open query and never reread the table, so each starts from the rows the
  // previous cancel restored. A row left out of place would also upset the cases after it.
  for (const Case& c : cases) {
    c.changes();
    q.CancelUpdates();
    EXPECT_EQ(Codigos(q), "1,2,3") << c.name;
    // FEIJAO, not MUDADO, must return in the last case: the cancel undoes the edit made before the
    // delete as well as the delete.
    ASSERT_TRUE(q.Locate("CODIGO", 2)) << c.name;
    EXPECT_EQ(q.FieldByName("DESCRICAO").AsString(), "FEIJAO") << c.name;
    EXPECT_FALSE(q.UpdatesPending()) << c.name;
  }
}

TEST_F(CachedUpdates, CommentOnlyStatementsKeepRowsInMemory) {
  UpdateSql memoryOnly;
  // A statement that is nothing but a comment sends nothing to the database, and the apply still
  // succeeds. The edit and the new row then live in the data set alone: 4 rows there, 3 in the
  // table.
  memoryOnly.ModifySQL.SetText("-- kept in memory");
  memoryOnly.InsertSQL.SetText("/* kept in memory */");
  memoryOnly.DeleteSQL.Clear();
  q.SetUpdateObject(&memoryOnly);
  EditRow(1, "SÓ NA MEMÓRIA");
  // The values go by position, in the order of the select: codigo, descricao, preco.
  q.AppendRecord({9, "NOVO", 1.0});
  q.ApplyUpdates();
  q.CommitUpdates();
  EXPECT_EQ(q.RecordCount(), 4);
  EXPECT_TRUE(q.Locate("CODIGO", 1));
  EXPECT_EQ(q.FieldByName("DESCRICAO").AsString(), "SÓ NA MEMÓRIA");
  EXPECT_EQ(Stored(1), "ARROZ");
  EXPECT_EQ(db.Scalar("select count(*) from korva_ven.produto_teste").AsInteger(), 3);

  // The same without cached updates: Post keeps the row in memory only.
  q.SetCachedUpdates(false);
  EditRow(2, "TAMBÉM");
  EXPECT_EQ(Stored(2), "FEIJAO");
}

TEST_F(CachedUpdates, StatementsCanBeSwappedAtRunTime) {
  EditRow(1, "PRIMEIRO");
  // The text is changed after the Post and before the apply, and the new text is the one that
  // runs: the price becomes 99 and the edited description is not written. A statement may leave
  // out fields that were changed.
  update.ModifySQL.SetText("update korva_ven.produto_teste set preco = 99 where codigo = :OLD_CODIGO");
  q.ApplyUpdates();
  EXPECT_EQ(Stored(1), "ARROZ");
  EXPECT_DOUBLE_EQ(db.Scalar("select preco from korva_ven.produto_teste where codigo = 1").AsDouble(), 99.0);
}

TEST_F(CachedUpdates, OnUpdateErrorCanSkipARow) {
  EditRow(1, "UM");
  EditRow(3, "TRES");
  db.Execute("delete from korva_ven.produto_teste where codigo = 1");
  int errors = 0;
  q.OnUpdateError = [&](DataSet&, const EDatabaseError&, UpdateKind kind, UpdateAction& action) {
    ++errors;
    EXPECT_EQ(kind, ukModify);
    // Passes over the failing row and lets the apply go on to row 3. The count of 1 shows that the
    // skipped row is not tried again and that row 3 raised no error.
    action = uaSkip;
  };
  q.ApplyUpdates();
  EXPECT_EQ(errors, 1);
  EXPECT_EQ(Stored(3), "TRES");
}

// Without cached updates each Post, Delete and Append writes at once.
class DirectUpdates : public CachedUpdates {
 protected:
  void SetUp() override {
    // The base has to run first, because it turns cached updates on and opens the query; switching
    // them off before it would be undone.
    CachedUpdates::SetUp();
    q.SetCachedUpdates(false);
  }
};

TEST_F(DirectUpdates, PostWritesAtOnce) {
  EditRow(2, "FEIJAO CARIOCA");
  EXPECT_EQ(Stored(2), "FEIJAO CARIOCA");
  q.AppendRecord({5, "SAL", 2.0});
  EXPECT_EQ(Stored(5), "SAL");
  q.Locate("CODIGO", 1);
  q.Delete();
  EXPECT_EQ(Stored(1), "");
  EXPECT_FALSE(q.UpdatesPending());
}

TEST_F(DirectUpdates, ARaisingBeforePostLeavesTheRowInEditAndWritesNothing) {
  q.BeforePost = [](DataSet& ds) {
    if (ds.FieldByName("PRECO").AsFloat() < 0) Abort();
  };
  q.Locate("CODIGO", 1);
  q.Edit();
  q.FieldByName("PRECO").SetAsFloat(-1);
  // Abort raises EAbort out of Post before the update statement runs, so the stored price is still
  // 10. The row stays in edit, and the same edit can be corrected to 11 and posted without another
  // Edit.
  EXPECT_THROW(q.Post(), EAbort);
  EXPECT_EQ(q.State(), dsEdit);
  EXPECT_DOUBLE_EQ(db.Scalar("select preco from korva_ven.produto_teste where codigo = 1").AsDouble(), 10.0);
  q.FieldByName("PRECO").SetAsFloat(11);
  q.Post();
  EXPECT_DOUBLE_EQ(db.Scalar("select preco from korva_ven.produto_teste where codigo = 1").AsDouble(), 11.0);
}

TEST_F(DirectUpdates, EventsRunInTheOriginalOrder) {
  std::vector<std::string> events;
  // Makes a handler that logs its own event. The name is captured by value because record's
  // parameter is gone by the time the handler runs; the list is captured by reference so that all
  // handlers add to the same one.
  auto record = [&](const char* name) { return [&events, name](DataSet&) { events.push_back(name); }; };
  q.BeforeInsert = record("BeforeInsert");
  q.OnNewRecord = record("OnNewRecord");
  q.AfterInsert = record("AfterInsert");
  q.BeforeEdit = record("BeforeEdit");
  q.AfterEdit = record("AfterEdit");
  q.BeforePost = record("BeforePost");
  q.AfterPost = record("AfterPost");
  q.BeforeDelete = record("BeforeDelete");
  q.AfterDelete = record("AfterDelete");
  q.BeforeScroll = record("BeforeScroll");
  q.AfterScroll = record("AfterScroll");
  DataSource source(&q);
  // Any state other than browse is logged as StateEdit, so the insert state of Append appears
  // under that name as well.
  source.OnStateChange = [&](DataSource& s) { events.push_back(s.State() == dsBrowse ? "StateBrowse" : "StateEdit"); };
  source.OnUpdateData = [&](DataSource&) { events.push_back("UpdateData"); };

  q.Append();
  q.FieldByName("CODIGO").SetAsInteger(8);
  q.Post();
  EXPECT_EQ(events, (std::vector<std::string>{"BeforeInsert", "BeforeScroll", "StateEdit", "OnNewRecord", "AfterInsert",
                                              "AfterScroll", "UpdateData", "BeforePost", "StateBrowse", "AfterPost"}));
  events.clear();
  // Edit and Post without a change still raise the full set of events. The current row is the one
  // just appended, so Delete removes row 8, and the only scroll events in this list are its own.
  q.Edit();
  q.Post();
  q.Delete();
  EXPECT_EQ(events, (std::vector<std::string>{"BeforeEdit", "StateEdit", "AfterEdit", "UpdateData", "BeforePost",
                                              "StateBrowse", "AfterPost", "BeforeDelete", "BeforeScroll", "AfterDelete",
                                              "AfterScroll"}));
  EXPECT_EQ(Stored(8), "");  // appended, then deleted: both written
}

TEST_F(DirectUpdates, AFailedWriteKeepsTheEdit) {
  q.Append();
  q.FieldByName("CODIGO").SetAsInteger(1);  // duplicate key
  EXPECT_THROW(q.Post(), EDatabaseError);
  // The failed Post leaves the new row in insert state with its values; Cancel then drops it,
  // which brings the count back to the 3 rows read.
  EXPECT_EQ(q.State(), dsInsert);
  q.Cancel();
  EXPECT_EQ(q.RecordCount(), 3);
}

TEST_F(DirectUpdates, AQueryWithoutUpdateObjectIsReadOnly) {
  // Without statements to write with, the query refuses when the edit or the new row is begun, not
  // later at Post.
  q.SetUpdateObject(nullptr);
  EXPECT_THROW(q.Edit(), EDatabaseError);
  EXPECT_THROW(q.Append(), EDatabaseError);
}

}  // namespace
}  // namespace korva::data
