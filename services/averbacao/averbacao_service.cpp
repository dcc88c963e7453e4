#include "services/averbacao/averbacao_service.h"

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>

#include "platform/net/xml_nodes.h"
#include "services/common/agora.h"
#include "services/common/registros_gravados.h"
#include "services/http/soap_mensagem.h"

namespace korva::services {

namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kNamespace = "urn:ATMWebSvr";
constexpr const char* kOperacao = "averbaCTe20";

// This moment as a protocol's date and hour.
ProtocoloAverbacao Momento() {
  const std::string agora = Agora("%d/%m/%Y %H:%M:%S");
  return {agora.substr(0, 10), agora.substr(11), ""};
}

Json ComoJson(const ProtocoloAverbacao& p) { return {{"data", p.data}, {"hora", p.hora}, {"numero", p.numero}}; }
// The protocol a record keeps under `nome` ("protocolo", "cancelamento"); empty when it has none.
ProtocoloAverbacao Protocolo(const Json& registro, const char* nome) {
  if (!registro.contains(nome) || !registro[nome].is_object()) return {};
  const Json& p = registro[nome];
  return {p.value("data", ""), p.value("hora", ""), p.value("numero", "")};
}

std::string DocumentoXml(const DocumentoAverbacao& d) {
  return "<NUMDOC>" + EscapaXml(d.numero) + "</NUMDOC><SERIEDOC>" + EscapaXml(d.serie) + "</SERIEDOC><FILIALDOC>" +
         EscapaXml(d.filial) + "</FILIALDOC><CNPJEMISSOR>" + EscapaXml(d.cnpj) + "</CNPJEMISSOR>";
}

std::string ProtocoloXml(const ProtocoloAverbacao& p) {
  return "<PROTOCOLO><DATA>" + EscapaXml(p.data) + "</DATA><HORA>" + EscapaXml(p.hora) + "</HORA><PROTOCOLONUMERO>" +
         EscapaXml(p.numero) + "</PROTOCOLONUMERO></PROTOCOLO>";
}

// The averbaCTe20 response: the answer text as its string return value, as the service's RPC
// runtime writes it.
HttpReply RespostaRpc(const std::string& texto) {
  return ComoLatin1(RespostaSoap("<NS1:" + std::string(kOperacao) + "Response xmlns:NS1=\"" + kNamespace +
                                 "\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                                 "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\"><return xsi:type=\"xsd:string\">" +
                                 EscapaXml(texto) + "</return></NS1:" + kOperacao + "Response>"));
}

// What a CT-e document sent to be endorsed says of itself.
struct Enviado {
  enum Tipo { Autorizado, Cancelamento, Outro } tipo = Outro;
  std::string chave;
  DocumentoAverbacao documento;
};

Enviado LeEnviado(const pugi::xml_node& raiz) {
  Enviado enviado;
  const std::string nome = net::LocalName(raiz);
  if (nome == "cteProc") {
    const pugi::xml_node inf = Elemento(raiz, "CTe/infCte");
    if (Texto(raiz, "protCTe/infProt/cStat") != "100" || !inf) return enviado;
    enviado.tipo = Enviado::Autorizado;
    enviado.chave = Texto(raiz, "protCTe/infProt/chCTe");
    enviado.documento = {Texto(inf, "ide/nCT"), Texto(inf, "ide/serie"), "", Texto(inf, "emit/CNPJ")};
  } else if (nome == "procEventoCTe") {
    const std::string registrado = Texto(raiz, "retEventoCTe/infEvento/cStat");
    if (Texto(raiz, "eventoCTe/infEvento/tpEvento") != "110111" || (registrado != "135" && registrado != "136"))
      return enviado;
    enviado.tipo = Enviado::Cancelamento;
    enviado.chave = Texto(raiz, "eventoCTe/infEvento/chCTe");
  }
  if (enviado.chave.size() != 44) return Enviado{};
  if (enviado.documento.numero.empty()) {
    // The event names only the key, which carries the CT-e's series and number.
    enviado.documento.serie = std::to_string(std::atoll(enviado.chave.substr(22, 3).c_str()));
    enviado.documento.numero = std::to_string(std::atoll(enviado.chave.substr(25, 9).c_str()));
  }
  // The branch is the CNPJ's order number, as the key carries it (its digits 7 to 20).
  if (enviado.documento.cnpj.empty()) enviado.documento.cnpj = enviado.chave.substr(6, 14);
  enviado.documento.filial = enviado.documento.cnpj.size() == 14 ? enviado.documento.cnpj.substr(8, 4) : "";
  return enviado;
}

}  // namespace

struct AverbacaoService::State {
  std::mutex mutex;
  RegistrosGravados registros;
  std::optional<std::string> resposta;  // a test's answer
  std::map<std::string, Json> averbacoes;  // access key → the endorsement
  long long protocolos = 0;
  long long recebidos = 0;

  // The next protocol: this moment's date (yymmdd) and the sequence of the service's protocols.
  ProtocoloAverbacao NovoProtocolo() {
    ProtocoloAverbacao protocolo = Momento();
    char numero[32];
    std::snprintf(numero, sizeof numero, "%s%s%s%014lld", protocolo.data.substr(8, 2).c_str(),
                  protocolo.data.substr(3, 2).c_str(), protocolo.data.substr(0, 2).c_str(), ++protocolos);
    protocolo.numero = numero;
    return protocolo;
  }

  static std::string Recusa(const DocumentoAverbacao& documento, const std::string& codigo,
                            const std::string& descricao, const std::string& enviado = "",
                            const std::string& esperado = "") {
    return AverbacaoService::Erro(documento, {codigo, descricao, enviado, esperado, "", std::nullopt});
  }

  std::string Averba(const Enviado& enviado, const std::string& xml) {
    const auto existente = averbacoes.find(enviado.chave);
    if (existente != averbacoes.end()) {
      const Json& averbacao = existente->second;
      if (averbacao.value("situacao", "") == "Cancelado")
        return Recusa(enviado.documento, "204",
                      "A averbação deste CT-e foi cancelada em " + Protocolo(averbacao, "cancelamento").data + ".");
      return AverbacaoService::Erro(enviado.documento, {"001", "Documento já averbado.", "", "", "",
                                                        Protocolo(averbacao, "protocolo")});
    }
    const ProtocoloAverbacao protocolo = NovoProtocolo();
    Json averbacao = {{"chave", enviado.chave},
                      {"numero", enviado.documento.numero},
                      {"serie", enviado.documento.serie},
                      {"filial", enviado.documento.filial},
                      {"cnpj", enviado.documento.cnpj},
                      {"situacao", "Averbado"},
                      {"protocolo", ComoJson(protocolo)},
                      {"xml", xml}};
    registros.Grava("averbacoes", enviado.chave, averbacao);
    averbacoes[enviado.chave] = std::move(averbacao);
    return Averbado(enviado.documento, protocolo);
  }

  std::string Cancela(const Enviado& enviado, const std::string& xml) {
    const auto existente = averbacoes.find(enviado.chave);
    if (existente == averbacoes.end())
      return Recusa(enviado.documento, "203", "Não há averbação deste CT-e a cancelar.");
    Json& averbacao = existente->second;
    const DocumentoAverbacao documento = {averbacao.value("numero", ""), averbacao.value("serie", ""),
                                          averbacao.value("filial", ""), averbacao.value("cnpj", "")};
    if (averbacao.value("situacao", "") == "Cancelado")
      return AverbacaoService::Erro(documento, {"001", "Averbação já cancelada.", "", "", "",
                                                Protocolo(averbacao, "cancelamento")});
    // The cancellation answers the number of the endorsement it cancels, with its own date and hour.
    ProtocoloAverbacao cancelamento = Momento();
    cancelamento.numero = Protocolo(averbacao, "protocolo").numero;
    averbacao["situacao"] = "Cancelado";
    averbacao["cancelamento"] = ComoJson(cancelamento);
    averbacao["xmlCancelamento"] = xml;
    registros.Grava("averbacoes", enviado.chave, averbacao);
    return Averbado(documento, cancelamento);
  }

  std::string Responde(const std::map<std::string, std::string>& p) {
    const auto parametro = [&p](const char* nome) {
      const auto valor = p.find(nome);
      return valor == p.end() ? std::string() : valor->second;
    };
    if (parametro("usuario") != kUsuarioDemonstracao || parametro("senha") != kSenhaDemonstracao)
      return Recusa({}, "101", "Usuário ou senha inválidos.");
    if (parametro("codatm") != kCodigoAtmDemonstracao)
      return Recusa({}, "102", "Código ATM não pertence ao usuário.", parametro("codatm"), kCodigoAtmDemonstracao);
    const std::string xml = parametro("xmlCTe");
    pugi::xml_document documento;
    const pugi::xml_parse_result lido = documento.load_string(xml.c_str());
    if (!lido) return Recusa({}, "201", "XML inválido: " + net::ParseFailure(lido) + ".");
    const Enviado enviado = LeEnviado(documento.document_element());
    switch (enviado.tipo) {
      case Enviado::Autorizado: return Averba(enviado, xml);
      case Enviado::Cancelamento: return Cancela(enviado, xml);
      case Enviado::Outro: break;
    }
    return Recusa({}, "202", "O XML não é de um CT-e autorizado nem do registro do cancelamento de um CT-e.");
  }
};

std::string AverbacaoService::Averbado(const DocumentoAverbacao& documento, const ProtocoloAverbacao& protocolo,
                                       bool teste) {
  const std::string tipo = teste ? "TESTE" : "AVERBADO";
  return "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><Response><" + tipo + ">" + DocumentoXml(documento) +
         ProtocoloXml(protocolo) + "</" + tipo + "></Response>";
}

std::string AverbacaoService::Erro(const DocumentoAverbacao& documento, const ErroAverbacao& erro) {
  return "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><Response><ERRO>" + DocumentoXml(documento) +
         "<ERRODETALHE><CODIGO>" + EscapaXml(erro.codigo) + "</CODIGO><VALORENVIADO>" + EscapaXml(erro.valorEnviado) +
         "</VALORENVIADO><VALORESPERADO>" + EscapaXml(erro.valorEsperado) + "</VALORESPERADO><LIMITE>" +
         EscapaXml(erro.limite) + "</LIMITE><DESCCOMPLETA>" + EscapaXml(erro.descricao) + "</DESCCOMPLETA>" +
         (erro.protocolo ? ProtocoloXml(*erro.protocolo) : "") + "</ERRODETALHE></ERRO></Response>";
}

AverbacaoService::AverbacaoService(int port, std::string folder) : state_(std::make_shared<State>()), server_(port) {
  state_->registros = RegistrosGravados(std::move(folder));
  state_->recebidos = static_cast<long long>(state_->registros.Le("recebidos").size());
  for (auto& [nome, averbacao] : state_->registros.Le("averbacoes")) {
    const std::string numero = Protocolo(averbacao, "protocolo").numero;
    if (numero.size() > 6) state_->protocolos = std::max(state_->protocolos, std::atoll(numero.c_str() + 6));
    const std::string chave = averbacao.value("chave", nome);
    state_->averbacoes[chave] = std::move(averbacao);
  }
  std::shared_ptr<State> state = state_;
  server_.On("POST", kCaminho, [state](const RecordedRequest& pedido) {
    if (pedido.Header("Content-Type").rfind("text/xml", 0) != 0 || !pedido.HasHeader("SOAPAction"))
      return FalhaSoap("SOAP-ENV:Client", "O serviço aceita SOAP 1.1 (text/xml com SOAPAction).");
    const std::string operacao = SoapOperacao(pedido);
    if (operacao != kOperacao)
      return FalhaSoap("SOAP-ENV:Client", "Operação não disponível neste serviço: " + operacao);
    if (SoapAcao(pedido) != std::string(kNamespace) + "#" + kOperacao)
      return FalhaSoap("SOAP-ENV:Client", "SOAPAction não corresponde à operação: " + SoapAcao(pedido));
    const std::map<std::string, std::string> p = SoapParametros(pedido);
    std::lock_guard lock(state->mutex);
    const std::string resposta = state->resposta ? *state->resposta : state->Responde(p);
    char nome[24];
    std::snprintf(nome, sizeof nome, "%08lld", ++state->recebidos);
    Json recebido = {{"operacao", operacao}, {"resposta", resposta}};
    for (const auto& [parametro, valor] : p)
      if (parametro != "senha") recebido[parametro] = valor;
    state->registros.Grava("recebidos", nome, recebido);
    return RespostaRpc(resposta);
  });
  ServeWsdl(server_, kCaminho, server_.Url(kCaminho), "ATMWebSvr", "ATMWebSvrPort", "ATMWebSvrBinding");
}

AverbacaoService::~AverbacaoService() { server_.Stop(); }

void AverbacaoService::SetResposta(const std::string& resposta) {
  std::lock_guard lock(state_->mutex);
  state_->resposta = resposta;
}

std::string AverbacaoService::Parametro(const std::string& nome) const {
  const std::vector<RecordedRequest> pedidos = server_.Requests();
  for (auto pedido = pedidos.rbegin(); pedido != pedidos.rend(); ++pedido) {
    if (SoapOperacao(*pedido) != kOperacao) continue;
    const std::map<std::string, std::string> p = SoapParametros(*pedido);
    const auto valor = p.find(nome);
    return valor == p.end() ? "" : valor->second;
  }
  return "";
}

size_t AverbacaoService::Chamadas() const {
  size_t chamadas = 0;
  for (const RecordedRequest& pedido : server_.Requests())
    if (pedido.method == "POST" && SoapOperacao(pedido) == kOperacao) ++chamadas;
  return chamadas;
}

std::optional<AverbacaoGravada> AverbacaoService::Averbacao(const std::string& chave) const {
  std::lock_guard lock(state_->mutex);
  const auto averbacao = state_->averbacoes.find(chave);
  if (averbacao == state_->averbacoes.end()) return std::nullopt;
  const Json& a = averbacao->second;
  AverbacaoGravada gravada{chave, a.value("situacao", ""), Protocolo(a, "protocolo"), std::nullopt};
  if (a.contains("cancelamento")) gravada.cancelamento = Protocolo(a, "cancelamento");
  return gravada;
}

}  // namespace korva::services
