#pragma once
// The stand-in of the meat-traceability service (Safe Trace), which the project's own
// DLLSafeTrace.dll delivers each order's traceability record to: korva-host safetrace-service
// serves it for the demo and for people trying the traceability send, and the tests talk to the
// same code.
//
//   POST /safetrace/envioXML   the record as the library sends it: the XML text of one order
//        (an XML declaration, then "pedido", or the same record inside "Envelope"/"Body"), UTF-8,
//        with HTTP basic authentication of the company's traceability login (the
//        demonstration's unless told). Answered in plain text, as the library hands it back:
//          401 "FALHA de autenticação: …"            no or a wrong login or password
//          400 "FALHA na estrutura do XML: …"         not XML, not a traceability record, or a
//                                                     record lacking what the service needs
//                                                     (the order number, the plant's S.I.F., the
//                                                     return e-mail, the "SAFETRACE" web-service
//                                                     code, the "entradas" and "caixas" lists; a
//                                                     box without its id, product code, net
//                                                     weight, invoice number or destination CNPJ;
//                                                     an animal without its slaughter date or lot)
//          200 "Sucesso: pedido N recebido com C caixa(s) e E entrada(s)."
// In its folder it keeps every record it took ("recebidos/<n>.json": the login, the order and
// the XML text, in arrival order) and reads them back when started again on that folder.
#include <memory>
#include <string>
#include <vector>

#include "services/http/loopback_http_server.h"

namespace korva::services {

class SafeTraceService {
 public:
  static constexpr const char* kEnvioPath = "/safetrace/envioXML";
  static constexpr const char* kUsuarioDemonstracao = "korva-rastreio";
  static constexpr const char* kSenhaDemonstracao = "senha-da-demonstracao";

  // Port 0 takes a free port; raises std::runtime_error when the port cannot be had. An empty
  // folder keeps nothing on disk.
  explicit SafeTraceService(int port = 0, std::string folder = "");
  ~SafeTraceService();
  SafeTraceService(const SafeTraceService&) = delete;
  SafeTraceService& operator=(const SafeTraceService&) = delete;

  int Port() const { return server_.Port(); }
  std::string BaseUrl() const { return server_.BaseUrl(); }
  // The address a company's URL_SAFE_TRACE names.
  std::string EnvioUrl() const { return server_.Url(kEnvioPath); }
  void Stop() { server_.Stop(); }
  std::vector<RecordedRequest> Requests() const { return server_.Requests(); }
  LoopbackHttpServer& Server() { return server_; }

  void SetCredentials(const std::string& usuario, const std::string& senha);
  // The XML texts of the records it took, in arrival order.
  std::vector<std::string> Recebidos() const;

 private:
  struct State;
  std::shared_ptr<State> state_;
  LoopbackHttpServer server_;
};

}  // namespace korva::services
