// Money read into data sets and compared there: fields carry the decimal the SQL computed, and
// the data layer's own comparisons (filters, Locate, Lookup) agree with the SQL's, also for
// values computed in C++ (0.1 + 0.2 is 0.30000000000000004 in binary).
#include <gtest/gtest.h>

#include "platform/data/query.h"
#include "platform/data/update_sql.h"
#include "support/fixture_database.h"

namespace korva::data {
namespace {

const std::vector<std::string> kSchema = {
    "CREATE TABLE korva_fin.parcela_teste (NOTA NUMBER(10) NOT NULL, PARCELA NUMBER(3) NOT NULL, VALOR NUMBER(15,2))",
    "INSERT INTO korva_fin.parcela_teste (nota, parcela, valor) VALUES (1, 1, 0.1)",
    "INSERT INTO korva_fin.parcela_teste (nota, parcela, valor) VALUES (1, 2, 0.2)",
    "INSERT INTO korva_fin.parcela_teste (nota, parcela, valor) VALUES (2, 1, 411.52)",
    "INSERT INTO korva_fin.parcela_teste (nota, parcela, valor) VALUES (2, 2, 411.52)",
    "INSERT INTO korva_fin.parcela_teste (nota, parcela, valor) VALUES (2, 3, 411.52)",
    "INSERT INTO korva_fin.parcela_teste (nota, parcela, valor) VALUES (3, 1, 9999999999999.99)",
    "INSERT INTO korva_fin.parcela_teste (nota, parcela, valor) VALUES (3, 2, -9999999999999.98)",
};

class MoneyValues : public ::testing::Test {
 protected:
  int Count(Query& q, const std::string& filter) {
    q.SetFilter(filter);
    q.SetFiltered(true);
    const int count = q.RecordCount();
    q.SetFiltered(false);
    return count;
  }
  test::FixtureDatabase db{kSchema};
};

TEST_F(MoneyValues, FieldsCarryTheDecimalTheSqlComputed) {
  Query q;
  q.SQL.SetText(
      "select nota, sum(valor) total, avg(valor) media, sum(valor) - 0.3 resto from korva_fin.parcela_teste "
      "group by nota order by nota");
  q.Open();
  EXPECT_EQ(q.FieldByName("TOTAL").AsFloat(), 0.3);
  EXPECT_EQ(q.FieldByName("TOTAL").Value(), Variant(0.3));
  EXPECT_EQ(q.FieldByName("TOTAL").AsString(), "0,3");
  EXPECT_EQ(q.FieldByName("MEDIA").AsFloat(), 0.15);
  EXPECT_EQ(q.FieldByName("RESTO").AsFloat(), 0.0);
  q.Next();
  EXPECT_EQ(q.FieldByName("TOTAL").AsFloat(), 1234.56);
  EXPECT_EQ(q.FieldByName("MEDIA").AsFloat(), 411.52);
  q.Next();
  EXPECT_EQ(q.FieldByName("TOTAL").AsFloat(), 0.01);
}

TEST_F(MoneyValues, LocateLookupAndFiltersCompareTheDecimals) {
  Query q;
  q.SQL.SetText("select nota, sum(valor) total from korva_fin.parcela_teste group by nota order by nota");
  q.Open();
  // Keys computed in C++ find the rows the SQL would find with the same values bound.
  ASSERT_TRUE(q.Locate("TOTAL", Variant(0.1 + 0.2)));
  EXPECT_EQ(q.FieldByName("NOTA").AsInteger(), 1);
  ASSERT_TRUE(q.Locate("NOTA;TOTAL", std::vector<Variant>{Variant(2), Variant(411.52 * 3)}));
  EXPECT_EQ(q.FieldByName("NOTA").AsInteger(), 2);
  EXPECT_EQ(q.Lookup("TOTAL", Variant(0.7 - 0.4), "NOTA").AsInteger(), 1);
  EXPECT_FALSE(q.Locate("TOTAL", Variant(0.3000000000001)));
  EXPECT_EQ(Count(q, "TOTAL = 0.3"), 1);
  EXPECT_EQ(Count(q, "TOTAL <> 0.3"), 2);
  EXPECT_EQ(Count(q, "TOTAL > 0.3"), 1);
  EXPECT_EQ(Count(q, "TOTAL <= 0.3"), 2);
  EXPECT_EQ(Count(q, "TOTAL = 0.01"), 1);
  EXPECT_EQ(Count(q, "TOTAL < 0"), 0);
}

TEST_F(MoneyValues, ValuesSetInCppCompareAndAreWrittenAsTheirDecimal) {
  UpdateSql update;
  update.ModifySQL.SetText(
      "update korva_fin.parcela_teste set valor = :VALOR where nota = :OLD_NOTA and parcela = :OLD_PARCELA");
  Query q;
  q.SQL.SetText("select nota, parcela, valor from korva_fin.parcela_teste where nota = 1 order by parcela");
  q.SetUpdateObject(&update);
  q.SetCachedUpdates(true);
  q.Open();
  q.Edit();
  q.FieldByName("VALOR").SetAsFloat(0.1 + 0.2);  // 0.30000000000000004 in the row
  q.Post();
  EXPECT_EQ(Count(q, "VALOR = 0.3"), 1);
  ASSERT_TRUE(q.Locate("VALOR", Variant(0.3)));
  EXPECT_EQ(q.FieldByName("PARCELA").AsInteger(), 1);
  q.ApplyUpdates();
  EXPECT_EQ(db.Scalar("select count(*) from korva_fin.parcela_teste where nota = 1 and valor = 0.3").AsInteger(), 1);
  EXPECT_EQ(db.Scalar("select count(*) from (select nota from korva_fin.parcela_teste group by nota "
                      "having sum(valor) = 0.5)")
                .AsInteger(),
            1);
  // The negative difference between two large stored amounts is the exact cent.
  EXPECT_EQ(db.Scalar("select max(valor) + min(valor) from korva_fin.parcela_teste where nota = 3").AsDouble(), 0.01);
}

}  // namespace
}  // namespace korva::data
