#pragma once
// SHA-1 digest of a text and its hexadecimal form.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace korva {

using TSHA1Digest = std::array<uint8_t, 20>;

// The SHA-1 digest (FIPS 180, computed by libcrypto) of the text's characters taken one byte each (characters of code
// 256 or above raise EConvertError); `digest` receives it and it is returned.
TSHA1Digest SHA1Texto(std::string_view text, TSHA1Digest& digest);
// 40 lower-case hexadecimal characters, high nibble first.
std::string DigestParaHex(const TSHA1Digest& digest);

// The SHA-1 digest of raw bytes.
TSHA1Digest Sha1(std::string_view bytes);

}  // namespace korva
