#include "server/accounts/database_accounts.h"

#include <openssl/rand.h>

#include "platform/base/exceptions.h"
#include "platform/base/text.h"
#include "platform/sql/sql_error.h"
#include "server/accounts/password_digest.h"

namespace korva::server {
namespace {

constexpr int kIterations = 10000;
constexpr size_t kSaltBytes = 16;

// Salt bytes from libcrypto's cryptographically secure generator.
std::string NewSalt() {
  unsigned char salt[kSaltBytes];
  if (RAND_bytes(salt, sizeof salt) != 1) throw Exception("Falha ao gerar bytes aleatórios para a senha.");
  return ToHex(std::string_view(reinterpret_cast<const char*>(salt), sizeof salt));
}

std::string Digest(const std::string& password, const std::string& salt, int iterations) {
  return ToHex(Pbkdf2Sha256(password, salt, iterations));
}

}  // namespace

void SetAccountPassword(sql::Connection& connection, const std::string& user, const std::string& password) {
  const std::string name = AnsiUpperCase(user);
  const std::string salt = NewSalt();
  const std::string digest = Digest(password, salt, kIterations);
  const std::vector<std::pair<std::string, Variant>> params = {
      {"USERNAME", Variant(name)}, {"SALT", Variant(salt)}, {"ITERACOES", Variant(kIterations)},
      {"DIGEST", Variant(digest)}};
  if (connection.Execute("UPDATE korva.conta_banco SET salt = :salt, iteracoes = :iteracoes, digest = :digest, "
                         "bloqueada = 0 WHERE username = :username",
                         params) == 0)
    connection.Execute("INSERT INTO korva.conta_banco (username, salt, iteracoes, digest, bloqueada) "
                       "VALUES (:username, :salt, :iteracoes, :digest, 0)",
                       params);
}

void SetAccountLocked(sql::Connection& connection, const std::string& user, bool locked) {
  if (connection.Execute("UPDATE korva.conta_banco SET bloqueada = :bloqueada WHERE username = :username",
                         {{"BLOQUEADA", Variant(locked ? 1 : 0)}, {"USERNAME", Variant(AnsiUpperCase(user))}}) == 0)
    throw sql::OraError(1918, "user '" + AnsiUpperCase(user) + "' does not exist");
}

void Logon(sql::Connection& connection, const std::string& user, const std::string& password) {
  const std::string name = AnsiUpperCase(user);
  auto statement =
      connection.Prepare("SELECT salt, iteracoes, digest, bloqueada FROM korva.conta_banco WHERE username = :username");
  statement->Bind("USERNAME", Variant(name));
  // An unknown user costs the same work as a known one, so the time does not tell them apart.
  std::string salt = "conta-inexistente";
  int iterations = kIterations;
  std::string stored;
  bool locked = false;
  const bool found = statement->Step();
  if (found) {
    salt = statement->Value(0).AsString();
    iterations = static_cast<int>(statement->Value(1).AsInt64());
    stored = statement->Value(2).AsString();
    locked = statement->Value(3).AsInt64() == 1;
  }
  statement->Reset();
  const bool matches = ConstantTimeEquals(Digest(password, salt, iterations), stored) && found;
  if (!matches) throw sql::OraError(1017, "invalid username/password; logon denied");
  if (locked) throw sql::OraError(28000, "the account is locked");
  connection.SetSessionUser(name);
}

}  // namespace korva::server
