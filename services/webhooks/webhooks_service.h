#pragma once
// The stand-in of the ERP's own webhooks API, to which the modules post the stock reclassification
// of an invoiced load list or of an inbound invoice: korva-host webhooks-service serves it for the
// demo and for people trying the reclassification, and the tests talk to the same code.
//
// Every request must carry HTTP basic authentication of the integration user (the
// demonstration's unless told), else it is answered 401 {"status": "Erro", "message": …}.
//   POST /api/v1/webhooks/reclassificacao   a reclassification document: "documento"
//        "Reclassificacao", "operacao" (insert, update or delete), "id_integracao" (a number) and
//        "dados" {codigo_empresa, data (yyyy-mm-dd[ hh:nn:ss]), documento, itens: [{
//        codigo_produto_origem, codigo_almoxarifado_origem, codigo_produto_destino,
//        codigo_almoxarifado_destino, quantidade, peso}]}; a delete carries the document of the
//        reclassification it undoes. Answered {"status": "OK", "message": …} when taken, or
//        {"status": "Erro", "message": …} naming what is missing or wrong (an item without its
//        products, one whose origin is its destination, a quantity that is no number above zero,
//        a weight that is no number), as the API answers; an undo of a document not in force is
//        taken with nothing to undo.
//   GET  /api/v1/webhooks/reclassificacao/<documento>   the reclassification in force for that
//        document ("ROM1", "NE10"): 404 when there is none (never received, or undone)
// A body that is not a JSON object is answered 400. In its folder it keeps every document received
// ("recebidos/<n>.json", in arrival order) and the reclassifications in force ("vigentes/"),
// and reads them back when started again on that folder.
#include <memory>
#include <string>
#include <vector>

#include "services/http/loopback_http_server.h"

namespace korva::services {

class WebhooksService {
 public:
  static constexpr const char* kReclassificacaoPath = "api/v1/webhooks/reclassificacao";
  static constexpr const char* kUsuarioDemonstracao = "korva-integracao";
  static constexpr const char* kSenhaDemonstracao = "senha-da-demonstracao";

  // Port 0 takes a free port; raises std::runtime_error when the port cannot be had. An empty
  // folder keeps nothing on disk.
  explicit WebhooksService(int port = 0, std::string folder = "");
  ~WebhooksService();
  WebhooksService(const WebhooksService&) = delete;
  WebhooksService& operator=(const WebhooksService&) = delete;

  int Port() const { return server_.Port(); }
  std::string BaseUrl() const { return server_.BaseUrl(); }
  void Stop() { server_.Stop(); }
  std::vector<RecordedRequest> Requests() const { return server_.Requests(); }
  LoopbackHttpServer& Server() { return server_; }

  void SetCredentials(const std::string& usuario, const std::string& senha);
  // The documents it took (UTF-8 JSON), in arrival order.
  std::vector<std::string> Recebidos() const;
  // The reclassification in force for a document ("ROM1"), "" when none.
  std::string Vigente(const std::string& documento) const;

 private:
  struct State;
  std::shared_ptr<State> state_;
  LoopbackHttpServer server_;
};

}  // namespace korva::services
