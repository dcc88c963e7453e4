#include "platform/net/soap_registry.h"

#include <algorithm>

#include "platform/base/exceptions.h"

namespace korva::net {

bool SoapInterfaceInfo::HasOperation(const std::string& operation) const {
  return std::find(Operations.begin(), Operations.end(), operation) != Operations.end();
}

std::string SoapInterfaceInfo::SoapAction(const std::string& operation) const {
  if (!HasOperation(operation)) throw Exception("Operação " + operation + " desconhecida na interface " + Name);
  return HasSoapAction ? Namespace + ActionSeparator + operation : std::string();
}

void SoapInterfaceRegistry::RegisterInterface(SoapInterfaceInfo info) {
  for (SoapInterfaceInfo& registered : interfaces_) {
    if (registered.Name == info.Name) {
      registered = std::move(info);
      return;
    }
  }
  interfaces_.push_back(std::move(info));
}

void SoapInterfaceRegistry::RegisterType(SoapTypeInfo type) {
  if (!HasType(type.Name, type.Namespace)) types_.push_back(std::move(type));
}

const SoapInterfaceInfo* SoapInterfaceRegistry::FindInterface(const std::string& name) const {
  for (const SoapInterfaceInfo& registered : interfaces_)
    if (registered.Name == name) return &registered;
  return nullptr;
}

bool SoapInterfaceRegistry::HasType(const std::string& name, const std::string& namespaceUri) const {
  return std::any_of(types_.begin(), types_.end(), [&](const SoapTypeInfo& type) {
    return type.Name == name && type.Namespace == namespaceUri;
  });
}

SoapInterfaceRegistry& InvRegistry() {
  static SoapInterfaceRegistry registry;
  return registry;
}

}  // namespace korva::net
