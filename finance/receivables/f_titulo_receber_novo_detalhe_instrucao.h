#pragma once
// TF_Titulo_Receber_Novo_Detalhe_Instrucao ("Detalhes Instrução"): the record editor of one
// collection instruction of a receivable, the current row of the receivable detail's Q_Instrucao.
// Date, instruction and complement are typed only for a new instruction; the instruction must be
// one the receivables screens may give and the user may use, and its kind says how the complement
// is typed. An existing instruction only takes a new observation.
#include "frame/bases/detail_grid2.h"
#include "frame/dialogs/filter.h"
#include "platform/ui/db_controls.h"
#include "platform/ui/standard_controls.h"

namespace korva::finance {

class TF_Titulo_Receber_Novo_Detalhe;

class TF_Titulo_Receber_Novo_Detalhe_Instrucao : public TF_DetailGrid2 {
  KORVA_COMPONENT(TF_Titulo_Receber_Novo_Detalhe_Instrucao, TF_DetailGrid2)

 public:
  TF_Titulo_Receber_Novo_Detalhe_Instrucao(TComponent* owner, TF_Titulo_Receber_Novo_Detalhe& detalhe);

  TDBEdit* AdrockDBDateTimeEdit1;  // "Data": DATA
  TDBEdit* DBEdit1;                // "Instrução": CODIGO_INSTRUCAO_COBRANCA
  TSpeedButton* b_instrucao;
  TDBText* DBText3;  // DESCRICAO
  TDBEdit* DBEdit2;  // "Complemento": COMPLEMENTO
  TDBMemo* DBMemo1;  // "Observação": OBSERVACAO

  void FormShow(TObject* Sender) override;
  // A new instruction goes to the end of the list.
  void Novo() override;
  // Focuses the instruction code (its exit runs) before the base's save and new row.
  void B_NovoClick(TObject* Sender) override;
  // Accepts only instructions visible to the receivables screens that the user may give, and
  // prepares the complement by the instruction's kind.
  void DBEdit1Exit(TObject* Sender);
  void b_instrucaoClick(TObject* Sender);

 private:
  TF_Titulo_Receber_Novo_Detalhe& detalhe_;
};

// TF_Titulo_Receber_Novo_Observacao_Instrucao ("Observação Instrução"): the observation of the
// receivable detail's current instruction, in a memo on its OBSERVACAO (the caller makes it
// read-only); "&Sair" closes it.
class TF_Titulo_Receber_Novo_Observacao_Instrucao : public TFilter {
  KORVA_COMPONENT(TF_Titulo_Receber_Novo_Observacao_Instrucao, TFilter)

 public:
  TF_Titulo_Receber_Novo_Observacao_Instrucao(TComponent* owner, TF_Titulo_Receber_Novo_Detalhe& detalhe);

  TDBMemo* DBMemo1;

  // Remarks of up to 500 characters show without scroll bars, longer ones with a vertical one.
  void FormShow(TObject* Sender);

 private:
  TF_Titulo_Receber_Novo_Detalhe& detalhe_;
};

}  // namespace korva::finance
