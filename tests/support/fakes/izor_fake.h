#pragma once
// A loopback fake of the ERP maker's XML-store service (IZOR): an RPC/encoded SOAP endpoint at
// "/XmlDbWS.dll/soap/IZOR" whose ConsultaNotasDestinadas answers the scripted notes as a SOAP
// array of multi-reference NFeStruct values, the form the service's runtime writes, and whose
// WSDL document at "/XmlDbWS.dll/wsdl/IZOR" names that endpoint.
#include <string>
#include <utility>
#include <vector>

#include "support/fakes/http_fake.h"
#include "support/fakes/soap_fake.h"

namespace korva::test {

class IzorFake {
 public:
  IzorFake();

  std::string BaseUrl() const { return server_.BaseUrl(); }
  HttpFake& Server() { return server_; }
  // The notes answered: (chave, situacao), with a note number of "nnf".
  void SetNotas(const std::vector<std::pair<std::string, std::string>>& notas, const std::string& nnf = "1");
  // The parameters of the last ConsultaNotasDestinadas, by name.
  std::string Parametro(const std::string& nome) const;

 private:
  HttpFake server_;
  SoapFake soap_;
};

}  // namespace korva::test
