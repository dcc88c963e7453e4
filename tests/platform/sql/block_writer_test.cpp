// Whether a block begins as a writer (the write lock held before its first statement) or as a
// reader: a block that writes only through a stored function it calls, or by drawing a sequence,
// is a writer wherever the call stands; a block that only reads stays a reader.
#include <gtest/gtest.h>

#include <string>

#include "platform/sql/lexer.h"
#include "platform/sql/plsql/block_parser.h"
#include "platform/sql/plsql/interpreter.h"
#include "platform/sql/server_objects.h"

namespace korva::sql::test {
namespace {

// KORVA.PKG_CLASSE.GRAVA writes; KORVA.PKG_CLASSE.LE and KORVA.PKG_CLASSE.PROXIMO_LIDO only read;
// KORVA.PKG_CLASSE.SQ_LOTE draws a sequence, named without arguments; KORVA.PKG_CLASSE.CONSULTA is a
// procedure that writes nothing shared.
void RegisterRoutines() {
  auto& registry = ServerObjects::Instance();
  const auto answer = [](Connection&, const std::vector<Variant>&) { return Variant(1); };
  registry.RegisterFunction({"KORVA.PKG_CLASSE.GRAVA", ColumnKind::Integer, answer, false, /*writes=*/true});
  registry.RegisterFunction({"KORVA.PKG_CLASSE.SQ_LOTE", ColumnKind::Integer, answer, false, /*writes=*/true});
  registry.RegisterFunction({"KORVA.PKG_CLASSE.LE", ColumnKind::Integer, answer});
  registry.RegisterFunction({"KORVA.PKG_CLASSE.PROXIMO_LIDO", ColumnKind::Integer, answer});
  registry.RegisterProcedure({"KORVA.PKG_CLASSE.CONSULTA", {}, [](Connection&, std::vector<Variant>&) {},
                              /*writesNothingShared=*/true});
}

bool Writer(const std::string& text) {
  auto block = plsql::ParseBlock(text, Lex(text));
  return plsql::BlockMayWrite(*block, text);
}

TEST(BlockWriter, ABlockIsAWriterWhereverItCallsAFunctionThatWritesOrDrawsASequence) {
  RegisterRoutines();
  struct Caso {
    const char* nome;
    const char* bloco;
    bool escreve;
  };
  const Caso casos[] = {
      {"assignment", "DECLARE n NUMBER; BEGIN n := korva.pkg_classe.grava(1); END;", true},
      {"SELECT INTO", "DECLARE n NUMBER; BEGIN SELECT korva.pkg_classe.grava(1) INTO n FROM dual; END;", true},
      {"package path without schema", "DECLARE n NUMBER; BEGIN n := pkg_classe.grava(1); END;", true},
      {"condition", "BEGIN IF korva.pkg_classe.grava(1) > 0 THEN NULL; END IF; END;", true},
      {"loop bound", "BEGIN FOR i IN 1 .. korva.pkg_classe.grava(2) LOOP NULL; END LOOP; END;", true},
      {"cursor", "DECLARE CURSOR c IS SELECT korva.pkg_classe.grava(1) n FROM dual; BEGIN FOR r IN c LOOP NULL; END LOOP; END;",
       true},
      {"declaration's default", "DECLARE n NUMBER := korva.pkg_classe.grava(1); BEGIN NULL; END;", true},
      {"procedure's argument", "BEGIN korva.pkg_classe.consulta; IF korva.pkg_classe.le(korva.pkg_classe.grava(1)) = 1 THEN "
                               "NULL; END IF; END;", true},
      {"exception handler", "DECLARE n NUMBER; BEGIN n := 1; EXCEPTION WHEN OTHERS THEN n := korva.pkg_classe.grava(1); END;",
       true},
      {"sequence's function named without arguments", "DECLARE n NUMBER; BEGIN n := korva.pkg_classe.sq_lote; END;", true},
      {"NEXTVAL in an assignment", "DECLARE n NUMBER; BEGIN n := korva_ven.sq_pedido.nextval; END;", true},
      {"NEXTVAL in a SELECT INTO", "DECLARE n NUMBER; BEGIN SELECT korva_ven.sq_pedido.NEXTVAL INTO n FROM dual; END;", true},
      {"reading function and query",
       "DECLARE n NUMBER; BEGIN n := korva.pkg_classe.le(1) + korva.pkg_classe.proximo_lido; "
       "SELECT COUNT(*) INTO n FROM dual WHERE korva.pkg_classe.le(n) = 1; korva.pkg_classe.consulta; END;",
       false},
      {"writing function in a comment or a text",
       "DECLARE t VARCHAR2(80); BEGIN -- korva.pkg_classe.grava(1)\n t := 'korva.pkg_classe.grava(1) seq.NEXTVAL'; END;", false},
      {"CURRVAL", "DECLARE n NUMBER; BEGIN n := korva_ven.sq_pedido.CURRVAL; END;", false},
      {"a variable named as a writing function's last word",
       "DECLARE grava NUMBER; BEGIN grava := 1; SELECT grava INTO grava FROM dual; END;", false},
  };
  for (const Caso& caso : casos) EXPECT_EQ(Writer(caso.bloco), caso.escreve) << caso.nome << ": " << caso.bloco;
}

}  // namespace
}  // namespace korva::sql::test
