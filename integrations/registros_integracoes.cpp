#include "integrations/registros_integracoes.h"

#include "integrations/freight_payment/ws_pamcard.h"
#include "integrations/xml_store/ws_mde.h"

namespace korva::integrations {

void RegistraContratosSoap() {
  RegistraIZOR();
  RegistraWSTransacional();
}

}  // namespace korva::integrations
