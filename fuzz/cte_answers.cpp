// The document service's CT-e status text as the CT-e page reads it into its labels and its mode
// box. Whatever the text holds, the box gets one of its four entries or is left as it is, and
// the mode read is the one the entry stands for. (The CT-e answer lines themselves are read by
// the answer reader of edoc_answers, on its CT-e tab.)
//
// Input: the service's answer.
#include "edoc/cte/cte_modos.h"
#include "fuzz/support/fuzz_support.h"

using namespace korva;
using namespace korva::edoc;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TStatusCTe status;
  if (!fuzz::Read([&] { status = validarStatusCTe(fuzz::Text(data, size)); })) return 0;
  static const char* const kModos[] = {"Normal", "FSDA", "SVCRS", "SVCSP"};
  if (status.indiceModo < -1 || status.indiceModo > kModoCTeSVCSP)
    fuzz::Finding("the mode box got the index " + std::to_string(status.indiceModo));
  if (status.indiceModo >= 0 && status.modo != kModos[status.indiceModo])
    fuzz::Finding("the box entry " + std::to_string(status.indiceModo) + " stands for the mode " + status.modo);
  if (status.indiceModo < 0 && status.modo.size() > 0 &&
      (status.modo == "Normal" || status.modo == "FSDA" || status.modo == "SVCRS" || status.modo == "SVCSP"))
    fuzz::Finding("the mode " + status.modo + " was read but the box left as it is");
  return 0;
}
