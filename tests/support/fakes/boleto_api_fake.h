#pragma once
// A loopback stand-in of the boleto registration web service for tests, on HttpFake. It checks
// the three service headers on every request (a wrong or missing one is answered 401), keeps the
// boletos it registered with their status, and answers:
//
//   POST /api/v1/boletos/lote              a JSON array (Windows-1252) of boletos; each one is
//                                          registered under a new id "PB<n>" and listed in
//                                          _dados._sucesso, unless its TituloNossoNumero was
//                                          scripted to be refused (an HTTP status, or a 200 with
//                                          its errors in _dados._falha[0]._erro.erros)
//   GET  /api/v1/boletos?IdIntegracao=a,b  _dados: {idintegracao, situacao, motivo} of each known
//                                          id, in the order asked (also "idIntegracao")
//   POST /api/v1/boletos/impressao/lote    {"TipoImpressao": n, "Boletos": [ids]}: a new protocol
//                                          in _dados.protocolo, or an answer naming "FALHA" when
//                                          one of the boletos is in failure
//   GET  /api/v1/boletos/impressao/lote/P  the PDF of protocol P (bytes naming its ids)
//
//   BoletoApiFake service;
//   service.RefuseRegistration("000123", 403);
//   … client configured with service.BaseUrl(), service.kCnpjSh, service.kToken, … …
//   EXPECT_EQ(service.Status("PB1"), "EMITIDO");
// Any route can be replaced through Server().On(...) (a later route wins).
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "support/fakes/http_fake.h"

namespace korva::test {

class BoletoApiFake {
 public:
  static constexpr const char* kCnpjSh = "11222333000181";
  static constexpr const char* kToken = "0123456789abcdef0123456789abcdef";
  static constexpr const char* kCnpjCedente = "44555666000172";

  BoletoApiFake();
  ~BoletoApiFake();
  BoletoApiFake(const BoletoApiFake&) = delete;
  BoletoApiFake& operator=(const BoletoApiFake&) = delete;

  HttpFake& Server() { return server_; }
  std::string BaseUrl() const { return server_.BaseUrl(); }

  // A boleto the service already knows.
  void AddBoleto(const std::string& id, const std::string& status, const std::string& reason = "");
  // The status newly registered boletos get ("EMITIDO" unless told).
  void SetInitialStatus(const std::string& status);
  // Registration of this nosso número answered with an HTTP error status (and a JSON body).
  void RefuseRegistration(const std::string& nossoNumero, int httpStatus);
  // Registration of this nosso número answered 200 with an empty _sucesso and these error
  // details (a JSON object text) in _falha.
  void FailRegistration(const std::string& nossoNumero, const std::string& errosJson);

  std::string Status(const std::string& id) const;
  // Registered boletos as the requests carried them (UTF-8 JSON objects), in arrival order.
  std::vector<std::string> RegisteredBodies() const;
  // The ids of each print request, in arrival order.
  std::vector<std::vector<std::string>> PrintRequests() const;
  // The PDF the service hands out for these ids.
  static std::string PdfFor(const std::vector<std::string>& ids);

 private:
  struct State;
  HttpFake server_;
  std::shared_ptr<State> state_;
};

}  // namespace korva::test
