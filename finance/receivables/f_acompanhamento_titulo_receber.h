#pragma once
// TF_Acompanhamento_Titulo_Receber ("Acompanhamento de Cobrança"): the record editor of one
// collection follow-up comment of a receivable, the current row of the receivable detail's
// comment query: its text and, when "Próximo Acompanhamento em" is ticked, the day of the next
// follow-up. Unticking only locks the date; a date already in the row stays.
#include "frame/bases/detail_grid5.h"
#include "platform/ui/db_controls.h"
#include "platform/ui/lists.h"
#include "platform/ui/standard_controls.h"

namespace korva::finance {

class TF_Titulo_Receber_Novo_Detalhe;

class TF_Acompanhamento_Titulo_Receber : public TF_DetailGrid5 {
  KORVA_COMPONENT(TF_Acompanhamento_Titulo_Receber, TF_DetailGrid5)

 public:
  TF_Acompanhamento_Titulo_Receber(TComponent* owner, TF_Titulo_Receber_Novo_Detalhe& detalhe);

  TDBMemo* DBRichEditComentario;      // "Comentários": COMENTARIO
  TCheckBox* CheckBoxProximo;         // "Próximo Acompanhamento em"
  TDBEdit* DBDateEditProximo;         // DATA_PROX_OCORRENCIA

  void FormShow(TObject* Sender) override;
  void CheckBoxProximoClick(TObject* Sender);

 private:
  void HabilitaData(bool habilita);
};

}  // namespace korva::finance
