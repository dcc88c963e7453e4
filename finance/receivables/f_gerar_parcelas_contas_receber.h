#pragma once
// TF_GerarParcelasContasReceber ("Gerar Parcelas Contas Receber"): from the receivable on the
// detail (the source) it creates further receivables that repeat it as instalments: each a copy
// of the source with its own key, the next instalment number and its own due date, carrying the
// source's full value. Each instalment is written and committed by a server block of its own; its
// key is kept under IN-list key 33, so that a manual invoice driving the list links it.
#include <string>

#include "frame/forms/global_form.h"
#include "platform/base/variant.h"
#include "platform/ui/edits.h"
#include "platform/ui/lists.h"
#include "platform/ui/standard_controls.h"

namespace korva::finance {

class TF_Titulo_Receber_Novo_Detalhe;

// A source receivable number cut for numbering instalments by the company's separator: the
// prefix before the first separator and the instalment counter between the first and the second
// (the whole number, and no prefix, when there is no separator).
struct PartesNumeroReceber {
  std::string prefixo;
  std::string parcela;
  std::string sufixo;
};
PartesNumeroReceber PartesNumeroTituloReceber(const std::string& numero, const std::string& separador);

class TF_GerarParcelasContasReceber : public TF_Single_Form {
  KORVA_COMPONENT(TF_GerarParcelasContasReceber, TF_Single_Form)

 public:
  TF_GerarParcelasContasReceber(TComponent* owner, TF_Titulo_Receber_Novo_Detalhe& detalhe);

  TSpeedButton* B_OK;              // "&OK"
  TEdit* Edit1;                    // "Parcelas": how many instalments
  TRadioGroup* AdrockRadioGroup1;  // "Prazo": "Fixo", "Projeção Dias"
  TLabel* Label3;                  // the due date (with "Fixo")
  TEdit* Edit2;                    // days between instalments (with "Projeção Dias")
  TLabel* Label_ValorParcela;      // "Valor Parcela"
  TLabel* Label7;                  // the source's value
  TLabel* Label_ValorContrato;     // "Valor Contrato"

  // Number of the last instalment built, and key of the last one created (0: none, or the last
  // insert failed).
  std::string v_numero_titulo;
  double v_new_sequencial = 0;

  void FormShow(TObject* Sender) override;
  void Edit1Exit(TObject* Sender);
  void AdrockRadioGroup1Click(TObject* Sender);
  void B_OKClick(TObject* Sender);

 private:
  TF_Titulo_Receber_Novo_Detalhe& detalhe_;
};

}  // namespace korva::finance
