#pragma once
// The postal-code lookup the taxpayer-registration query compares its address with: a
// postal-code screen owned by the application looks the code up and hands its address back, with
// TF_CEP::Consulta's results (0 found, -1 not found, 9 a failure). Both libraries install it
// as the query's consultaCEP when they load.
#include <string>

namespace korva::edoc {
struct TEnderecoCEP;
}

namespace korva::integrations {

int ConsultaEnderecoDoCep(const std::string& cep, edoc::TEnderecoCEP& endereco);

}  // namespace korva::integrations
