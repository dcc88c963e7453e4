// Completing a write-off from the work table: the invoice receipt copies the work row, and a
// conversion refuses titles of more than one client.
#include <gtest/gtest.h>

#include "finance/write_off/recebimento_fatura.h"
#include "finance/write_off/trabalho_recebimento.h"
#include "platform/base/exceptions.h"
#include "platform/data/query.h"
#include "tests/finance/finance_fixture.h"

namespace korva::test {
namespace {

// Titles 1 and 2 share client 100 while title 3 belongs to client 101, so adding title 3 is what
// raises the client count from 1 to 2.
std::vector<std::string> LinhasTitulos() {
  std::vector<std::string> rows = FinanceBaseRows();
  rows.push_back("INSERT INTO korva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta) VALUES (71, 1, 311)");
  for (const char* titulo : {"(1, 100)", "(2, 100)", "(3, 101)"})
    rows.push_back(std::string("INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, codigo_cliente)"
                               " VALUES ") + titulo);
  return rows;
}

class RecebimentoFaturaTest : public FinanceTest {
 protected:
  // The base class gets its rows first, then the work table is made anew. GoogleTest builds a
  // fixture object for each test, so no test meets the work rows of another.
  RecebimentoFaturaTest() : FinanceTest(LinhasTitulos(), "MARIA") { finance::RecriaWorkRecebimento(); }

  // Adds one row per call. The net of 104 is the gross 100 plus addition 4, and only addition 1
  // names an account.
  static void Grava(double titulo) {
    finance::ValoresBaixa v;
    v.sequencial_titulo_receber = titulo;
    v.valor_bruto = 100;
    v.valor_liquido = 104;
    v.acrescimo1 = 4;
    v.conta_ca1 = "311";
    finance::GravaLinhaTrabalho(v, 3, DataHoje(), 1, "pago no caixa");
  }
};

TEST_F(RecebimentoFaturaTest, TheInvoiceReceiptCopiesTheWorkRow) {
  Grava(1);
  data::Query linha;
  linha.SQL.SetText("SELECT * FROM WORK_RECEBIMENTO");
  linha.Open();
  finance::GravaRecebimentoFatura(linha);

  data::Query q;
  q.SQL.SetText("SELECT * FROM korva_fin.recebimento_fatura");
  q.Open();
  ASSERT_EQ(q.RecordCount(), 1);
  EXPECT_EQ(q.FieldByName("SEQUENCIAL_TITULO_RECEBER").AsInteger(), 1);
  EXPECT_EQ(q.FieldByName("CODIGO_TIPO_BAIXA").AsInteger(), 3);
  EXPECT_DOUBLE_EQ(q.FieldByName("VALOR_BRUTO").AsFloat(), 100);
  EXPECT_DOUBLE_EQ(q.FieldByName("VALOR_LIQUIDO").AsFloat(), 104);
  EXPECT_DOUBLE_EQ(q.FieldByName("ACRESCIMO1").AsFloat(), 4);
  // The typed 311 became key 71 when the work row was written; the receipt carries the key, not
  // the number.
  EXPECT_EQ(q.FieldByName("CONTA_ACRESCIMO1").AsInteger(), 71);
  EXPECT_TRUE(q.FieldByName("CONTA_DESCONTO1").IsNull());
  EXPECT_DOUBLE_EQ(q.FieldByName("DATA").AsDateTime(), DataHoje());
  EXPECT_EQ(q.FieldByName("OBSERVACAO").AsString(), "pago no caixa");
}

TEST_F(RecebimentoFaturaTest, AConversionNeedsTitlesOfOneClient) {
  Grava(1);
  Grava(2);
  // Two rows but one client: the count is of distinct clients, not of titles.
  EXPECT_EQ(finance::ClientesDoTrabalho(), 1);
  EXPECT_NO_THROW(finance::VerificaMesmoCliente());
  Grava(3);
  EXPECT_EQ(finance::ClientesDoTrabalho(), 2);
  // The expected message is set up before the call that shows it; EAbort then stops the
  // conversion.
  driver_.ExpectMessage("ATENÇÃO: Os titulos devem ser do mesmo cliente !", mrOk);
  EXPECT_THROW(finance::VerificaMesmoCliente(), EAbort);
}

}  // namespace
}  // namespace korva::test
