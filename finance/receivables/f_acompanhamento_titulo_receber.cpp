/*
 * Edits a follow-up comment through controls bound to the detail form's data source, so what is
 * typed goes to that form's current row. On showing, the tick is derived from the row's date, and
 * the tick in turn decides whether the date editor is open.
 */
#include "finance/receivables/f_acompanhamento_titulo_receber.h"

#include "finance/receivables/f_titulo_receber_novo_detalhe.h"
#include "platform/ui/form_classes.h"

namespace korva::finance {

KORVA_REGISTER_FORM_ON(TF_Acompanhamento_Titulo_Receber, TF_Titulo_Receber_Novo_Detalhe);

TF_Acompanhamento_Titulo_Receber::TF_Acompanhamento_Titulo_Receber(TComponent* owner,
                                                                   TF_Titulo_Receber_Novo_Detalhe& detalhe)
    : TF_DetailGrid5(owner) {
  Caption = "Acompanhamento de Cobrança";
  // The source belongs to the detail form, which must outlive the editors bound to it here.
  data::DataSource* fonte = &detalhe.DS_Comentario;
  Add<TLabel>("LabelComentario")->Caption = "Comentários";
  DBRichEditComentario = Add<TDBMemo>("DBRichEditComentario");
  DBRichEditComentario->SetDataSource(fonte);
  DBRichEditComentario->SetDataField("COMENTARIO");
  CheckBoxProximo = Add<TCheckBox>("CheckBoxProximo");
  CheckBoxProximo->Caption = "Próximo Acompanhamento em";
  CheckBoxProximo->OnClick = [this](TObject* sender) { CheckBoxProximoClick(sender); };
  DBDateEditProximo = Add<TDBEdit>("DBDateEditProximo");
  DBDateEditProximo->SetDataSource(fonte);
  DBDateEditProximo->SetDataField("DATA_PROX_OCORRENCIA");
  FirstTabField = DBRichEditComentario;
  OnShow = [this](TObject* sender) { FormShow(sender); };
}

void TF_Acompanhamento_Titulo_Receber::FormShow(TObject* Sender) {
  TF_DetailGrid5::FormShow(Sender);
  // With no table, or a null date, the box starts unticked and the date locked.
  const bool temData = MainTable != nullptr && !MainTable->FieldByName("DATA_PROX_OCORRENCIA").IsNull();
  // Setting the box runs its click, which sets the date editor as well.
  CheckBoxProximo->SetChecked(temData);
  // Called directly as well, so the editor's state does not depend on a click having run, as when
  // the box already holds this value.
  HabilitaData(temData);
}

void TF_Acompanhamento_Titulo_Receber::CheckBoxProximoClick(TObject* /*Sender*/) {
  HabilitaData(CheckBoxProximo->Checked());
}

void TF_Acompanhamento_Titulo_Receber::HabilitaData(bool habilita) {
  DBDateEditProximo->Enabled = habilita;
  DBDateEditProximo->Color = habilita ? clWindow : clBtnFace;
}

}  // namespace korva::finance
