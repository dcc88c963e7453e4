/*
 * Takes a typed or scanned code apart and tells whether its check digits hold. SplitBoletoCode
 * strips the punctuation, then picks the kind by length and by a leading 8, which marks a bill. A
 * typed line is first turned into its 44-digit bar code, so one splitter serves both forms of a
 * slip and another both forms of a bill. Bad input is reported in the error field.
 */
#include "platform/boleto/code_split.h"

#include "platform/boleto/check_digits.h"
#include "platform/boleto/febraban.h"

namespace korva::boleto {
namespace {

// Modulus 11 of bills: weights 2 … 9 from the right; remainder 0 or 1 gives 0, else 11 − remainder.
int BillModulo11(std::string_view digits) {
  const int remainder = WeightedSum(digits, 2, 9) % 11;
  return remainder <= 1 ? 0 : 11 - remainder;
}

int BillDigit(char valueKind, std::string_view digits) {
  // The bill's third digit picks the arithmetic for both its general digit and its block digits.
  return (valueKind == '6' || valueKind == '7') ? Modulo10(digits) : BillModulo11(digits);
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

void SplitSlip(SplitCode& code) {
  const std::string& b = code.barcode;
  code.bank = b.substr(0, 3);
  code.currency = b.substr(3, 1);
  code.checkDigit = b.substr(4, 1);
  code.factor = b.substr(5, 4);
  code.valueDigits = b.substr(9, 10);
  code.freeField = b.substr(19, 25);
  // Ten digits of cents fit easily in 64 bits: "0000012345" gives 12345, or R$ 123,45.
  code.cents = std::stoll(code.valueDigits);
  code.typedLine = TypedLineDigits(b);
}

void SplitBill(SplitCode& code) {
  const std::string& b = code.barcode;
  code.segment = b.substr(1, 1);
  code.valueKind = b.substr(2, 1);
  code.checkDigit = b.substr(3, 1);
  code.valueDigits = b.substr(4, 11);
  code.cents = std::stoll(code.valueDigits);
  const char kind = b[2];
  code.typedLine.clear();
  for (int i = 0; i < 4; ++i) {
    // The 44 digits fall into four blocks of 11, each with its own digit appended, which makes the
    // 48 of the typed line.
    const std::string block = b.substr(i * 11, 11);
    code.billBlocks[i] = block + std::to_string(BillDigit(kind, block));
    code.typedLine += code.billBlocks[i];
  }
}

bool SlipBarcodeValid(const std::string& barcode) {
  // The check digit at index 4 is left out of the sum it is compared with.
  return BarcodeCheckDigit(barcode.substr(0, 4) + barcode.substr(5)) == barcode[4] - '0';
}

bool BillBarcodeValid(const std::string& barcode) {
  const char kind = barcode[2];
  // Other kinds are still split, but count as not valid.
  if (kind < '6' || kind > '9') return false;
  return BillDigit(kind, barcode.substr(0, 3) + barcode.substr(4)) == barcode[3] - '0';
}

}  // namespace

SplitCode SplitBoletoCode(std::string_view text) {
  SplitCode code;
  std::string digits;
  for (char c : text) {
    if (IsDigit(c)) {
      digits += c;
    } else if (c != ' ' && c != '.' && c != '-') {
      code.error = "O código contém caracteres que não são dígitos.";
      return code;
    }
  }
  if (digits.size() == 44) {
    code.barcode = digits;
    if (digits[0] == '8') {
      code.kind = CodeKind::BillBarcode;
      SplitBill(code);
      code.checkDigitsValid = BillBarcodeValid(digits);
    } else {
      code.kind = CodeKind::Barcode;
      SplitSlip(code);
      code.checkDigitsValid = SlipBarcodeValid(digits);
    }
    return code;
  }
  if (digits.size() == 47 && digits[0] != '8') {
    code.kind = CodeKind::TypedLine;
    code.barcode = BarcodeFromTypedLine(digits);
    SplitSlip(code);
    // The text's own field digits, not the recomputed ones, decide validity.
    code.checkDigitsValid = code.typedLine == digits && SlipBarcodeValid(code.barcode);
    // Replaced after the comparison, so the caller sees the digits as entered, even wrong ones.
    code.typedLine = digits;
    return code;
  }
  if (digits.size() == 48 && digits[0] == '8') {
    code.kind = CodeKind::BillTypedLine;
    code.barcode.clear();
    // Skips the twelfth digit of each group, the block's check digit.
    for (int i = 0; i < 4; ++i) code.barcode += digits.substr(i * 12, 11);
    SplitBill(code);
    code.checkDigitsValid = code.typedLine == digits && BillBarcodeValid(code.barcode);
    for (int i = 0; i < 4; ++i) code.billBlocks[i] = digits.substr(i * 12, 12);
    code.typedLine = digits;
    return code;
  }
  code.error = "O código tem " + std::to_string(digits.size()) +
               " dígitos: um código de barras tem 44, uma linha digitável 47 (boleto) ou 48 (conta ou tributo).";
  return code;
}

}  // namespace korva::boleto
