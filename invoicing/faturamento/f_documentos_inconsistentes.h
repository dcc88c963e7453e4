#pragma once
// TF_DocumentosInconsistentes ("Documentos Inconsistentes"): the company's outbound notes of one
// invoicing day behind a counter of the invoicing screen's panel of note states. "Exibir Notas"
// sends their load lists back to the invoicing screen's main list.
#include <string>
#include <vector>

#include "frame/forms/global_form5.h"
#include "platform/data/data_source.h"
#include "platform/data/query.h"
#include "platform/ui/grid_view.h"

namespace korva::invoicing {

class TF_DocumentosInconsistentes : public TF_Consult_Form5 {
  KORVA_COMPONENT(TF_DocumentosInconsistentes, TF_Consult_Form5)

 public:
  explicit TF_DocumentosInconsistentes(TComponent* owner);

  // The notes; the caller switches the optional blocks and binds CODIGO_EMPRESA and
  // DATA_FATURAMENTO.
  data::Query Q_DocumentosInconsistentes;
  data::DataSource DS_DocumentosInconsistentes;
  TGridView* cxGrid_Documentos;

  // The names of the query's optional blocks.
  static const std::vector<std::string>& Blocos();

  // "Exibir Notas": the listed load lists go to korva.clausula_in (CHAVE 99) and the invoicing
  // screen shows every state over the days of the listed load lists; the form closes.
  void B_LocalizaClick(TObject* Sender) override;
};

}  // namespace korva::invoicing
