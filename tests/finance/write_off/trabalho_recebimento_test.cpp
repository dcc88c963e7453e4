// The receipt work table: made once and found again, emptied, and rows written with the
// account keys of the typed numbers (NULL beside a zero amount) and the date truncated.
#include <gtest/gtest.h>

#include "finance/write_off/trabalho_recebimento.h"
#include "platform/data/query.h"
#include "tests/finance/finance_fixture.h"

namespace korva::test {
namespace {

// Keys and account numbers differ in every row, so a typed number stored in place of its key would
// show. Number 311 has key 71 and 412 has key 74.
std::vector<std::string> LinhasContas() {
  std::vector<std::string> rows = FinanceBaseRows();
  for (const char* conta : {"(71, 1, 311)", "(72, 1, 312)", "(73, 1, 411)", "(74, 1, 412)"})
    rows.push_back(std::string("INSERT INTO korva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta)"
                               " VALUES ") + conta);
  return rows;
}

class TrabalhoRecebimentoTest : public FinanceTest {
 protected:
  TrabalhoRecebimentoTest() : FinanceTest(LinhasContas(), "MARIA") { finance::RecriaWorkRecebimento(); }

  // Counts the work rows that meet an SQL condition; the default condition is true for every row
  // and so counts the whole table.
  static int Linhas(const std::string& condicao = "1 = 1") {
    data::Query q;
    q.SQL.SetText("SELECT COUNT(*) FROM WORK_RECEBIMENTO WHERE " + condicao);
    q.Open();
    return q.Fields(0).AsInteger();
  }

  // All four accounts are named, but addition 2 and discount 1 get no amount. A NULL account in
  // the stored row therefore comes from the zero amount and not from a missing number. The net is
  // 200 + 12.5 - 5 = 207.5.
  static finance::ValoresBaixa Valores(double titulo) {
    finance::ValoresBaixa v;
    v.sequencial_titulo_receber = titulo;
    v.valor_bruto = 200;
    v.valor_liquido = 207.5;
    v.conta_ca1 = "311";
    v.conta_ca2 = "312";
    v.conta_cd1 = "411";
    v.conta_cd2 = "412";
    v.acrescimo1 = 12.5;
    v.desconto2 = 5;
    return v;
  }
};

TEST_F(TrabalhoRecebimentoTest, ARowKeepsTheKeysOfNonZeroAmountsAndTheDayOfTheDate) {
  // The added 0.75 is 18:00 of the same day, which must be cut off for DATA to equal DataHoje()
  // below.
  finance::GravaLinhaTrabalho(Valores(7), 3, DataHoje() + 0.75, 1, "nota");
  data::Query q;
  q.SQL.SetText("SELECT * FROM WORK_RECEBIMENTO");
  q.Open();
  ASSERT_EQ(q.RecordCount(), 1);
  EXPECT_EQ(q.FieldByName("SEQUENCIAL_MOVIMENTO_BANCARIO").AsInteger(), 1);
  EXPECT_EQ(q.FieldByName("SEQUENCIAL_CHEQUE_PRE").AsInteger(), 1);
  EXPECT_EQ(q.FieldByName("SEQUENCIAL_TITULO_RECEBER").AsInteger(), 7);
  EXPECT_EQ(q.FieldByName("CODIGO_TIPO_BAIXA").AsInteger(), 3);
  EXPECT_DOUBLE_EQ(q.FieldByName("VALOR_BRUTO").AsFloat(), 200);
  EXPECT_DOUBLE_EQ(q.FieldByName("VALOR_LIQUIDO").AsFloat(), 207.5);
  EXPECT_DOUBLE_EQ(q.FieldByName("ACRESCIMO1").AsFloat(), 12.5);
  EXPECT_DOUBLE_EQ(q.FieldByName("DESCONTO2").AsFloat(), 5);
  EXPECT_EQ(q.FieldByName("CONTA_ACRESCIMO1").AsInteger(), 71);
  EXPECT_TRUE(q.FieldByName("CONTA_ACRESCIMO2").IsNull());  // addition 2 is 0
  EXPECT_TRUE(q.FieldByName("CONTA_DESCONTO1").IsNull());   // discount 1 is 0
  EXPECT_EQ(q.FieldByName("CONTA_DESCONTO2").AsInteger(), 74);
  EXPECT_DOUBLE_EQ(q.FieldByName("DATA").AsDateTime(), DataHoje());
  EXPECT_EQ(q.FieldByName("OBSERVACAO").AsString(), "nota");
}

TEST_F(TrabalhoRecebimentoTest, EmptyingAndRecreatingLeaveNoRows) {
  finance::GravaLinhaTrabalho(Valores(7), 3, DataHoje(), 1);
  finance::GravaLinhaTrabalho(Valores(8), 3, DataHoje(), 1);
  EXPECT_EQ(Linhas("SEQUENCIAL_TITULO_RECEBER IN (7, 8)"), 2);
  finance::LimpaWorkRecebimento();
  // Counting right after the emptying also shows that the table itself is still there, as the
  // query would fail without it.
  EXPECT_EQ(Linhas(), 0);
  finance::GravaLinhaTrabalho(Valores(9), 3, DataHoje(), 1);
  // The fixture has already made the table once, so this call meets an existing table that holds
  // title 9 and has to leave it empty.
  finance::RecriaWorkRecebimento();
  EXPECT_EQ(Linhas(), 0);
}

}  // namespace
}  // namespace korva::test
