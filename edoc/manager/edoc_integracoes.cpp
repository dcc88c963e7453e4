// The integrations the manager's NF-e flows use (attached at library start-up) and the data sets
// of its card-sale, Supplier Pay and monitoring steps.
#include "edoc/manager/edoc_integracoes.h"

#include "edoc/manager/edoc_form.h"
#include "edoc/manager/edoc_queries_integracoes.h"

namespace korva::edoc {

TIntegracoesGerenciador& TF_eDoc::Integracoes() {
  static TIntegracoesGerenciador integracoes;
  return integracoes;
}

void TF_eDoc::construirIntegracoes() {
  Q_VendasCartao.Name = "Q_VendasCartao";
  Q_VendasCartao.SQL.SetText(kSqlVendasCartao);
  Q_HistoricoTransacaoCartao.Name = "Q_HistoricoTransacaoCartao";
  Q_HistoricoTransacaoCartao.SQL.SetText(kSqlHistoricoTransacaoCartao);
  Q_SupplierPayClientes.Name = "Q_SupplierPayClientes";
  Q_SupplierPayClientes.SQL.SetText(kSqlSupplierPayClientes);
  Q_SupplierNotaCancelamento.Name = "Q_SupplierNotaCancelamento";
  Q_SupplierNotaCancelamento.SQL.SetText(kSqlSupplierNotaCancelamento);
  Q_RomaneioEnvioXMLMonitoramento.Name = "Q_RomaneioEnvioXMLMonitoramento";
  Q_RomaneioEnvioXMLMonitoramento.SQL.SetText(kSqlRomaneioEnvioXMLMonitoramento);
  Q_RomaneioXMLSafeTrace.Name = "Q_RomaneioXMLSafeTrace";
  Q_RomaneioXMLSafeTrace.SQL.SetText(kSqlRomaneioXMLSafeTrace);
}

}  // namespace korva::edoc
