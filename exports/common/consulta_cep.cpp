// The postal-code lookup the taxpayer-registration query uses, attached as each library loads.
#include "edoc/sefaz/f_sefaz.h"
#include "integrations/postal_code/cep_do_cadastro.h"

namespace {

const bool kConsultaCepInstalada = [] {
  korva::edoc::ServicosSefaz().consultaCEP = &korva::integrations::ConsultaEnderecoDoCep;
  return true;
}();

}  // namespace
