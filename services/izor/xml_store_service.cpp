#include "services/izor/xml_store_service.h"

#include <pugixml.hpp>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <mutex>
#include <regex>

#include "services/common/arquivo_gravado.h"
#include "services/common/registros_gravados.h"
#include "services/http/soap_mensagem.h"
#include "services/izor/izor_rpc.h"

namespace korva::services {

namespace {

constexpr const char* kNamespace = "urn:WS_MDE-IZOR";
constexpr const char* kNamespaceTipos = "urn:WS_MDE";

struct Nota {
  std::string chave, situacao, serie, dtautorizacao, dtemissao, dtcancelamento, docdestinatario, nomedestinatario,
      cnpj, nnf = "0", codnf = "0", xml, email;
  int eventos = 0;
  int dataEmissao = 0;  // yyyymmdd, 0 when unknown
};

std::string NomeLocal(const pugi::xml_node& no) {
  const char* doisPontos = std::strchr(no.name(), ':');
  return doisPontos ? doisPontos + 1 : no.name();
}

// The first descendant element of that local name.
pugi::xml_node Busca(const pugi::xml_node& raiz, const char* nome) {
  for (pugi::xml_node no : raiz.children()) {
    if (no.type() != pugi::node_element) continue;
    if (NomeLocal(no) == nome) return no;
    if (pugi::xml_node achado = Busca(no, nome)) return achado;
  }
  return {};
}

std::string Texto(const pugi::xml_node& raiz, const char* nome) { return Busca(raiz, nome).text().as_string(); }

// "2026-12-10T08:00:00-04:00" as dd/mm/yyyy and as yyyymmdd.
std::pair<std::string, int> DataIso(const std::string& iso) {
  int ano = 0, mes = 0, dia = 0;
  if (std::sscanf(iso.c_str(), "%4d-%2d-%2d", &ano, &mes, &dia) != 3) return {"", 0};
  char texto[16];
  std::snprintf(texto, sizeof texto, "%02d/%02d/%04d", dia, mes, ano);
  return {texto, ano * 10000 + mes * 100 + dia};
}

// dd/mm/yyyy as yyyymmdd; 0 for an empty text; nullopt when it is no such date.
std::optional<int> DataBr(const std::string& texto) {
  if (texto.empty()) return 0;
  int ano = 0, mes = 0, dia = 0;
  char resto = 0;
  if (std::sscanf(texto.c_str(), "%2d/%2d/%4d%c", &dia, &mes, &ano, &resto) != 3 || mes < 1 || mes > 12 || dia < 1 ||
      dia > 31 || ano < 1900)
    return std::nullopt;
  return ano * 10000 + mes * 100 + dia;
}

// The notes of the NF-e files of the folder, with the cancellations its event files record.
std::vector<Nota> NotasDaPasta(const std::string& pasta) {
  std::vector<Nota> notas;
  std::map<std::string, std::string> canceladas;  // key → registration date of its cancellation
  std::error_code erro;
  for (const auto& entrada : std::filesystem::directory_iterator(std::filesystem::path(pasta) / "notas", erro)) {
    if (entrada.path().extension() != ".xml") continue;
    const std::string texto = LeArquivo(entrada.path());
    pugi::xml_document documento;
    if (!documento.load_string(texto.c_str())) continue;
    const pugi::xml_node raiz = documento.document_element();
    if (NomeLocal(raiz) == "procEventoNFe") {
      if (Texto(raiz, "tpEvento") == "110111" && (Texto(Busca(raiz, "retEvento"), "cStat") == "135" ||
                                                   Texto(Busca(raiz, "retEvento"), "cStat") == "155"))
        canceladas[Texto(raiz, "chNFe")] = DataIso(Texto(Busca(raiz, "retEvento"), "dhRegEvento")).first;
      continue;
    }
    const pugi::xml_node infNFe = Busca(raiz, "infNFe");
    if (!infNFe) continue;
    Nota nota;
    nota.chave = Texto(Busca(raiz, "infProt"), "chNFe");
    if (nota.chave.empty()) nota.chave = std::string(infNFe.attribute("Id").as_string()).substr(3);
    const std::string cStat = Texto(Busca(raiz, "infProt"), "cStat");
    nota.situacao = cStat == "100" || cStat == "150" ? "AUTORIZADA"
                    : cStat == "110" || cStat == "301" || cStat == "302" || cStat == "303" ? "DENEGADA"
                                                                                            : "";
    if (nota.situacao.empty()) continue;
    const pugi::xml_node ide = Busca(infNFe, "ide"), dest = Busca(infNFe, "dest"), emit = Busca(infNFe, "emit");
    nota.serie = Texto(ide, "serie");
    nota.nnf = Texto(ide, "nNF");
    nota.codnf = Texto(ide, "cNF").empty() ? "0" : Texto(ide, "cNF");
    std::tie(nota.dtemissao, nota.dataEmissao) = DataIso(Texto(ide, "dhEmi").empty() ? Texto(ide, "dEmi") : Texto(ide, "dhEmi"));
    nota.dtautorizacao = DataIso(Texto(Busca(raiz, "infProt"), "dhRecbto")).first;
    nota.docdestinatario = Texto(dest, "CNPJ").empty() ? Texto(dest, "CPF") : Texto(dest, "CNPJ");
    nota.nomedestinatario = Texto(dest, "xNome");
    nota.email = Texto(dest, "email");
    nota.cnpj = Texto(emit, "CNPJ");
    nota.xml = texto;
    notas.push_back(nota);
  }
  for (Nota& nota : notas) {
    const auto cancelada = canceladas.find(nota.chave);
    if (cancelada == canceladas.end()) continue;
    nota.situacao = "CANCELADA";
    nota.dtcancelamento = cancelada->second;
    nota.eventos = 1;
  }
  return notas;
}

struct Condicao {
  std::string campo;
  bool like = false;
  std::string valor;
};

// The filter of `customwhere`; nullopt when it holds anything but the supported conditions.
std::optional<std::vector<Condicao>> LeCondicoes(const std::string& texto) {
  static const std::regex kCondicao(R"(^\s*(chave|situacao)\s*(=|like)\s*'([^']*)'\s*)", std::regex::icase);
  static const std::regex kE(R"(^\s*and\s+)", std::regex::icase);
  std::vector<Condicao> condicoes;
  std::string resto = texto;
  if (resto.find_first_not_of(" \t\r\n") == std::string::npos) return condicoes;
  for (;;) {
    std::smatch partes;
    if (!std::regex_search(resto, partes, kCondicao)) return std::nullopt;
    condicoes.push_back({izor::Normaliza(partes[1]), izor::Normaliza(partes[2]) == "LIKE", partes[3]});
    resto = partes.suffix();
    if (resto.find_first_not_of(" \t\r\n") == std::string::npos) return condicoes;
    if (!std::regex_search(resto, partes, kE)) return std::nullopt;
    resto = partes.suffix();
  }
}

// SQL LIKE: % any text, _ one character.
bool Semelhante(const std::string& texto, const std::string& padrao, size_t t = 0, size_t p = 0) {
  if (p == padrao.size()) return t == texto.size();
  if (padrao[p] == '%') return Semelhante(texto, padrao, t, p + 1) || (t < texto.size() && Semelhante(texto, padrao, t + 1, p));
  return t < texto.size() && (padrao[p] == '_' || padrao[p] == texto[t]) && Semelhante(texto, padrao, t + 1, p + 1);
}

bool Atende(const Nota& nota, const std::vector<Condicao>& condicoes) {
  for (const Condicao& c : condicoes) {
    const std::string& valor = c.campo == "CHAVE" ? nota.chave : nota.situacao;
    if (c.like ? !Semelhante(valor, c.valor) : valor != c.valor) return false;
  }
  return true;
}

izor::Estrutura Estrutura(const Nota& n) {
  return {{"chave", "xsd:string", n.chave},
          {"situacao", "xsd:string", n.situacao},
          {"serie", "xsd:string", n.serie},
          {"dtautorizacao", "xsd:string", n.dtautorizacao},
          {"dtemissao", "xsd:string", n.dtemissao},
          {"dtcancelamento", "xsd:string", n.dtcancelamento},
          {"docdestinatario", "xsd:string", n.docdestinatario},
          {"nomedestinatario", "xsd:string", n.nomedestinatario},
          {"cnpj", "xsd:string", n.cnpj},
          {"nnf", "xsd:int", n.nnf},
          {"codnf", "xsd:int", n.codnf},
          {"xmldestinatario", "xsd:string", n.xml},
          {"eventos", "xsd:int", std::to_string(n.eventos)},
          {"email", "xsd:string", n.email}};
}

}  // namespace

struct XmlStoreService::State {
  std::mutex mutex;
  RegistrosGravados registros;
  std::string grupo = kGrupoDemonstracao;
  std::vector<Nota> definidas;
  std::map<std::string, std::string> ultimos;
  long long consultas = 0;

  std::vector<Nota> Notas() const {
    std::vector<Nota> notas = registros.Gravando() ? NotasDaPasta(registros.Pasta()) : std::vector<Nota>();
    notas.insert(notas.end(), definidas.begin(), definidas.end());
    return notas;
  }
};

XmlStoreService::XmlStoreService(int port, std::string folder) : state_(std::make_shared<State>()), server_(port) {
  state_->registros = RegistrosGravados(std::move(folder));
  state_->consultas = static_cast<long long>(state_->registros.Le("consultas").size());
  std::shared_ptr<State> state = state_;
  server_.On("POST", kCaminho, [state](const RecordedRequest& pedido) {
    const bool soap12 = SoapEh12(pedido);
    const auto responde = [soap12](HttpReply reply) { return soap12 ? ComoSoap12(std::move(reply)) : reply; };
    const auto falha = [&responde](const std::string& texto) { return responde(FalhaSoap("SOAP-ENV:Client", texto)); };
    const std::string operacao = SoapOperacao(pedido);
    std::map<std::string, std::string> p = SoapParametros(pedido);
    std::lock_guard lock(state->mutex);
    char nome[24];
    std::snprintf(nome, sizeof nome, "%08lld", ++state->consultas);
    state->registros.Grava("consultas", nome, {{"operacao", operacao}, {"parametros", p}});
    if (operacao != "ConsultaNotasDestinadas" && operacao != "XmlArmazenado")
      return falha("Operação não disponível neste serviço: " + operacao);
    if (p["grupo"] != state->grupo) return falha("Grupo não cadastrado no repositório de XML: \"" + p["grupo"] + "\".");
    const std::vector<Nota> notas = state->Notas();
    if (operacao == "XmlArmazenado") {
      bool guardada = false;
      for (const Nota& nota : notas) guardada = guardada || nota.chave == p["chave"];
      return responde(RespostaSoap("<NS1:XmlArmazenadoResponse xmlns:NS1=\"" + std::string(kNamespace) +
                                   "\"><return xsi:type=\"xsd:unsignedByte\" "
                                   "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">" +
                                   (guardada ? "1" : "0") + "</return></NS1:XmlArmazenadoResponse>"));
    }
    state->ultimos = p;
    const std::string cnpj = p["cnpj"];
    if (cnpj.size() != 14 || cnpj.find_first_not_of("0123456789") != std::string::npos)
      return falha("CNPJ inválido: \"" + cnpj + "\" (14 dígitos).");
    const std::optional<int> inicio = DataBr(p["datainicial"]), fim = DataBr(p["datafinal"]);
    if (!inicio || !fim) return falha("Período inválido (dd/mm/aaaa): " + p["datainicial"] + " a " + p["datafinal"] + ".");
    const std::optional<std::vector<Condicao>> condicoes = LeCondicoes(p["customwhere"]);
    if (!condicoes) return falha("Condição não suportada: " + p["customwhere"]);
    const int limite = std::atoi(p["limit"].c_str());
    if (limite <= 0) return falha("O limite deve ser acima de zero.");
    std::vector<izor::Estrutura> itens;
    for (const Nota& nota : notas) {
      if (static_cast<int>(itens.size()) >= limite) break;
      if (!nota.docdestinatario.empty() && nota.docdestinatario != cnpj) continue;
      if (nota.dataEmissao != 0 && ((*inicio != 0 && nota.dataEmissao < *inicio) || (*fim != 0 && nota.dataEmissao > *fim)))
        continue;
      if (Atende(nota, *condicoes)) itens.push_back(Estrutura(nota));
    }
    return responde(izor::RespostaArray("ConsultaNotasDestinadas", kNamespace, kNamespaceTipos, "NFeStruct", itens));
  });
  izor::ServeWsdl(server_, "/XmlDbWS.dll/wsdl/IZOR", "IZOR", server_.Url(kCaminho));
}

XmlStoreService::~XmlStoreService() { server_.Stop(); }

void XmlStoreService::SetGrupo(const std::string& grupo) {
  std::lock_guard lock(state_->mutex);
  state_->grupo = grupo;
}

void XmlStoreService::SetNotas(const std::vector<std::pair<std::string, std::string>>& notas, const std::string& nnf) {
  std::lock_guard lock(state_->mutex);
  state_->definidas.clear();
  for (const auto& [chave, situacao] : notas) {
    Nota nota;
    nota.chave = chave;
    nota.situacao = situacao;
    nota.serie = "1";
    nota.nnf = nnf;
    nota.codnf = "12";
    nota.nomedestinatario = "Korva Carnes";
    state_->definidas.push_back(nota);
  }
}

std::string XmlStoreService::Parametro(const std::string& nome) const {
  std::lock_guard lock(state_->mutex);
  const auto valor = state_->ultimos.find(nome);
  return valor == state_->ultimos.end() ? "" : valor->second;
}

}  // namespace korva::services
