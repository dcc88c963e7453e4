#pragma once
// TF_ReimpressaoCartaFrete ("Reimpressão de Carta frete"): asks whether freight letters already
// printed are printed again, and whether as a draft ("Modo Rascunho.", ticked when shown): a
// draft carries the "Sem Valor" marks and records no printing.
#include <string>

#include "platform/ui/form.h"
#include "platform/ui/lists.h"
#include "platform/ui/standard_controls.h"

namespace korva::edoc {

class TF_ReimpressaoCartaFrete : public TForm {
  KORVA_COMPONENT(TF_ReimpressaoCartaFrete, TForm)

 public:
  // `numeros`: the letters' numbers, joined by ", ".
  TF_ReimpressaoCartaFrete(TComponent* owner, const std::string& numeros);

  TLabel* lblMensagem;
  TCheckBox* chkModoRascunho;
  TButton* btnSim;
  TButton* btnNao;
};

}  // namespace korva::edoc
