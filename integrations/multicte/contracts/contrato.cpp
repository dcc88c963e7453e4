#include "integrations/multicte/contracts/contrato.h"

#include <sstream>

#include "integrations/multicte/contracts/tabelas.h"
#include "platform/base/exceptions.h"

namespace korva::integrations::contratos {

namespace {

std::string Apara(const std::string& texto) {
  const size_t inicio = texto.find_first_not_of(" \t\r");
  if (inicio == std::string::npos) return "";
  return texto.substr(inicio, texto.find_last_not_of(" \t\r") - inicio + 1);
}

std::vector<std::string> Palavras(const std::string& texto) {
  std::vector<std::string> palavras;
  std::istringstream in(texto);
  for (std::string palavra; in >> palavra;) palavras.push_back(palavra);
  return palavras;
}

}  // namespace

Propriedade TipoPropriedade(const std::string& nome, std::string tipo) {
  Propriedade p;
  p.nome = nome;
  if (!tipo.empty() && tipo.front() == '[') {
    if (tipo.back() != ']') throw Exception("Tipo de lista inválido: " + tipo);
    p.lista = true;
    tipo = tipo.substr(1, tipo.size() - 2);
    const size_t barra = tipo.find('/');
    if (barra != std::string::npos) {
      p.nomeItem = tipo.substr(barra + 1);
      tipo = tipo.substr(0, barra);
    }
  }
  static const std::map<std::string, TipoValor> escalares = {
      {"string", TipoValor::Texto},    {"int", TipoValor::Inteiro},       {"int64", TipoValor::Inteiro64},
      {"bool", TipoValor::Logico},     {"double", TipoValor::Duplo},      {"decimal", TipoValor::Decimal},
      {"datetime", TipoValor::DataHora}, {"any", TipoValor::Qualquer},    {"stream", TipoValor::Fluxo}};
  if (auto e = escalares.find(tipo); e != escalares.end()) {
    p.tipo = e->second;
    if (p.lista && p.nomeItem.empty()) p.nomeItem = tipo == "any" ? "anyType" : tipo;
  } else if (tipo.rfind("enum:", 0) == 0) {
    p.tipo = TipoValor::Enumerado;
    p.referencia = tipo.substr(5);
  } else {
    p.tipo = TipoValor::Objeto;
    p.referencia = tipo;
  }
  return p;
}

std::string NamespaceDataContract(const std::string& clr) { return "http://schemas.datacontract.org/2004/07/" + clr; }

std::string ClasseContrato::Namespace() const { return NamespaceDataContract(clr); }

const Propriedade* ClasseContrato::Busca(const std::string& nome) const {
  for (const Propriedade& p : propriedades)
    if (p.nome == nome) return &p;
  return nullptr;
}

const Propriedade& ClasseContrato::Prop(const std::string& nome) const {
  const Propriedade* p = Busca(nome);
  if (!p) throw Exception("O contrato " + classe + " não tem a propriedade " + nome + ".");
  return *p;
}

std::string Enumeracao::Namespace() const { return NamespaceDataContract(clr); }

int Enumeracao::Ordinal(const std::string& valor) const {
  for (size_t i = 0; i < valores.size(); ++i)
    if (valores[i] == valor) return static_cast<int>(i);
  return -1;
}

namespace {

std::string Chave(const std::string& modulo, const std::string& classe) { return modulo + "." + classe; }

}  // namespace

void RegistroContratos::Registra(const std::string& tabela) {
  std::string modulo = kModuloCargas;
  std::istringstream linhas(tabela);
  for (std::string linha; std::getline(linhas, linha);) {
    linha = Apara(linha);
    if (linha.empty() || linha[0] == '#') continue;
    if (linha.rfind("module ", 0) == 0) {
      modulo = Apara(linha.substr(7));
      continue;
    }
    const size_t doisPontos = linha.find(':');
    if (doisPontos == std::string::npos) throw Exception("Linha de contrato inválida: " + linha);
    const std::vector<std::string> cabecalho = Palavras(linha.substr(0, doisPontos));
    const std::string corpo = linha.substr(doisPontos + 1);
    if (cabecalho.size() == 4 && cabecalho[0] == "enum") {
      Enumeracao e{cabecalho[1], cabecalho[2], cabecalho[3], Palavras(corpo)};
      auto [registrada, nova] = enums_.emplace(e.nome, e);
      if (!nova && (registrada->second.xml != e.xml || registrada->second.clr != e.clr ||
                    registrada->second.valores != e.valores))
        throw Exception("Enumeração " + e.nome + " declarada de novo com outros valores: " + linha);
      continue;
    }
    if (cabecalho.size() == 2 && cabecalho[0] == "same") {
      for (const std::string& nome : Palavras(corpo)) {
        const size_t igual = nome.find('=');
        const std::string local = nome.substr(0, igual);
        mesmas_[Chave(modulo, local)] = Chave(cabecalho[1], igual == std::string::npos ? local : nome.substr(igual + 1));
        nomes_[modulo].push_back(local);
      }
      continue;
    }
    if (cabecalho.size() < 5 || cabecalho.size() > 6 || cabecalho[0] != "class" ||
        (cabecalho.size() == 6 && cabecalho[5] != "plain"))
      throw Exception("Linha de contrato inválida: " + linha);
    ClasseContrato c{modulo, cabecalho[1], cabecalho[2], cabecalho[3], cabecalho[4], cabecalho.size() == 6, {}};
    std::istringstream props(corpo);
    for (std::string item; std::getline(props, item, ';');) {
      const std::vector<std::string> partes = Palavras(item);
      if (partes.empty()) continue;
      if (partes.size() != 2) throw Exception("Propriedade inválida em " + c.classe + ": " + item);
      c.propriedades.push_back(TipoPropriedade(partes[0], partes[1]));
    }
    nomes_[modulo].push_back(c.classe);
    const std::string chave = Chave(modulo, c.classe);
    classes_.emplace(chave, std::move(c));
  }
}

const ClasseContrato& RegistroContratos::Classe(const std::string& modulo, const std::string& classe) const {
  std::string chave = Chave(modulo, classe);
  // A "same" may lead to another "same"; a handful of steps is more than any table needs.
  for (int passo = 0; passo < 8; ++passo) {
    if (auto c = classes_.find(chave); c != classes_.end()) return c->second;
    auto mesma = mesmas_.find(chave);
    if (mesma == mesmas_.end()) break;
    chave = mesma->second;
  }
  throw Exception("Contrato " + classe + " não registrado.");
}

const ClasseContrato& RegistroContratos::Classe(const std::string& classe) const {
  const size_t ponto = classe.find('.');
  if (ponto == std::string::npos) return Classe(kModuloCargas, classe);
  return Classe(classe.substr(0, ponto), classe.substr(ponto + 1));
}

bool RegistroContratos::TemClasse(const std::string& modulo, const std::string& classe) const {
  try {
    Classe(modulo, classe);
    return true;
  } catch (const Exception&) {
    return false;
  }
}

bool RegistroContratos::TemClasse(const std::string& classe) const {
  try {
    Classe(classe);
    return true;
  } catch (const Exception&) {
    return false;
  }
}

std::vector<std::string> RegistroContratos::NomesClasses(const std::string& modulo) const {
  auto nomes = nomes_.find(modulo);
  return nomes == nomes_.end() ? std::vector<std::string>{} : nomes->second;
}

const Enumeracao& RegistroContratos::Enum(const std::string& nome) const {
  auto e = enums_.find(nome);
  if (e == enums_.end()) throw Exception("Enumeração " + nome + " não registrada.");
  return e->second;
}

std::vector<std::string> RegistroContratos::ReferenciasPendentes() const {
  std::vector<std::string> pendentes;
  for (const auto& [chave, classe] : classes_)
    for (const Propriedade& p : classe.propriedades) {
      const bool resolvida = p.tipo == TipoValor::Objeto     ? TemClasse(classe.modulo, p.referencia)
                             : p.tipo == TipoValor::Enumerado ? TemEnum(p.referencia)
                                                              : true;
      if (!resolvida) pendentes.push_back(chave + "." + p.nome + " -> " + p.referencia);
    }
  for (const auto& [chave, outra] : mesmas_) {
    const size_t ponto = chave.find('.');
    if (!TemClasse(chave.substr(0, ponto), chave.substr(ponto + 1))) pendentes.push_back(chave + " -> " + outra);
  }
  return pendentes;
}

std::vector<std::string> RegistroContratos::DefinicoesDivergentes() const {
  auto forma = [](const ClasseContrato& c) {
    std::string texto;
    for (const Propriedade& p : c.propriedades)
      texto += p.nome + ":" + std::to_string(static_cast<int>(p.tipo)) + (p.lista ? "[]" : "") + ";";
    return texto;
  };
  std::map<std::string, const ClasseContrato*> porIdentidade;
  std::vector<std::string> divergentes;
  for (const auto& [chave, classe] : classes_) {
    const std::string identidade = classe.xml + " " + classe.Namespace();
    auto [primeira, nova] = porIdentidade.emplace(identidade, &classe);
    if (!nova && forma(*primeira->second) != forma(classe))
      divergentes.push_back(identidade + ": " + primeira->second->modulo + "." + primeira->second->classe + " / " +
                            chave);
  }
  return divergentes;
}

void RegistroContratos::CompletaNomesItens() {
  for (auto& [chave, classe] : classes_)
    for (Propriedade& p : classe.propriedades)
      if (p.lista && p.nomeItem.empty()) {
        if (p.tipo == TipoValor::Objeto && TemClasse(classe.modulo, p.referencia))
          p.nomeItem = Classe(classe.modulo, p.referencia).xml;
        if (p.tipo == TipoValor::Enumerado && TemEnum(p.referencia)) p.nomeItem = Enum(p.referencia).xml;
      }
}

const RegistroContratos& Contratos() {
  static const RegistroContratos registro = [] {
    RegistroContratos r;
    for (const char* tabela : TabelasContratos()) r.Registra(tabela);
    r.CompletaNomesItens();
    return r;
  }();
  return registro;
}

}  // namespace korva::integrations::contratos
