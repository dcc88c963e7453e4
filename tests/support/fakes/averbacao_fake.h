#pragma once
// A loopback fake of the insurer's CT-e endorsement service (ATMWebSvr): an RPC/encoded SOAP
// endpoint at "/index.soap" whose averbaCTe20 answers the scripted text (the insurer's answer
// document, escaped inside the return value as the service's runtime writes it), and a WSDL
// document at "/index.soap?wsdl/averbaCTeRequest" naming that endpoint.
#include <string>

#include "support/fakes/http_fake.h"
#include "support/fakes/soap_fake.h"

namespace korva::test {

class AverbacaoFake {
 public:
  AverbacaoFake();

  std::string BaseUrl() const { return server_.BaseUrl(); }
  HttpFake& Server() { return server_; }
  // The answer of the next calls.
  void SetResposta(const std::string& resposta);
  // A parameter of the last averbaCTe20 (usuario, senha, codatm, xmlCTe); "" before any call.
  std::string Parametro(const std::string& nome) const;
  // How many averbaCTe20 calls arrived.
  size_t Chamadas() const;

  // An endorsement answer with its protocol, an answer of the insurer's test mode, an error
  // answer with its code (code "001": already endorsed, with the earlier protocol).
  static std::string Averbado(const std::string& numero, const std::string& protocolo);
  static std::string Teste(const std::string& numero, const std::string& protocolo);
  static std::string Erro(const std::string& numero, const std::string& codigo, const std::string& descricao,
                          const std::string& protocolo = "");

 private:
  HttpFake server_;
  SoapFake soap_;
};

}  // namespace korva::test
