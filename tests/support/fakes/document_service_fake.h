#pragma once
// A loopback stand-in of the electronic-document service ("Manager eDoc") for tests: the paths
// below "/ManagerAPIWeb/" of the NF-e, CT-e and MDF-e kinds answered from a script, with every
// request recorded by the underlying HttpFake.
//
//   DocumentServiceFake service;                        // delimiter "|"
//   service.Responder(chave, {.protocolo = "135…", .cstat = "100", .situacao = "AUTORIZADA"});
//   … client configured with host 127.0.0.1 and service.Port() …
//   EXPECT_EQ(service.Lotes().at(0).chaves.size(), 3u);
//
// Requests understood, per kind k ("nfe", "cte", "mdfe"):
//   GET  /ManagerAPIWeb/k/status                 the status text (scripted, or built from the mode)
//   GET  /ManagerAPIWeb/k/modo?Modo=W            changes the mode; "OK|Modo alterado para W"
//   GET  /ManagerAPIWeb/k/modo?GetConfig=1       "NumeroAutomatico=0" (or 1 when scripted)
//   GET  /ManagerAPIWeb/k/modo?getconfig         "ModoOperacao=" + the current mode
//   POST /ManagerAPIWeb/k/envia  arquivo=…        a TX2 batch: recorded as a Lote; "OK"
//   GET  /ManagerAPIWeb/k/consulta?…Campos=…&Filtro=lote=N | chave=K
//                                                 one line per document, the fields the Campos
//                                                 list names in its order, each followed by the
//                                                 delimiter; lines end with CR LF
//   POST /ManagerAPIWeb/k/resolve  chaveNota=K     "OK" (or the scripted answer)
//   POST /ManagerAPIWeb/k/descarta chaveNota=K     "OK"; the key is recorded as discarded
//   GET  /ManagerAPIWeb/k/xml?ChaveNota=K          the document XML, or an error answer
// Any route can be replaced through Server().On(...) (a later route wins).
#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "support/fakes/http_fake.h"

namespace korva::test {

// The service's answer for one document; consult lines are built from it.
struct DocumentAnswer {
  std::string protocolo{};        // nprotenvio
  std::string cstat{};            // status code
  std::string xmotivo{};          // status text
  std::string situacao{};         // service situation word (AUTORIZADA, REJEITADA, RECEBIDA …)
  std::string envemail{};
  std::string email{};
  std::string dtCancelamento{};
  std::string dtAutorizacao{};
  std::string nnf{};
  std::string serie{};
  std::string nprotcanc{};
  std::string xml{};  // sent wrapped in <![CDATA[ … ]]> when not empty
};

// One TX2 note of a batch: its access key (from the Id_A03 line, "NFe" + key) and its lines.
struct LoteDocumento {
  std::string chave;
  std::vector<std::string> linhas;  // "INCLUIR" … "SALVAR"
};

// One batch received by a send request.
struct Lote {
  std::string kind;    // "nfe", "cte", "mdfe"
  std::string numero;  // the NumLote line's value
  std::string formato;
  bool ignorarModo = false;
  std::vector<std::string> chaves;
  std::vector<LoteDocumento> documentos;
  std::string texto;  // the decoded batch text
};

class DocumentServiceFake {
 public:
  explicit DocumentServiceFake(std::string delimitador = "|");
  ~DocumentServiceFake();
  DocumentServiceFake(const DocumentServiceFake&) = delete;
  DocumentServiceFake& operator=(const DocumentServiceFake&) = delete;

  HttpFake& Server() { return server_; }
  std::string Host() const { return "127.0.0.1"; }
  int Port() const { return server_.Port(); }
  const std::string& Delimitador() const;

  // --- script ---
  // The consult answer of a key (and its XML when the answer carries none).
  void Responder(const std::string& chave, DocumentAnswer resposta);
  // The status text; unscripted, a status built from the current mode in homologation.
  void SetStatus(const std::string& texto);
  void SetModo(const std::string& palavra);  // the mode the built status reports ("Normal", "FSDA" …)
  std::string Modo() const;
  void SetNumeracaoAutomatica(bool ativa);
  // The answer of a send, resolve or discard ("envia", "resolve", "descarta"), e.g. an error
  // answer "EXCEPTION|EspdManNFeHandleNotFoundException|Nota não encontrada".
  void SetResposta(const std::string& operacao, const std::string& texto);
  // The XML request's answer for a key (default: the key's answer XML, else an error answer).
  void SetXml(const std::string& chave, const std::string& xml);
  // Every answer waits this long first (for time-out tests).
  void SetAtraso(std::chrono::milliseconds atraso);

  // --- what was received ---
  std::vector<RecordedRequest> Requests() const { return server_.Requests(); }
  std::vector<Lote> Lotes() const;
  std::vector<std::string> Descartadas() const;
  std::vector<std::string> Resolvidas() const;
  std::vector<std::string> ModosPedidos() const;

  // The form field of a url-encoded body, decoded ("" when absent).
  static std::string FormField(const std::string& body, const std::string& name);
  // A consult line of an answer for the given field list ("nprotenvio,chave,cstat,…").
  std::string Linha(const std::string& chave, const DocumentAnswer& resposta, const std::string& campos) const;

 private:
  struct State;
  std::shared_ptr<State> state_;
  HttpFake server_;
};

}  // namespace korva::test
