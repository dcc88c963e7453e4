/*
 * Computes SHA-1 digests through OpenSSL and writes them as hexadecimal text. Text is first
 * narrowed to one byte per character, so "é" is hashed as E9 and not as its two UTF-8 bytes.
 */
#include "frame/utils/digest.h"

#include <openssl/evp.h>

#include "frame/utils/code_points.h"
#include "platform/base/exceptions.h"

namespace korva {

TSHA1Digest Sha1(std::string_view bytes) {
  TSHA1Digest digest{};
  unsigned int length = 0;
  if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), &length, EVP_sha1(), nullptr) != 1 ||
      length != digest.size())
    throw Exception("Falha ao calcular o resumo SHA-1.");
  return digest;
}

TSHA1Digest SHA1Texto(std::string_view text, TSHA1Digest& digest) {
  digest = Sha1(utils_detail::ToByteCodes(text, "SHA1Texto"));
  return digest;
}

std::string DigestParaHex(const TSHA1Digest& digest) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  out.reserve(40);
  for (uint8_t byte : digest) {
    // Byte 0x3A gives '3' from its high nibble, then 'a' from its low one.
    out += kHex[byte >> 4];
    out += kHex[byte & 0x0F];
  }
  return out;
}

}  // namespace korva
