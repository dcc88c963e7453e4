// Query helpers on a real database: opening, reopening in place, pending-change detection.
#include <gtest/gtest.h>

#include "frame/korva_queries.h"
#include "frame_database.h"

namespace korva {
namespace {

// Opens, reopens and edits queries over three active entities named E1 to E3. The multi-row
// queries sort by id, which makes positions predictable: the first row is 1 and the last is 3.
class QueriesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (int id = 1; id <= 3; ++id)
      db.Execute("INSERT INTO korva_ven.entidade (id_entidade, razao_social, ativa) VALUES (" + std::to_string(id) +
                 ", 'E" + std::to_string(id) + "', 1)");
  }
  test::FrameDatabase db;
};

TEST_F(QueriesTest, AbreQueryHandsTheQueryOverOpen) {
  std::unique_ptr<data::Query> query;
  data::Query& opened = AbreQuery(query, "select * from korva_ven.entidade order by id_entidade");
  // The returned reference is the very object held by the caller's pointer, so it is valid only as
  // long as that pointer keeps it.
  EXPECT_EQ(&opened, query.get());
  EXPECT_TRUE(query->Active());
  EXPECT_EQ(query->RecordCount(), 3);

  std::unique_ptr<data::Query> failing;
  EXPECT_ANY_THROW(AbreQuery(failing, "select * from korva_ven.nada"));
  EXPECT_NE(failing, nullptr);  // stored before it failed, so the caller frees it
}

TEST_F(QueriesTest, ReabreQueryReturnsToTheRowItWasOn) {
  std::unique_ptr<data::Query> query;
  AbreQuery(query, "select * from korva_ven.entidade order by id_entidade");
  query->Next();
  // Changed behind the open query's back. After the reopen, the cursor must be on id 2 again and
  // show the new name, which proves that the rows were really read anew.
  db.Execute("UPDATE korva_ven.entidade SET razao_social = 'Nova' WHERE id_entidade = 2");
  ReabreQuery(*query);
  EXPECT_EQ(query->FieldByName("ID_ENTIDADE").AsInteger(), 2);
  EXPECT_EQ(query->FieldByName("RAZAO_SOCIAL").AsString(), "Nova");

  // Moves to id 3, the row about to be deleted, so that the search for the old position finds
  // nothing.
  query->Last();
  db.Execute("DELETE FROM korva_ven.entidade WHERE id_entidade = 3");
  ReabreQuery(*query);  // that row is gone: the data set stays on its first row
  EXPECT_EQ(query->FieldByName("ID_ENTIDADE").AsInteger(), 1);
}

TEST_F(QueriesTest, RegistroAlteradoComparesValuesAsText) {
  EXPECT_FALSE(RegistroAlterado(nullptr));
  data::Query query("Data_Base");
  query.SQL.SetText("select id_entidade, razao_social, ativa from korva_ven.entidade where id_entidade = 1");
  EXPECT_FALSE(RegistroAlterado(&query));  // closed
  query.Open();
  EXPECT_FALSE(RegistroAlterado(&query));  // browsing
  // The handler reports each update as applied without writing anything; the edits below are
  // cancelled in any case.
  query.OnUpdateRecord = [](data::DataSet&, data::UpdateKind, data::UpdateAction& action) { action = data::uaApplied; };

  struct Case {
    const char* what;
    Variant value;
    bool changed;
  };
  // The stored value is 1. Setting 1.0 gives the same text and is no change, while 2 and null each
  // give a different one.
  const std::vector<Case> cases = {
      {"1 to 1.0", Variant(1.0), false},
      {"1 to 2", Variant(2), true},
      {"1 to Null", Variant::Null(), true},
  };
  for (const auto& c : cases) {
    query.Edit();
    query.FieldByName("ATIVA").SetValue(c.value);
    EXPECT_EQ(RegistroAlterado(&query), c.changed) << c.what;
    // Cancelling brings back the stored 1, so each case is compared with the same starting value.
    query.Cancel();
  }
  query.Append();
  // Appending alone is not a change; a new record counts as altered once a field has been given a
  // value.
  EXPECT_FALSE(RegistroAlterado(&query));
  query.FieldByName("RAZAO_SOCIAL").SetAsString("X");
  EXPECT_TRUE(RegistroAlterado(&query));
  query.Cancel();
}

}  // namespace
}  // namespace korva
