// Connection::Check: a statement or block translated and prepared without running. Each path of
// a block is walked (also the branches a run would not take), nothing is written, and what a run
// would refuse is refused with the same error.
#include "platform/base/exceptions.h"
#include "platform/sql/server_objects.h"
#include "sql_fixture.h"

namespace korva::sql::test {
namespace {

class CheckTest : public SqlTest {
 protected:
  void SetUp() override {
    ExecAll({"CREATE TABLE korva_ven.cliente (codigo NUMBER(10) PRIMARY KEY, nome VARCHAR2(40), limite NUMBER(15,2))",
             "INSERT INTO korva_ven.cliente VALUES (1, 'ANA', 100)"});
    ServerProcedure marca;
    marca.name = "KORVA.PKG_CHECAGEM.MARCA";
    marca.params = {{"P_CODIGO", ParamDirection::In}, {"P_TOTAL", ParamDirection::Out}};
    marca.run = [](Connection& connection, std::vector<Variant>&) {
      connection.Execute("UPDATE korva_ven.cliente SET nome = 'MARCADO'");
    };
    ServerObjects::Instance().RegisterProcedure(marca);
  }

  // "" when the text checks, else the error.
  std::string CheckError(const std::string& text) {
    try {
      db_->Check(text);
      return "";
    } catch (const std::exception& error) {
      return error.what();
    }
  }
};

TEST_F(CheckTest, RefusesWhatARunWouldRefuseOnEveryPath) {
  const struct {
    const char* text;
    const char* error;  // part of the error, "" for a text that checks
  } cases[] = {
      {"SELECT codigo, nome FROM korva_ven.cliente WHERE codigo = :CODIGO", ""},
      {"SELECT sobrenome FROM korva_ven.cliente", "SOBRENOME"},
      {"SELECT nome FROM korva_ven.fornecedor", "ORA-00942"},
      {"SELECT funcao_inexistente(nome) FROM korva_ven.cliente", "funcao_inexistente"},
      {"UPDATE korva_ven.cliente SET sobrenome = :NOME WHERE codigo = :CODIGO", "SOBRENOME"},
      // Blocks: every branch, loop body and handler, with its variables and records in scope.
      {"DECLARE v NUMBER; BEGIN SELECT limite INTO v FROM korva_ven.cliente WHERE codigo = :C; END;", ""},
      {"BEGIN IF :A = 1 THEN NULL; ELSIF :A = 2 THEN UPDATE korva_ven.cliente SET sobrenome = 1; END IF; END;",
       "SOBRENOME"},
      {"BEGIN FOR r IN (SELECT codigo, nome FROM korva_ven.cliente) LOOP UPDATE korva_ven.cliente SET nome = r.nome "
       "WHERE codigo = r.codigo; END LOOP; END;",
       ""},
      {"BEGIN FOR r IN (SELECT codigo FROM korva_ven.cliente) LOOP UPDATE korva_ven.cliente SET nome = r.nome; END LOOP; "
       "END;",
       "R.NOME"},
      {"DECLARE v korva_ven.cliente.sobrenome%TYPE; BEGIN NULL; END;", "KORVA_VEN.CLIENTE.SOBRENOME"},
      {"DECLARE v NUMBER; BEGIN SELECT codigo, nome INTO v FROM korva_ven.cliente; END;", "ORA-00913"},
      {"BEGIN NULL; EXCEPTION WHEN OTHERS THEN UPDATE korva_ven.cliente SET sobrenome = 1; END;", "SOBRENOME"},
      {"BEGIN RAISE erro_nao_declarado; END;", "ERRO_NAO_DECLARADO"},
      {"DECLARE t NUMBER; BEGIN korva.pkg_checagem.marca(1, t); END;", ""},
      {"DECLARE t NUMBER; BEGIN korva.pkg_checagem.marca(1, t, 2); END;", "PLS-00306"},
      {"BEGIN korva.pkg_inexistente.executa(1); END;", "KORVA.PKG_INEXISTENTE.EXECUTA"},
      {"BEGIN IF nvl_inexistente(:A) = 1 THEN NULL; END IF; END;", "nvl_inexistente"},
      // COUNT(DISTINCT …) OVER takes no ORDER BY on Oracle either.
      {"SELECT COUNT(DISTINCT nome) OVER () FROM korva_ven.cliente", ""},
      {"SELECT COUNT(DISTINCT nome) OVER (ORDER BY codigo) FROM korva_ven.cliente", "ORA-30487"},
  };
  for (const auto& c : cases) {
    const std::string error = CheckError(c.text);
    if (*c.error == '\0')
      EXPECT_EQ(error, "") << c.text;
    else
      EXPECT_NE(error.find(c.error), std::string::npos) << c.text << "\ngave: " << error;
  }
}

TEST_F(CheckTest, RunsNothing) {
  EXPECT_EQ(CheckError("DECLARE t NUMBER; BEGIN UPDATE korva_ven.cliente SET nome = 'X'; korva.pkg_checagem.marca(1, t); "
                       "INSERT INTO korva_ven.cliente VALUES (2, 'BETO', 0); DELETE korva_ven.cliente WHERE codigo = 1; "
                       "COMMIT; END;"),
            "");
  EXPECT_EQ(CheckError("INSERT INTO korva_ven.cliente VALUES (3, 'CAIO', 0)"), "");
  EXPECT_EQ(Rows("SELECT codigo, nome FROM korva_ven.cliente"), std::vector<std::string>{"1|ANA"});
}

}  // namespace
}  // namespace korva::sql::test
