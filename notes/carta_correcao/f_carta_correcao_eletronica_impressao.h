#pragma once
// TF_CartaCorrecaoEletronicaImpressao ("Carta de Correção Eletrônica - Impressão"): prints the
// correction letter of the note shown by the letter screen through the document service, either
// on one of the company's service printers or as a PDF sent to the user's default printer.
#include <string>

#include "frame/forms/global_form5.h"
#include "platform/ui/lists.h"
#include "platform/ui/standard_controls.h"

namespace korva::notes {

class TF_CartaCorrecaoEletronica;

class TF_CartaCorrecaoEletronicaImpressao : public TF_Single_Form5 {
  KORVA_COMPONENT(TF_CartaCorrecaoEletronicaImpressao, TF_Single_Form5)

 public:
  TF_CartaCorrecaoEletronicaImpressao(TComponent* owner, TF_CartaCorrecaoEletronica& tela);

  TSpeedButton* B_Print;
  TGroupBox* GroupBoxGerenciador;
  TLabel* lblImpressao;
  TCheckBox* CheckUtilizaImpressaoEdoc;
  TComboBox* ComboBoxImpressoras;

  void FormShow(TObject* Sender) override;
  void CheckUtilizaImpressaoEdocClick(TObject* Sender);
  void B_PrintClick(TObject* Sender);

  // Fills the list from the printers text (names separated by ";"), preselecting `impressora`.
  void carregarImpressoras(const std::string& impressoras, const std::string& impressora);
  // The printer name sent to the service: the chosen entry unless it is the first one.
  std::string impressoraSelecionada() const;

 private:
  TF_CartaCorrecaoEletronica& tela_;
};

}  // namespace korva::notes
