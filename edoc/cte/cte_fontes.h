#pragma once
// The Arial of the CT-e printouts in a size, bold or not.
#include "platform/print/band_report.h"

namespace korva::edoc {

inline print::ReportFont Fonte(double tamanho, bool negrito = false) {
  print::ReportFont fonte;
  fonte.size = tamanho;
  fonte.bold = negrito;
  return fonte;
}

}  // namespace korva::edoc
