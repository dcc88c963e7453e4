// The route-monitoring and traceability sends of the electronic-document manager, attached as
// each library loads: the trip of a load list sent to and cancelled at the route-monitoring
// service over SOAP.
#include "edoc/manager/edoc_form.h"
#include "integrations/monitoramento/u_integracao_monitoramento.h"

namespace {

using korva::edoc::TF_eDoc;

const bool kMonitoramentoRotasInstalado = [] {
  TF_eDoc::Integracoes().EnviaViagemMonitoramento = &korva::integrations::EnviaViagemMonitoramento;
  TF_eDoc::Integracoes().CancelaViagemMonitoramento = &korva::integrations::CancelaViagemMonitoramento;
  return true;
}();

}  // namespace
