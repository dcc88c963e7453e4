#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "edoc/tx2/tx2_text.h"
#include "platform/data/query.h"
#include "support/fixture_database.h"
#include "tx2_database.h"

namespace korva::edoc {
namespace {

std::vector<std::string> CamposDe(const std::string& sql) {
  data::Query query;
  query.SQL.SetText(sql);
  query.Open();
  StringList lista;
  AdicionarCamposTX2(lista, query);
  return lista.Lines();
}

TEST(AdicionarCamposTX2, WritesEveryNonNullColumnButTheKey) {
  test::FixtureDatabase db;
  struct Caso {
    const char* sql;
    std::vector<std::string> linhas;
  };
  const Caso casos[] = {
      {"SELECT 'a' A, NULL B, 'c' C, 1 K FROM korva.dual", {"A=a", "C=c"}},
      {"SELECT 'x' || CHR(10) || 'y' V, 1 K FROM korva.dual", {"V=x y"}},
      {"SELECT '  p  ' || CHR(13) || CHR(10) || CHR(13) || CHR(10) || ' q ' V, 1 K FROM korva.dual", {"V=p  q"}},
      {"SELECT ' ' V, 1 K FROM korva.dual", {"V="}},
      {"SELECT 'v' cUF_B02, 35 nItem_H02, 7 id_nota FROM korva.dual", {"CUF_B02=v", "NITEM_H02=35"}},
      {"SELECT 'a' A FROM korva.dual", {}},
      {"SELECT NULL A, 'k' K FROM korva.dual", {}},
  };
  for (const Caso& caso : casos) EXPECT_EQ(CamposDe(caso.sql), caso.linhas) << caso.sql;
}

TEST(ValorTX2, NoStoredTextAddsALineOrAControlCharacterToTheBatch) {
  const std::pair<std::string, std::string> casos[] = {
      {"fiscal@cliente.com.br\r\nEmailCCo=copia@fora.com", "fiscal@cliente.com.br EmailCCo=copia@fora.com"},
      {"MOTOR\rSALVARITEM", "MOTOR SALVARITEM"},
      {std::string("OBS\0CORTADA\x0b\x1b\x7f", 14), "OBS CORTADA"},
      {"  A\tB  ", "A\tB"},
      {"Ação", "Ação"},
  };
  for (const auto& [texto, valor] : casos) EXPECT_EQ(ValorTX2(texto), valor) << texto;
}

TEST(AdicionarCamposTX2, WritesOnlyTheCurrentRow) {
  test::FixtureDatabase db;
  data::Query query;
  query.SQL.SetText("SELECT 'um' A, 1 K FROM korva.dual UNION ALL SELECT 'dois', 2 FROM korva.dual ORDER BY 2");
  query.Open();
  query.Next();
  StringList lista;
  AdicionarCamposTX2(lista, query);
  EXPECT_EQ(lista.Lines(), std::vector<std::string>{"A=dois"});
}

TEST(LoteTX2, NumbersComeFromTheSequenceInPlainDecimal) {
  test::TX2Database db;
  StringList primeiro, segundo;
  EXPECT_EQ(iniciarLoteNFe(primeiro), 1);
  EXPECT_EQ(primeiro.Lines(), (std::vector<std::string>{"NumLote=1", "Formato=tx2"}));
  db.Execute("DROP SEQUENCE korva_nfe.sq_numero_lote");
  db.Execute("CREATE SEQUENCE korva_nfe.sq_numero_lote START WITH 1234567");
  EXPECT_EQ(gerarNumeroLoteNFe(segundo), 1234567);
  EXPECT_EQ(segundo.Lines(), std::vector<std::string>{"NumLote=1234567"});
}

TEST(LoteTX2, FieldNameOfALine) {
  EXPECT_EQ(nomeCampoTX2("indIntermed_B25c=1"), "indIntermed_B25c");
  EXPECT_EQ(nomeCampoTX2("X="), "X");
  EXPECT_EQ(nomeCampoTX2("INCLUIR"), "INCLUIR");
}

}  // namespace
}  // namespace korva::edoc
