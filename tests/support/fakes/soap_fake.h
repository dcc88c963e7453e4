#pragma once
// The SOAP flavour of the loopback HTTP fake: one endpoint path whose POSTs are answered by
// matching the SOAPAction header, or the local name of the first element in the request's
// soap:Body. An unmatched call gets a client fault. A SOAP 1.2 request (application/soap+xml, the
// action a parameter of its content type) is answered in SOAP 1.2: the scripted answer's
// envelope and fault are turned into their 1.2 forms.
//
//   HttpFake server;
//   SoapFake service(server, "/ws");
//   service.OnAction("urn:Svc#ping", SoapFake::Answer("<pingResponse>ok</pingResponse>"));
//   service.OnOperation("getStatus", SoapFake::Fault("soap:Server", "falhou"));
#include <memory>
#include <string>

#include "support/fakes/http_fake.h"

namespace korva::test {

class SoapFake {
 public:
  SoapFake(HttpFake& server, std::string path = "/");

  std::string Url() const { return server_.Url(path_); }
  // `soapAction` is compared without the quotes the header carries.
  void OnAction(const std::string& soapAction, FakeReply reply);
  void OnOperation(const std::string& localName, FakeReply reply);

  // A 200 answer whose soap:Body holds `bodyXml`.
  static FakeReply Answer(const std::string& bodyXml);
  // A SOAP 1.1 fault answer, HTTP 500 by default.
  static FakeReply Fault(const std::string& faultCode, const std::string& faultString, int status = 500);

  // The reply as a SOAP 1.2 service sends it: the 1.2 envelope namespace, a fault as Code/Value
  // and Reason/Text, and the application/soap+xml content type.
  static FakeReply As12(FakeReply reply);
  static bool IsSoap12(const RecordedRequest& request);

  // What a recorded request asked for (the SOAPAction header, or the action parameter of a
  // SOAP 1.2 content type).
  static std::string SoapAction(const RecordedRequest& request);
  static std::string OperationName(const RecordedRequest& request);

 private:
  struct Script;
  HttpFake& server_;
  std::string path_;
  std::shared_ptr<Script> script_;
};

}  // namespace korva::test
