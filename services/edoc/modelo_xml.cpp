#include "services/edoc/modelo_xml.h"

#include <strings.h>

#include <map>
#include <sstream>
#include <stdexcept>

#include <pugixml.hpp>

namespace korva::services {

namespace fs = std::filesystem;

const ElementoModelo* ElementoModelo::Filho(const std::string& nomeFilho, bool atributo) const {
  if (!conteudo) return nullptr;
  for (const ElementoModelo& filho : atributo ? conteudo->atributos : conteudo->filhos)
    if (strcasecmp(filho.nome.c_str(), nomeFilho.c_str()) == 0) return &filho;
  return nullptr;
}

namespace {

// The name without its namespace prefix ("xs:string" -> "string").
std::string Local(const char* nome) {
  const std::string texto = nome;
  const size_t doisPontos = texto.find(':');
  return doisPontos == std::string::npos ? texto : texto.substr(doisPontos + 1);
}

bool Nome(const pugi::xml_node& no, const char* local) { return Local(no.name()) == local; }

// The named types and elements of a schema and of the files it includes, read once.
class LeitorXsd {
 public:
  explicit LeitorXsd(const fs::path& arquivo) : pasta_(arquivo.parent_path()) { Carrega(arquivo.filename().string()); }

  ElementoModelo Raiz(const std::string& nome) {
    auto found = elementos_.find(nome);
    if (found == elementos_.end()) throw std::runtime_error("o esquema não declara o elemento " + nome);
    return Elemento(found->second);
  }

 private:
  void Carrega(const std::string& nome) {
    if (lidos_.count(nome)) return;
    lidos_[nome] = true;
    auto documento = std::make_unique<pugi::xml_document>();
    const fs::path caminho = pasta_ / nome;
    if (!documento->load_file(caminho.c_str()))
      throw std::runtime_error("não foi possível ler o esquema " + caminho.string());
    pugi::xml_node schema = documento->document_element();
    for (pugi::xml_node no : schema.children()) {
      // Imported schemas (the signature's) stand for elements the service writes itself.
      if (Nome(no, "include")) Carrega(no.attribute("schemaLocation").value());
      else if (Nome(no, "complexType")) complexos_[no.attribute("name").value()] = no;
      else if (Nome(no, "simpleType")) simples_[no.attribute("name").value()] = no;
      else if (Nome(no, "element")) elementos_[no.attribute("name").value()] = no;
    }
    documentos_.push_back(std::move(documento));
  }

  ElementoModelo Elemento(const pugi::xml_node& no) {
    ElementoModelo elemento;
    if (pugi::xml_attribute ref = no.attribute("ref")) {
      // An element of another schema (ds:Signature): known by its name and place only.
      elemento.nome = Local(ref.value());
      elemento.conteudo = std::make_shared<ConteudoModelo>();
    } else {
      elemento.nome = no.attribute("name").value();
    }
    if (pugi::xml_attribute minimo = no.attribute("minOccurs")) elemento.minimo = minimo.as_int();
    if (pugi::xml_attribute maximo = no.attribute("maxOccurs"))
      elemento.maximo = std::string(maximo.value()) == "unbounded" ? 0 : maximo.as_int();
    if (no.attribute("ref")) return elemento;
    if (pugi::xml_attribute tipo = no.attribute("type")) {
      const std::string nomeTipo = Local(tipo.value());
      if (auto complexo = complexos_.find(nomeTipo); complexo != complexos_.end()) {
        std::shared_ptr<const ConteudoModelo>& conteudo = conteudos_[nomeTipo];
        if (!conteudo) conteudo = Conteudo(complexo->second);
        elemento.conteudo = conteudo;
      } else {
        elemento.aceitaVazio = AceitaVazio(nomeTipo);
      }
      return elemento;
    }
    for (pugi::xml_node filho : no.children()) {
      if (Nome(filho, "complexType")) elemento.conteudo = Conteudo(filho);
      else if (Nome(filho, "simpleType")) elemento.aceitaVazio = AceitaVazio(filho);
    }
    return elemento;
  }

  std::shared_ptr<const ConteudoModelo> Conteudo(const pugi::xml_node& complexo) {
    auto conteudo = std::make_shared<ConteudoModelo>();
    Particulas(complexo, *conteudo);
    return conteudo;
  }

  // The elements of a sequence or choice, in the schema's order; an element named twice keeps
  // its first place.
  void Particulas(const pugi::xml_node& grupo, ConteudoModelo& conteudo) {
    for (pugi::xml_node no : grupo.children()) {
      if (Nome(no, "sequence") || Nome(no, "choice")) {
        Particulas(no, conteudo);
      } else if (Nome(no, "element")) {
        ElementoModelo elemento = Elemento(no);
        bool repetido = false;
        for (const ElementoModelo& outro : conteudo.filhos) repetido = repetido || outro.nome == elemento.nome;
        if (!repetido) conteudo.filhos.push_back(std::move(elemento));
      } else if (Nome(no, "attribute")) {
        ElementoModelo atributo;
        atributo.nome = no.attribute("name").value();
        atributo.minimo = std::string(no.attribute("use").value()) == "required" ? 1 : 0;
        conteudo.atributos.push_back(std::move(atributo));
      }
    }
  }

  // Whether a simple type's patterns admit the empty value (a pattern with an alternative of
  // length zero), following the restriction's base.
  bool AceitaVazio(const std::string& nomeTipo) {
    auto found = simples_.find(nomeTipo);
    return found != simples_.end() && AceitaVazio(found->second);
  }
  bool AceitaVazio(const pugi::xml_node& simples) {
    for (pugi::xml_node restricao : simples.children()) {
      if (!Nome(restricao, "restriction")) continue;
      for (pugi::xml_node faceta : restricao.children())
        if (Nome(faceta, "pattern") && std::string(faceta.attribute("value").value()).find("{0}") != std::string::npos)
          return true;
      if (pugi::xml_attribute base = restricao.attribute("base")) return AceitaVazio(Local(base.value()));
    }
    return false;
  }

  fs::path pasta_;
  std::map<std::string, bool> lidos_;
  std::vector<std::unique_ptr<pugi::xml_document>> documentos_;
  std::map<std::string, pugi::xml_node> complexos_, simples_, elementos_;
  std::map<std::string, std::shared_ptr<const ConteudoModelo>> conteudos_;
};

struct LinhaCompacta {
  int nivel = 0;
  std::string nome;
  std::string campo;
  std::string padrao;
  int numero = 0;  // line number, for the error message
};

class LeitorCompacto {
 public:
  explicit LeitorCompacto(const std::string& texto) {
    std::istringstream entrada(texto);
    std::string linha;
    int numero = 0;
    while (std::getline(entrada, linha)) {
      ++numero;
      const size_t inicio = linha.find_first_not_of(' ');
      if (inicio == std::string::npos) continue;
      LinhaCompacta lida;
      lida.nivel = static_cast<int>(inicio);
      lida.numero = numero;
      std::istringstream palavras(linha.substr(inicio));
      palavras >> lida.nome >> lida.campo >> lida.padrao;
      linhas_.push_back(lida);
    }
  }

  ElementoModelo Raiz() {
    if (linhas_.empty()) throw std::runtime_error("modelo de documento vazio");
    size_t posicao = 0;
    ElementoModelo raiz = Elemento(posicao);
    if (posicao != linhas_.size()) Falha(linhas_[posicao], "elemento fora da raiz");
    return raiz;
  }

 private:
  [[noreturn]] static void Falha(const LinhaCompacta& linha, const std::string& motivo) {
    throw std::runtime_error("modelo de documento, linha " + std::to_string(linha.numero) + ": " + motivo);
  }

  // The element of the line at `posicao` and everything indented below it.
  ElementoModelo Elemento(size_t& posicao) {
    const LinhaCompacta linha = linhas_[posicao++];
    ElementoModelo elemento;
    elemento.nome = linha.nome;
    const char marca = elemento.nome.back();
    if (marca == '?' || marca == '*' || marca == '+') {
      elemento.nome.pop_back();
      elemento.minimo = marca == '+' ? 1 : 0;
      elemento.maximo = marca == '?' ? 1 : 0;
    }
    elemento.campo = linha.campo;
    elemento.padrao = linha.padrao;
    if (!elemento.campo.empty()) {
      if (posicao < linhas_.size() && linhas_[posicao].nivel > linha.nivel) Falha(linhas_[posicao], "uma folha não tem filhos");
      return elemento;
    }
    auto conteudo = std::make_shared<ConteudoModelo>();
    Filhos(posicao, linha.nivel, *conteudo);
    if (conteudo->filhos.empty() && conteudo->atributos.empty()) Falha(linha, "grupo sem elementos");
    elemento.conteudo = conteudo;
    return elemento;
  }

  // The lines indented deeper than `nivel` that follow, as children of one content.
  void Filhos(size_t& posicao, int nivel, ConteudoModelo& conteudo) {
    while (posicao < linhas_.size() && linhas_[posicao].nivel > nivel) {
      const LinhaCompacta& linha = linhas_[posicao];
      if (linha.nome.front() == '@') {
        ElementoModelo atributo;
        atributo.nome = linha.nome.substr(1);
        atributo.campo = linha.campo;
        atributo.padrao = linha.padrao;
        conteudo.atributos.push_back(atributo);
        ++posicao;
      } else if (linha.nome.front() == '(') {
        const bool escolha = linha.nome.rfind("(one)", 0) == 0;
        if (!escolha && linha.nome != "(all)?") Falha(linha, "agrupamento desconhecido: " + linha.nome);
        const bool opcional = linha.nome.back() == '?';
        ++posicao;
        const size_t primeiro = conteudo.filhos.size();
        ConteudoModelo grupo;
        Filhos(posicao, linha.nivel, grupo);
        if (!grupo.atributos.empty()) Falha(linha, "atributo dentro de um agrupamento");
        ConteudoModelo::Escolha alternativas{{}, !opcional};
        ConteudoModelo::Juntos juntos;
        for (ElementoModelo& filho : grupo.filhos) {
          const size_t indice = conteudo.filhos.size();
          alternativas.alternativas.push_back(indice);
          juntos.membros.push_back(indice);
          if (filho.minimo > 0) juntos.exigidos.push_back(indice);
          // Each member is required by its group, not on its own.
          filho.minimo = 0;
          conteudo.filhos.push_back(std::move(filho));
        }
        for (ConteudoModelo::Escolha escolhaInterna : grupo.escolhas) {
          for (size_t& i : escolhaInterna.alternativas) i += primeiro;
          conteudo.escolhas.push_back(escolhaInterna);
        }
        for (ConteudoModelo::Juntos juntosInternos : grupo.juntos) {
          for (size_t& i : juntosInternos.membros) i += primeiro;
          for (size_t& i : juntosInternos.exigidos) i += primeiro;
          conteudo.juntos.push_back(juntosInternos);
        }
        if (escolha) conteudo.escolhas.push_back(alternativas);
        else conteudo.juntos.push_back(juntos);
      } else {
        conteudo.filhos.push_back(Elemento(posicao));
      }
    }
  }

  std::vector<LinhaCompacta> linhas_;
};

}  // namespace

ElementoModelo LerEsquemaXsd(const fs::path& arquivo, const std::string& raiz) {
  LeitorXsd leitor(arquivo);
  return leitor.Raiz(raiz);
}

ElementoModelo LerModeloCompacto(const std::string& texto) {
  LeitorCompacto leitor(texto);
  return leitor.Raiz();
}

}  // namespace korva::services
