#pragma once
// TF_Instrucao_Titulo_Detalhe ("Detalhes Instrução"): the complement, date and remark of the
// instruction being added on the collection instructions screen, typed on the screen's pending
// list row. OK checks the complement against the instruction's kind (a number not below 0, or a
// real date); Confirmado tells the screen whether the user confirmed.
#include "frame/dialogs/filter.h"
#include "platform/data/query.h"
#include "platform/ui/db_controls.h"
#include "platform/ui/menus.h"

namespace korva {

class TF_Instrucao_Titulo;

class TF_Instrucao_Titulo_Detalhe : public TFilter {
  KORVA_COMPONENT(TF_Instrucao_Titulo_Detalhe, TFilter)

 public:
  TF_Instrucao_Titulo_Detalhe(TComponent* owner, TF_Instrucao_Titulo& tela);

  TDBEdit* DBEdit1;                // "Complemento": COMPLEMENTO
  TDBEdit* AdrockDBDateTimeEdit1;  // "Data": DATA
  TDBMemo* DBMemo1;                // "Observação": OBSERVACAO
  TPopupMenu* PopupMenu1;
  TMenuItem* OK1;       // "&OK" (Insert)
  TMenuItem* Cancela1;  // "&Cancela" (Escape)
  data::Query Q_Verifica_Tipo_Complemento{"Data_Base"};

  // True when the dialog closed by OK.
  bool Confirmado = false;
  // More than one title is selected on the screen: the typed complement goes to COMPLEMENTO.
  bool VariosTitulos = false;

  // Shows the dialog on the screen's pending row; true when confirmed.
  bool Executa(bool variosTitulos);

  void FormShow(TObject* Sender);
  void B_OKClick(TObject* Sender) override;
  void B_CancelaClick(TObject* Sender) override;

 private:
  TF_Instrucao_Titulo& tela_;
};

}  // namespace korva
