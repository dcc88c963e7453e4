#pragma once
// TF_FaturamentoAntecipadoContainer ("Faturamento Antecipado"): the choice of the outbound note
// issued in advance for a container load list; the invoicing run ties the load list to it
// instead of generating notes. A note can be chosen when its electronic note is authorised (or
// typed in a contingency form), its customer is on one of the load list's orders, it invoiced no
// order yet and no container names its order.
#include "frame/forms/global_form.h"
#include "platform/ui/edits.h"
#include "platform/ui/lists.h"

namespace korva::invoicing {

class TF_FaturamentoAntecipadoContainer : public TF_Single_Form {
  KORVA_COMPONENT(TF_FaturamentoAntecipadoContainer, TF_Single_Form)

 public:
  explicit TF_FaturamentoAntecipadoContainer(TComponent* owner);

  TLabel* txtEmpresa;
  TCheckBox* ckbPeriodo;
  TDateEdit* edtDataInicial;
  TDateEdit* edtDataFinal;
  TEdit* edtNotaFiscal;
  TSpeedButton* btnNotaFiscal;
  TLabel* txtNotaFiscal;
  TSpeedButton* B_Confirma;

  // SEQUENCIAL_NOTA_SAIDA of the chosen note; 0 when none.
  double SequencialNotaFiscalAntecipada = 0;

  void FormShow(TObject* Sender) override;
  void ckbPeriodoClick(TObject* Sender);
  void btnNotaFiscalClick(TObject* Sender);
  void edtNotaFiscalExit(TObject* Sender);
  void edtNotaFiscalKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  void B_ConfirmaClick(TObject* Sender);
  void B_SairClick(TObject* Sender) override;

 private:
  // Looks the note up by key (after a search) or by the typed number and shows it.
  void LocalizaNota(bool porChave);
};

}  // namespace korva::invoicing
