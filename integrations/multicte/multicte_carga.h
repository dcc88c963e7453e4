#pragma once
// The load-integration request (CargaIntegracao) written as the load service expects it: each
// object's properties in name order, qualified by its contract's namespace, and only the
// properties that were assigned.
#include <pugixml.hpp>

#include <string>

namespace korva::integrations {

// Builds properties under an object element; `prefixo` names the object's contract namespace,
// declared on the request's parameter element.
class ObjetoCarga {
 public:
  ObjetoCarga(pugi::xml_node no, std::string prefixo) : no_(no), prefixo_(std::move(prefixo)) {}
  pugi::xml_node No() const { return no_; }
  void Texto(const std::string& nome, const std::string& valor);
  void Decimal(const std::string& nome, double valor);
  void Inteiro(const std::string& nome, long long valor);
  void Logico(const std::string& nome, bool valor);
  // A nested object of the contract `prefixo`.
  ObjetoCarga Objeto(const std::string& nome, const std::string& prefixo);
  // An array property; items are appended with Item.
  pugi::xml_node Lista(const std::string& nome);

 private:
  pugi::xml_node no_;
  std::string prefixo_;
};

// Appends the parameter element `cargaIntegracao` with the contract namespaces declared.
ObjetoCarga ParametroCargaIntegracao(pugi::xml_node operacao);
// An item of an array, written bare (the channel gives Produto and Motorista their namespace).
ObjetoCarga Item(pugi::xml_node lista, const std::string& nome, const std::string& prefixo);
// Orders every object's properties by name, as the contract declares them.
void OrdenaPropriedades(pugi::xml_node no);

}  // namespace korva::integrations
