// The Quendara guide on the Quendara form: a new page once 21 lines of a block are used,
// "CONTINUA..." on the line the items reached, and the origin printed without the transfer split
// unless the billing method is "METODO_C".
#include "layouts/notarel/impressao_guia_transito_quendara.h"

#include "layouts/notarel/quendara_forma.h"

namespace korva {
namespace {

const layouts::BlockShapeLayout kQuendara = layouts::FormaQuendara(layouts::BlockText::OriginBilling);

}  // namespace

void ImpressaoGuiaTransitoQuendara(TF_CertificadoInspecao** form) {
  layouts::ImprimeFormaBloco(kQuendara, **form);
}

}  // namespace korva
