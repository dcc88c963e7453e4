#pragma once
// The stand-in of the ERP maker's postal-code SOAP service (IZORCep), as
// services/edoc/document_service.h stands in for the electronic-document service: korva-host
// cep-service serves it for the demo and for people trying the postal-code lookup of the
// taxpayer-registration query, and the tests talk to the same code.
//
// It serves the RPC/encoded SOAP endpoint "/WS/ConsultaCepWS.dll/soap/IZORCep" (its WSDL at
// "/WS/ConsultaCepWS.dll/wsdl/IZORCep") with the interface's two operations the module calls:
//   ConsultaCep(pHashAut, cep, pInfo)        the addresses of a postal code of eight digits
//   ConsultaEndereco(pHashAut, endereco, bairro, nome_munic, uf, limit, pInfo)
//                                            the postal codes of the state's addresses whose
//                                            street, district and city contain the texts given
//                                            (letter case and accents ignored), at most `limit`
// each answered with a SOAP array of CepStruct {cod_munic, cep, endereco, uf, nome_munic, bairro}
// (empty when nothing matches). A call whose pHashAut is not the service's authentication value
// (the demonstration's unless told) is refused with a SOAP fault, and so are a postal code that is
// not eight digits, a search without a state of two letters or without a street or a city, and an
// operation of the interface the service does not offer. Its address base holds the postal codes
// of the demo's region (Birigui, Araçatuba, Curitiba, Campo Grande and others) and the addresses
// of "enderecos.json" in its folder (a JSON array of CepStruct objects), which it reads whenever it
// answers. In its folder it keeps every query received ("consultas/<n>.json").
#include <memory>
#include <string>
#include <vector>

#include "services/http/loopback_http_server.h"

namespace korva::services {

struct EnderecoCep {
  std::string cod_munic;
  std::string cep;  // eight digits
  std::string endereco;
  std::string uf;
  std::string nome_munic;
  std::string bairro;
};

// The addresses of the demo's region the service holds (the taxpayer registrations of the document
// service's stand-in give one of them as a company's address).
const std::vector<EnderecoCep>& EnderecosDaRegiao();

class CepService {
 public:
  static constexpr const char* kCaminho = "/WS/ConsultaCepWS.dll/soap/IZORCep";
  static constexpr const char* kHashDemonstracao = "korva-demonstracao-cep";

  explicit CepService(int port = 0, std::string folder = "");
  ~CepService();
  CepService(const CepService&) = delete;
  CepService& operator=(const CepService&) = delete;

  int Port() const { return server_.Port(); }
  std::string BaseUrl() const { return server_.BaseUrl(); }
  void Stop() { server_.Stop(); }
  std::vector<RecordedRequest> Requests() const { return server_.Requests(); }
  LoopbackHttpServer& Server() { return server_; }

  void SetHash(const std::string& hash);
  // The address base, in place of the built-in one.
  void SetEnderecos(const std::vector<EnderecoCep>& enderecos);
  // A parameter of the last call of that operation ("" when none came).
  std::string Parametro(const std::string& operacao, const std::string& nome) const;

 private:
  struct State;
  std::shared_ptr<State> state_;
  LoopbackHttpServer server_;
};

}  // namespace korva::services
