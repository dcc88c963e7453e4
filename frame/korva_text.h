#pragma once
// Text helpers the shared routines use on SQL texts and messages.
#include <string>
#include <string_view>

#include "platform/base/variant.h"

namespace korva {

// Every non-overlapping occurrence of `oldText`, found left to right, replaced by `newText`;
// the inserted text is never searched again; case-sensitive; an empty `oldText` changes nothing.
std::string SubstituiTexto(std::string_view text, std::string_view oldText, std::string_view newText);

// The text's lines, each trimmed and followed by one blank, the whole trimmed again: an empty
// line between two others leaves two blanks between them.
std::string JuntaLinhas(std::string_view text);

// The text widened to `width` by blanks inserted behind its blanks, one at a time from the start,
// the scan going on behind each inserted blank; once no blank is left ahead of the scan, the
// remaining blanks go at the scan position. A text of `width` or more is cut to it; a text
// without blanks comes back unchanged.
std::string JustificaTexto(std::string_view text, int width);

// `valueIfTrue` when the condition converts to True, else `valueIfFalse`.
Variant Iif(const Variant& condition, const Variant& valueIfTrue, const Variant& valueIfFalse);

}  // namespace korva
