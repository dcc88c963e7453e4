// A block that writes only through a stored function it calls (a receivable the function makes, a
// sequence's next number) takes the write lock before its first statement, as a block with DML
// does: while another clerk holds the lock it waits and, past the wait, is told the database is
// busy with nothing begun or drawn, on both engines, whereas a block that only reads runs at once.
#include "platform/base/exceptions.h"
#include "platform/sql/connection.h"
#include "platform/sql/sql_error.h"
#include "reliability/clerks_engines.h"
#include "server/database_setup.h"

namespace korva::test {
namespace {

class WritingBlocksClerksTest : public ClerksEnginesTest {};

TEST_P(WritingBlocksClerksTest, ABlockWritingThroughAFunctionWaitsForTheLockAndAReadingOneDoesNot) {
  struct Caso {
    const char* nome;
    const char* bloco;
  };
  const Caso escrevem[] = {
      {"a function that makes a receivable, in a SELECT INTO",
       "DECLARE v NUMBER; BEGIN SELECT korva_fin.pkg_serasa_pefin_item.gera_boleto_pefin(:item) INTO v FROM dual; END;"},
      {"a function that makes a receivable, in an assignment",
       "DECLARE v NUMBER; BEGIN v := korva_fin.pkg_serasa_pefin_item.gera_boleto_pefin(:item); END;"},
      {"a sequence's function named without arguments",
       "DECLARE v NUMBER; BEGIN IF :item > 0 THEN v := korva_pdv.sq_numero_lote_nfe; END IF; END;"},
      {"a sequence's NEXTVAL",
       "DECLARE v NUMBER; BEGIN SELECT korva_pdv.sq_numero_lote_nfe.NEXTVAL INTO v FROM dual WHERE :item > 0; END;"},
  };
  const char* const le = "DECLARE v NUMBER; BEGIN v := korva.pkg_korva.get_empresa; "
                         "SELECT COUNT(*) INTO v FROM korva_fis.empresa WHERE codigo_empresa = NVL(v, :item); END;";

  const int titulos = Count("SELECT COUNT(*) FROM korva_fin.titulo_receber");
  auto escrevendo = server::OpenDatabase(database_);
  escrevendo->StartTransaction();
  auto outra = server::OpenDatabase(database_, 100);
  for (const Caso& caso : escrevem) {
    try {
      outra->Execute(caso.bloco, {{"ITEM", Variant(1)}});
      ADD_FAILURE() << caso.nome << ": the block did not wait for the lock";
    } catch (const EDatabaseError& erro) {
      EXPECT_EQ(erro.ErrorCode(), sql::kDatabaseBusyCode) << caso.nome << ": " << erro.what();
    }
    EXPECT_FALSE(outra->InTransaction()) << caso.nome;
  }
  EXPECT_NO_THROW(outra->Execute(le, {{"ITEM", Variant(1)}})) << "the reading block waited for the lock";
  escrevendo->Rollback();

  // Nothing was drawn while the blocks waited: with the lock free the sequence gives its first number.
  EXPECT_EQ(Count("SELECT korva_pdv.sq_numero_lote_nfe.NEXTVAL FROM dual"), 1);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_fin.titulo_receber"), titulos);
}

INSTANTIATE_TEST_SUITE_P(Motores, WritingBlocksClerksTest, testing::Values(Motor::SQLite, Motor::PostgreSQL), NomeMotor);

}  // namespace
}  // namespace korva::test
