// The route-monitoring and traceability sends of the electronic-document manager, attached as
// each library loads: the trip of a load list sent to and cancelled at the route-monitoring
// service over SOAP, and the traceability remittance of the orders whose clients take part.
#include "edoc/manager/edoc_form.h"
#include "integrations/monitoramento/u_integracao_monitoramento.h"
#include "integrations/safetrace/ws_integracao_safe_trace.h"

namespace {

using korva::edoc::TF_eDoc;

const bool kMonitoramentoRotasInstalado = [] {
  TF_eDoc::Integracoes().EnviaViagemMonitoramento = &korva::integrations::EnviaViagemMonitoramento;
  TF_eDoc::Integracoes().CancelaViagemMonitoramento = &korva::integrations::CancelaViagemMonitoramento;
  TF_eDoc::Integracoes().EnviaSafeTrace = &korva::integrations::EnviaSafeTrace;
  return true;
}();

}  // namespace
