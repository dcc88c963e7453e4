#include "integrations/multicte/multicte_carga.h"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

#include "integrations/multicte/multicte_canal.h"
#include "platform/net/xml_nodes.h"

namespace korva::integrations {

void ObjetoCarga::Texto(const std::string& nome, const std::string& valor) {
  no_.append_child((prefixo_ + ":" + nome).c_str()).text().set(valor.c_str());
}

void ObjetoCarga::Decimal(const std::string& nome, double valor) { Texto(nome, fmt::format("{}", valor)); }

void ObjetoCarga::Inteiro(const std::string& nome, long long valor) { Texto(nome, std::to_string(valor)); }

void ObjetoCarga::Logico(const std::string& nome, bool valor) { Texto(nome, valor ? "true" : "false"); }

ObjetoCarga ObjetoCarga::Objeto(const std::string& nome, const std::string& prefixo) {
  return ObjetoCarga(no_.append_child((prefixo_ + ":" + nome).c_str()), prefixo);
}

pugi::xml_node ObjetoCarga::Lista(const std::string& nome) { return no_.append_child((prefixo_ + ":" + nome).c_str()); }

ObjetoCarga Item(pugi::xml_node lista, const std::string& nome, const std::string& prefixo) {
  return ObjetoCarga(lista.append_child(nome.c_str()), prefixo);
}

ObjetoCarga ParametroCargaIntegracao(pugi::xml_node operacao) {
  pugi::xml_node parametro = operacao.append_child("cargaIntegracao");
  const std::pair<const char*, const char*> namespaces[] = {
      {"c", "Dominio.ObjetosDeValor.WebService.Carga"}, {"ec", "Dominio.ObjetosDeValor.Embarcador.Carga"},
      {"ep", "Dominio.ObjetosDeValor.Embarcador.Pedido"}, {"pe", "Dominio.ObjetosDeValor.Embarcador.Pessoas"},
      {"lo", "Dominio.ObjetosDeValor.Embarcador.Localidade"}, {"fi", "Dominio.ObjetosDeValor.Embarcador.Filial"},
      {"fr", "Dominio.ObjetosDeValor.Embarcador.Frota"}, {"ov", "Dominio.ObjetosDeValor"}};
  for (const auto& [prefixo, clr] : namespaces)
    parametro.append_attribute((std::string("xmlns:") + prefixo).c_str()) = NamespaceContrato(clr).c_str();
  return ObjetoCarga(parametro, "c");
}

void OrdenaPropriedades(pugi::xml_node no) {
  std::vector<pugi::xml_node> filhos;
  for (pugi::xml_node filho = no.first_child(); filho; filho = filho.next_sibling())
    if (filho.type() == pugi::node_element) filhos.push_back(filho);
  std::stable_sort(filhos.begin(), filhos.end(), [](const pugi::xml_node& a, const pugi::xml_node& b) {
    return net::LocalName(a) < net::LocalName(b);
  });
  for (const pugi::xml_node& filho : filhos) {
    no.append_move(filho);
    OrdenaPropriedades(filho);
  }
}

}  // namespace korva::integrations
