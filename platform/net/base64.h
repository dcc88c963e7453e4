#pragma once
// Base64 (RFC 4648, with padding, no line breaks) for mail attachments, basic credentials and
// binary payloads, coded by libcrypto.
#include <string>
#include <string_view>

namespace korva::net {

std::string Base64Encode(std::string_view bytes);
// Ignores line breaks and blanks; raises ENetError on any other character outside the alphabet.
std::string Base64Decode(std::string_view text);

}  // namespace korva::net
