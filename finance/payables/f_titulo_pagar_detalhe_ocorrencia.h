#pragma once
// TF_Titulo_Pagar_Detalhe_Ocorrencia ("Detalhes Ocorrências"): the record editor of one occurrence
// of a payable, the current row of the payable editor's Q_HistoricoOcorrencia. The kind must be
// one the user may use; it says whether and how the complement is typed (a date as digits, a text
// that starts from the payable's numbers, or none at all, stored as "."). The date is the
// server's day and cannot be changed.
//
// TF_Titulo_Pagar_Ocorrencia ("Observação"): the observation of an occurrence, read-only.
#include "frame/bases/detail_grid2.h"
#include "frame/forms/global_form5.h"
#include "platform/ui/db_controls.h"
#include "platform/ui/edits.h"
#include "platform/ui/standard_controls.h"

namespace korva::finance {

class TF_Titulo_Pagar_Detalhe;

class TF_Titulo_Pagar_Detalhe_Ocorrencia : public TF_DetailGrid2 {
  KORVA_COMPONENT(TF_Titulo_Pagar_Detalhe_Ocorrencia, TF_DetailGrid2)

 public:
  TF_Titulo_Pagar_Detalhe_Ocorrencia(TComponent* owner, TF_Titulo_Pagar_Detalhe& detalhe);
  ~TF_Titulo_Pagar_Detalhe_Ocorrencia() override;

  TDBEdit* DBDateEdit1;  // "Data": DATA, never typed
  TDBEdit* DBEdit1;      // "Ocorrência": ID_OCORRENCIA_PAGAR
  TSpeedButton* b_ocorrencia;
  TDBText* DBText1;  // DESCRICAO_OCORRENCIA, bold navy
  TMaskEdit* AdrockMaskEdit1;  // "Complemento": every change of its text goes to COMPLEMENTO
  TDBMemo* DBMemo1;            // "Observação": OBSERVACAO

  void FormShow(TObject* Sender) override;
  void b_ocorrenciaClick(TObject* Sender);
  // The kind's rules: the user's permission and how its complement is typed.
  void DBEdit1Exit(TObject* Sender);
  void DBEdit1KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  void AdrockMaskEdit1Change(TObject* Sender);
  // Focuses the kind (its exit runs) before the base's save and new row.
  void B_NovoClick(TObject* Sender) override;

 private:
  void HabilitaComplemento(bool habilitado, TColor cor);
  TF_Titulo_Pagar_Detalhe& detalhe_;
};

class TF_Titulo_Pagar_Ocorrencia : public TF_Single_Form5 {
  KORVA_COMPONENT(TF_Titulo_Pagar_Ocorrencia, TF_Single_Form5)

 public:
  explicit TF_Titulo_Pagar_Ocorrencia(TComponent* owner);

  TMemo* mObservacao;
};

// The refusal of a kind the connected user may not use (error box), as the kind rules and the
// occurrence's post both show it.
void RecusaOcorrenciaSemPermissao(const std::string& descricao);

// TF_Titulo_Pagar_Detalhe_Ocorrencia while the payable editor that owns it exists.
extern TF_Titulo_Pagar_Detalhe_Ocorrencia* F_Titulo_Pagar_Detalhe_Ocorrencia;

}  // namespace korva::finance
