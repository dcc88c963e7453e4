#pragma once
// The digest the stand-in server keeps of a login password: PBKDF2 with HMAC-SHA256
// (RFC 8018), so that a password is never stored, and the compare of two digests in constant
// time, so that a check tells nothing about how much of a guess was right. Every primitive is
// libcrypto's; a failure inside it raises Exception.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace korva::server {

using Sha256Digest = std::array<uint8_t, 32>;

Sha256Digest Sha256(std::string_view bytes);
Sha256Digest HmacSha256(std::string_view key, std::string_view message);
// 32 bytes of PBKDF2-HMAC-SHA256.
Sha256Digest Pbkdf2Sha256(std::string_view password, std::string_view salt, int iterations);

std::string ToHex(std::string_view bytes);
std::string ToHex(const Sha256Digest& digest);
// Equal length and bytes, looking at every byte whatever the first difference.
bool ConstantTimeEquals(std::string_view a, std::string_view b);

}  // namespace korva::server
