#include "integrations/postal_code/cep_do_cadastro.h"

#include "edoc/sefaz/f_sefaz.h"
#include "integrations/postal_code/f_cep.h"
#include "platform/ui/component.h"

namespace korva::integrations {

int ConsultaEnderecoDoCep(const std::string& cep, edoc::TEnderecoCEP& endereco) {
  TF_CEP* consulta = CreateOwned<TF_CEP>(ApplicationOwner());
  const int resultado = consulta->Consulta(cep);
  if (resultado == 0)
    endereco = {consulta->Dados.CEP, consulta->Dados.Endereco, consulta->Dados.Bairro, consulta->Dados.Municipio,
                consulta->Dados.UF};
  consulta->Free();
  return resultado;
}

}  // namespace korva::integrations
