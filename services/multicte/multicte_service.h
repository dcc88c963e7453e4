#pragma once
// The stand-in of the transport-management service MultiCTe (its SOAP services "Cargas.svc",
// "NFe.svc", "CTe.svc" and "MDFe.svc" under "/api"), as services/edoc/document_service.h stands in
// for the electronic-document service: korva-host multicte-service serves it for the demo and for
// people trying the Multi CTe screen, and the tests talk to the same code.
//
// Like the service's BasicHttpBinding ports it takes SOAP 1.1 only (text/xml with a SOAPAction
// header) and refuses any other request with HTTP 415. Every call must carry the integration token
// in its SOAP header (<Token xmlns="Token">, the demonstration's unless told), else it is answered
// with CodigoMensagem 401. Each answer is the operation's RetornoOf… envelope (CodigoMensagem,
// Mensagem, Objeto, Status):
//   AdicionarCarga(cargaIntegracao)       registers an order of a load: refused with 400 naming
//        the field when NumeroCarga, NumeroPedidoEmbarcador, Filial.CodigoIntegracao, the sender's
//        or the recipient's CPFCNPJ or the carrier's CNPJ is missing, and with 409 when the load's
//        documents were issued already; else 200 with the load's and the order's protocols (a
//        load is one per branch and load number while it is not cancelled; an order sent again
//        keeps its protocol). The request that closes the load (FecharCargaAutomaticamente)
//        moves it from "Nova" to "AgNFe".
//   BuscarSituacaoCarga(protocolo)        the load's situation (CargaSituacao), 404 for a protocol
//        it does not know
//   EnviarArquivoXMLNFe(arquivo)          takes an authorised NF-e XML (the stream's UTF-16 text)
//        and answers the token it knows it by; 400 for a text that is no NF-e with its key
//   IntegrarNotasFiscais(protocolo, TokensXMLNotasFiscais)   attaches the NF-e of the tokens to the
//        load's order (404 for an unknown load, order or token); once every order of a closed load
//        has its NF-e, the service issues one CT-e per order (the carrier as issuer, freight by
//        weight) and the load's MDF-e, and the load is "AgImpressaoDocumentos"
//   BuscarCTesPorCarga / BuscarMDFesPorCarga(protocoloIntegracaoCarga, tipoDocumentoRetorno,
//        inicio, limite)                  a page of the load's documents: key, number, series, issue
//        date, situation, the CT-e's XML (cteProc) and the PDF of each
//   SolicitarCancelamentoDaCarga(protocoloIntegracaoCarga, motivoDoCancelamento, usuario…)
//        a reason of at least 20 characters is taken ("EmCancelamento"); 400 otherwise
//   ConsultarDetalhesCancelamentoDaCarga(protocoloIntegracaoCarga)   the cancellation: the first
//        consult after a request finds it done ("Cancelada", its documents cancelled); 404 when
//        none was asked
// Any other operation is answered with a SOAP fault. In its folder it keeps each load
// ("cargas/<protocol>.json", its orders, NF-e keys and documents) and each NF-e it took
// ("nfe/<token>.json"), and reads them back when started again on that folder.
#include <memory>
#include <string>
#include <vector>

#include "services/http/loopback_http_server.h"

namespace korva::services {

class MultiCTeService {
 public:
  static constexpr const char* kTokenDemonstracao = "korva-demonstracao-multicte";

  explicit MultiCTeService(int port = 0, std::string folder = "");
  ~MultiCTeService();
  MultiCTeService(const MultiCTeService&) = delete;
  MultiCTeService& operator=(const MultiCTeService&) = delete;

  int Port() const { return server_.Port(); }
  // The base address to configure (no trailing slash).
  std::string BaseUrl() const { return server_.Url("/api"); }
  void Stop() { server_.Stop(); }
  std::vector<RecordedRequest> Requests() const { return server_.Requests(); }
  // The requests of one operation, in arrival order.
  std::vector<RecordedRequest> Requests(const std::string& operacao) const;
  LoopbackHttpServer& Server() { return server_; }

  void SetToken(const std::string& token);

  // Answers a test sets in place of the service's own: the status query's (`codigo` and, when
  // `situacao` is not empty, one load situation) or a SOAP fault of it, the next AdicionarCarga
  // answers (a queue whose last answer repeats), and any operation's answer, kept until replaced.
  void SituacaoCarga(int codigo, const std::string& situacao);
  void SituacaoCargaFalha(const std::string& mensagem);
  void AdicionarCarga(int codigo, const std::string& mensagem, int protocoloCarga, int protocoloPedido);
  void Responde(const std::string& operacao, HttpReply resposta);

  // A RetornoOf… answer of `operacao` with `objetoXml` as the Objeto's content.
  static HttpReply Retorno(const std::string& operacao, int codigo, const std::string& mensagem,
                           const std::string& objetoXml, bool status = true);

  // The situation of the load of that protocol ("" for one it does not know).
  std::string Situacao(int protocoloCarga) const;

 private:
  struct State;
  std::shared_ptr<State> state_;
  LoopbackHttpServer server_;
};

}  // namespace korva::services
