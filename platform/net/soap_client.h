#pragma once
// SOAP calls over the HTTP client: an envelope built with pugixml (document/literal or
// RPC/encoded), header blocks such as a service token, the action, a hook that may rewrite the
// request text before it leaves, and the answer parsed into a tree. A SOAP fault in the answer
// is raised as ESoapFault carrying the fault string. SOAP 1.1 unless a service asks for 1.2:
// 1.1 posts text/xml with a SOAPAction header, 1.2 posts application/soap+xml with the action
// as a parameter of the content type, each with its own envelope namespace.
#include <pugixml.hpp>

#include <functional>
#include <string>

#include "platform/base/exceptions.h"
#include "platform/net/http_client.h"
#include "platform/net/xml_nodes.h"

namespace korva::net {

enum class SoapStyle { DocumentLiteral, RpcEncoded };
enum class SoapVersion { Soap11, Soap12 };

// The envelope namespace of a SOAP version.
const char* SoapEnvelopeNamespace(SoapVersion version);

class SoapEnvelope {
 public:
  static constexpr const char* kEnvelopeNamespace = "http://schemas.xmlsoap.org/soap/envelope/";
  static constexpr const char* kEnvelopeNamespace12 = "http://www.w3.org/2003/05/soap-envelope";
  static constexpr const char* kEncodingNamespace = "http://schemas.xmlsoap.org/soap/encoding/";

  explicit SoapEnvelope(SoapStyle style = SoapStyle::DocumentLiteral, SoapVersion version = SoapVersion::Soap11);
  SoapStyle Style() const { return style_; }
  SoapVersion Version() const { return version_; }

  // soap:Header, created on first use.
  pugi::xml_node Header();
  pugi::xml_node Body() const { return body_; }
  // A header block holding one text value, e.g. the token a service expects with every call:
  // <name xmlns="namespaceUri">value</name>.
  pugi::xml_node AddHeaderValue(const std::string& name, const std::string& namespaceUri, const std::string& value);
  // The operation element in the body. Document style: <name xmlns="ns"> (parameters then
  // belong to the namespace) or, with a prefix, <p:name xmlns:p="ns"> (parameters unqualified).
  // RPC style: <ns1:name xmlns:ns1="ns"> carrying the SOAP encoding style.
  pugi::xml_node AddOperation(const std::string& name, const std::string& namespaceUri, const std::string& prefix = "");
  // A parameter element with a text value; in RPC style it carries xsi:type.
  pugi::xml_node AddParameter(pugi::xml_node parent, const std::string& name, const std::string& value,
                              const std::string& xsdType = "xsd:string") const;

  // The envelope as text with its XML declaration, in UTF-8.
  std::string ToString() const;
  pugi::xml_document& Document() { return document_; }

 private:
  SoapStyle style_;
  SoapVersion version_;
  pugi::xml_document document_;
  pugi::xml_node envelope_;
  pugi::xml_node header_;
  pugi::xml_node body_;
};

// The fault a SOAP service answered with; Message is the fault string.
class ESoapFault : public Exception {
 public:
  ESoapFault(const std::string& faultCode, const std::string& faultString, const std::string& detail)
      : Exception(faultString), faultCode_(faultCode), detail_(detail) {}
  const std::string& FaultCode() const { return faultCode_; }
  std::string FaultString() const { return Message(); }
  // The fault's detail element as XML text ("" when absent).
  const std::string& Detail() const { return detail_; }

 private:
  std::string faultCode_;
  std::string detail_;
};

struct SoapResponse {
  long status = 0;
  std::string text;  // the answer as it arrived
  pugi::xml_document document;

  pugi::xml_node Envelope() const { return FirstElement(document); }
  pugi::xml_node Header() const { return ChildByLocalName(Envelope(), "Header"); }
  pugi::xml_node Body() const { return ChildByLocalName(Envelope(), "Body"); }
  // The first element of the body: the operation's response element.
  pugi::xml_node Result() const { return FirstElement(Body()); }
};

// An answer of the service at `endpoint` as Call reads it: parsed into a tree (a windows-1252
// text converted first), a fault of either version raised as ESoapFault (1.2: the code's value
// and the reason's text), and an answer that is not SOAP or carries an error status raised as
// ENetError.
SoapResponse ReadSoapResponse(const std::string& endpoint, HttpResponse reply);

class SoapClient {
 public:
  // Receives the SOAP action and the request text just before it is sent, and may change the text.
  using RequestHook = std::function<void(const std::string& soapAction, std::string& request)>;

  explicit SoapClient(std::string endpoint) : endpoint_(std::move(endpoint)) {}

  const std::string& Endpoint() const { return endpoint_; }
  void SetEndpoint(std::string endpoint) { endpoint_ = std::move(endpoint); }
  // Time-outs, authentication and headers of the transport.
  HttpClient& Http() { return http_; }
  void SetRequestHook(RequestHook hook) { hook_ = std::move(hook); }
  // How the request text is encoded on the wire (UTF-8 unless a contract asks for ISO-8859-1).
  void SetEncoding(TextEncoding encoding) { encoding_ = encoding; }
  // The SOAP version of the HTTP framing (1.1 unless the service asks for 1.2). The request text
  // is the caller's: an envelope should be built for the same version.
  void SetVersion(SoapVersion version) { version_ = version; }
  SoapVersion Version() const { return version_; }

  // Posts the envelope with that action. Raises ESoapFault for a fault answer and ENetError
  // for a transport failure, an error status without a fault, or an answer that is not SOAP.
  SoapResponse Call(const std::string& soapAction, const SoapEnvelope& envelope);
  SoapResponse Call(const std::string& soapAction, std::string requestText);

 private:
  std::string endpoint_;
  HttpClient http_;
  RequestHook hook_;
  TextEncoding encoding_ = TextEncoding::Utf8;
  SoapVersion version_ = SoapVersion::Soap11;
};

}  // namespace korva::net
