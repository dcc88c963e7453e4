// A PL/SQL block inside the session's transaction runs in a savepoint whose journal the session
// keeps in memory: a block that wrote far more than fits a few pages and then failed is undone
// back to where it began, and nothing the transaction wrote before it is lost.
#include <gtest/gtest.h>

#include <string>

#include "platform/base/exceptions.h"
#include "sql_fixture.h"

namespace korva::sql::test {
namespace {

class SavepointJournalTest : public SqlTest {
 protected:
  void SetUp() override { Exec("CREATE TABLE korva.registro (n NUMBER, texto VARCHAR2(400))"); }
};

TEST_F(SavepointJournalTest, AFailedBlockThatWroteMegabytesIsUndoneToWhereItBegan) {
  db_->StartTransaction();
  Exec("INSERT INTO korva.registro VALUES (0, 'antes do bloco')");
  // About 4,000 rows of 300 characters: a journal of about 300 pages.
  const std::string bloco =
      "BEGIN\n"
      "  FOR i IN 1 .. 4000 LOOP\n"
      "    INSERT INTO korva.registro VALUES (i, RPAD('x', 300, 'x'));\n"
      "  END LOOP;\n"
      "  UPDATE korva.registro SET texto = 'alterado' WHERE n = 0;\n"
      "  RAISE_APPLICATION_ERROR(-20001, 'desfaz');\n"
      "END;";
  EXPECT_THROW(Exec(bloco), EDatabaseError);
  EXPECT_EQ(One("SELECT COUNT(*) || ' ' || MAX(texto) FROM korva.registro"), "1 antes do bloco");
  db_->Commit();
  EXPECT_EQ(One("SELECT COUNT(*) FROM korva.registro"), "1");
}

}  // namespace
}  // namespace korva::sql::test
