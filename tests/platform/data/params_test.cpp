#include "platform/data/params.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/datetime.h"
#include "platform/base/exceptions.h"
#include "platform/data/sql_lines.h"

namespace korva::data {
namespace {

TEST(ParseParamNames, FindsEachNameOnceSkippingTextsCommentsAndAssignments) {
  struct Case {
    const char* sql;
    std::vector<std::string> names;
  } cases[] = {
      {"select * from t where a = :A and b = :b and c = :a", {"A", "b"}},
      {"select to_char(d, 'HH24:MI') from t where x = :1", {"1"}},
      {"-- :ignored\nselect 1 from dual /* :no */ where y = :YES", {"YES"}},
      {"begin :result := f(:x); v := 1; end;", {"result", "x"}},
      {"select \":q\" from t where k = :OLD_K", {"OLD_K"}},
      {"select 1 from dual", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseParamNames(c.sql), c.names) << c.sql;
}

TEST(SqlLinesTest, TextEndsEachLineWithCrLfAndReportsChanges) {
  SqlLines sql;
  int changes = 0;
  sql.OnChange = [&] { ++changes; };
  sql.Add("select *");
  sql.Add("from t");
  EXPECT_EQ(sql.Text(), "select *\r\nfrom t\r\n");
  sql.Insert(1, "  , 1 x");
  sql.Delete(0);
  sql.Put(0, "select 1 x");
  EXPECT_EQ(sql.Text(), "select 1 x\r\nfrom t\r\n");
  EXPECT_EQ(changes, 5);
  sql.SetText("a\nb\r\nc\r\n");
  EXPECT_EQ(sql.Count(), 3);
  EXPECT_EQ(sql[2], "c");
  sql.BeginUpdate();
  sql.Clear();
  sql.Add("x");
  sql.EndUpdate();
  EXPECT_EQ(changes, 7);
  EXPECT_THROW(sql[5], Exception);
}

TEST(ParamsTest, ByNameIgnoringCaseAndByPositionNullUntilAssigned) {
  Params params;
  params.Rebuild({"EMPRESA", "data"});
  EXPECT_EQ(params.Count(), 2);
  EXPECT_TRUE(params[0].IsNull());
  EXPECT_FALSE(params[0].Bound());
  params.ParamByName("empresa").SetAsFloat(12);
  params.ParamByName("DATA").SetAsDateTime(EncodeDate(2024, 1, 31));
  EXPECT_EQ(params[0].DataType(), ftFloat);
  EXPECT_TRUE(params[1].BindValue().IsDate());
  EXPECT_THROW(params.ParamByName("nada"), EDatabaseError);

  params.Rebuild({"Data", "novo"});  // "data" survives with its value and type
  EXPECT_EQ(params.Count(), 2);
  EXPECT_EQ(params[0].AsDateTime(), EncodeDate(2024, 1, 31));
  EXPECT_FALSE(params[1].Bound());
}

TEST(ParamsTest, BindValuesKeepTheirType) {
  Param p("P");
  p.SetValue(Variant(5));
  EXPECT_EQ(p.DataType(), ftInteger);
  EXPECT_TRUE(p.BindValue().IsOrdinal());
  p.SetValue(Variant("7"));  // the type stays integer
  EXPECT_EQ(p.BindValue().AsInt64(), 7);
  EXPECT_TRUE(p.BindValue().IsOrdinal());
  Param s("S");
  s.SetAsString("");
  EXPECT_EQ(s.BindValue().Type(), VarType::String);  // the SQL layer binds '' as NULL
  Param n("N");
  n.Clear();
  EXPECT_TRUE(n.Bound());
  EXPECT_TRUE(n.BindValue().IsNull());
}

// Statements with many parameters are assigned one after another; whatever the order of the
// assignments, each name finds its own parameter, and a name created twice finds the first.
TEST(ParamsTest, EachNameFindsItsParameterInAnyOrder) {
  Params params;
  std::vector<std::string> names;
  for (int i = 0; i < 40; ++i) names.push_back("P" + std::to_string(i));
  params.Rebuild(names);
  for (int i : {0, 1, 2, 39, 38, 17, 17, 5, 0, 39, 20}) {
    params.ParamByName("p" + std::to_string(i)).SetAsInteger(i);
    EXPECT_EQ(params.ParamByName("P" + std::to_string(i)).AsInteger(), i);
    EXPECT_EQ(params.FindParam("P" + std::to_string(i)), &params[i]);
  }
  EXPECT_EQ(params.FindParam("P40"), nullptr);

  Params twice;
  twice.CreateParam(ftFloat, "A", ptInput);
  twice.CreateParam(ftFloat, "B", ptInput);
  twice.CreateParam(ftString, "A", ptOutput);
  EXPECT_FALSE(twice.UniqueNames());
  for (const char* name : {"B", "A", "A", "B", "A"}) {
    if (std::string(name) == "A") {
      EXPECT_EQ(twice.FindParam(name), &twice[0]);
    } else {
      EXPECT_EQ(twice.FindParam(name), &twice[1]);
    }
  }
}

}  // namespace
}  // namespace korva::data
