#include "platform/net/soap_client.h"

#include <sstream>

#include "platform/base/text.h"

namespace korva::net {

const char* SoapEnvelopeNamespace(SoapVersion version) {
  return version == SoapVersion::Soap12 ? SoapEnvelope::kEnvelopeNamespace12 : SoapEnvelope::kEnvelopeNamespace;
}

SoapEnvelope::SoapEnvelope(SoapStyle style, SoapVersion version) : style_(style), version_(version) {
  envelope_ = document_.append_child("soap:Envelope");
  envelope_.append_attribute("xmlns:soap") = SoapEnvelopeNamespace(version_);
  envelope_.append_attribute("xmlns:xsi") = "http://www.w3.org/2001/XMLSchema-instance";
  envelope_.append_attribute("xmlns:xsd") = "http://www.w3.org/2001/XMLSchema";
  if (style_ == SoapStyle::RpcEncoded) envelope_.append_attribute("xmlns:soapenc") = kEncodingNamespace;
  body_ = envelope_.append_child("soap:Body");
}

pugi::xml_node SoapEnvelope::Header() {
  if (!header_) header_ = envelope_.insert_child_before("soap:Header", body_);
  return header_;
}

pugi::xml_node SoapEnvelope::AddHeaderValue(const std::string& name, const std::string& namespaceUri,
                                            const std::string& value) {
  pugi::xml_node block = Header().append_child(name.c_str());
  if (!namespaceUri.empty()) block.append_attribute("xmlns") = namespaceUri.c_str();
  block.text() = value.c_str();
  return block;
}

pugi::xml_node SoapEnvelope::AddOperation(const std::string& name, const std::string& namespaceUri,
                                          const std::string& prefix) {
  const std::string usedPrefix = style_ == SoapStyle::RpcEncoded && prefix.empty() ? "ns1" : prefix;
  pugi::xml_node operation = body_.append_child((usedPrefix.empty() ? name : usedPrefix + ":" + name).c_str());
  if (!namespaceUri.empty())
    operation.append_attribute((usedPrefix.empty() ? std::string("xmlns") : "xmlns:" + usedPrefix).c_str()) =
        namespaceUri.c_str();
  if (style_ == SoapStyle::RpcEncoded) operation.append_attribute("soap:encodingStyle") = kEncodingNamespace;
  return operation;
}

pugi::xml_node SoapEnvelope::AddParameter(pugi::xml_node parent, const std::string& name, const std::string& value,
                                          const std::string& xsdType) const {
  pugi::xml_node parameter = parent.append_child(name.c_str());
  if (style_ == SoapStyle::RpcEncoded) parameter.append_attribute("xsi:type") = xsdType.c_str();
  parameter.text() = value.c_str();
  return parameter;
}

std::string SoapEnvelope::ToString() const {
  std::ostringstream out;
  out << "<?xml version=\"1.0\" encoding=\"utf-8\"?>";
  document_.print(out, "", pugi::format_raw | pugi::format_no_declaration);
  return out.str();
}

namespace {

// The encoding named in the XML declaration, lower case ("" when there is none).
std::string DeclaredEncoding(const std::string& text) {
  if (text.rfind("<?xml", 0) != 0) return "";
  const size_t end = text.find("?>");
  const size_t at = text.find("encoding=");
  if (at == std::string::npos || at > end || at + 10 > text.size()) return "";
  const char quote = text[at + 9];
  const size_t close = text.find(quote, at + 10);
  if (close == std::string::npos) return "";
  return LowerCase(text.substr(at + 10, close - at - 10));
}

// The request re-encoded for the wire, its declaration naming the encoding actually used.
std::string EncodeRequest(std::string text, TextEncoding encoding) {
  if (encoding == TextEncoding::Utf8) return text;
  const std::string declaration = "<?xml version=\"1.0\" encoding=\"utf-8\"?>";
  if (text.rfind(declaration, 0) == 0) {
    const char* name = encoding == TextEncoding::Latin1 ? "ISO-8859-1" : "windows-1252";
    text.replace(0, declaration.size(), std::string("<?xml version=\"1.0\" encoding=\"") + name + "\"?>");
  }
  return encoding == TextEncoding::Latin1 ? Utf8ToLatin1(text) : Utf8ToCp1252(text);
}

}  // namespace

SoapResponse SoapClient::Call(const std::string& soapAction, const SoapEnvelope& envelope) {
  return Call(soapAction, envelope.ToString());
}

SoapResponse SoapClient::Call(const std::string& soapAction, std::string requestText) {
  if (hook_) hook_(soapAction, requestText);
  const char* charset = encoding_ == TextEncoding::Utf8     ? "utf-8"
                        : encoding_ == TextEncoding::Latin1 ? "ISO-8859-1"
                                                            : "windows-1252";
  HttpRequest request{"POST", endpoint_, {}, EncodeRequest(std::move(requestText), encoding_), {}};
  if (version_ == SoapVersion::Soap12) {
    request.headers.push_back(
        {"Content-Type", std::string("application/soap+xml; charset=") + charset + "; action=\"" + soapAction + "\""});
  } else {
    request.headers.push_back({"Content-Type", std::string("text/xml; charset=") + charset});
    request.headers.push_back({"SOAPAction", "\"" + soapAction + "\""});
  }
  return ReadSoapResponse(endpoint_, http_.Send(request));
}

SoapResponse ReadSoapResponse(const std::string& endpoint, HttpResponse reply) {
  SoapResponse response;
  response.status = reply.status;
  response.text = std::move(reply.body);
  // pugixml reads UTF-8, UTF-16 and ISO-8859-1 by itself; windows-1252 is converted first.
  const std::string declared = DeclaredEncoding(response.text);
  pugi::xml_parse_result parsed;
  if (declared == "windows-1252" || declared == "cp1252") {
    const std::string utf8 = Cp1252ToUtf8(response.text);
    parsed = response.document.load_buffer(utf8.data(), utf8.size(), pugi::parse_default, pugi::encoding_utf8);
  } else {
    parsed = response.document.load_buffer(response.text.data(), response.text.size());
  }
  const std::string peer = SafeUrl(endpoint);
  if (!parsed || LocalName(response.Envelope()) != "Envelope" || !response.Body()) {
    if (!reply.IsSuccess()) throw HttpStatusError("O serviço " + peer, reply.status, reply.reason);
    throw ENetError("O serviço " + peer + " respondeu algo que não é uma mensagem SOAP",
                    NetFailure{.httpStatus = reply.status});
  }
  const pugi::xml_node fault = ChildByLocalName(response.Body(), "Fault");
  if (fault) {
    if (const pugi::xml_node code = ChildByLocalName(fault, "Code")) {
      // SOAP 1.2: Code/Value, Reason/Text (the first one), Detail.
      const pugi::xml_node detail = ChildByLocalName(fault, "Detail");
      throw ESoapFault(ChildByLocalName(code, "Value").text().get(),
                       ChildByLocalName(ChildByLocalName(fault, "Reason"), "Text").text().get(),
                       detail ? OuterXml(detail) : "");
    }
    const pugi::xml_node detail = ChildByLocalName(fault, "detail");
    throw ESoapFault(ChildByLocalName(fault, "faultcode").text().get(),
                     ChildByLocalName(fault, "faultstring").text().get(), detail ? OuterXml(detail) : "");
  }
  if (!reply.IsSuccess()) throw HttpStatusError("O serviço " + peer, reply.status, reply.reason);
  return response;
}

}  // namespace korva::net
