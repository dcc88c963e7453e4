#include "platform/net/base64.h"

#include <openssl/evp.h>

#include <algorithm>

#include "platform/net/net_error.h"

namespace korva::net {

namespace {
// Pieces handed to libcrypto at a time: whole groups (3 bytes in, 4 characters out) and well
// inside its int lengths, whatever the size of an attachment.
constexpr size_t kGroupsPerPiece = 16384;

[[noreturn]] void Invalid() { throw ENetError("Texto base64 inválido"); }
}  // namespace

std::string Base64Encode(std::string_view bytes) {
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  std::string piece(4 * kGroupsPerPiece + 1, '\0');  // room for libcrypto's closing NUL
  for (size_t at = 0; at < bytes.size(); at += 3 * kGroupsPerPiece) {
    const size_t length = std::min(bytes.size() - at, 3 * kGroupsPerPiece);
    const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(piece.data()),
                                        reinterpret_cast<const unsigned char*>(bytes.data() + at), static_cast<int>(length));
    out.append(piece.data(), static_cast<size_t>(written));
  }
  return out;
}

std::string Base64Decode(std::string_view text) {
  // What libcrypto's block decoder is given: the characters up to the first padding sign, line
  // breaks and blanks left out, completed to whole groups with zero-valued characters ('A').
  // Only the bytes the given characters fully carry are kept, so unpadded text decodes too.
  std::string characters;
  characters.reserve(text.size());
  for (char c : text) {
    if (c == '\r' || c == '\n' || c == ' ' || c == '\t') continue;
    if (c == '=') break;
    characters += c;
  }
  const size_t carried = characters.size() * 6 / 8;
  characters.append((4 - characters.size() % 4) % 4, 'A');

  std::string out(characters.size() / 4 * 3, '\0');
  for (size_t at = 0; at < characters.size(); at += 4 * kGroupsPerPiece) {
    const size_t length = std::min(characters.size() - at, 4 * kGroupsPerPiece);
    const int written = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data() + at / 4 * 3),
                                        reinterpret_cast<const unsigned char*>(characters.data() + at),
                                        static_cast<int>(length));
    // Anything outside the alphabet fails the piece or shortens it (libcrypto trims some signs).
    if (written < 0 || static_cast<size_t>(written) != length / 4 * 3) Invalid();
  }
  out.resize(carried);
  return out;
}

}  // namespace korva::net
