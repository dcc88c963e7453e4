#include "services/edoc/documento_xml.h"

#include <strings.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <regex>

namespace korva::services {

namespace {

bool SameNoCase(const std::string& a, const std::string& b) { return strcasecmp(a.c_str(), b.c_str()) == 0; }

bool StartsNoCase(const std::string& text, const std::string& prefix) {
  return text.size() >= prefix.size() && strncasecmp(text.c_str(), prefix.c_str(), prefix.size()) == 0;
}

// The letters that begin a field's id ("YA" of "YA04a").
std::string Letras(const std::string& id) {
  size_t fim = 0;
  while (fim < id.size() && std::isalpha(static_cast<unsigned char>(id[fim]))) ++fim;
  return id.substr(0, fim);
}

void LigaPais(BlocoTx2& bloco) {
  for (BlocoTx2& filho : bloco.blocos) {
    filho.pai = &bloco;
    LigaPais(filho);
  }
}

struct Montagem {
  const Localizador& local;
  std::string* desconhecido;
  // The groups each open block made (a repeated group is made anew in each block that fills it).
  std::vector<std::vector<const NoDocumento*>> feitos{};

  bool Aberto(const NoDocumento* no) const {
    for (const auto& bloco : feitos)
      if (std::find(bloco.begin(), bloco.end(), no) != bloco.end()) return true;
    return false;
  }

  void Bloco(const BlocoTx2& bloco, NoDocumento& raiz) {
    feitos.emplace_back();
    for (const CampoTx2& campo : bloco.campos) Campo(campo, bloco, raiz);
    for (const BlocoTx2& filho : bloco.blocos) Bloco(filho, raiz);
    feitos.pop_back();
  }

  void Campo(const CampoTx2& campo, const BlocoTx2& bloco, NoDocumento& raiz) {
    const LugarCampo lugar = local(campo, bloco);
    if (lugar.folha == nullptr) {
      if (desconhecido && desconhecido->empty()) *desconhecido = campo.nome + "_" + campo.id;
      return;
    }
    NoDocumento* atual = &raiz;
    for (const ElementoModelo* grupo : lugar.grupos) {
      NoDocumento* ultimo = atual->Ultimo(grupo);
      if (ultimo == nullptr || (grupo->Repete() && !Aberto(ultimo))) {
        ultimo = &atual->Novo(grupo);
        feitos.back().push_back(ultimo);
      }
      atual = ultimo;
    }
    atual->valores.emplace_back(lugar.folha, campo.valor);
  }
};

bool TemValor(const NoDocumento& no, const ElementoModelo* elemento) {
  for (const auto& [folha, valor] : no.valores)
    if (folha == elemento && !valor.empty()) return true;
  for (const auto& filho : no.filhos)
    if (filho->elemento == elemento) return true;
  return false;
}

// A value that does not match its leaf's pattern, in the words of a schema validator; "" when
// every value of the element matches.
std::string ForaDoPadrao(const NoDocumento& no) {
  for (const auto& [folha, valor] : no.valores) {
    if (folha->padrao.empty() || valor.empty()) continue;
    if (std::regex_match(valor, std::regex(folha->padrao))) continue;
    const auto& atributos = no.elemento->conteudo->atributos;
    const bool atributo = !atributos.empty() && folha >= &atributos.front() && folha <= &atributos.back();
    return "Element '" + (atributo ? no.elemento->nome + "', attribute '" : std::string()) + folha->nome +
           "': [facet 'pattern'] The value '" + valor + "' is not accepted by the pattern '" + folha->padrao + "'.";
  }
  return "";
}

std::string Falta(const NoDocumento& no, const std::string& esperado) {
  return "Element '" + no.elemento->nome + "': Missing child element(s). Expected is ( " + esperado + " ).";
}

}  // namespace

const std::string* BlocoTx2::Valor(const std::string& nome, const std::string& letrasId) const {
  for (const BlocoTx2* bloco = this; bloco != nullptr; bloco = bloco->pai)
    for (const CampoTx2& campo : bloco->campos)
      if (SameNoCase(campo.nome, nome) && SameNoCase(Letras(campo.id), letrasId)) return &campo.valor;
  return nullptr;
}

BlocoTx2 LerBlocos(const LoteDocumento& documento) {
  BlocoTx2 raiz;
  std::vector<BlocoTx2*> abertos{&raiz};
  const auto abre = [&](const std::string& nome) {
    abertos.back()->blocos.push_back(BlocoTx2{nome, {}, {}, nullptr});
    abertos.push_back(&abertos.back()->blocos.back());
  };
  const auto fecha = [&](const std::string& nome) {
    for (size_t i = abertos.size(); i-- > 1;)
      if (SameNoCase(abertos[i]->nome, nome)) {
        abertos.resize(i);
        return;
      }
  };
  for (const std::string& linha : documento.linhas) {
    const size_t igual = linha.find('=');
    const std::string chave = linha.substr(0, igual);
    if (SameNoCase(linha, "INCLUIR") || SameNoCase(linha, "SALVAR")) continue;
    if (StartsNoCase(linha, "INCLUIRPARTE=")) abre(linha.substr(13));
    else if (StartsNoCase(linha, "SALVARPARTE=")) fecha(linha.substr(12));
    else if (igual == std::string::npos && StartsNoCase(linha, "incluir")) abre(linha.substr(7));
    else if (igual == std::string::npos && StartsNoCase(linha, "salvar")) fecha(linha.substr(6));
    else if (igual != std::string::npos && chave.find('_') != std::string::npos) {
      const size_t traco = chave.find('_');
      abertos.back()->campos.push_back({chave.substr(0, traco), chave.substr(traco + 1), linha.substr(igual + 1)});
    }
  }
  LigaPais(raiz);
  return raiz;
}

NoDocumento* NoDocumento::Ultimo(const ElementoModelo* grupo) const {
  for (size_t i = filhos.size(); i-- > 0;)
    if (filhos[i]->elemento == grupo) return filhos[i].get();
  return nullptr;
}

NoDocumento& NoDocumento::Novo(const ElementoModelo* grupo) {
  filhos.push_back(std::make_unique<NoDocumento>());
  filhos.back()->elemento = grupo;
  return *filhos.back();
}

const std::string* NoDocumento::Valor(const std::string& nome) const {
  for (const auto& [folha, valor] : valores)
    if (SameNoCase(folha->nome, nome)) return &valor;
  return nullptr;
}

void NoDocumento::Remove(const ElementoModelo* grupo) {
  filhos.erase(std::remove_if(filhos.begin(), filhos.end(), [&](const auto& filho) { return filho->elemento == grupo; }),
               filhos.end());
}

namespace {

std::string Minusculas(std::string texto) {
  for (char& c : texto) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return texto;
}

void Indexa(const ElementoModelo& grupo, std::vector<const ElementoModelo*>& cadeia,
            std::map<std::string, LugarCampo>& lugares) {
  const auto guarda = [&](const ElementoModelo& folha, bool atributo) {
    LugarCampo lugar{cadeia, &folha, atributo};
    lugares[Minusculas(folha.nome + "_" + folha.campo)] = lugar;
  };
  for (const ElementoModelo& atributo : grupo.conteudo->atributos) guarda(atributo, true);
  for (const ElementoModelo& filho : grupo.conteudo->filhos) {
    if (!filho.Complexo()) {
      guarda(filho, false);
      continue;
    }
    cadeia.push_back(&filho);
    Indexa(filho, cadeia, lugares);
    cadeia.pop_back();
  }
}

}  // namespace

Localizador LocalizadorPorCampo(const ElementoModelo& raiz) {
  auto lugares = std::make_shared<std::map<std::string, LugarCampo>>();
  std::vector<const ElementoModelo*> cadeia;
  Indexa(raiz, cadeia, *lugares);
  return [lugares](const CampoTx2& campo, const BlocoTx2&) {
    auto found = lugares->find(Minusculas(campo.nome + "_" + campo.id));
    return found == lugares->end() ? LugarCampo{} : found->second;
  };
}

std::unique_ptr<NoDocumento> MontaDocumento(const ElementoModelo& raiz, const BlocoTx2& blocos, const Localizador& local,
                                            std::string* desconhecido) {
  auto documento = std::make_unique<NoDocumento>();
  documento->elemento = &raiz;
  Montagem montagem{local, desconhecido};
  montagem.Bloco(blocos, *documento);
  return documento;
}

void EscreveXml(const NoDocumento& documento, const std::string& ns, pugi::xml_node destino) {
  pugi::xml_node elemento = destino.append_child(documento.elemento->nome.c_str());
  if (!ns.empty()) elemento.append_attribute("xmlns") = ns.c_str();
  const ConteudoModelo* conteudo = documento.elemento->conteudo.get();
  if (conteudo == nullptr) return;
  for (const ElementoModelo& atributo : conteudo->atributos)
    for (const auto& [folha, valor] : documento.valores)
      if (folha == &atributo) {
        elemento.append_attribute(atributo.nome.c_str()) = valor.c_str();
        break;
      }
  for (const ElementoModelo& filho : conteudo->filhos) {
    if (filho.Complexo()) {
      for (const auto& grupo : documento.filhos)
        if (grupo->elemento == &filho) EscreveXml(*grupo, "", elemento);
      continue;
    }
    for (const auto& [folha, valor] : documento.valores)
      if (folha == &filho && (!valor.empty() || filho.aceitaVazio))
        elemento.append_child(filho.nome.c_str()).text().set(valor.c_str());
  }
}

std::string ElementoAusente(const NoDocumento& documento) {
  const ConteudoModelo* conteudo = documento.elemento->conteudo.get();
  if (conteudo == nullptr) return "";
  if (std::string fora = ForaDoPadrao(documento); !fora.empty()) return fora;
  for (const ElementoModelo& atributo : conteudo->atributos)
    if (atributo.minimo > 0 && !TemValor(documento, &atributo))
      return "Element '" + documento.elemento->nome + "': The attribute '" + atributo.nome + "' is required but missing.";
  const auto indice = [&](const ElementoModelo& filho) { return static_cast<size_t>(&filho - conteudo->filhos.data()); };
  for (const ElementoModelo& filho : conteudo->filhos) {
    if (filho.minimo > 0 && !TemValor(documento, &filho)) return Falta(documento, filho.nome);
    if (!filho.Repete()) {
      int vezes = 0;
      for (const auto& [folha, valor] : documento.valores) vezes += folha == &filho && !valor.empty() ? 1 : 0;
      for (const auto& grupo : documento.filhos) vezes += grupo->elemento == &filho ? 1 : 0;
      if (vezes > 1) return "Element '" + filho.nome + "': This element is not expected.";
    }
    for (const ConteudoModelo::Escolha& escolha : conteudo->escolhas) {
      if (escolha.alternativas.front() != indice(filho)) continue;
      std::vector<const ElementoModelo*> presentes;
      std::string nomes;
      for (size_t i : escolha.alternativas) {
        if (TemValor(documento, &conteudo->filhos[i])) presentes.push_back(&conteudo->filhos[i]);
        nomes += (nomes.empty() ? "" : ", ") + conteudo->filhos[i].nome;
      }
      if (presentes.empty() && escolha.obrigatoria) return Falta(documento, nomes);
      if (presentes.size() > 1) return "Element '" + presentes[1]->nome + "': This element is not expected.";
    }
    for (const ConteudoModelo::Juntos& juntos : conteudo->juntos) {
      if (juntos.membros.front() != indice(filho)) continue;
      bool algum = false;
      for (size_t i : juntos.membros) algum = algum || TemValor(documento, &conteudo->filhos[i]);
      if (!algum) continue;
      for (size_t i : juntos.exigidos)
        if (!TemValor(documento, &conteudo->filhos[i])) return Falta(documento, conteudo->filhos[i].nome);
    }
  }
  for (const ElementoModelo& filho : conteudo->filhos)
    for (const auto& grupo : documento.filhos)
      if (grupo->elemento == &filho)
        if (std::string falta = ElementoAusente(*grupo); !falta.empty()) return falta;
  return "";
}

}  // namespace korva::services
