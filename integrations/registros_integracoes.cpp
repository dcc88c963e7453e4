#include "integrations/registros_integracoes.h"

#include "integrations/freight_payment/ws_pamcard.h"
#include "integrations/postal_code/ws_cep.h"
#include "integrations/xml_store/ws_mde.h"

namespace korva::integrations {

void RegistraContratosSoap() {
  RegistraIZOR();
  RegistraIZORCep();
  RegistraWSTransacional();
}

}  // namespace korva::integrations
