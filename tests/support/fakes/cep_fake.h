#pragma once
// A loopback fake of the ERP maker's postal-code service (IZORCep): an RPC/encoded SOAP endpoint
// at "/WS/ConsultaCepWS.dll/soap/IZORCep" whose ConsultaCep and ConsultaEndereco answer the
// scripted addresses as a SOAP array of multi-reference CepStruct values.
#include <string>
#include <vector>

#include "support/fakes/http_fake.h"
#include "support/fakes/soap_fake.h"

namespace korva::test {

struct EnderecoCepFake {
  std::string cod_munic;
  std::string cep;
  std::string endereco;
  std::string uf;
  std::string nome_munic;
  std::string bairro;
};

class CepFake {
 public:
  CepFake();

  std::string BaseUrl() const { return server_.BaseUrl(); }
  HttpFake& Server() { return server_; }
  void SetConsultaCep(const std::vector<EnderecoCepFake>& enderecos);
  void SetConsultaEndereco(const std::vector<EnderecoCepFake>& enderecos);
  // A parameter of the last call of that operation.
  std::string Parametro(const std::string& operacao, const std::string& nome) const;

 private:
  HttpFake server_;
  SoapFake soap_;
};

}  // namespace korva::test
