#pragma once
// TF_VerificaPeso ("Verificação de Pesos"): shown by the invoicing run when the scale's net weight
// of the truck weighing differs from the weight shipped on its load lists beyond the allowed
// band and nobody released the difference yet. It shows the invoicing screen's weighing data
// sets; "Liberar Divergência" lets a user with the release right justify the difference, which
// closes the form with OK and lets the run go on.
#include "frame/forms/global_form.h"
#include "platform/data/query.h"
#include "platform/ui/db_controls.h"

namespace korva::invoicing {

class TF_VerificaPeso : public TF_Single_Form {
  KORVA_COMPONENT(TF_VerificaPeso, TF_Single_Form)

 public:
  explicit TF_VerificaPeso(TComponent* owner);

  TButton* btnLiberarDivergencia;
  TGroupBox* gbPesagem;
  TGroupBox* gbRomaneio;
  TGroupBox* gbRomaneiosPesagem;
  TGroupBox* gbDiferenca;
  TLabel* lbl_dif_peso_bruto;
  TGroupBox* gbDiferencaLocalEmbarque;

  // The difference shown (scale net weight − weight shipped on the weighing), kept for the release.
  double diferenca = 0;

  void FormShow(TObject* Sender) override;
  void FormClose(TObject* Sender, TCloseAction& Action);
  void btnLiberarDivergenciaClick(TObject* Sender);
};

// The form while the run shows it.
extern TF_VerificaPeso* F_VerificaPeso;

}  // namespace korva::invoicing
