#include "support/leiaute_compacto_conferido.h"

#include <cstring>
#include <memory>

#include <pugixml.hpp>

#include "services/edoc/documento_xml.h"

namespace korva::test {
namespace {

using services::ElementoModelo;
using services::NoDocumento;

// The element `no` read into `destino` by its model; the first element or attribute the model
// has no place for (or finds out of order) in `erro`.
void Le(const pugi::xml_node& no, const ElementoModelo& modelo, NoDocumento& destino, std::string& erro) {
  destino.elemento = &modelo;
  for (const pugi::xml_attribute& atributo : no.attributes()) {
    const std::string nome = atributo.name();
    if (nome == "xmlns" || nome.rfind("xmlns:", 0) == 0) continue;
    const ElementoModelo* lugar = nullptr;
    for (const ElementoModelo& candidato : modelo.conteudo->atributos)
      if (candidato.nome == nome) lugar = &candidato;
    if (lugar == nullptr) {
      erro = "Element '" + modelo.nome + "', attribute '" + nome + "': The attribute '" + nome + "' is not allowed.";
      return;
    }
    destino.valores.emplace_back(lugar, atributo.value());
  }
  const std::vector<ElementoModelo>& filhos = modelo.conteudo->filhos;
  size_t posicao = 0;
  for (const pugi::xml_node& filho : no.children()) {
    if (filho.type() != pugi::node_element) continue;
    // The signature is the receiver's other check.
    if (std::strcmp(filho.name(), "Signature") == 0) continue;
    size_t indice = posicao;
    while (indice < filhos.size() && filhos[indice].nome != filho.name()) ++indice;
    if (indice == filhos.size()) {
      erro = std::string("Element '") + filho.name() + "': This element is not expected.";
      return;
    }
    posicao = indice;
    const ElementoModelo& lugar = filhos[indice];
    if (lugar.Complexo()) {
      Le(filho, lugar, destino.Novo(&lugar), erro);
      if (!erro.empty()) return;
    } else if (filho.first_child().type() == pugi::node_element) {
      erro = std::string("Element '") + filho.name() + "': Element content is not allowed, because the type is simple.";
      return;
    } else {
      destino.valores.emplace_back(&lugar, filho.text().get());
    }
  }
}

}  // namespace

std::string ConfereLeiauteCompacto(const std::string& xml, const services::ElementoModelo& modelo) {
  pugi::xml_document documento;
  if (!documento.load_string(xml.c_str())) return "documento ilegível";
  const pugi::xml_node raiz = documento.find_node(
      [&](const pugi::xml_node& no) { return no.type() == pugi::node_element && modelo.nome == no.name(); });
  if (!raiz) return "o documento não tem o elemento " + modelo.nome;
  NoDocumento lido;
  std::string erro;
  Le(raiz, modelo, lido, erro);
  return erro.empty() ? services::ElementoAusente(lido) : erro;
}

}  // namespace korva::test
