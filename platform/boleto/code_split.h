#pragma once
// Reading a bar code or typed line back into its parts. Two families exist: bank collection
// slips (44-digit bar code, 47-digit typed line) and bills and tributes ("arrecadação", a bar
// code starting with 8, typed as four blocks of 11 digits each followed by its check digit). The
// text may carry the blanks, dots and hyphens people type; any other character makes it no code.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace korva::boleto {

enum class CodeKind {
  None,               // not a code: see `error`
  Barcode,            // a collection slip's 44-digit bar code
  TypedLine,          // a collection slip's 47-digit typed line
  BillBarcode,        // a bill's 44-digit bar code
  BillTypedLine,      // a bill's 48-digit typed line
};

struct SplitCode {
  CodeKind kind = CodeKind::None;
  std::string error;
  std::string barcode;    // the 44 digits, also when the text was a typed line
  std::string typedLine;  // the 47 or 48 digits, also when the text was a bar code
  bool checkDigitsValid = false;

  // Collection slips: bank, currency, general check digit, factor, value digits, free field.
  std::string bank, currency, checkDigit, factor, valueDigits, freeField;
  // Bills: the four typed-line blocks (11 digits and their check digit), the segment and the
  // value kind (6 or 8: value in cents; 7 or 9: a reference quantity).
  std::array<std::string, 4> billBlocks;
  std::string segment, valueKind;

  // The value digits as money (digits / 100); 0 when the code carries none.
  int64_t cents = 0;
};

// Splits a bar code or typed line. Never raises: what is not a code comes back with kind None
// and the reason. Wrong check digits still split, with checkDigitsValid false.
SplitCode SplitBoletoCode(std::string_view text);

}  // namespace korva::boleto
