/*
 * Writes a freight payment request as XML nodes and registers the service's interface and types
 * for SOAP calls. Members are optional: the getters raise on one that was never assigned, so
 * EscreveRequestTO asks the matching _Specified test before it reads.
 */
#include "integrations/freight_payment/ws_pamcard.h"

#include "platform/base/exceptions.h"
#include "platform/net/soap_registry.h"

namespace korva::integrations {

namespace {

// Never returns, so the dereference after each call is reached only when the member is there.
[[noreturn]] void NaoAtribuido(const char* membro) {
  throw Exception(std::string("O membro ") + membro + " não foi atribuído.");
}

}  // namespace

const std::string& fieldTO::key() const {
  if (!key_) NaoAtribuido("key");
  return *key_;
}

const std::string& fieldTO::value() const {
  if (!value_) NaoAtribuido("value");
  return *value_;
}

const std::string& requestTO::context() const {
  if (!context_) NaoAtribuido("context");
  return *context_;
}

// The list type is responseTO, so the same type serves as a request's field list.
const responseTO& requestTO::fields() const {
  if (!fields_) NaoAtribuido("fields");
  return *fields_;
}

void EscreveRequestTO(pugi::xml_node operation, const requestTO& request) {
  pugi::xml_node arg0 = operation.append_child("arg0");
  if (request.context_Specified()) arg0.append_child("context").text() = request.context().c_str();
  if (!request.fields_Specified()) return;
  for (const std::unique_ptr<fieldTO>& field : request.fields()) {
    // Each entry becomes its own "fields" element directly under arg0, with no wrapper around the
    // list. A null entry still leaves an empty element in its place.
    pugi::xml_node item = arg0.append_child("fields");
    if (!field) continue;
    if (field->key_Specified()) item.append_child("key").text() = field->key().c_str();
    if (field->value_Specified()) item.append_child("value").text() = field->value().c_str();
  }
}

void RegistraWSTransacional() {
  net::SoapInterfaceInfo info;
  info.Name = "WSTransacional";
  info.Namespace = kNamespaceWSTransacional;
  info.Encoding = "utf-8";
  info.Style = net::SoapStyle::DocumentLiteral;
  info.HasSoapAction = false;
  info.Operations = {"execute"};
  net::InvRegistry().RegisterInterface(std::move(info));
  for (const char* tipo : {"requestTO", "fieldTO", "responseTO"})
    net::InvRegistry().RegisterType({tipo, kNamespaceWSTransacional});
}

}  // namespace korva::integrations
