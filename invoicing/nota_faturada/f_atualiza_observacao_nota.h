#pragma once
// TF_AtualizaObservacaoNota ("Atualizar Observação das Notas "): the body remark of the notes
// selected on the invoiced-notes screen. "Sobrepor" replaces a note's remark with the memo's
// text, "Acrescentar" appends it after a blank; only notes still generated ('G') are changed.
#include "frame/dialogs/filter.h"
#include "platform/ui/edits.h"
#include "platform/ui/lists.h"

namespace korva {

class TF_AtualizaObservacaoNota : public TFilter {
  KORVA_COMPONENT(TF_AtualizaObservacaoNota, TFilter)

 public:
  explicit TF_AtualizaObservacaoNota(TComponent* owner);

  TGroupBox* GroupBox1;  // "Observação Corpo"
  TMemo* Memo1;
  TGroupBox* GroupBox2;  // "Opção"
  TRadioButton* AdrockRadioButton1;  // "Sobrepor"
  TRadioButton* AdrockRadioButton2;  // "Acrescentar"

  void FormShow(TObject* Sender);
  void B_OKClick(TObject* Sender) override;
};

}  // namespace korva
