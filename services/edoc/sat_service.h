#pragma once
// The stand-in of a point of sale's SAT service (korva-host sat-service, and the tests): the
// instance of the document service beside the SAT device, which issues, consults, cancels and
// prints CF-e (model 59) for the point of sale's TX2. It listens on 127.0.0.1 at the port asked
// for (0: a free one), records every request and answers as the service does, the fields
// separated by the delimiter:
//   POST nfce/envia   (body: the URL-encoded TX2)  protocol | key | 06000 | text; the key is a
//                     44-digit CF-e key of the issuer's CNPJ (CNPJ_C02), the SAT's series and a
//                     coupon number of the fake's own. A sale without a means of payment (no
//                     CMP_WA03) is refused as the SAT refuses it: protocol | | 06010 | text
//   GET  nfce/consultaoffline?consulta=sat&filtro=idintegracao=N
//                     key | | status | | yyyy-mm-dd | hh:mm:ss | number | | | text, or
//                     "Nenhum registro foi encontrado" for an IdIntegracao it never issued
//   POST nfce/cancela (body: URL-encoded "chavenota=K")  protocol | 07000 | text for an issued
//                     key; protocol | 07002 | text for one cancelled already or unknown. The SAT
//                     cancels only its last sale, within 30 minutes of its issue: an earlier
//                     coupon, or one issued longer ago, is refused protocol | 07007 | text
//   GET  nfce/imprime?ChaveNota=K&Url=1&ModoImpressao=PDF  the address of the CF-e extract's PDF
//                     (served at sat/pdf/K.pdf); with ModoImpressao=impressora "OK"
// Tests script an operation's answer ("envia", "consulta", "cancela") with SetResposta.
#include <ctime>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "services/http/loopback_http_server.h"

namespace korva::services {

class SatService {
 public:
  explicit SatService(std::string delimitador = "|", int port = 0);

  LoopbackHttpServer& Server() { return server_; }
  int Port() const { return server_.Port(); }
  void Stop() { server_.Stop(); }

  // The answer of "envia", "consulta" or "cancela" for every later request ("" restores the fake's own).
  void SetResposta(const std::string& operacao, const std::string& texto);

  struct Cupom {
    std::string idIntegracao;
    std::string chave;
    std::string numero;
    std::string tx2;  // the decoded TX2 text
    bool cancelado = false;
    std::time_t emissao = 0;
  };
  // The coupons' issue moved back by `segundos` (a test of the cancellation's time limit).
  void EnvelheceCupons(long segundos);
  // The coupons issued, in order.
  std::vector<Cupom> Cupons() const;
  // The TX2 texts received, decoded, in order.
  std::vector<std::string> Envios() const;

 private:
  HttpReply Envia(const RecordedRequest& request);
  HttpReply Consulta(const RecordedRequest& request);
  HttpReply Cancela(const RecordedRequest& request);
  HttpReply Imprime(const RecordedRequest& request);
  HttpReply Pdf(const RecordedRequest& request);

  LoopbackHttpServer server_;
  std::string d_;
  mutable std::mutex mutex_;
  std::map<std::string, std::string> respostas_;
  std::vector<Cupom> cupons_;
  std::vector<std::string> envios_;
  long long protocolos_ = 0;
};

}  // namespace korva::services
