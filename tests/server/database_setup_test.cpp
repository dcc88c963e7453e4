#include "server/database_setup.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/base/exceptions.h"
#include "support/temp_dir.h"

namespace korva::server {
namespace {

std::string Scalar(sql::Connection& connection, const std::string& text) {
  auto statement = connection.Prepare(text);
  if (!statement->Step()) return "<no row>";
  return statement->Value(0).AsString();
}

TEST(DatabaseSetupTest, CreatesTheKorvaSchema) {
  test::TempDir dir;
  std::string path = dir.File("novo.db");
  CreateDatabase(path);
  auto connection = OpenDatabase(path);
  EXPECT_EQ(Scalar(*connection, "SELECT dummy FROM korva.dual"), "X");
  connection->Execute("INSERT INTO korva.korva_session (name, c_value, n_value) VALUES ('*BDE*LANGUAGE', '1', 1)");
  connection->Execute("INSERT INTO korva.clausula_in (chave, numero) VALUES ('K', 1)");
  auto other = OpenDatabase(path);
  EXPECT_EQ(Scalar(*other, "SELECT count(*) FROM korva.korva_session"), "0");
  EXPECT_EQ(Scalar(*other, "SELECT count(*) FROM korva.clausula_in"), "0");
  EXPECT_EQ(Scalar(*connection, "SELECT c_value FROM korva.korva_session WHERE name LIKE '*BDE*%'"), "1");
  EXPECT_THROW(CreateDatabase(path), Exception);
}

TEST(DatabaseSetupTest, ScriptErrorNamesFileAndLine) {
  test::TempDir dir;
  auto connection = OpenDatabase(dir.File("x.db"));
  try {
    RunScript(*connection, "CREATE TABLE korva.a (x NUMBER);\n\nINSERT INTO korva.nada VALUES (1);\n", "teste.sql");
    FAIL();
  } catch (const EDatabaseError& error) {
    EXPECT_EQ(std::string(error.what()).rfind("teste.sql:3: ORA-00942", 0), 0u) << error.what();
  }
}

TEST(DatabaseSetupTest, FailedCreationLeavesNoFile) {
  test::TempDir dir;
  std::filesystem::create_directories(dir.Path() / "server" / "schema");
  std::ofstream(dir.Path() / "server" / "schema" / "korva.sql") << "CREATE TABLE korva.a (x NUMBER);\nSELEC errado;\n";
  setenv("KORVA_SERVER_DIR", (dir.Path() / "server").c_str(), 1);
  EXPECT_THROW(CreateDatabase(dir.File("falha.db")), EDatabaseError);
  unsetenv("KORVA_SERVER_DIR");
  EXPECT_FALSE(std::filesystem::exists(dir.File("falha.db")));
}

TEST(ServerPackagesTest, PkgErroGivesTheApplicationText) {
  test::TempDir dir;
  auto connection = OpenDatabase(dir.File("x.db"));
  auto statement = connection->Prepare("select korva.pkg_erro.mensagem_erro(:1) mensagem from dual");
  EXPECT_EQ(statement->Column(0).name, "MENSAGEM");
  statement->Bind(0, Variant("ORA-20001: Cliente bloqueado\nORA-06512: at \"KORVA_VEN.PKG_PEDIDO\", line 10"));
  ASSERT_TRUE(statement->Step());
  EXPECT_EQ(statement->Value(0).AsString(), "Cliente bloqueado");
  statement->Reset();
  statement->Bind(0, Variant("ORA-00001: unique constraint violated"));
  ASSERT_TRUE(statement->Step());
  EXPECT_EQ(statement->Value(0).AsString(), "ORA-00001: unique constraint violated");
  // A text too long for its column: the column and its limit, in words.
  statement->Reset();
  statement->Bind(0, Variant("ORA-12899: valor muito grande para a coluna \"KORVA_MAT\".\"NOTA_SAIDA\".\"OBSERVACOES_CORPO\" "
                             "(real: 9999, máximo: 4000)"));
  ASSERT_TRUE(statement->Step());
  EXPECT_EQ(statement->Value(0).AsString(),
            "O campo OBSERVACOES_CORPO aceita no máximo 4000 caracteres; foram informados 9999.");
  // A number beyond its column's digits, and a text that is no number written to one: the
  // column, and the largest value it takes, in words.
  const std::pair<const char*, const char*> numeros[] = {
      {"ORA-01438: valor maior que a precisão especificada usado para esta coluna "
       "\"KORVA_MAT\".\"ITEM_NOTA_SERVICO\".\"VALOR_UNITARIO\" (precisão: 15, escala: 4)",
       "O valor informado para VALOR_UNITARIO ultrapassa o máximo aceito, 99.999.999.999,9999."},
      {"ORA-01438: valor maior que a precisão especificada usado para esta coluna \"KORVA_MAT\".\"NOTA_ENTRADA\"."
       "\"NOTA_ENTRADA\" (precisão: 10, escala: 0)",
       "O valor informado para NOTA_ENTRADA ultrapassa o máximo aceito, 9.999.999.999."},
      {"ORA-01722: número inválido para a coluna \"KORVA_VEN\".\"PEDIDO\".\"VALOR\"",
       "O valor informado para VALOR não é um número válido."},
      {"ORA-01722: número inválido", "ORA-01722: número inválido"},
  };
  for (const auto& [bruta, dita] : numeros) {
    statement->Reset();
    statement->Bind(0, Variant(bruta));
    ASSERT_TRUE(statement->Step());
    EXPECT_EQ(statement->Value(0).AsString(), dita);
  }
}

TEST(ServerPackagesTest, PkgKorvaKeepsTheCompanyPerSession) {
  test::TempDir dir;
  std::string path = dir.File("x.db");
  CreateDatabase(path, false);
  auto first = OpenDatabase(path);
  auto second = OpenDatabase(path);
  first->Execute("BEGIN KORVA.SET_NLS_PARAMETERS; END;");
  first->Execute("BEGIN KORVA.PKG_KORVA.SET_EMPRESA(:empresa); END;", {{"EMPRESA", 3.0}});
  second->Execute("BEGIN KORVA.PKG_KORVA.SET_EMPRESA(:empresa); END;", {{"EMPRESA", 5.0}});
  EXPECT_EQ(Scalar(*first, "select KORVA.PKG_KORVA.Get_Empresa EMPRESA from dual"), "3");
  EXPECT_EQ(Scalar(*second, "select KORVA.PKG_KORVA.Get_Empresa EMPRESA from dual"), "5");
  EXPECT_EQ(Scalar(*first,
                   "SELECT NVL(korva.pkg_korva.get_NO_INSERT,0) NO_INSERT, NVL(korva.pkg_korva.get_NO_UPDATE,0) "
                   "NO_UPDATE from DUAL"),
            "0");
}

}  // namespace
}  // namespace korva::server
