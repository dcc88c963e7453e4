// The Quendara certificate on the Quendara form: a new page once the 22 lines of a block are used
// (or passed by a validity under the block's last row), "CONTINUA..." on the line printed last,
// quantities right-aligned to 12, the lot stamp's cursor tagged, and the origin printed without
// the transfer split only under the "METODO_C" billing method.
#include "layouts/notarel/impressao_certificado_sanitario_quendara.h"

#include "layouts/notarel/quendara_forma.h"

namespace korva {
namespace {

layouts::BlockShapeLayout Certificado() {
  layouts::BlockShapeLayout layout = layouts::FormaQuendara(layouts::BlockText::OriginMetodoC);
  layout.stampTag = "/*PRG# 6111*/";
  layout.itemBreakLines = 22;
  layout.quantityWidth = 12;
  layout.continua->line = layouts::kLastPrintedLine;
  return layout;
}

const layouts::BlockShapeLayout kQuendara = Certificado();

}  // namespace

void ImpressaoCertificadoSanitarioQuendara(TF_CertificadoInspecao** form) {
  layouts::ImprimeFormaBloco(kQuendara, **form);
}

}  // namespace korva
