#pragma once
// TF_DigitacaoPedidoSelecionaRomaneio ("Selecione o Romaneio"): the user names an open load list
// the orders being added should join. Eligible are the lists not sealed, created in the last 90
// days, whose creator belongs to the sales team of one of their orders (or, when the order list
// filters by region, to the list's region). Ok writes the number into the assembly screen.
#include <string>

#include "frame/forms/global_form5.h"
#include "platform/ui/edits.h"
#include "platform/ui/standard_controls.h"

namespace korva::sales {

class TF_DigitacaoPedidoSelecionaRomaneio : public TF_Single_Form5 {
  KORVA_COMPONENT(TF_DigitacaoPedidoSelecionaRomaneio, TF_Single_Form5)

 public:
  explicit TF_DigitacaoPedidoSelecionaRomaneio(TComponent* owner);

  TLabel* Label1;
  TCurrencyEdit* NumEdit1;
  TSpeedButton* SpeedButton1;
  TSpeedButton* SpeedButton3;

  // "R": the order list filters by sales region; anything else: by sales team.
  std::string vFiltroDigitacaoPedido = "R";
  bool cancela = false;

  void FormCreate(TObject* Sender) override;
  void SpeedButton1Click(TObject* Sender);
  void B_SairClick(TObject* Sender) override;
  void SpeedButton3Click(TObject* Sender);

  // The eligible lists of the current mode.
  std::string RomaneiosElegiveis() const;
};

}  // namespace korva::sales
