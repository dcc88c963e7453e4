#pragma once
// TF_GerarParcelasContasPagar ("Gerar Parcelas Contas Pagar"): from the payable on the editor (the
// source), generates further payables that repeat it as instalments: same supplier, company,
// species, index, bank data and cost distribution, each with its own number, due date and value.
// Each instalment is written and committed on its own.
#include <string>

#include "frame/forms/global_form.h"
#include "platform/base/variant.h"
#include "platform/ui/edits.h"
#include "platform/ui/lists.h"
#include "platform/ui/standard_controls.h"

namespace korva::finance {

class TF_Titulo_Pagar_Detalhe;

// A source title number cut for numbering instalments: the prefix, the counter of the first new
// instalment (the source's instalment number + 1, or 1 when that is not a whole number) and the
// suffix.
struct NumeroParcela {
  std::string prefixo;
  int parcela = 1;
  std::string sufixo;
};
NumeroParcela DivideNumeroTitulo(const std::string& numero);

class TF_GerarParcelasContasPagar : public TF_Single_Form {
  KORVA_COMPONENT(TF_GerarParcelasContasPagar, TF_Single_Form)

 public:
  TF_GerarParcelasContasPagar(TComponent* owner, TF_Titulo_Pagar_Detalhe& detalhe);

  TSpeedButton* B_OK;
  TEdit* Edit1;  // number of instalments
  TLabel* Label_ValorParcela;
  TLabel* Label7;  // the instalment value
  TRadioGroup* AdrockRadioGroup1;  // "Data Fixa", "Dia Fixo", "Projeção Dias"
  TDateEdit* cxDateEdit1;          // base date
  TEdit* edtDiaFixo;
  TEdit* Edit2;  // interval in days
  TRadioGroup* cxRadioGroup1;  // "Manter  Origem", "Previsão"
  TPanel* Panel2;
  TEdit* EditEmpresaLocal;
  TSpeedButton* B_Local;
  TLabel* Label10;
  TDateEdit* cxDateEdit2;  // emission date of forecast instalments

  std::string v_numero_titulo;
  // The key of the last payable generated; 0 when none or after a failure.
  double v_new_sequencial = 0;

  // What the editor sets before each showing: one instalment of the source's value from its
  // original due date, projected by days.
  void Prepara(double valor, const Variant& vencimentoOriginal);

  void FormShow(TObject* Sender) override;
  void Edit1Exit(TObject* Sender);
  void AdrockRadioGroup1Click(TObject* Sender);
  void cxRadioGroup1Click(TObject* Sender);
  void B_LocalClick(TObject* Sender);
  void EditEmpresaLocalExit(TObject* Sender);
  void B_OKClick(TObject* Sender);

 private:
  // Inserts instalment k (1-based) of n; false when the generation must stop.
  bool GeraParcela(int k, int n, NumeroParcela& numero);
  // Copies the source's cost lines to the new payable, the last adjusted so they add up to total.
  void CopiaCustos(double total, const Variant& novo, const Variant& fonte);

  TF_Titulo_Pagar_Detalhe& detalhe_;
};

}  // namespace korva::finance
