#pragma once
// Percent-encoding shared by the URL encoder and form bodies: a byte the caller keeps stays as
// it is, a blank becomes "+", every other byte becomes %XX in upper-case hexadecimal.
#include <string>
#include <string_view>

namespace korva::net {

bool IsAsciiAlphanumeric(unsigned char c);
std::string PercentEncode(std::string_view text, bool (*kept)(unsigned char));

}  // namespace korva::net
