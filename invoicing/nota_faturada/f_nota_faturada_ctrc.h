#pragma once
// TF_Nota_Faturada_CTRC ("Opções"): what to do with the road freight bills of a load list whose
// notes all have one: edit them ("Editar CTRC", the load list's bills in the freight-bill list)
// or generate more ("Gerar CTRC").
#include "frame/dialogs/filter.h"
#include "platform/data/query.h"
#include "platform/ui/lists.h"

namespace korva {

class TF_Nota_Faturada_CTRC : public TFilter5 {
  KORVA_COMPONENT(TF_Nota_Faturada_CTRC, TFilter5)

 public:
  explicit TF_Nota_Faturada_CTRC(TComponent* owner);

  TRadioGroup* cxRadioGroup1;
  data::Query Q_FreteCTRC;

  void SpeedButton2Click(TObject* Sender) override;
};

// The freight generation of the selected invoiced notes (TF_GerarFrete), shown modally.
void AbreGeracaoFrete();

}  // namespace korva
