#include "integrations/multicte/contracts/objeto_contrato.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <map>

#include "platform/base/exceptions.h"
#include "platform/net/xml_nodes.h"

namespace korva::integrations::contratos {

namespace {

bool Nulo(const pugi::xml_node& no) {
  for (pugi::xml_attribute a = no.first_attribute(); a; a = a.next_attribute()) {
    const std::string nome = a.name();
    if ((nome == "nil" || (nome.size() > 4 && nome.compare(nome.size() - 4, 4, ":nil") == 0)) &&
        std::string(a.value()) == "true")
      return true;
  }
  return false;
}

}  // namespace

std::string PrefixoNamespace(pugi::xml_node raiz, const std::string& uri) {
  // The namespaces of the load request keep short prefixes of their own, so that a request reads
  // the same whatever the order its objects were written in; the others are lettered in turn.
  static const std::map<std::string, std::string> conhecidos = {
      {NamespaceDataContract("Dominio.ObjetosDeValor.WebService.Carga"), "c"},
      {NamespaceDataContract("Dominio.ObjetosDeValor.Embarcador.Carga"), "ec"},
      {NamespaceDataContract("Dominio.ObjetosDeValor.Embarcador.Pedido"), "ep"},
      {NamespaceDataContract("Dominio.ObjetosDeValor.Embarcador.Pessoas"), "pe"},
      {NamespaceDataContract("Dominio.ObjetosDeValor.Embarcador.Localidade"), "lo"},
      {NamespaceDataContract("Dominio.ObjetosDeValor.Embarcador.Filial"), "fi"},
      {NamespaceDataContract("Dominio.ObjetosDeValor.Embarcador.Frota"), "fr"},
      {NamespaceDataContract("Dominio.ObjetosDeValor"), "ov"}};
  int declarados = 0;
  for (pugi::xml_attribute a = raiz.first_attribute(); a; a = a.next_attribute()) {
    const std::string nome = a.name();
    if (nome.rfind("xmlns:", 0) != 0) continue;
    if (uri == a.value()) return nome.substr(6);
    ++declarados;
  }
  std::string prefixo;
  if (auto conhecido = conhecidos.find(uri); conhecido != conhecidos.end()) {
    prefixo = conhecido->second;
  } else {
    prefixo = std::string(1, static_cast<char>('a' + declarados % 26)) + std::to_string(declarados / 26);
  }
  raiz.append_attribute(("xmlns:" + prefixo).c_str()) = uri.c_str();
  return prefixo;
}

ObjetoContrato::ObjetoContrato(const std::string& classe) : ObjetoContrato(Contratos().Classe(classe)) {}

ObjetoContrato::ObjetoContrato(const ClasseContrato& classe) : classe_(&classe), valores_(classe.propriedades.size()) {}

size_t ObjetoContrato::Indice(const std::string& nome) const {
  const Propriedade* p = classe_->Busca(nome);
  if (!p) throw Exception("O contrato " + classe_->classe + " não tem a propriedade " + nome + ".");
  return static_cast<size_t>(p - classe_->propriedades.data());
}

ObjetoContrato::Valor& ObjetoContrato::Atribui(const std::string& nome, TipoValor esperado) {
  const size_t i = Indice(nome);
  const Propriedade& p = classe_->propriedades[i];
  const bool compativel = p.tipo == esperado || (esperado == TipoValor::Duplo && p.tipo == TipoValor::Decimal) ||
                          (esperado == TipoValor::Inteiro && p.tipo == TipoValor::Inteiro64) ||
                          (esperado == TipoValor::Texto && (p.tipo == TipoValor::DataHora || p.tipo == TipoValor::Qualquer));
  if (!compativel || p.lista) throw Exception("Tipo incompatível para " + classe_->classe + "." + nome + ".");
  Valor& v = valores_[i];
  v.especificado = true;
  return v;
}

void ObjetoContrato::Texto(const std::string& nome, const std::string& valor) {
  Atribui(nome, TipoValor::Texto).texto = valor;
}

void ObjetoContrato::Inteiro(const std::string& nome, long long valor) {
  Atribui(nome, TipoValor::Inteiro).texto = std::to_string(valor);
}

void ObjetoContrato::Logico(const std::string& nome, bool valor) {
  Atribui(nome, TipoValor::Logico).texto = valor ? "true" : "false";
}

void ObjetoContrato::Numero(const std::string& nome, double valor) {
  Atribui(nome, TipoValor::Duplo).texto = TextoDecimal(valor);
}

std::string TextoDecimal(double valor) {
  // The shortest text that reads back as the same number, in fixed notation: xs:decimal has no
  // exponent, and xs:double readers take the plain form too.
  if (!std::isfinite(valor)) throw Exception("Valor numérico inválido para o serviço.");
  char texto[400];
  const std::to_chars_result fim = std::to_chars(texto, texto + sizeof(texto), valor, std::chars_format::fixed);
  if (fim.ec != std::errc()) throw Exception("Valor numérico inválido para o serviço.");
  std::string resultado(texto, fim.ptr);
  return resultado == "-0" ? "0" : resultado;
}

void ObjetoContrato::Decimal(const std::string& nome, const std::string& digitos) {
  int precisao = 0;
  for (char c : digitos)
    if (std::isdigit(static_cast<unsigned char>(c))) ++precisao;
  if (precisao < 1 || precisao > 64)
    throw Exception("Precisão decimal inválida (" + std::to_string(precisao) + ") para " + classe_->classe + "." +
                    nome + ".");
  const size_t i = Indice(nome);
  if (classe_->propriedades[i].tipo != TipoValor::Decimal)
    throw Exception("Tipo incompatível para " + classe_->classe + "." + nome + ".");
  valores_[i].especificado = true;
  valores_[i].texto = digitos;
}

void ObjetoContrato::Enum(const std::string& nome, const std::string& valor) {
  Valor& v = Atribui(nome, TipoValor::Enumerado);
  const Enumeracao& e = Contratos().Enum(classe_->Prop(nome).referencia);
  if (e.Ordinal(valor) < 0) throw Exception("Valor " + valor + " fora da enumeração " + e.nome + ".");
  v.texto = valor;
}

const ClasseContrato& ObjetoContrato::ClasseReferida(const Propriedade& p) const {
  return Contratos().Classe(classe_->modulo, p.referencia);
}

ObjetoContrato& ObjetoContrato::Objeto(const std::string& nome, std::unique_ptr<ObjetoContrato> objeto) {
  const Propriedade& p = classe_->Prop(nome);
  if (p.lista || p.tipo != TipoValor::Objeto || !objeto || &objeto->Classe() != &ClasseReferida(p))
    throw Exception("Objeto incompatível para " + classe_->classe + "." + nome + ".");
  Valor& v = valores_[Indice(nome)];
  v.especificado = true;
  v.objeto = std::move(objeto);
  return *v.objeto;
}

ObjetoContrato& ObjetoContrato::NovoObjeto(const std::string& nome) {
  return Objeto(nome, std::make_unique<ObjetoContrato>(ClasseReferida(classe_->Prop(nome))));
}

std::vector<ItemContrato>& ObjetoContrato::Lista(const std::string& nome) {
  if (!classe_->Prop(nome).lista) throw Exception(classe_->classe + "." + nome + " não é uma lista.");
  Valor& v = valores_[Indice(nome)];
  v.especificado = true;
  return v.itens;
}

ObjetoContrato& ObjetoContrato::NovoItem(const std::string& nome) {
  const Propriedade& p = classe_->Prop(nome);
  if (p.tipo != TipoValor::Objeto) throw Exception(classe_->classe + "." + nome + " não é uma lista de objetos.");
  std::vector<ItemContrato>& itens = Lista(nome);
  itens.push_back({"", std::make_unique<ObjetoContrato>(ClasseReferida(p))});
  return *itens.back().objeto;
}

void ObjetoContrato::ItemTexto(const std::string& nome, const std::string& texto) {
  if (classe_->Prop(nome).tipo == TipoValor::Objeto)
    throw Exception(classe_->classe + "." + nome + " é uma lista de objetos.");
  Lista(nome).push_back({texto, nullptr});
}

bool ObjetoContrato::Especificado(const std::string& nome) const { return valores_[Indice(nome)].especificado; }

std::string ObjetoContrato::Texto(const std::string& nome) const { return valores_[Indice(nome)].texto; }

long long ObjetoContrato::Inteiro(const std::string& nome) const {
  const std::string& texto = valores_[Indice(nome)].texto;
  if (texto.empty()) return 0;
  try {
    return std::stoll(texto);
  } catch (const std::exception&) {
    throw Exception("Valor inteiro inválido em " + classe_->classe + "." + nome + ": " + texto);
  }
}

int ObjetoContrato::Ordinal(const std::string& nome) const {
  const Valor& v = valores_[Indice(nome)];
  if (!v.especificado) return 0;
  return Contratos().Enum(classe_->Prop(nome).referencia).Ordinal(v.texto);
}

std::string ObjetoContrato::NomeEnum(const std::string& nome) const {
  const Valor& v = valores_[Indice(nome)];
  if (v.especificado) return v.texto;
  return Contratos().Enum(classe_->Prop(nome).referencia).valores.front();
}

const ObjetoContrato* ObjetoContrato::Objeto(const std::string& nome) const { return valores_[Indice(nome)].objeto.get(); }

const std::vector<ItemContrato>& ObjetoContrato::Itens(const std::string& nome) const {
  return valores_[Indice(nome)].itens;
}

std::string NomeItemQualificado(pugi::xml_node raiz, const ClasseContrato& classe, const Propriedade& p) {
  const std::string uri = p.tipo == TipoValor::Objeto      ? Contratos().Classe(classe.modulo, p.referencia).Namespace()
                          : p.tipo == TipoValor::Enumerado ? Contratos().Enum(p.referencia).Namespace()
                                                           : std::string(kNamespaceArrays);
  return PrefixoNamespace(raiz, uri) + ":" + p.nomeItem;
}

void ObjetoContrato::Escreve(pugi::xml_node no, pugi::xml_node raiz, bool itensQualificados) const {
  const std::string prefixo = PrefixoNamespace(raiz, classe_->Namespace()) + ":";
  for (size_t i = 0; i < valores_.size(); ++i) {
    const Valor& v = valores_[i];
    if (!v.especificado && !classe_->simples) continue;
    const Propriedade& p = classe_->propriedades[i];
    pugi::xml_node elemento = no.append_child((prefixo + p.nome).c_str());
    if (p.lista) {
      const std::string nomeItem = itensQualificados ? NomeItemQualificado(raiz, *classe_, p) : p.nomeItem;
      for (const ItemContrato& item : v.itens) {
        pugi::xml_node filho = elemento.append_child(nomeItem.c_str());
        if (item.objeto)
          item.objeto->Escreve(filho, raiz, itensQualificados);
        else
          filho.text().set(item.texto.c_str());
      }
    } else if (p.tipo == TipoValor::Objeto) {
      if (v.objeto)
        v.objeto->Escreve(elemento, raiz, itensQualificados);
      else
        elemento.append_attribute("xsi:nil") = "true";
    } else if (!v.texto.empty()) {
      elemento.text().set(v.texto.c_str());
    }
  }
}

std::unique_ptr<ObjetoContrato> ObjetoContrato::Le(const pugi::xml_node& no, const ClasseContrato& classe) {
  auto objeto = std::make_unique<ObjetoContrato>(classe);
  for (pugi::xml_node filho = no.first_child(); filho; filho = filho.next_sibling()) {
    if (filho.type() != pugi::node_element) continue;
    const Propriedade* p = classe.Busca(net::LocalName(filho));
    if (!p) continue;
    Valor& v = objeto->valores_[static_cast<size_t>(p - classe.propriedades.data())];
    if (p->lista) {
      v.especificado = true;
      for (pugi::xml_node item = filho.first_child(); item; item = item.next_sibling()) {
        if (item.type() != pugi::node_element) continue;
        if (p->tipo == TipoValor::Objeto)
          v.itens.push_back({"", Le(item, Contratos().Classe(classe.modulo, p->referencia))});
        else
          v.itens.push_back({item.text().as_string(), nullptr});
      }
    } else if (p->tipo == TipoValor::Objeto) {
      if (Nulo(filho)) continue;
      v.especificado = true;
      v.objeto = Le(filho, Contratos().Classe(classe.modulo, p->referencia));
    } else {
      v.especificado = true;
      v.texto = filho.text().as_string();
    }
  }
  return objeto;
}

}  // namespace korva::integrations::contratos
