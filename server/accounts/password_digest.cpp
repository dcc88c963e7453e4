#include "server/accounts/password_digest.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <limits>

#include "platform/base/exceptions.h"

namespace korva::server {
namespace {

[[noreturn]] void Fail(const char* what) { throw Exception(std::string("Falha ao calcular ") + what + "."); }

int IntLength(std::string_view bytes, const char* what) {
  if (bytes.size() > static_cast<size_t>(std::numeric_limits<int>::max())) Fail(what);
  return static_cast<int>(bytes.size());
}

}  // namespace

Sha256Digest Sha256(std::string_view bytes) {
  Sha256Digest digest{};
  unsigned int length = 0;
  if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), &length, EVP_sha256(), nullptr) != 1 ||
      length != digest.size())
    Fail("o resumo SHA-256");
  return digest;
}

Sha256Digest HmacSha256(std::string_view key, std::string_view message) {
  Sha256Digest digest{};
  unsigned int length = 0;
  if (HMAC(EVP_sha256(), key.data(), IntLength(key, "o HMAC-SHA256"), reinterpret_cast<const unsigned char*>(message.data()),
           message.size(), digest.data(), &length) == nullptr ||
      length != digest.size())
    Fail("o HMAC-SHA256");
  return digest;
}

Sha256Digest Pbkdf2Sha256(std::string_view password, std::string_view salt, int iterations) {
  Sha256Digest digest{};
  if (PKCS5_PBKDF2_HMAC(password.data(), IntLength(password, "o PBKDF2"),
                        reinterpret_cast<const unsigned char*>(salt.data()), IntLength(salt, "o PBKDF2"), iterations,
                        EVP_sha256(), static_cast<int>(digest.size()), digest.data()) != 1)
    Fail("o PBKDF2");
  return digest;
}

std::string ToHex(std::string_view bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text;
  text.reserve(bytes.size() * 2);
  for (char c : bytes) {
    const auto byte = static_cast<uint8_t>(c);
    text += kDigits[byte >> 4];
    text += kDigits[byte & 0x0f];
  }
  return text;
}

std::string ToHex(const Sha256Digest& digest) {
  return ToHex(std::string_view(reinterpret_cast<const char*>(digest.data()), digest.size()));
}

bool ConstantTimeEquals(std::string_view a, std::string_view b) {
  // The lengths of two digests are not secret; their bytes are compared by libcrypto in constant time.
  return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace korva::server
