// Money as the database's NUMBER computes it: decimal sums, differences, products, quotients,
// roundings and comparisons, each case worked out by hand. In binary doubles most of them come
// out a unit off in the last place (0.1 + 0.2 = 0.30000000000000004, 1.15 * 100 =
// 114.99999999999999, ten times 0.1 = 0.9999999999999999), so they fail without the layer's
// decimal arithmetic.
#include "platform/base/datetime.h"
#include "platform/base/exceptions.h"
#include "sql_fixture.h"

namespace korva::sql::test {
namespace {

// Gives each test two empty tables, titles with their instalments and invoices with their totals,
// and helpers that read an expression as a double or a condition as 1 or 0.
class MoneyTest : public SqlTest {
 protected:
  void SetUp() override {
    ExecAll({"CREATE TABLE korva_fin.titulo (nota NUMBER(10), parcela NUMBER(3), valor NUMBER(15,2))",
             "CREATE TABLE korva_fin.nota (nota NUMBER(10), total NUMBER(15,2), desconto NUMBER(15,2))"});
  }
  // The value of an expression, as the double the layer hands over.
  double Number(const std::string& expression) {
    auto statement = db_->Prepare("SELECT " + expression + " FROM dual");
    EXPECT_TRUE(statement->Step()) << expression;
    // Read as a double rather than as text, so that a difference in the last binary place is not
    // hidden by formatting.
    return statement->Value(0).AsDouble();
  }
  // 1 when the condition holds, 0 when not.
  std::string Holds(const std::string& condition, const Params& params = {}) {
    // A condition that comes out NULL also takes the ELSE branch and gives 0, so only a condition
    // that is really true gives 1.
    return One("SELECT CASE WHEN " + condition + " THEN 1 ELSE 0 END FROM dual", params);
  }
  // Amounts come as text and are pasted into the SQL as decimal literals, so they never pass
  // through a C++ double. Instalments are numbered from 1 again on each call.
  void InsertTitles(int nota, const std::vector<const char*>& values) {
    int parcela = 0;
    for (const char* value : values)
      Exec("INSERT INTO korva_fin.titulo (nota, parcela, valor) VALUES (" + std::to_string(nota) + ", " +
           std::to_string(++parcela) + ", " + value + ")");
  }
};

TEST_F(MoneyTest, ArithmeticGivesTheDecimalResult) {
  // Each result is exactly the double nearest to the decimal written beside it.
  struct Case {
    const char* expression;
    double value;
  };
  // Results are kept to 15 significant digits. The last product has 11 digits before the point,
  // which leaves 4 after it: 12193263121.14007011 becomes 12193263121.1401.
  const Case cases[] = {
      {"0.1 + 0.2", 0.3},
      {"0.3 - 0.1 - 0.2", 0},
      {"1.1 * 1.1", 1.21},
      {"1.15 * 100", 115},
      {"0.07 * 100", 7},
      {"19.99 * 3", 59.97},
      {"0.3 / 0.1", 3},
      {"10 / 4", 2.5},
      {"4.35 * 100 - 435", 0},
      {"-0.1 - 0.2", -0.3},
      {"-1.1 * 1.1", -1.21},
      {"-7.5 / 2.5", -3},
      {"0.1 * 0.1 * 0.1", 0.001},
      // Near the top of NUMBER(15,2): a double holds these to about 0.002 only.
      {"9999999999999.99 - 9999999999999.98", 0.01},
      {"9999999999999.98 + 0.01", 9999999999999.99},
      {"-9999999999999.99 + 9999999999999.99", 0},
      {"4999999999999.99 * 2", 9999999999999.98},
      {"9999999999999.99 / 3", 3333333333333.33},
      // 15 significant digits: the database's 38 read to that precision.
      {"1 / 3", 0.333333333333333},
      {"-2 / 3", -0.666666666666667},
      {"1234567.891 * 9876.54321", 12193263121.1401},  // 12193263121.14007011
  };
  // The comparison is exact, with no tolerance: 0.3 / 0.1 giving 2.9999999999999996 would fail.
  for (const Case& c : cases) EXPECT_EQ(Number(c.expression), c.value) << c.expression;
}

TEST_F(MoneyTest, ComparisonsCompareTheDecimals) {
  // Besides the operators, the list covers the constructs that compare implicitly: BETWEEN, IN,
  // DECODE, the simple CASE, GREATEST, LEAST and NULLIF. They must agree with '=', or a value
  // could equal 0.3 in a WHERE clause and miss it in a DECODE.
  const char* holding[] = {
      "0.1 + 0.2 = 0.3",
      "NOT (0.1 + 0.2 <> 0.3)",
      "NOT (0.1 + 0.2 > 0.3)",
      "NOT (0.1 + 0.2 < 0.3)",
      "0.1 + 0.2 >= 0.3 AND 0.1 + 0.2 <= 0.3",
      "0.3 BETWEEN 0.1 + 0.2 AND 0.3",
      "0.1 + 0.2 BETWEEN 0.3 AND 0.3",
      "0.1 + 0.2 IN (0.3, 0.4)",
      "0.1 + 0.2 NOT IN (0.30000000000001)",
      "DECODE(0.1 + 0.2, 0.3, 'S', 'N') = 'S'",
      "(CASE 0.1 + 0.2 WHEN 0.3 THEN 'S' ELSE 'N' END) = 'S'",
      "GREATEST(0.1 + 0.2, 0.3) = 0.3",
      "LEAST(0.1 + 0.2, 0.3) = 0.3",
      "NULLIF(0.1 + 0.2, 0.3) IS NULL",
      "1.15 * 100 = 115",
      "0.3 / 0.1 = 3",
      "10 * 0.1 = 1",
      "0.005754 = 5754 / 1000000",
      "-0.1 - 0.2 = -0.3",
      "9999999999999.99 - 9999999999999.98 = 0.01",
  };
  for (const char* condition : holding) EXPECT_EQ(Holds(condition), "1") << condition;
  // Decimals that differ stay different, however close.
  const char* failing[] = {"0.1 + 0.2 = 0.31", "1 / 3 = 0.333", "9999999999999.99 = 9999999999999.98",
                           "0.1 + 0.2 > 0.3", "-0.3 < -0.1 - 0.2"};
  // In doubles 0.1 + 0.2 > 0.3 would hold, as the sum lands just above 0.3. As decimals the two
  // are equal, so a strict comparison must give 0.
  for (const char* condition : failing) EXPECT_EQ(Holds(condition), "0") << condition;
}

TEST_F(MoneyTest, HalfCentsRoundAwayFromZeroAndTruncCuts) {
  struct Case {
    const char* expression;
    const char* value;
  };
  // The double nearest to 1.005 lies slightly below it, so rounding in binary would give 1.00
  // instead of 1.01. TRUNC has the same trap: 1.15 * 100 as 114.99999999999999 would be cut to
  // 114. A CAST rounds to its scale as ROUND does, also to whole numbers: 2.5 becomes 3 and -2.5
  // becomes -3.
  const Case cases[] = {
      {"ROUND(1.005, 2)", "1.01"},   {"ROUND(-1.005, 2)", "-1.01"}, {"ROUND(2.675, 2)", "2.68"},
      {"ROUND(0.125, 2)", "0.13"},   {"ROUND(1.15 * 0.5, 2)", "0.58"}, {"ROUND(8.345 * 1, 2)", "8.35"},
      {"ROUND(10 / 3, 2)", "3.33"},  {"ROUND(-10 / 3, 2)", "-3.33"}, {"ROUND(0.5)", "1"},
      {"ROUND(-0.5)", "-1"},         {"ROUND(99999999999.995, 2)", "100000000000"},
      {"TRUNC(10 / 3, 2)", "3.33"},  {"TRUNC(-2.679, 2)", "-2.67"}, {"TRUNC(0.1 + 0.2, 1)", "0.3"},
      {"TRUNC(1.15 * 100)", "115"},
      {"CAST(1.005 AS NUMBER(15,2))", "1.01"}, {"CAST(2.5 AS NUMBER(10))", "3"}, {"CAST(-2.5 AS INTEGER)", "-3"},
      {"CAST(10 / 3 AS NUMBER)", "3.33333333333333"},
  };
  // Compared as text, which also fixes how a number prints: no trailing zeros, and no decimal
  // point on a whole result.
  for (const Case& c : cases) EXPECT_EQ(One(std::string("SELECT ") + c.expression + " FROM dual"), c.value) << c.expression;
}

// Whole numbers written to NUMBER columns as they are bound (floats), with decimals kept or not.
TEST_F(MoneyTest, WholeFloatsKeepTheirValueInANumberColumn) {
  // The column's scale decides the storage type: with decimals the value stays real, and with a
  // scale of zero or below it becomes an integer if 64 bits can hold it. 40 * 1E17 = 4e18 is under
  // the limit of about 9.22e18, while 40 * 1E18 = 4e19 is over it and stays real.
  const struct {
    const char* expression;
    const char* value;
    const char* type;
  } cases[] = {
      {"CAST(:V AS NUMBER(15,2))", "40", "real"},   {"CAST(:V AS NUMBER(10))", "40", "integer"},
      {"CAST(-:V AS NUMBER(15,4))", "-40", "real"}, {"CAST(:V * 0 AS NUMBER(15,2))", "0", "real"},
      {"CAST(:V * 1E17 AS NUMBER(25,2))", "4e+18", "real"},
      {"CAST(:V * 1E17 AS NUMBER(25))", "4000000000000000000", "integer"},
      {"CAST(:V * 1E18 AS NUMBER(25))", "4e+19", "real"},
      {"CAST(:V AS NUMBER(10,-1))", "40", "integer"},
  };
  for (const auto& c : cases) {
    // The expression stands twice in the statement, once for its value and once for its type, and
    // the single binding of V serves both.
    const std::string sql = std::string("SELECT ") + c.expression + ", TYPEOF(" + c.expression + ") FROM dual";
    EXPECT_EQ(One(sql, {{"V", Variant(40.0)}}), std::string(c.value) + "|" + c.type) << c.expression;
  }
}

TEST_F(MoneyTest, SumsOfCentsEqualTheStoredTotal) {
  // 100 titles of 0.07 make 7.00; the invoice's three instalments add up to its total.
  for (int i = 0; i < 100; ++i) Exec("INSERT INTO korva_fin.titulo (nota, parcela, valor) VALUES (1, :p, 0.07)", {{"P", i}});
  // 3 * 411.52 = 1234.56, the total stored for invoice 2 below.
  InsertTitles(2, {"411.52", "411.52", "411.52"});
  // Ten times 0.1 must be exactly 1 to match invoice 3, whose total less discount is 1.1 - 0.1.
  InsertTitles(3, {"0.1", "0.1", "0.1", "0.1", "0.1", "0.1", "0.1", "0.1", "0.1", "0.1"});
  // Large amounts that cancel: the first two leave 0.01, which the third takes away. An error in
  // the sum of the large values would remain as a nonzero result.
  InsertTitles(4, {"9999999999999.99", "-9999999999999.98", "-0.01"});
  InsertTitles(5, {"-0.1", "-0.2", "0.3"});
  ExecAll({"INSERT INTO korva_fin.nota (nota, total, desconto) VALUES (1, 7, 0)",
           "INSERT INTO korva_fin.nota (nota, total, desconto) VALUES (2, 1234.56, 0)",
           "INSERT INTO korva_fin.nota (nota, total, desconto) VALUES (3, 1.1, 0.1)",
           "INSERT INTO korva_fin.nota (nota, total, desconto) VALUES (4, 0, 0)",
           "INSERT INTO korva_fin.nota (nota, total, desconto) VALUES (5, 0, 0)"});

  EXPECT_EQ(Rows("SELECT nota, SUM(valor) FROM korva_fin.titulo GROUP BY nota ORDER BY nota"),
            (std::vector<std::string>{"1|7", "2|1234.56", "3|1", "4|0", "5|0"}));
  // Every invoice whose titles add up to its total less the discount: all of them.
  EXPECT_EQ(Rows("SELECT n.nota FROM korva_fin.nota n WHERE n.total - n.desconto = "
                 "(SELECT SUM(t.valor) FROM korva_fin.titulo t WHERE t.nota = n.nota) ORDER BY n.nota"),
            (std::vector<std::string>{"1", "2", "3", "4", "5"}));
  // The same check turned round: an invoice whose sum is off by any amount would appear here, so
  // the list must be empty.
  EXPECT_EQ(Rows("SELECT t.nota FROM korva_fin.titulo t GROUP BY t.nota "
                 "HAVING SUM(t.valor) <> (SELECT n.total - n.desconto FROM korva_fin.nota n WHERE n.nota = t.nota)"),
            std::vector<std::string>{});
  // The remainder a last instalment must take is exactly zero.
  EXPECT_EQ(One("SELECT n.total - SUM(t.valor) FROM korva_fin.nota n, korva_fin.titulo t "
                "WHERE t.nota = n.nota AND n.nota = 2 GROUP BY n.total"),
            "0");
  // The three values differ, so DISTINCT drops none of them and the sum is still -0.1 - 0.2 + 0.3
  // = 0.
  EXPECT_EQ(One("SELECT AVG(valor), SUM(DISTINCT valor) FROM korva_fin.titulo WHERE nota = 5"), "0|0");
  // (3 × 411.52 + 10 × 0.1) / 13
  EXPECT_EQ(One("SELECT AVG(valor) FROM korva_fin.titulo WHERE nota IN (2, 3)"), "95.0430769230769");
}

TEST_F(MoneyTest, RunningTotalsAndWholeSums) {
  // The last value cancels the others, so the running total must end at exactly 0. In the two-row
  // frame further down, the third row is 0.2 + 0.3 = 0.5 and the fourth 0.3 - 0.6 = -0.3.
  InsertTitles(1, {"0.1", "0.2", "0.3", "-0.6"});
  EXPECT_EQ(Rows("SELECT parcela, SUM(valor) OVER (ORDER BY parcela) FROM korva_fin.titulo ORDER BY parcela"),
            (std::vector<std::string>{"1|0.1", "2|0.3", "3|0.6", "4|0"}));
  // A sliding frame takes values back out of the sum exactly.
  EXPECT_EQ(Rows("SELECT parcela, SUM(valor) OVER (ORDER BY parcela ROWS BETWEEN 1 PRECEDING AND CURRENT ROW) "
                 "FROM korva_fin.titulo ORDER BY parcela"),
            (std::vector<std::string>{"1|0.1", "2|0.3", "3|0.5", "4|-0.3"}));
  // Integers stay integers, exact beyond a double's 53 bits, also where the column may hold
  // fractions.
  Exec("CREATE TABLE korva_fin.contagem (n NUMBER)");
  for (int i = 0; i < 4; ++i) Exec("INSERT INTO korva_fin.contagem (n) VALUES (4611686018427387)");
  auto statement = db_->Prepare("SELECT SUM(n), SUM(n) / 4, AVG(n) FROM korva_fin.contagem");
  ASSERT_TRUE(statement->Step());
  // The type needs its own check. The sum is a multiple of 4 between 2^54 and 2^55, where a double
  // holds such numbers exactly, so the value alone would not show that the sum had gone through
  // one.
  EXPECT_EQ(statement->Value(0).Type(), VarType::Int64);
  EXPECT_EQ(statement->Value(0).AsInt64(), 18446744073709548);
  EXPECT_EQ(statement->Value(1).AsInt64(), 4611686018427387);
  // The average is below 2^53, so the double literal is exact.
  EXPECT_EQ(statement->Value(2).AsDouble(), 4611686018427387.0);
}

TEST_F(MoneyTest, StoredValuesKeepTheColumnScale) {
  // The four columns differ in scale: 0, 2, 3 and none. Only fator, with no scale, keeps all 15
  // digits of 10 / 3; quantidade stores it as 3.333.
  Exec("CREATE TABLE korva_fin.item (codigo NUMBER(10), preco NUMBER(15,2), quantidade NUMBER(15,3), fator NUMBER)");
  // In the second row codigo itself is rounded, 2.5 to 3, which is why the result lists a row 3.
  ExecAll({"INSERT INTO korva_fin.item (codigo, preco, quantidade, fator) VALUES (1, 1.005, 2.0005, 1.005)",
           "INSERT INTO korva_fin.item (codigo, preco, quantidade, fator) VALUES (2.5, -1.005, 10 / 3, 10 / 3)"});
  // Bound doubles are rounded like literals: 3.6 is stored as code 4, 0.125 as 0.13, and 0.1 + 0.2
  // as 0.3 even in the column without a scale. The names bind in capitals although the SQL writes
  // them in lower case.
  Exec("INSERT INTO korva_fin.item (codigo, preco, quantidade, fator) VALUES (:c, :p, :q, :f)",
       {{"C", Variant(3.6)}, {"P", Variant(0.125)}, {"Q", Variant(1.0 / 3)}, {"F", Variant(0.1 + 0.2)}});
  // Whatever the statement computes, the row keeps it at the column's scale, halves away from zero.
  Exec("INSERT INTO korva_fin.item (codigo, preco, quantidade, fator) "
       "SELECT codigo + 10, preco * 1.5, quantidade, fator FROM korva_fin.item WHERE codigo = 1");
  // Works on the stored values, not the bound ones: 0.13 / 3 = 0.0433 is kept as 0.04, and 0.333 *
  // 1.5 = 0.4995 as 0.5. Row 11 above likewise starts from the stored 1.01: 1.01 * 1.5 = 1.515,
  // kept as 1.52.
  Exec("UPDATE korva_fin.item SET preco = preco / 3, quantidade = quantidade * 1.5 WHERE codigo = 4");
  EXPECT_EQ(Rows("SELECT codigo, preco, quantidade, fator FROM korva_fin.item ORDER BY codigo"),
            (std::vector<std::string>{"1|1.01|2.001|1.005", "3|-1.01|3.333|3.33333333333333", "4|0.04|0.5|0.3",
                                      "11|1.52|2.001|1.005"}));
}

TEST_F(MoneyTest, BoundAndComputedNumbersMeetStoredOnes) {
  // A total computed in C++ (0.30000000000000004 in binary) is the stored 0.3 once bound.
  Exec("INSERT INTO korva_fin.nota (nota, total, desconto) VALUES (1, :total, 0)", {{"TOTAL", Variant(0.1 + 0.2)}});
  EXPECT_EQ(One("SELECT COUNT(*) FROM korva_fin.nota WHERE total = 0.3"), "1");
  // 0.7 - 0.4 is 0.29999999999999993 in binary, an error below 0.3, where the stored total was
  // computed with one above it. Both must meet at 0.3.
  EXPECT_EQ(One("SELECT COUNT(*) FROM korva_fin.nota WHERE total = :t", {{"T", Variant(0.7 - 0.4)}}), "1");
  EXPECT_EQ(Holds(":a + :b = 0.3", {{"A", Variant(0.1)}, {"B", Variant(0.2)}}), "1");
  // A text with a decimal comma counts as the number 0.1 when it is used in arithmetic.
  EXPECT_EQ(Holds(":a * 3 = 0.3", {{"A", Variant("0,1")}}), "1");
  // A literal SQLite alone would read one unit off its nearest double.
  auto statement = db_->Prepare("SELECT 0.005754, 0.002877 FROM dual");
  ASSERT_TRUE(statement->Step());
  EXPECT_EQ(statement->Value(0).AsDouble(), 0.005754);
  EXPECT_EQ(statement->Value(1).AsDouble(), 0.002877);
  EXPECT_EQ(Holds("0.005754 = :v", {{"V", Variant(0.005754)}}), "1");
}

TEST_F(MoneyTest, DatesKeepTheirArithmetic) {
  // One second past ten is 36001/86400 of a day, a fraction with no finite decimal form. Rounding
  // dates as if they were amounts could shift it and break the equalities below.
  const TDateTime moment = EncodeDateTime(2026, 1, 1, 10, 0, 1);
  const Params params = {{"D", Variant::FromDate(moment)}};
  EXPECT_EQ(Holds(":d + 1 = TO_DATE('02/01/2026 10:00:01', 'DD/MM/YYYY HH24:MI:SS')", params), "1");
  EXPECT_EQ(Holds("TO_DATE('02/01/2026 10:00:01', 'DD/MM/YYYY HH24:MI:SS') - 1 = :d", params), "1");
  // The difference of two dates is in days: 1.5 days * 24 = 36 hours.
  EXPECT_EQ(One("SELECT (TO_DATE('02/01/2026 12:00', 'DD/MM/YYYY HH24:MI') - TO_DATE('01/01/2026', 'DD/MM/YYYY')) * 24 "
                "FROM dual"),
            "36");
}

TEST_F(MoneyTest, BlocksComputeAndCompareLikeStatements) {
  InsertTitles(1, {"0.1", "0.2", "0.3", "0.4", "0.5", "0.6", "0.7", "0.8", "0.9", "1.1"});
  // The ten values add up to 4.5 + 1.1 = 5.6. The loop adds them one at a time in the block's own
  // variable, so this covers the block's arithmetic and its IF, not the SUM of a query.
  auto statement = db_->Prepare(
      "DECLARE\n"
      "  v_total NUMBER := 0;\n"
      "BEGIN\n"
      "  FOR r IN (SELECT valor FROM korva_fin.titulo ORDER BY parcela) LOOP\n"
      "    v_total := v_total + r.valor;\n"
      "  END LOOP;\n"
      "  :diferenca := v_total - 5.6;\n"
      "  IF v_total = 5.6 THEN :confere := 'S'; ELSE :confere := 'N'; END IF;\n"
      "  :terco := 10 / 3;\n"
      "END;");
  // The block assigns these parameters instead of reading them, so they are declared as outputs
  // before it runs.
  for (const char* name : {"DIFERENCA", "CONFERE", "TERCO"}) statement->SetDirection(name, ParamDirection::Out);
  statement->Execute();
  EXPECT_EQ(statement->ParamValue("CONFERE").AsString(), "S");
  // Exactly zero, with no tolerance: a remainder from the ten additions would show here.
  EXPECT_EQ(statement->ParamValue("DIFERENCA").AsDouble(), 0.0);
  EXPECT_EQ(statement->ParamValue("TERCO").AsDouble(), 3.33333333333333);
}

TEST_F(MoneyTest, DeclaredScalesRoundWhatAVariableKeeps) {
  // A declared type rounds on assignment, whether in the declaration or in the body. With %TYPE
  // the variable takes the scale of titulo.valor, which is 2, so -1.005 becomes -1.01. Changing
  // that column in SetUp changes this result.
  auto statement = db_->Prepare(
      "DECLARE\n"
      "  v_valor NUMBER(15,2) := 10 / 3;\n"
      "  v_copia korva_fin.titulo.valor%TYPE;\n"
      "  v_inteiro PLS_INTEGER := 2.5;\n"
      "  v_livre NUMBER := 10 / 3;\n"
      "BEGIN\n"
      "  v_copia := -1.005;\n"
      "  :valor := v_valor; :copia := v_copia; :inteiro := v_inteiro; :livre := v_livre;\n"
      "END;");
  for (const char* name : {"VALOR", "COPIA", "INTEIRO", "LIVRE"}) statement->SetDirection(name, ParamDirection::Out);
  statement->Execute();
  EXPECT_EQ(statement->ParamValue("VALOR").AsDouble(), 3.33);
  EXPECT_EQ(statement->ParamValue("COPIA").AsDouble(), -1.01);
  // PLS_INTEGER rounds the half up to 3 and does not cut it to 2.
  EXPECT_EQ(statement->ParamValue("INTEIRO").AsDouble(), 3.0);
  EXPECT_EQ(statement->ParamValue("LIVRE").AsDouble(), 3.33333333333333);
}

}  // namespace
}  // namespace korva::sql::test
