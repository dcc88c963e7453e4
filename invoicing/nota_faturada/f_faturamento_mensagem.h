#pragma once
// TF_Faturamento_Mensagem: a borderless message panel with two bold red lines and a choice,
// "&Sim" (green) or "&Não" (red). The caller fills the lines, sets the buttons' captions and
// visibility, shows it modally and reads `confirma`. Enter while "&Sim" is hidden answers no.
#include "platform/ui/form.h"
#include "platform/ui/standard_controls.h"

namespace korva {

class TF_Faturamento_Mensagem : public TForm {
  KORVA_COMPONENT(TF_Faturamento_Mensagem, TForm)

 public:
  explicit TF_Faturamento_Mensagem(TComponent* owner);

  TPanel* Panel1;
  TLabel* Label1;
  TLabel* Label2;
  TButton* BitBtn3;  // "&Sim"
  TButton* BitBtn2;  // "&Não"
  bool confirma = false;

  void BitBtn3Click(TObject* Sender);
  void BitBtn2Click(TObject* Sender);
  void FormKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
};

// Asks whether to print an order whose note value differs from its receivables: the two lines,
// and, when printing is barred, only "&Sair" offered. True when the user chose to go on.
bool ConfirmaValorDivergente(TComponent& owner, const std::string& linha1, const std::string& linha2, bool travado);

}  // namespace korva
