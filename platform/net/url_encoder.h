#pragma once
// The URL encoder of the document-service client: ASCII letters, digits and ! $ ' ( ) * - . @ _
// are kept, a blank becomes "+", and every other byte of the text's UTF-8 form becomes %XX in
// upper-case hexadecimal.
#include <string>
#include <string_view>

namespace korva::net {

std::string UrlEncode(std::string_view utf8Text);

}  // namespace korva::net
