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
  // An error of the engine is told in Portuguese, never in its own words.
  statement->Reset();
  statement->Bind(0, Variant("ORA-00001: unique constraint violated"));
  ASSERT_TRUE(statement->Step());
  EXPECT_EQ(statement->Value(0).AsString(),
            "A gravação foi recusada porque já existe um registro com esse mesmo valor, que não pode se repetir. "
            "Verifique se o registro já foi incluído ou informe outro valor.");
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
      {"ORA-01722: número inválido",
       "Um texto foi usado onde era esperado um número. Verifique os valores informados e tente novamente."},
  };
  for (const auto& [bruta, dita] : numeros) {
    statement->Reset();
    statement->Bind(0, Variant(bruta));
    ASSERT_TRUE(statement->Step());
    EXPECT_EQ(statement->Value(0).AsString(), dita);
  }
}

// Only ORA-20000 to ORA-20999 carry the application's own text; every other error of the engine,
// whatever its form, is one Portuguese line; a message written for the user stands as it is.
TEST(ServerPackagesTest, PkgErroTellsEveryEngineErrorInPortuguese) {
  test::TempDir dir;
  auto connection = OpenDatabase(dir.File("x.db"));
  auto statement = connection->Prepare("select korva.pkg_erro.mensagem_erro(:1) mensagem from dual");
  const std::string geral = "O banco de dados não conseguiu concluir a operação";
  const std::pair<const char*, std::string> casos[] = {
      {"ORA-20999: Fora do horário de faturamento\nORA-06512: at line 1", "Fora do horário de faturamento"},
      {"ORA-28000: the account is locked",
       geral + " (erro ORA-28000). Tente novamente; se o erro continuar, chame o suporte técnico informando esse erro."},
      {"ORA-21000: error number argument to raise_application_error of -20 is out of range",
       geral + " (erro ORA-21000). Tente novamente; se o erro continuar, chame o suporte técnico informando esse erro."},
      {"near \"SELEC\": syntax error\nStatement: SELEC 1",
       geral + ". Tente novamente; se o erro continuar, chame o suporte técnico."},
      {"ORA-01407: cannot update (\"KORVA_VEN\".\"PEDIDO\".\"CODIGO_CLIENTE\") to NULL",
       "A gravação foi recusada porque o campo CODIGO_CLIENTE é obrigatório e não foi preenchido. Preencha-o e tente "
       "novamente."},
      {"teste.sql:3: ORA-00942: table or view does not exist",
       "A operação usa uma tabela que não existe no banco de dados ou a que o usuário não tem acesso. Chame o suporte "
       "técnico informando o erro ORA-00942."},
      {"ORA-00060: deadlock detected while waiting for resource",
       "O registro está sendo alterado por outro usuário. Aguarde um instante e tente novamente."},
      {"Cliente sem limite de crédito disponível", "Cliente sem limite de crédito disponível"},
  };
  for (const auto& [bruta, dita] : casos) {
    SCOPED_TRACE(bruta);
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
