// Bank typed lines and bar codes as people type or scan them, split into their parts. A code
// with valid check digits reads back the same from its own bar code and from its own typed line.
//
// Input: the typed or scanned text.
#include "fuzz/support/fuzz_support.h"
#include "platform/boleto/code_split.h"

using namespace korva;
using namespace korva::boleto;

namespace {

void Confere(const SplitCode& code) {
  if (code.kind == CodeKind::None) {
    if (code.error.empty()) fuzz::Finding("a text that is no code came back without its reason");
    return;
  }
  const bool bill = code.kind == CodeKind::BillBarcode || code.kind == CodeKind::BillTypedLine;
  if (code.barcode.size() != 44 || code.typedLine.size() != (bill ? 48u : 47u))
    fuzz::Finding("a split code has a bar code of " + std::to_string(code.barcode.size()) + " or a typed line of " +
                  std::to_string(code.typedLine.size()) + " digits");
  if (code.cents != std::stoll(code.valueDigits)) fuzz::Finding("the value does not match its digits");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const SplitCode code = SplitBoletoCode(fuzz::Text(data, size));
  Confere(code);
  if (code.kind == CodeKind::None || !code.checkDigitsValid) return 0;
  for (const std::string& again : {code.barcode, code.typedLine}) {
    const SplitCode other = SplitBoletoCode(again);
    Confere(other);
    if (!other.checkDigitsValid || other.barcode != code.barcode || other.typedLine != code.typedLine ||
        other.cents != code.cents)
      fuzz::Finding("a valid code reads back differently from " + again);
  }
  return 0;
}
