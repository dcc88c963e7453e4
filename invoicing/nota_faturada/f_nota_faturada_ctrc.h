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

// The freight generation form of the invoiced notes (TF_GerarFrete) and the freight-bill list
// (TF_Fretes_CTRC), which this module does not carry yet: each says so and stops.
[[noreturn]] void GeracaoFreteIndisponivel();
[[noreturn]] void ListaFretesIndisponivel();

}  // namespace korva
