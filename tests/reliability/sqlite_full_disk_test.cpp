// A database file whose disk is full, or refuses a write: the clerk is told in Portuguese (never
// SQLite's text nor the statement), nothing of the work is written, and the file stays whole for
// the next clerk. The writes meet the session's largest page count (SQLite's own limit, told as
// the disk full that a file system without room is) or the largest file the clerk's process may
// write (its file-size limit, a write past which is told as the same); the opening of a database
// meets a small file system of its own, full, or a file-size limit below what the log's shared
// memory takes.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <string>

#include "platform/base/exceptions.h"
#include "platform/sql/connection.h"
#include "platform/sql/sql_error.h"
#include "platform/sql/sqlite_handle.h"
#include "reliability/clerk_fixture.h"
#include "support/process.h"
#include "support/temp_dir.h"
#include "support/test_paths.h"

namespace korva::test {
namespace {

constexpr const char* kDiscoCheio =
    "O disco do banco de dados está cheio: nada foi gravado. Libere espaço nesse disco (ou chame o responsável pelo "
    "servidor) e repita a operação.";

std::string Pragma(sql::Connection& connection, const std::string& pragma) {
  std::string value;
  sqlite3_exec(
      sql::SqliteHandle(connection), ("PRAGMA " + pragma).c_str(),
      [](void* out, int, char** values, char**) {
        *static_cast<std::string*>(out) = values[0] != nullptr ? values[0] : "";
        return 0;
      },
      &value, nullptr);
  return value;
}

TEST(SqliteFullDiskTest, AWriteThatFindsTheDatabaseFullIsToldAndLeavesTheFileAsItWas) {
  TempDir dir;
  const std::string arquivo = dir.File("cheio.db");
  {
    auto db = sql::Connection::Open(arquivo);
    db->Execute("CREATE TABLE nota (id NUMBER PRIMARY KEY, texto VARCHAR2(4000))");
    for (int i = 1; i <= 20; ++i) db->Execute("INSERT INTO nota VALUES (:id, 'nota')", {{"ID", Variant(i)}});
    // No page more than the file has now.
    db->ExecuteNative("PRAGMA max_page_count = " + Pragma(*db, "page_count"));
    db->StartTransaction();
    std::string erro;
    try {
      for (int i = 21; i <= 200; ++i)
        db->Execute("INSERT INTO nota VALUES (:id, :texto)", {{"ID", Variant(i)}, {"TEXTO", Variant(std::string(3000, 'x'))}});
    } catch (const EDatabaseError& falha) {
      erro = falha.what();
      EXPECT_EQ(falha.ErrorCode(), sql::kDiskFullCode);
    }
    EXPECT_EQ(erro, kDiscoCheio);
    db->Rollback();
  }
  auto db = sql::Connection::Open(arquivo);
  EXPECT_EQ(Pragma(*db, "integrity_check"), "ok");
  auto count = db->Prepare("SELECT COUNT(*) FROM nota");
  ASSERT_TRUE(count->Step());
  EXPECT_EQ(count->Value(0).AsInteger(), 20);
}

// A database file on a disk with no room left, opened: its write-ahead log and the shared memory
// beside it cannot be made, which SQLite tells as an I/O error; the system said the disk was
// full, and so is the clerk told. The disk is a small file system of the opening's own, in a
// mount namespace of its own.
TEST(SqliteFullDiskTest, ADatabaseOpenedOnAFullDiskIsToldAsAFullDisk) {
  TempDir dir;
  const std::string arquivo = dir.File("base.db");
  {
    auto db = sql::Connection::Open(arquivo);
    db->Execute("CREATE TABLE nota (id NUMBER PRIMARY KEY)");
  }
  const std::string disco = dir.File("disco");
  std::filesystem::create_directories(disco);
  const ProcessResult aberto = RunProcess(
      {"/usr/bin/unshare", "-m", "/bin/sh", "-c",
       "mount -t tmpfs -o size=256k tmpfs \"$1\" || exit 77; cp \"$2\" \"$1\"/ || exit 78; "
       "dd if=/dev/zero of=\"$1\"/cheio bs=4k 2>/dev/null; exec \"$3\" sql \"$1\"/base.db \"SELECT 1 FROM DUAL\"",
       "sh", disco, arquivo, HostProgram()});
  if (aberto.exitCode == 77) GTEST_SKIP() << "no file system of its own may be mounted here: " << aberto.output;
  EXPECT_NE(aberto.exitCode, 0);
  EXPECT_NE(aberto.output.find(std::string("korva-host sql: ") + kDiscoCheio), std::string::npos) << aberto.output;
}

class SqliteFullDiskClerkTest : public ClerkFixture {};

// The clerk's process may write files of 64 KiB at most (ulimit -f, the signal of a write past
// it left as the shell leaves it): the run's transaction needs more of the file's log, which is
// told as the full disk it amounts to, and the file itself is only read.
TEST_F(SqliteFullDiskClerkTest, AClerkWhoseFileSizeLimitRefusesTheRunsWritesIsToldAndTheNextClerkInvoicesOnce) {
  auto clerk = Clerk(RoteiroFaturamento(1, std::string("error ") + kDiscoCheio + "\n"), {},
                     {"/bin/bash", "-c", "ulimit -f 64 && exec \"$@\"", "bash"});
  ExpectFinished(*clerk);

  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_mat.nota_saida WHERE codigo_empresa = 1"), 0);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_fin.titulo_receber WHERE codigo_empresa = 1"), 0);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_ven.pedido WHERE sequencial_romaneio = 1 AND situacao = 'A'"), 3);
  {
    auto db = sql::Connection::Open(database_);
    EXPECT_EQ(Pragma(*db, "integrity_check"), "ok");
  }
  RunClerk(RoteiroFaturamento(1));
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_mat.nota_saida WHERE sequencial_romaneio = 1"), 3);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_ven.pedido WHERE sequencial_romaneio = 1 AND situacao = 'F'"), 3);
}

// The clerk's process may write files of 16 KiB at most, less than the shared memory of the
// database's log takes (32 KiB): the opening itself fails, which is told as the full disk it
// amounts to, instead of the signal of the write ending the program without a word; nothing is
// written, and the next clerk invoices.
TEST_F(SqliteFullDiskClerkTest, AClerkWhoseFileSizeLimitIsBelowTheLogsSharedMemoryIsToldAtTheOpening) {
  // The signal as a process gets it by default (this test's own process holds it back, and an
  // ignored signal stays ignored in the processes it starts).
  auto clerk = Clerk(RoteiroFaturamento(1), {},
                     {"/usr/bin/env", "--default-signal=XFSZ", "/bin/bash", "-c", "ulimit -f 16 && exec \"$@\"", "bash"});
  EXPECT_EQ(clerk->Wait(), 1) << clerk->Output();
  EXPECT_NE(clerk->Output().find(std::string("korva-host run: ") + kDiscoCheio), std::string::npos) << clerk->Output();
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_mat.nota_saida WHERE codigo_empresa = 1"), 0);
  {
    auto db = sql::Connection::Open(database_);
    EXPECT_EQ(Pragma(*db, "integrity_check"), "ok");
  }
  RunClerk(RoteiroFaturamento(1));
  EXPECT_EQ(Count("SELECT COUNT(*) FROM korva_ven.pedido WHERE sequencial_romaneio = 1 AND situacao = 'F'"), 3);
}

}  // namespace
}  // namespace korva::test
