#pragma once
// The meat-traceability export of a load list: for every order whose client takes part, the
// order's record (boxes shipped and the slaughtered animals behind their batches) built from the
// database, stored as XML on the order and on the load list (korva_ven.safetrace_pedido,
// korva_ven.safetrace) and handed to the outside library DLLSafeTrace (export envioXML), which
// delivers it to the service. A failure marks the load list pending, queues an e-mail notice
// (korva.notificacao) and raises.
#include <string>
#include <vector>

#include "integrations/safetrace/safe_trace_registros.h"

namespace korva::data {
class Query;
}

namespace korva::integrations {

// Exports every qualifying order of the load list. Returns when all went through or the export
// is off for the company; raises "Falha no envio do XML. Erro: …" otherwise.
void EnviaSafeTrace(std::string& XmlRemessa, bool GravaRemessa, double SequencialRomaneio, int CodigoEmpresa);

// Opens on `q` the load list's qualifying orders (only `SequencialPedido` unless it is 0) with
// the company's notice recipient and S.I.F.
void AbrePedidosSafeTrace(data::Query& q, double SequencialRomaneio, double SequencialPedido);
// A new load-list record holding the order (no member when the order does not qualify); any
// failure is raised as "Erro na geração dos dados de Integração Safe Trace: …".
safetrace::romaneio MontaRomaneioSafeTrace(double SequencialPedido, double SequencialRomaneio);
// Stores the load list's text and each order's text, inserting or updating their rows.
void GravaRemessaSafeTrace(const safetrace::romaneio& remessa, double SequencialRomaneio);
// The library's answers for the order's stored texts, joined with ", " (empty when none).
std::string EnviaPedidoSafeTrace(const std::string& url, const std::string& usuario, const std::string& senha,
                                 double SequencialPedido, double SequencialRomaneio);
void AtualizaSituacaoSafeTrace(const std::string& situacao, double SequencialRomaneio);
void GeraNotificacaoSafeTrace(const std::string& destinatario, const std::string& ultimaResposta, int CodigoEmpresa,
                              double idAutoTexto, double SequencialRomaneio);

// One call of the outside library found in the host program's folder: the service address,
// the XML text, the login and the password, each in the ANSI code page; its answer.
std::string ChamaDLLSafeTrace(const std::string& url, const std::string& xml, const std::string& usuario,
                              const std::string& senha);

}  // namespace korva::integrations
