#pragma once
// The tests' insurer's CT-e endorsement service (ATMWebSvr): the stand-in korva-host serves
// (services/averbacao/averbacao_service.h), answering every call with the scripted text
// (SetResposta; an endorsement of document 1 until told), and the answers the tests script: of
// the tests' documents (series 1, branch 0001 of CNPJ 11222333000181, the protocol of 18/03/2026
// 10:15:30).
#include <string>

#include "services/averbacao/averbacao_service.h"
#include "support/fakes/http_fake.h"
#include "support/fakes/soap_fake.h"

namespace korva::test {

class AverbacaoFake : public services::AverbacaoService {
 public:
  AverbacaoFake() { SetResposta(Averbado("1", "1")); }

  // An endorsement answer with its protocol, an answer of the insurer's test mode, an error
  // answer with its code (code "001": already endorsed, with the earlier protocol).
  static std::string Averbado(const std::string& numero, const std::string& protocolo);
  static std::string Teste(const std::string& numero, const std::string& protocolo);
  static std::string Erro(const std::string& numero, const std::string& codigo, const std::string& descricao,
                          const std::string& protocolo = "");
};

}  // namespace korva::test
