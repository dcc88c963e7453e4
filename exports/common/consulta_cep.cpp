// The postal-code lookup the taxpayer-registration query uses, attached as each library loads:
// a postal-code screen owned by the application looks the code up and hands its address back.
#include "edoc/sefaz/f_sefaz.h"
#include "integrations/postal_code/f_cep.h"
#include "platform/ui/component.h"

namespace {

int ConsultaCEP(const std::string& cep, korva::edoc::TEnderecoCEP& endereco) {
  using korva::integrations::TF_CEP;
  TF_CEP* consulta = korva::CreateOwned<TF_CEP>(korva::ApplicationOwner());
  const int resultado = consulta->Consulta(cep);
  if (resultado == 0)
    endereco = {consulta->Dados.CEP, consulta->Dados.Endereco, consulta->Dados.Bairro, consulta->Dados.Municipio,
                consulta->Dados.UF};
  consulta->Free();
  return resultado;
}

const bool kConsultaCepInstalada = [] {
  korva::edoc::ServicosSefaz().consultaCEP = &ConsultaCEP;
  return true;
}();

}  // namespace
