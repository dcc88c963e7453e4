#pragma once
// TF_eDoc_Impressao_Comprovantes ("Impressão Comprovantes"): before the electronic-document
// manager prints the receipts of the selected notes, the user ticks which of the two to produce,
// the delivery receipt and the list of signed note stubs, and chooses preview or print. The
// dialog prints nothing: the manager reads the boxes and vVisualiza after an OK.
#include "frame/print_forms/print_form5.h"
#include "platform/ui/lists.h"

namespace korva::edoc {

class TF_eDoc_Impressao_Comprovantes : public TF_Print_Form5 {
  KORVA_COMPONENT(TF_eDoc_Impressao_Comprovantes, TF_Print_Form5)

 public:
  explicit TF_eDoc_Impressao_Comprovantes(TComponent* owner);
  ~TF_eDoc_Impressao_Comprovantes() override;

  TCheckBox* cbxComprovanteEntrega;  // "Comprovante de Entrega"
  TCheckBox* cbxRelacaoCanhotos;     // "Relação de Canhotos"
  // True: preview; false: print.
  bool vVisualiza = false;

  void FormShow(TObject* Sender) override;
  void B_VisualizaClick(TObject* Sender) override;
  void B_ImprimeClick(TObject* Sender) override;
  void B_SairClick(TObject* Sender) override;

 private:
  // Closes with OK once at least one receipt is ticked; otherwise warns and stays open.
  void Confirma(bool visualiza);
};

// The dialog while the manager shows it.
extern TF_eDoc_Impressao_Comprovantes* F_eDoc_Impressao_Comprovantes;

}  // namespace korva::edoc
