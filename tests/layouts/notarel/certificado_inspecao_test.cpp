// What the layouts rely on of the certificate form: RemoveChar's line-break rule and the
// once-per-print DIVERSOS decision of VerificaDiversos.
#include <gtest/gtest.h>

#include "layouts/notarel/certificado_inspecao.h"
#include "support/fixture_database.h"

namespace korva::test {
namespace {

TEST(RemoveCharTest, LineBreaksWithinTheTrimmedLengthBecomeBlanks) {
  TF_CertificadoInspecao form;
  struct Case {
    std::string text;
    std::string expected;
  } cases[] = {
      {"A\r\nB", "A  B"},
      {"A\nB\rC", "A B C"},
      {"", ""},
      // Only the first n characters, n being the trimmed length: the trailing break stays.
      {"AB\n", "AB\n"},
      // Leading blanks count within those n: the break at position 4 of a 3-character text stays.
      {"  A\nB  ", "  A\nB  "},
      {"  A\nBCD  ", "  A BCD  "},
  };
  for (const Case& c : cases) EXPECT_EQ(form.RemoveChar(c.text), c.expected) << c.text;
}

TEST(VerificaDiversosTest, FirstCallDecidesAndLaterCallsOnlyRefresh) {
  FixtureDatabase db;
  TF_CertificadoInspecao form;
  form.Q_Relatorio.SQL.Add("SELECT 'C1' CONSIGNATARIO, 'D1' DESTINO FROM DUAL UNION ALL "
                           "SELECT 'C2' CONSIGNATARIO, 'D2' DESTINO FROM DUAL");
  form.Q_Relatorio.Open();
  form.Consignatario_Ini = "C0";
  form.Destino_Ini = "D0";
  form.Quantidade_Selecao = 2;
  form.VerificaDiversos();
  EXPECT_TRUE(form.ImprimeDiversos);
  EXPECT_TRUE(form.ChecouDiversos);
  EXPECT_EQ(form.Consignatario_Fim, "C1");

  form.Consignatario_Ini = "C2";
  form.Q_Relatorio.Next();
  form.VerificaDiversos();
  EXPECT_TRUE(form.ImprimeDiversos);
  EXPECT_EQ(form.Consignatario_Fim, "C2");
  EXPECT_EQ(form.Destino_Fim, "D2");

  // A single selected order never prints DIVERSOS.
  form.ChecouDiversos = false;
  form.Consignatario_Ini = "C0";
  form.Quantidade_Selecao = 1;
  form.VerificaDiversos();
  EXPECT_FALSE(form.ImprimeDiversos);
}

TEST(VerificaDiversosTest, BillingMethodCTakesTheFirstRowValuesAsReference) {
  FixtureDatabase db;
  db.Execute("DELETE FROM korva.config_korva");
  db.Execute("INSERT INTO korva.config_korva (calculo_faturamento) VALUES ('METODO_C')");
  TF_CertificadoInspecao form;
  form.Q_Relatorio.SQL.Add("SELECT 'C1' CONSIGNATARIO, 'D1' DESTINO FROM DUAL");
  form.Q_Relatorio.Open();
  form.Consignatario_Primeiro = "C1";
  form.Destino_Primeiro = "D9";
  form.Quantidade_Selecao = 2;
  form.VerificaDiversos();
  EXPECT_EQ(form.Consignatario_Ini, "C1");
  EXPECT_EQ(form.Destino_Ini, "D9");
  EXPECT_FALSE(form.ImprimeDiversos);  // the consignee is the same
}

}  // namespace
}  // namespace korva::test
