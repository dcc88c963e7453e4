#pragma once
// TF_Nota_Fiscal_Cancela ("Cancelamento de Nota Fiscal de Saída"): cancels the current printed
// paper note of the invoiced-notes screen with a reason. For meat-plant and agribusiness
// companies and the "METODO_B" invoicing the order package cancels the note (optionally
// generating a new one to print again) and the order is cancelled once none of its notes is
// left; otherwise the order is cancelled at once. Everything runs in one transaction.
#include "frame/dialogs/filter.h"
#include "platform/data/query.h"
#include "platform/ui/edits.h"
#include "platform/ui/lists.h"

namespace korva {

class TF_Nota_Fiscal_Cancela : public TFilter {
  KORVA_COMPONENT(TF_Nota_Fiscal_Cancela, TFilter)

 public:
  explicit TF_Nota_Fiscal_Cancela(TComponent* owner);

  TLabel* Label1;
  TEdit* Edit1;  // the reason, 40 characters at most
  TCheckBox* CheckBox1;
  data::Query Q_Nota;  // the order's notes not cancelled

  void FormShow(TObject* Sender);
  void FormClose(TObject* Sender, TCloseAction& Action);
  void B_OKClick(TObject* Sender) override;

 private:
  void Cancela();
};

}  // namespace korva
