#include "oracle_function_fixture.h"

namespace korva::sql::testing {
namespace {

class AggregateFunctionsTest : public OracleFunctionTest {
 protected:
  void SetUp() override {
    OracleFunctionTest::SetUp();
    Exec(
        "CREATE TABLE items(grp, name, sort_key);"
        "INSERT INTO items VALUES (1, 'b', 2), (1, 'a', 1), (1, NULL, 3), (1, 'c', NULL),"
        " (2, NULL, 1), (3, 'z', 1)");
  }
};

TEST_F(AggregateFunctionsTest, ListaggJoinsNonNullValues) {
  EXPECT_EQ(Eval("LISTAGG(name, ', ') FROM (SELECT name FROM items WHERE grp = 1 ORDER BY rowid)"), "b, a, c");
  EXPECT_EQ(Eval("LISTAGG(name) FROM items WHERE grp = 1"), "bac");
  EXPECT_EQ(Eval("LISTAGG(name, ',') FROM items WHERE grp = 2"), "<NULL>");
  EXPECT_EQ(Eval("LISTAGG(name, ',') FROM items WHERE grp = 9"), "<NULL>");
  EXPECT_EQ(
      Eval("group_concat(l, '|') FROM (SELECT grp, LISTAGG(name, ',') AS l FROM items GROUP BY grp ORDER BY grp)"),
      "b,a,c|z");
}

TEST_F(AggregateFunctionsTest, OraListaggOrdersWithinTheGroup) {
  // Oracle's default: NULL keys last ascending, first descending.
  EXPECT_EQ(Eval("ORA_LISTAGG(name, ',', sort_key, 'ASC') FROM items WHERE grp = 1"), "a,b,c");
  EXPECT_EQ(Eval("ORA_LISTAGG(name, ',', sort_key, 'DESC') FROM items WHERE grp = 1"), "c,b,a");
  EXPECT_EQ(Eval("ORA_LISTAGG(name, ',', sort_key, 'ASC NULLS FIRST') FROM items WHERE grp = 1"), "c,a,b");
  EXPECT_EQ(Eval("ORA_LISTAGG(name, '-', name, 'DESC') FROM items WHERE grp = 1"), "c-b-a");
}

TEST_F(AggregateFunctionsTest, ListaggAsAWindowFunction) {
  EXPECT_EQ(Eval("group_concat(w, '|') FROM (SELECT LISTAGG(name, '+') OVER (ORDER BY sort_key, name "
                 "ROWS BETWEEN 1 PRECEDING AND CURRENT ROW) AS w FROM items WHERE grp = 1 ORDER BY sort_key, name)"),
            "c|c+a|a+b|b");
}

}  // namespace
}  // namespace korva::sql::testing
