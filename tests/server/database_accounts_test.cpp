#include "server/accounts/database_accounts.h"

#include <gtest/gtest.h>

#include "platform/base/exceptions.h"
#include "server/accounts/password_digest.h"
#include "server/database_setup.h"
#include "support/schema_database.h"
#include "support/temp_dir.h"

namespace korva::server {
namespace {

TEST(PasswordDigestTest, KnownVectors) {
  EXPECT_EQ(ToHex(Sha256("")), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
  EXPECT_EQ(ToHex(Sha256("abc")), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  // Two blocks: the length no longer fits after the padding of the first.
  EXPECT_EQ(ToHex(Sha256("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq")),
            "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
  EXPECT_EQ(ToHex(HmacSha256("key", "The quick brown fox jumps over the lazy dog")),
            "f7bc83f430538424b13298e6aa6fb143ef4d59a14946175997479dbc2d1a3cd8");
  EXPECT_EQ(ToHex(Pbkdf2Sha256("passwd", "salt", 1)),
            "55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc");
  EXPECT_EQ(ToHex(Pbkdf2Sha256("password", "salt", 4096)),
            "c5e478d59288c841aa530db6845c4c8d962893a001ce4e11a4963873aa98134a");
  EXPECT_TRUE(ConstantTimeEquals("abc", "abc"));
  EXPECT_FALSE(ConstantTimeEquals("abc", "abd"));
  EXPECT_FALSE(ConstantTimeEquals("abc", "abcd"));
}

class DatabaseAccountsTest : public testing::Test {
 protected:
  DatabaseAccountsTest() {
    korva::test::CreateSchemaDatabase(dir_.File("contas.db"), false);
    connection_ = OpenDatabase(dir_.File("contas.db"));
    SetAccountPassword(*connection_, "supervisor", "s3nh@");
  }
  int LogonError(const std::string& user, const std::string& password) {
    auto session = OpenDatabase(dir_.File("contas.db"));
    try {
      Logon(*session, user, password);
    } catch (const EDatabaseError& error) {
      if (!password.empty()) {
        EXPECT_EQ(std::string(error.what()).find(password), std::string::npos) << error.what();
      }
      return error.ErrorCode();
    }
    return 0;
  }
  std::string Scalar(sql::Connection& connection, const std::string& text) {
    auto statement = connection.Prepare(text);
    return statement->Step() ? statement->Value(0).AsString() : "<no row>";
  }

  test::TempDir dir_;
  std::unique_ptr<sql::Connection> connection_;
};

TEST_F(DatabaseAccountsTest, TheRightPasswordLogsOnAndBecomesTheSessionUser) {
  auto session = OpenDatabase(dir_.File("contas.db"));
  Logon(*session, "Supervisor", "s3nh@");
  EXPECT_EQ(Scalar(*session, "SELECT USER FROM dual"), "SUPERVISOR");
}

TEST_F(DatabaseAccountsTest, WrongPasswordAndUnknownUserAreRefusedAlike) {
  EXPECT_EQ(LogonError("SUPERVISOR", "S3NH@"), 1017);
  EXPECT_EQ(LogonError("SUPERVISOR", ""), 1017);
  EXPECT_EQ(LogonError("NINGUEM", "s3nh@"), 1017);
  SetAccountLocked(*connection_, "supervisor", true);
  EXPECT_EQ(LogonError("SUPERVISOR", "errada"), 1017);
  EXPECT_EQ(LogonError("SUPERVISOR", "s3nh@"), 28000);
  SetAccountPassword(*connection_, "SUPERVISOR", "nova");
  EXPECT_EQ(LogonError("SUPERVISOR", "nova"), 0);
  EXPECT_EQ(LogonError("SUPERVISOR", "s3nh@"), 1017);
  EXPECT_THROW(SetAccountLocked(*connection_, "NINGUEM", true), EDatabaseError);
}

TEST_F(DatabaseAccountsTest, ThePasswordIsKeptOnlyAsASaltedDigest) {
  SetAccountPassword(*connection_, "outro", "s3nh@");
  const std::string digest = Scalar(*connection_, "SELECT digest FROM korva.conta_banco WHERE username = 'SUPERVISOR'");
  EXPECT_EQ(digest.size(), 64u);
  EXPECT_EQ(digest.find("s3nh@"), std::string::npos);
  EXPECT_NE(digest, Scalar(*connection_, "SELECT digest FROM korva.conta_banco WHERE username = 'OUTRO'"));
}

}  // namespace
}  // namespace korva::server
