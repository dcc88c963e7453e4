#pragma once
// The stand-in of the ERP maker's XML-store SOAP service (IZOR), which keeps the electronic notes
// addressed to the companies (the recipient-manifest documents) and answers which of them exist
// and in which state: korva-host mde-service serves it for the demo and for people trying the
// inbound invoice's check of its access key, and the tests talk to the same code.
//
// It serves the RPC/encoded SOAP endpoint "/XmlDbWS.dll/soap/IZOR" (its WSDL at
// "/XmlDbWS.dll/wsdl/IZOR") with the interface's operations the module's contract declares:
//   ConsultaNotasDestinadas(grupo, cnpj, datainicial, datafinal, limit, customwhere)
//        the notes of the group addressed to the CNPJ and issued in the period (dd/mm/yyyy; an
//        empty date leaves that end open), at most `limit` (above zero), further restricted by
//        `customwhere`: conditions on chave or situacao, "campo = 'valor'" or "campo like 'valor'"
//        (% and _ as in SQL), joined by AND. Answered with a SOAP array of NFeStruct.
//   XmlArmazenado(grupo, chave)   1 when the store holds the note, else 0
// A group the store does not keep (the demonstration's "KorvaDemo" unless told), a date that is
// not dd/mm/yyyy, a CNPJ that is not 14 digits and a condition of any other form are refused with
// a SOAP fault. The notes are the NF-e XML files in "notas/" of its folder (nfeProc, the note's
// key, issue date, recipient and authorisation protocol read from it; a procEventoNFe of
// cancellation there makes its note "CANCELADA", a denied protocol "DENEGADA"), read whenever it
// answers, and those a test sets. In its folder it keeps every query received
// ("consultas/<n>.json").
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "services/http/loopback_http_server.h"

namespace korva::services {

class XmlStoreService {
 public:
  static constexpr const char* kCaminho = "/XmlDbWS.dll/soap/IZOR";
  static constexpr const char* kGrupoDemonstracao = "KorvaDemo";

  explicit XmlStoreService(int port = 0, std::string folder = "");
  ~XmlStoreService();
  XmlStoreService(const XmlStoreService&) = delete;
  XmlStoreService& operator=(const XmlStoreService&) = delete;

  int Port() const { return server_.Port(); }
  std::string BaseUrl() const { return server_.BaseUrl(); }
  void Stop() { server_.Stop(); }
  std::vector<RecordedRequest> Requests() const { return server_.Requests(); }
  LoopbackHttpServer& Server() { return server_; }

  void SetGrupo(const std::string& grupo);
  // Notes the store holds besides its folder's: (chave, situacao), each with the note number
  // `nnf` and neither recipient nor issue date (so that any CNPJ and period finds them).
  void SetNotas(const std::vector<std::pair<std::string, std::string>>& notas, const std::string& nnf = "1");
  // A parameter of the last ConsultaNotasDestinadas ("" when none came).
  std::string Parametro(const std::string& nome) const;

 private:
  struct State;
  std::shared_ptr<State> state_;
  LoopbackHttpServer server_;
};

}  // namespace korva::services
