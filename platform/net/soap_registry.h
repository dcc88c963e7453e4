#pragma once
// The SOAP runtime's registry of invokable interfaces and of the remotable types their answers
// carry, filled by the units of a library as it loads. An interface is kept with its namespace,
// its encoding, its style and its operations; the SOAPAction of an operation is the namespace
// followed by the operation's name (joined by the interface's separator). A type is kept under its name in its namespace.
#include <string>
#include <vector>

#include "platform/net/soap_client.h"

namespace korva::net {

struct SoapInterfaceInfo {
  std::string Name;
  std::string Namespace;
  std::string Encoding = "utf-8";
  SoapStyle Style = SoapStyle::DocumentLiteral;
  // The SOAP version the service speaks; a client bound to the interface uses it.
  SoapVersion Version = SoapVersion::Soap11;
  std::vector<std::string> Operations;
  // What joins the namespace and the operation in the SOAPAction ("" or "#").
  std::string ActionSeparator;
  // False for a contract without a default SOAPAction: every operation's action is empty.
  bool HasSoapAction = true;

  bool HasOperation(const std::string& operation) const;
  // Namespace + separator + operation ("" without a default action); Exception for an
  // operation the interface does not have.
  std::string SoapAction(const std::string& operation) const;
};

struct SoapTypeInfo {
  std::string Name;
  std::string Namespace;
};

class SoapInterfaceRegistry {
 public:
  // Adds the interface, or replaces the one registered under its name.
  void RegisterInterface(SoapInterfaceInfo info);
  // Adds the type, or leaves the one of that name and namespace as it is.
  void RegisterType(SoapTypeInfo type);

  // nullptr when no interface of that name is registered.
  const SoapInterfaceInfo* FindInterface(const std::string& name) const;
  bool HasType(const std::string& name, const std::string& namespaceUri) const;

 private:
  std::vector<SoapInterfaceInfo> interfaces_;
  std::vector<SoapTypeInfo> types_;
};

// The library's one registry.
SoapInterfaceRegistry& InvRegistry();

}  // namespace korva::net
