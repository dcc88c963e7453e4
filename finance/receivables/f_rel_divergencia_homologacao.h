#pragma once
// TF_Rel_DivergenciaHomologacao (U_Rel_DivergenciaHomologacao): the report of the fields whose
// boleto configuration changed since the bank homologated the account and collection species
// ("Divergências Homologação Boleto"), previewed in the module's preview window. Its callers
// create it with the application as owner, call Pr_ImprimeDivergenciaHomologacao and free it.
#include "frame/dialogs/filter.h"
#include "platform/data/query.h"
#include "platform/print/band_report.h"

namespace korva::finance {

class TF_Rel_DivergenciaHomologacao : public TFilter {
  KORVA_COMPONENT(TF_Rel_DivergenciaHomologacao, TFilter)

 public:
  explicit TF_Rel_DivergenciaHomologacao(TComponent* owner);

  // Every divergence of the last check with its company, bank, agency, account and species.
  data::Query Q_DivergenciaHomologacaoBoleto;
  print::Report ppRelatorio;

  void Pr_ImprimeDivergenciaHomologacao();

 private:
  void MontaRelatorio();
  bool logotipoCarregado_ = false;
};

}  // namespace korva::finance
