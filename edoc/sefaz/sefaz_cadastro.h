#pragma once
// Reading a taxpayer-registration answer of the electronic-document service: the fields of one
// registration block, the reason of a failed query, and the lookups the reading needs.
#include <string>

#include "edoc/sefaz/f_sefaz.h"

namespace korva::edoc {

enum class ComoVemOCEP { SoDigitos, ComoEsta };

// The answer from its first "<infCad>" on (the whole answer when it has none).
std::string PrimeiroBloco(const std::string& xml);
// The registration's fields of one block: situation, names, CNPJ, IE, regime, CNAE, state, and
// the address (street with its complement, number, district, town, postal code). Names and
// address texts are decoded from HTML entities; the town falls back to the IBGE town code.
void LeBloco(const std::string& bloco, TXMLCadastro& cadastro, ComoVemOCEP cep);
// The text of a failed answer without the service's markers and separators.
std::string MotivoDaFalha(const std::string& xml);
// The state registration (digits) of the customer with that CNPJ; empty when none.
std::string InscricaoDoCliente(const std::string& cnpj);
// &amp; &lt; &gt; &quot; &apos; and numeric character references decoded.
std::string DecodificaEntidades(const std::string& texto);

}  // namespace korva::edoc
