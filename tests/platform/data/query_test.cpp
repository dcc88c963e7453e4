#include "platform/data/query.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>

#include "platform/base/datetime.h"
#include "platform/base/exceptions.h"
#include "platform/sql/functions/server_clock.h"
#include "support/fixture_database.h"
#include "platform/sql/sqlite_handle.h"

namespace korva::data {
namespace {

const std::vector<std::string> kSchema = {
    "CREATE TABLE korva_ven.pedido_teste (PEDIDO NUMBER(10) NOT NULL PRIMARY KEY, CLIENTE VARCHAR2(40), "
    "EMISSAO DATE, TOTAL NUMBER(15,2), OBS CLOB)",
    "CREATE TABLE korva_ven.item_teste (PEDIDO NUMBER(10) NOT NULL, ITEM NUMBER(5) NOT NULL, PRODUTO VARCHAR2(20), "
    "QUANTIDADE NUMBER(15,3))",
    "INSERT INTO korva_ven.pedido_teste VALUES (1, 'Ana', TO_DATE('05/03/2024', 'DD/MM/YYYY'), 10.5, 'primeira')",
    "INSERT INTO korva_ven.pedido_teste VALUES (2, 'Bruno', TO_DATE('06/03/2024 10:30', 'DD/MM/YYYY HH24:MI'), 20, NULL)",
    "INSERT INTO korva_ven.pedido_teste VALUES (3, 'Carla', NULL, NULL, NULL)",
    "INSERT INTO korva_ven.item_teste VALUES (1, 1, 'ARROZ', 2)",
    "INSERT INTO korva_ven.item_teste VALUES (1, 2, 'FEIJAO', 1.5)",
    "INSERT INTO korva_ven.item_teste VALUES (2, 1, 'CAFE', 3)",
};

class QueryTest : public ::testing::Test {
 protected:
  test::FixtureDatabase db{kSchema};
};

TEST_F(QueryTest, OpenReadsEveryRowWithFieldsTypedFromTheColumns) {
  Query q;
  q.SQL.Add("select pedido, cliente, emissao, total, obs");
  q.SQL.Add("  from korva_ven.pedido_teste order by pedido");
  q.Open();
  EXPECT_EQ(q.RecordCount(), 3);
  EXPECT_EQ(q.RowsAffected(), 3);
  EXPECT_EQ(q.FieldCount(), 5);
  EXPECT_EQ(q.Fields(0).FieldName(), "PEDIDO");
  EXPECT_EQ(q.FieldByName("pedido").DataType(), ftFloat);
  EXPECT_EQ(q.FieldByName("CLIENTE").DataType(), ftString);
  EXPECT_EQ(q.FieldByName("CLIENTE").Size(), 40);
  EXPECT_EQ(q.FieldByName("EMISSAO").DataType(), ftDateTime);
  EXPECT_EQ(q.FieldByName("OBS").DataType(), ftMemo);
  EXPECT_EQ(q.FieldByName("EMISSAO").AsDateTime(), EncodeDate(2024, 3, 5));
  EXPECT_EQ(q.FieldByName("TOTAL").AsString(), "10,5");
  q.Next();
  EXPECT_EQ(q.FieldByName("EMISSAO").AsDateTime(), EncodeDateTime(2024, 3, 6, 10, 30, 0));
  q.Last();
  EXPECT_TRUE(q.FieldByName("EMISSAO").IsNull());
  EXPECT_EQ(q.FieldByName("TOTAL").AsFloat(), 0.0);
  q.Close();
  EXPECT_FALSE(q.Active());
  EXPECT_EQ(q.FieldByName("CLIENTE").AsString(), "");
}

TEST_F(QueryTest, DateFieldsFromSysdateAndFromADeclaredField) {
  sql::SetServerClock(EncodeDateTime(2024, 7, 1, 8, 0, 0));
  Query q;
  q.SQL.SetText("SELECT SYSDATE \"Data\", 45000.5 DIA FROM DUAL");
  q.AddField("DIA", ftDateTime);  // the layer cannot see that this number is a date
  q.Open();
  sql::SetServerClock(std::nullopt);
  EXPECT_EQ(q.Fields(0).FieldName(), "Data");
  EXPECT_EQ(q.FieldByName("DATA").DataType(), ftDateTime);
  EXPECT_EQ(q.FieldByName("Data").AsDateTime(), EncodeDateTime(2024, 7, 1, 8, 0, 0));
  EXPECT_EQ(q.FieldByName("DIA").DataType(), ftDateTime);
  EXPECT_TRUE(q.FieldByName("DIA").Value().IsDate());
  EXPECT_DOUBLE_EQ(q.FieldByName("DIA").AsDateTime(), 45000.5);
  q.Close();
  // A declared data field the result lacks is refused.
  q.AddField("FALTA", ftString, 10);
  EXPECT_THROW(q.Open(), EDatabaseError);
  EXPECT_FALSE(q.Active());
}

TEST_F(QueryTest, ParametersByNameAndPositionAndReopening) {
  Query q;
  q.SQL.SetText("select cliente from korva_ven.pedido_teste where pedido = :PEDIDO");
  ASSERT_EQ(q.ParamCount(), 1);
  q.ParamByName("pedido").SetAsInteger(2);
  q.Open();
  EXPECT_EQ(q.FieldByName("CLIENTE").AsString(), "Bruno");
  q.Close();
  q.Open();  // reopening keeps the value
  EXPECT_EQ(q.FieldByName("CLIENTE").AsString(), "Bruno");

  // New text: a surviving name keeps its value, a new one is Null until assigned.
  q.SQL.SetText(
      "select count(*) n from korva_ven.pedido_teste\r\n"
      " where pedido >= :Pedido and (cliente = :cliente or :cliente is null)");
  EXPECT_FALSE(q.Active());
  ASSERT_EQ(q.ParamCount(), 2);
  EXPECT_EQ(q.ParamByName("PEDIDO").AsInteger(), 2);
  EXPECT_TRUE(q.ParamByName("CLIENTE").IsNull());
  q.Open();
  EXPECT_EQ(q.FieldByName("N").AsInteger(), 2);
  q.SQL.Put(1, " where pedido >= :PEDIDO");  // each change re-reads the names
  EXPECT_EQ(q.ParamCount(), 1);
  EXPECT_EQ(q.ParamByName("PEDIDO").AsInteger(), 2);
  q.SQL.Clear();  // as in the original, clearing drops every parameter with the text
  q.SQL.Add("select 1 x from dual where 1 = :pedido");
  EXPECT_FALSE(q.ParamByName("PEDIDO").Bound());
  // Written line by line: each line's names are there, and a value set between lines stays.
  q.SQL.Clear();
  q.SQL.Add("select count(*) n from korva_ven.pedido_teste where pedido >= :DE");
  q.ParamByName("DE").SetAsInteger(2);
  q.SQL.Add("   and pedido <= :ATE");
  q.SQL.Add("   and pedido <> :DE + 5");
  q.ParamByName("ATE").SetAsInteger(2);
  ASSERT_EQ(q.ParamCount(), 2);
  q.Open();
  EXPECT_EQ(q.FieldByName("N").AsInteger(), 1);

  Query positional;
  positional.SQL.SetText("select cliente from korva_ven.pedido_teste where pedido = :1");
  positional.GetParams()[0].SetValue(Variant(3));
  positional.Open();
  EXPECT_EQ(positional.FieldByName("CLIENTE").AsString(), "Carla");
}

TEST_F(QueryTest, ExecSqlReportsRowsAffected) {
  Query q;
  q.SQL.SetText("update korva_ven.pedido_teste set total = nvl(total, 0) + :acrescimo where pedido <= :ate");
  q.ParamByName("ACRESCIMO").SetAsFloat(1);
  q.ParamByName("ATE").SetAsInteger(2);
  q.ExecSQL();
  EXPECT_EQ(q.RowsAffected(), 2);
  EXPECT_DOUBLE_EQ(db.Scalar("select total from korva_ven.pedido_teste where pedido = 1").AsDouble(), 11.5);
}

TEST_F(QueryTest, DatesAndIntegersKeepTheirTypeWhenBound) {
  Query q;
  q.SQL.SetText("select pedido from korva_ven.pedido_teste where emissao >= :desde and pedido <> :fora");
  q.ParamByName("DESDE").SetAsDateTime(EncodeDate(2024, 3, 6));
  q.ParamByName("FORA").SetValue(Variant(99));
  q.Open();
  ASSERT_EQ(q.RecordCount(), 1);
  EXPECT_EQ(q.FieldByName("PEDIDO").AsInteger(), 2);
}

TEST_F(QueryTest, ADetailReopensWhenTheMasterScrolls) {
  Query master;
  master.SQL.SetText("select pedido from korva_ven.pedido_teste order by pedido");
  DataSource masterSource(&master);
  Query detail;
  detail.SQL.SetText("select produto from korva_ven.item_teste where pedido = :PEDIDO order by item");
  detail.SetDataSource(&masterSource);
  master.Open();
  ASSERT_TRUE(detail.Active());  // opening the master opens its detail
  EXPECT_EQ(detail.RecordCount(), 2);
  EXPECT_EQ(detail.FieldByName("PRODUTO").AsString(), "ARROZ");
  master.Next();
  EXPECT_EQ(detail.RecordCount(), 1);
  EXPECT_EQ(detail.FieldByName("PRODUTO").AsString(), "CAFE");
  master.Next();
  EXPECT_TRUE(detail.IsEmpty());

  // While the master's controls are disabled the detail waits.
  master.DisableControls();
  master.First();
  EXPECT_TRUE(detail.IsEmpty());
  master.EnableControls();
  EXPECT_EQ(detail.RecordCount(), 2);

  // An assigned parameter wins over the master's field.
  detail.ParamByName("PEDIDO").SetAsInteger(2);
  master.Last();
  EXPECT_EQ(detail.FieldByName("PRODUTO").AsString(), "CAFE");
}

TEST_F(QueryTest, ExpressionsTakeTheTypeOfTheirValues) {
  Query q;
  q.SQL.SetText(
      "select pedido * 2 dobro, cliente || '!' grito, "
      "decode(pedido, 0, null, 1, 1.5, 'texto') misto from korva_ven.pedido_teste order by pedido");
  q.Open();
  EXPECT_EQ(q.FieldByName("DOBRO").DataType(), ftFloat);
  EXPECT_EQ(q.FieldByName("DOBRO").AsFloat(), 2.0);
  EXPECT_EQ(q.FieldByName("GRITO").AsString(), "Ana!");
  // Numbers and texts in one column (a DECODE whose first result is NULL gives either, as Oracle
  // gives it a text): the column reads as text.
  EXPECT_EQ(q.FieldByName("MISTO").DataType(), ftString);
  EXPECT_EQ(q.FieldByName("MISTO").AsString(), "1,5");
  q.Next();
  EXPECT_EQ(q.FieldByName("MISTO").AsString(), "texto");
}

// A NUMBER column holding a text the number type cannot take: the rows before and after it
// are read as they are, and the column reads as text once all are in.
TEST_F(QueryTest, ATextInANumberColumnTypesTheWholeColumnAsText) {
  db.Execute("CREATE TABLE korva_ven.misto_teste (ORDEM NUMBER(3), N NUMBER(10))");
  ASSERT_EQ(sqlite3_exec(sql::SqliteHandle(db.Database().Handle()),
                         "INSERT INTO \"korva_ven.misto_teste\" VALUES (1, 10), (2, 'x'), (3, 30), (4, NULL), (5, 2.5)",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  Query q;
  q.SQL.SetText("select ordem, n from korva_ven.misto_teste order by ordem");
  q.Open();
  EXPECT_EQ(q.FieldByName("ORDEM").DataType(), ftFloat);
  EXPECT_EQ(q.FieldByName("N").DataType(), ftString);
  std::string texto;
  for (; !q.Eof(); q.Next()) texto += q.FieldByName("N").AsString() + "|";
  EXPECT_EQ(texto, "10|x|30||2,5|");
  EXPECT_EQ(q.FieldByName("ORDEM").AsInteger(), 5);
}

// A query opened again reads its new rows into the room its old rows had: each Open shows
// exactly the rows of its own result, whatever the old cells held (longer or shorter texts,
// Nulls, another type when the columns changed) and however many rows there were before.
TEST_F(QueryTest, OpeningAgainShowsOnlyTheNewRows) {
  auto rows = [](Query& q) {
    std::string text;
    for (q.First(); !q.Eof(); q.Next()) {
      for (int i = 0; i < q.FieldCount(); ++i) text += (q.Fields(i).IsNull() ? "~" : q.Fields(i).AsString()) + "|";
      text += "\n";
    }
    return text;
  };
  Query q;
  q.SQL.SetText("select pedido, cliente, total, obs from korva_ven.pedido_teste order by pedido");
  q.Open();
  EXPECT_EQ(rows(q), "1|Ana|10,5|primeira|\n2|Bruno|20|~|\n3|Carla|~|~|\n");
  q.Close();

  const std::string longName(40, 'x');  // as long as CLIENTE takes, far longer than the old cells
  db.Execute("UPDATE korva_ven.pedido_teste SET cliente = NULL, obs = 'outra' WHERE pedido = 1");
  db.Execute("UPDATE korva_ven.pedido_teste SET cliente = '" + longName + "', total = NULL WHERE pedido = 2");
  db.Execute("UPDATE korva_ven.pedido_teste SET cliente = 'C', total = 7, obs = '" + longName + "' WHERE pedido = 3");
  std::string expected = "1|~|10,5|outra|\n2|" + longName + "|~|~|\n3|C|7|" + longName + "|\n";
  for (int n = 4; n <= 40; ++n) {
    db.Execute("INSERT INTO korva_ven.pedido_teste (pedido, cliente, total) VALUES (" + std::to_string(n) + ", 'cliente " +
               std::to_string(n) + "', " + std::to_string(n) + ".25)");
    expected += std::to_string(n) + "|cliente " + std::to_string(n) + "|" + std::to_string(n) + ",25|~|\n";
  }
  q.Open();
  EXPECT_EQ(q.RecordCount(), 40);
  EXPECT_EQ(rows(q), expected);
  q.Close();

  // Other columns: numbers where texts were and texts where numbers were, fewer rows.
  q.SQL.SetText("select cliente, pedido, obs, total from korva_ven.pedido_teste where pedido <= 3 order by pedido desc");
  q.Open();
  EXPECT_EQ(q.FieldByName("PEDIDO").DataType(), ftFloat);
  EXPECT_EQ(rows(q), "C|3|" + longName + "|7|\n" + longName + "|2|~|~|\n~|1|outra|10,5|\n");
  q.Close();
  q.Open();
  EXPECT_EQ(q.RecordCount(), 3);
  q.Last();
  EXPECT_EQ(q.FieldByName("OBS").AsString(), "outra");
}

TEST_F(QueryTest, ErrorsNameTheProblem) {
  Query q("Outro_Banco");
  q.SQL.SetText("select 1 from dual");
  EXPECT_THROW(q.Open(), EDatabaseError);
  Query bad;
  bad.SQL.SetText("select nada from korva_ven.nao_existe");
  EXPECT_THROW(bad.Open(), EDatabaseError);
  EXPECT_FALSE(bad.Active());
  Query dml;
  dml.SQL.SetText("delete from korva_ven.item_teste where pedido = 99");
  EXPECT_THROW(dml.Open(), EDatabaseError);  // no result set
}

TEST(QueryWithoutFixture, RowsOutliveTheirDatabase) {
  Query q;
  {
    test::FixtureDatabase db(kSchema);
    q.SQL.SetText("select cliente from korva_ven.pedido_teste order by pedido");
    q.Open();
  }
  EXPECT_TRUE(q.Active());
  EXPECT_FALSE(q.Prepared());
  q.Last();
  EXPECT_EQ(q.FieldByName("CLIENTE").AsString(), "Carla");
}

TEST_F(QueryTest, ClosingTheDatabaseClosesItsQueries) {
  Query q;
  q.SQL.SetText("select pedido from korva_ven.pedido_teste");
  q.Open();
  EXPECT_EQ(db.Database().DataSetCount(), 1);
  db.Database().Close();
  EXPECT_FALSE(q.Active());
  EXPECT_FALSE(q.Prepared());
  EXPECT_THROW(q.Open(), EDatabaseError);
}

}  // namespace
}  // namespace korva::data
