#include "support/fakes/soap_fake.h"

#include <pugixml.hpp>

#include <cstring>
#include <mutex>
#include <vector>

namespace korva::test {

namespace {

std::string LocalName(const pugi::xml_node& node) {
  const char* colon = std::strchr(node.name(), ':');
  return colon ? colon + 1 : node.name();
}

pugi::xml_node FirstElementNamed(const pugi::xml_node& parent, const char* localName) {
  for (pugi::xml_node child : parent.children())
    if (child.type() == pugi::node_element && (!localName || LocalName(child) == localName)) return child;
  return {};
}

std::string EscapeXml(const std::string& text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '&': out += "&amp;"; break;
      default: out += c;
    }
  }
  return out;
}

}  // namespace

struct SoapFake::Script {
  struct Entry {
    bool byAction;
    std::string key;
    FakeReply reply;
  };
  std::mutex mutex;
  std::vector<Entry> entries;
};

SoapFake::SoapFake(HttpFake& server, std::string path)
    : server_(server), path_(std::move(path)), script_(std::make_shared<Script>()) {
  std::shared_ptr<Script> script = script_;
  server_.On("POST", path_, [script](const RecordedRequest& request) {
    const std::string action = SoapAction(request);
    const std::string operation = OperationName(request);
    const bool soap12 = IsSoap12(request);
    std::lock_guard lock(script->mutex);
    for (auto entry = script->entries.rbegin(); entry != script->entries.rend(); ++entry)
      if (entry->key == (entry->byAction ? action : operation)) return soap12 ? As12(entry->reply) : entry->reply;
    FakeReply fault =
        Fault("soap:Client", "no scripted answer for action '" + action + "', operation '" + operation + "'");
    return soap12 ? As12(fault) : fault;
  });
}

void SoapFake::OnAction(const std::string& soapAction, FakeReply reply) {
  std::lock_guard lock(script_->mutex);
  script_->entries.push_back({true, soapAction, std::move(reply)});
}

void SoapFake::OnOperation(const std::string& localName, FakeReply reply) {
  std::lock_guard lock(script_->mutex);
  script_->entries.push_back({false, localName, std::move(reply)});
}

FakeReply SoapFake::Answer(const std::string& bodyXml) {
  return FakeReply::Xml(
      "<?xml version=\"1.0\" encoding=\"utf-8\"?>"
      "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>" +
      bodyXml + "</soap:Body></soap:Envelope>");
}

FakeReply SoapFake::Fault(const std::string& faultCode, const std::string& faultString, int status) {
  return FakeReply::Xml(
      "<?xml version=\"1.0\" encoding=\"utf-8\"?>"
      "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body><soap:Fault>"
      "<faultcode>" + EscapeXml(faultCode) + "</faultcode><faultstring>" + EscapeXml(faultString) +
          "</faultstring></soap:Fault></soap:Body></soap:Envelope>",
      status);
}

bool SoapFake::IsSoap12(const RecordedRequest& request) {
  return request.Header("Content-Type").rfind("application/soap+xml", 0) == 0;
}

FakeReply SoapFake::As12(FakeReply reply) {
  auto replace = [&reply](const std::string& from, const std::string& to) {
    for (size_t at = reply.body.find(from); at != std::string::npos; at = reply.body.find(from, at + to.size()))
      reply.body.replace(at, from.size(), to);
  };
  replace("http://schemas.xmlsoap.org/soap/envelope/", "http://www.w3.org/2003/05/soap-envelope");
  replace("<faultcode>", "<soap:Code><soap:Value>");
  replace("</faultcode>", "</soap:Value></soap:Code>");
  replace("<faultstring>", "<soap:Reason><soap:Text xml:lang=\"pt\">");
  replace("</faultstring>", "</soap:Text></soap:Reason>");
  reply.contentType = "application/soap+xml; charset=utf-8";
  return reply;
}

std::string SoapFake::SoapAction(const RecordedRequest& request) {
  if (IsSoap12(request)) {
    const std::string type = request.Header("Content-Type");
    const size_t at = type.find("action=\"");
    if (at == std::string::npos) return "";
    const size_t close = type.find('"', at + 8);
    return close == std::string::npos ? "" : type.substr(at + 8, close - at - 8);
  }
  std::string action = request.Header("SOAPAction");
  if (action.size() >= 2 && action.front() == '"' && action.back() == '"') action = action.substr(1, action.size() - 2);
  return action;
}

std::string SoapFake::OperationName(const RecordedRequest& request) {
  pugi::xml_document document;
  if (!document.load_buffer(request.body.data(), request.body.size())) return "";
  const pugi::xml_node body = FirstElementNamed(FirstElementNamed(document, nullptr), "Body");
  const pugi::xml_node operation = FirstElementNamed(body, nullptr);
  return operation ? LocalName(operation) : "";
}

}  // namespace korva::test
