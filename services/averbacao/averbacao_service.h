#pragma once
// The stand-in of the insurer's CT-e endorsement service (ATMWebSvr), as
// services/edoc/document_service.h stands in for the electronic-document service: korva-host
// averbacao-service serves it for the demo and for people trying the endorsement of the
// electronic-document manager, and the tests talk to the same code.
//
// It serves the RPC/encoded SOAP endpoint "/index.soap" (namespace "urn:ATMWebSvr", SOAPAction
// "urn:ATMWebSvr#" + operation, ISO-8859-1; its WSDL at "/index.soap?wsdl/averbaCTeRequest", service
// "ATMWebSvr", port "ATMWebSvrPort") with the operation the module calls:
//   averbaCTe20(usuario, senha, codatm, xmlCTe)   endorses the authorised CT-e of xmlCTe (cteProc
//        with its authorisation protocol), or cancels the endorsement of the CT-e whose
//        cancellation event xmlCTe is (procEventoCTe, event 110111, registered)
// and answers a text, the insurer's answer document (<Response> holding <AVERBADO>, <TESTE> or
// <ERRO>): the document's number, series, branch and issuer's CNPJ, and the protocol's date, hour
// and number; an error's detail has its code and description. The answers it gives:
//   AVERBADO   the CT-e endorsed, with a new protocol; a cancellation, with the protocol of the
//              endorsement it cancels
//   ERRO 001   the CT-e endorsed before (or its endorsement cancelled before), with that protocol
//   ERRO 101   user or password refused (the account is the demonstration's)
//   ERRO 102   the ATM code is not the account's (VALORENVIADO the code sent, VALORESPERADO the
//              account's)
//   ERRO 201   xmlCTe is not an XML document
//   ERRO 202   xmlCTe is neither an authorised CT-e nor the registered cancellation of one
//   ERRO 203   a cancellation of a CT-e it never endorsed
//   ERRO 204   an endorsement of a CT-e whose endorsement it cancelled
// Another operation of the interface is a SOAP fault, as is a request that is not SOAP 1.1. In its
// folder it keeps every call received ("recebidos/<n>.json", without the password) and the
// endorsements ("averbacoes/<key>.json"), and reads them back when started again on that folder.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "services/http/loopback_http_server.h"

namespace korva::services {

// The document an answer names.
struct DocumentoAverbacao {
  std::string numero;
  std::string serie;
  std::string filial;
  std::string cnpj;
};

// An endorsement's protocol: date "dd/mm/yyyy", hour "hh:mm:ss", number.
struct ProtocoloAverbacao {
  std::string data;
  std::string hora;
  std::string numero;
};

struct ErroAverbacao {
  std::string codigo;
  std::string descricao;
  std::string valorEnviado;
  std::string valorEsperado;
  std::string limite;
  std::optional<ProtocoloAverbacao> protocolo;  // of an endorsement made before (code 001)
};

// An endorsement as the service keeps it.
struct AverbacaoGravada {
  std::string chave;
  std::string situacao;  // "Averbado" or "Cancelado"
  ProtocoloAverbacao protocolo;
  std::optional<ProtocoloAverbacao> cancelamento;
};

class AverbacaoService {
 public:
  static constexpr const char* kCaminho = "/index.soap";
  static constexpr const char* kUsuarioDemonstracao = "korva-averbacao";
  static constexpr const char* kSenhaDemonstracao = "senha-da-demonstracao";
  static constexpr const char* kCodigoAtmDemonstracao = "KORVA0001";

  // Port 0 takes a free port; raises std::runtime_error when the port cannot be had. An empty
  // folder keeps nothing on disk.
  explicit AverbacaoService(int port = 0, std::string folder = "");
  ~AverbacaoService();
  AverbacaoService(const AverbacaoService&) = delete;
  AverbacaoService& operator=(const AverbacaoService&) = delete;

  int Port() const { return server_.Port(); }
  std::string BaseUrl() const { return server_.BaseUrl(); }
  void Stop() { server_.Stop(); }
  std::vector<RecordedRequest> Requests() const { return server_.Requests(); }
  LoopbackHttpServer& Server() { return server_; }

  // The answer text of the next calls, in place of the service's own.
  void SetResposta(const std::string& resposta);
  // A parameter of the last averbaCTe20 (usuario, senha, codatm, xmlCTe); "" before any call.
  std::string Parametro(const std::string& nome) const;
  // How many averbaCTe20 calls arrived.
  size_t Chamadas() const;
  // The endorsement of the CT-e of that access key.
  std::optional<AverbacaoGravada> Averbacao(const std::string& chave) const;

  // The insurer's answer texts: an endorsement (in the insurer's test mode, <TESTE>) and an error.
  static std::string Averbado(const DocumentoAverbacao& documento, const ProtocoloAverbacao& protocolo,
                              bool teste = false);
  static std::string Erro(const DocumentoAverbacao& documento, const ErroAverbacao& erro);

 private:
  struct State;
  std::shared_ptr<State> state_;
  LoopbackHttpServer server_;
};

}  // namespace korva::services
