#pragma once
// Text shaping shared by the whole system: padding and alignment for fixed-width print fields,
// trimming, digits only, character replacement and Brazilian document formats.
// Texts are UTF-8; lengths and positions count characters, from 1. "Blank" is the space only.
#include <string>
#include <string_view>
#include <vector>

namespace korva {

// Only the characters '0'..'9' of the text, in order.
std::string SoNumeros(std::string_view text);
// The text's digits as a number of at least 15 digits with leading zeros ("000000000000000"
// when there is no digit).
std::string SoNumeros15(std::string_view text);

std::string TiraBrancosEsquerda(std::string_view text);
std::string TiraBrancosDireita(std::string_view text);
// Trailing, then leading blanks removed.
std::string TiraBrancos(std::string_view text);

// Blanks × (width − length of the text as given) followed by the trimmed text; never cuts.
std::string AlinhaDireita(std::string_view text, int width);
// The trimmed text followed by blanks × (width − length of the text as given).
std::string AlinhaEsquerda(std::string_view text, int width);
// '0' × (width − length of the text as given) followed by the trimmed text.
std::string ZerosEsquerda(std::string_view text, int width);

// `count` copies of one character ("" when count <= 0); the text form takes one UTF-8 character.
std::string Replicar(char character, int count);
std::string Replicar(std::string_view character, int count);
std::string ReplicarTexto(std::string_view text, int count);
std::string Espacos(int count);

// Every `oldCharacter` replaced by `newCharacter` (each one UTF-8 character in the text form).
std::string TrocaCaractere(std::string_view text, char oldCharacter, char newCharacter);
std::string TrocaCaractere(std::string_view text, std::string_view oldCharacter, std::string_view newCharacter);
// A copy with `count` characters deleted from character `index`.
std::string ApagaTexto(std::string_view text, int index, int count);

// The text without the characters ! : < > ? Ç ç
std::string RetiraCaracteresEspeciais(std::string_view text);
// The text with each of " * / : < > ? \ | replaced by '-'.
std::string NomeArquivoValido(std::string_view text);

// The digits of `text` as a 14-digit number in the form 99.999.999/9999-99; `text` is replaced by
// the formatted text too. A text without any digit is no number: EConvertError.
std::string FormataCNPJ(std::string& text);
// The digits of `text` as an 11-digit number in the form 999.999.999-99; `text` is replaced too.
std::string FormataCPF(std::string& text);

// All line breaks (CR LF, CR, LF) removed, then the text split at each character of `delimiter`.
// An empty text gives no part; otherwise every part is kept, empty ones included.
std::vector<std::string> DivideTexto(std::string_view text, std::string_view delimiter);
// The same, the parts also written to `parts`.
std::vector<std::string> DivideTexto(std::string_view text, std::string_view delimiter,
                                     std::vector<std::string>& parts);

}  // namespace korva
