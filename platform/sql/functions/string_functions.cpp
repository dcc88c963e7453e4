// Text functions, counting in characters: SUBSTR, INSTR, LENGTH, LPAD, RPAD, LTRIM, RTRIM, TRIM,
// UPPER, LOWER, INITCAP, REPLACE, TRANSLATE, CHR, ASCII, and the length check of what is written
// to a column of declared length (ORA_FIT_COLUMN).
#include <algorithm>

#include "platform/base/text.h"
#include "platform/sql/functions/function_families.h"
#include "platform/sql/functions/function_support.h"
#include "platform/sql/functions/latin_text.h"

namespace korva::sql::functions {
namespace {

bool IsAscii(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char ch) { return static_cast<unsigned char>(ch) < 0x80; });
}

// SUBSTR(s, start [, length]): start 0 reads as 1, a negative start counts from the end.
void Substr(Result& ctx, Args& args) {
  if (args.AnyNull()) return ResultNull(ctx);
  std::string text = args.Text(0);
  int64_t start = args.Int(1);
  bool ascii = IsAscii(text);
  std::u32string chars = ascii ? std::u32string() : DecodeUtf8(text);
  int64_t size = static_cast<int64_t>(ascii ? text.size() : chars.size());
  int64_t from = start > 0 ? start - 1 : start == 0 ? 0 : size + start;
  if (from < 0 || from >= size) return ResultNull(ctx);
  int64_t count = size - from;
  if (args.Count() > 2) {
    int64_t length = args.Int(2);
    if (length < 1) return ResultNull(ctx);
    count = std::min(count, length);
  }
  if (ascii)
    return ResultText(ctx, std::string_view(text).substr(static_cast<size_t>(from), static_cast<size_t>(count)));
  ResultText(ctx, EncodeUtf8(std::u32string_view(chars).substr(static_cast<size_t>(from), static_cast<size_t>(count))));
}

// INSTR(s, sub [, start [, occurrence]]): a negative start searches backwards from that
// position counted from the end; overlapping occurrences count.
void Instr(Result& ctx, Args& args) {
  if (args.AnyNull()) return ResultNull(ctx);
  std::u32string text = DecodeUtf8(args.Text(0));
  std::u32string sub = DecodeUtf8(args.Text(1));
  int64_t start = args.Count() > 2 ? args.Int(2) : 1;
  int64_t occurrence = args.Count() > 3 ? args.Int(3) : 1;
  if (occurrence < 1) ThrowArgumentOutOfRange(args.Text(3));
  if (start == 0) return ResultNumber(ctx, Number::Integer(0));
  int64_t size = static_cast<int64_t>(text.size());
  int64_t seen = 0;
  size_t found = std::u32string::npos;
  if (start > 0) {
    size_t from = static_cast<size_t>(start - 1);
    while (seen < occurrence && from <= text.size()) {
      found = text.find(sub, from);
      if (found == std::u32string::npos) break;
      ++seen;
      from = found + 1;
    }
  } else {
    int64_t from = size + start;
    while (seen < occurrence && from >= 0) {
      found = text.rfind(sub, static_cast<size_t>(from));
      if (found == std::u32string::npos) break;
      ++seen;
      from = static_cast<int64_t>(found) - 1;
    }
  }
  ResultNumber(ctx, Number::Integer(seen == occurrence ? static_cast<int64_t>(found) + 1 : 0));
}

// ORA_FIT_COLUMN(value, maximum, column): what is written to a column of declared length passes
// when it holds at most `maximum` characters; a longer value is refused as Oracle refuses it.
// `column` names it as the message does ("SCHEMA"."TABLE"."COLUMN").
void FitColumn(Result& ctx, Args& args) {
  if (args.IsNull(0)) return ResultNull(ctx);
  const int64_t maximum = args.Int(1);
  const int64_t actual = static_cast<int64_t>(CharCount(args.Text(0)));
  if (actual > maximum)
    throw OracleError("ORA-12899: valor muito grande para a coluna " + args.Text(2) + " (real: " +
                      std::to_string(actual) + ", máximo: " + std::to_string(maximum) + ")");
  ResultValue(ctx, args, 0);
}

void Length(Result& ctx, Args& args) {
  if (args.IsNull(0)) return ResultNull(ctx);
  ResultNumber(ctx, Number::Integer(static_cast<int64_t>(CharCount(args.Text(0)))));
}

// LPAD / RPAD(s, width [, pad]): the text cut to `width` characters when longer.
void Pad(Result& ctx, Args& args, bool left) {
  if (args.AnyNull()) return ResultNull(ctx);
  int64_t width = args.Int(1);
  if (width < 1) return ResultNull(ctx);
  if (width > ctx.MaxTextLength()) throw OracleError("ORA-01489: o resultado da concatenação de strings é muito longo");
  std::u32string text = DecodeUtf8(args.Text(0));
  std::u32string pad = args.Count() > 2 ? DecodeUtf8(args.Text(2)) : U" ";
  size_t wanted = static_cast<size_t>(width);
  if (text.size() >= wanted) return ResultText(ctx, EncodeUtf8(std::u32string_view(text).substr(0, wanted)));
  std::u32string filler;
  for (size_t i = 0; filler.size() < wanted - text.size(); ++i) filler.push_back(pad[i % pad.size()]);
  ResultText(ctx, EncodeUtf8(left ? filler + text : text + filler));
}

void Lpad(Result& ctx, Args& args) { Pad(ctx, args, true); }
void Rpad(Result& ctx, Args& args) { Pad(ctx, args, false); }

// LTRIM / RTRIM / TRIM(s [, set]): characters of the set (a blank by default) off the ends.
void TrimSet(Result& ctx, Args& args, bool leading, bool trailing) {
  if (args.AnyNull()) return ResultNull(ctx);
  std::u32string text = DecodeUtf8(args.Text(0));
  std::u32string set = args.Count() > 1 ? DecodeUtf8(args.Text(1)) : U" ";
  size_t begin = 0, end = text.size();
  if (leading)
    while (begin < end && set.find(text[begin]) != std::u32string::npos) ++begin;
  if (trailing)
    while (end > begin && set.find(text[end - 1]) != std::u32string::npos) --end;
  ResultText(ctx, EncodeUtf8(std::u32string_view(text).substr(begin, end - begin)));
}

void Ltrim(Result& ctx, Args& args) { TrimSet(ctx, args, true, false); }
void Rtrim(Result& ctx, Args& args) { TrimSet(ctx, args, false, true); }
void Trim(Result& ctx, Args& args) { TrimSet(ctx, args, true, true); }

void Upper(Result& ctx, Args& args) {
  if (args.IsNull(0)) return ResultNull(ctx);
  ResultText(ctx, UpperText(args.Text(0)));
}

void Lower(Result& ctx, Args& args) {
  if (args.IsNull(0)) return ResultNull(ctx);
  ResultText(ctx, LowerText(args.Text(0)));
}

void InitCap(Result& ctx, Args& args) {
  if (args.IsNull(0)) return ResultNull(ctx);
  ResultText(ctx, InitCapText(args.Text(0)));
}

// REPLACE(s, search [, replacement]): a NULL search leaves the text alone, a NULL replacement
// removes the occurrences.
void Replace(Result& ctx, Args& args) {
  if (args.IsNull(0)) return ResultNull(ctx);
  std::string text = args.Text(0);
  if (args.IsNull(1)) return ResultText(ctx, text);
  std::string replacement = args.Count() > 2 && !args.IsNull(2) ? args.Text(2) : "";
  ResultText(ctx, ReplaceStr(text, args.Text(1), replacement));
}

// TRANSLATE(s, from, to): each character of `from` becomes the one at the same place in `to`,
// or disappears when `to` is shorter.
void Translate(Result& ctx, Args& args) {
  if (args.AnyNull()) return ResultNull(ctx);
  std::u32string text = DecodeUtf8(args.Text(0));
  std::u32string from = DecodeUtf8(args.Text(1));
  std::u32string to = DecodeUtf8(args.Text(2));
  std::u32string out;
  out.reserve(text.size());
  for (char32_t ch : text) {
    size_t at = from.find(ch);
    if (at == std::u32string::npos)
      out.push_back(ch);
    else if (at < to.size())
      out.push_back(to[at]);
  }
  ResultText(ctx, EncodeUtf8(out));
}

// CHR(n): codes up to 255 are the Windows-1252 characters the ERP's database holds; larger
// codes are the bytes of a UTF-8 character (CHR(50089) = 'é'), as on a Unicode database.
void Chr(Result& ctx, Args& args) {
  if (args.IsNull(0)) return ResultNull(ctx);
  int64_t code = args.Int(0);
  if (code < 0 || code > 0xFFFFFFFFLL) ThrowArgumentOutOfRange(args.Text(0));
  std::string text;
  if (code < 256) {
    text = Cp1252ToUtf8(std::string(1, static_cast<char>(code)));
  } else {
    for (int shift = 24; shift >= 0; shift -= 8)
      if ((code >> shift) != 0) text.push_back(static_cast<char>((code >> shift) & 0xFF));
    if (!IsValidUtf8(text)) ThrowArgumentOutOfRange(args.Text(0));
  }
  // CHR(0) is a text of one character, never NULL.
  ctx.SetText(text);
}

// ASCII(s): the code of the first character, the inverse of CHR.
void Ascii(Result& ctx, Args& args) {
  if (args.IsNull(0)) return ResultNull(ctx);
  std::u32string chars = DecodeUtf8(args.Text(0));
  std::string first = EncodeUtf8(std::u32string_view(chars).substr(0, 1));
  int64_t code = 0;
  std::string windows = Utf8ToCp1252(first);
  if (windows.size() == 1 && (windows != "?" || first == "?")) {
    code = static_cast<unsigned char>(windows[0]);
  } else {
    for (char byte : first) code = code * 256 + static_cast<unsigned char>(byte);
  }
  ResultNumber(ctx, Number::Integer(code));
}

}  // namespace

const std::vector<ScalarFunction>& StringFunctions() {
  static const std::vector<ScalarFunction> functions = {
      {"SUBSTR", 2, 3, Substr, ResultKind::Text},
      {"INSTR", 2, 4, Instr, ResultKind::Number},
      {"LENGTH", 1, 1, Length, ResultKind::Number},
      {"ORA_FIT_COLUMN", 3, 3, FitColumn, ResultKind::Text},
      {"LPAD", 2, 3, Lpad, ResultKind::Text},
      {"RPAD", 2, 3, Rpad, ResultKind::Text},
      {"LTRIM", 1, 2, Ltrim, ResultKind::Text},
      {"RTRIM", 1, 2, Rtrim, ResultKind::Text},
      {"TRIM", 1, 2, Trim, ResultKind::Text},
      {"UPPER", 1, 1, Upper, ResultKind::Text},
      {"LOWER", 1, 1, Lower, ResultKind::Text},
      {"INITCAP", 1, 1, InitCap, ResultKind::Text},
      {"REPLACE", 2, 3, Replace, ResultKind::Text},
      {"TRANSLATE", 3, 3, Translate, ResultKind::Text},
      {"CHR", 1, 1, Chr, ResultKind::Text},
      {"ASCII", 1, 1, Ascii, ResultKind::Number},
  };
  return functions;
}

}  // namespace korva::sql::functions
