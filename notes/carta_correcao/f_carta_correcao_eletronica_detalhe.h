#pragma once
// TF_CartaCorrecaoEletronicaDetalhe ("Carta de Correcao Eletrônica Detalhe"): the dialog in which
// the user types a correction and follows its transmission in the progress log. "&OK" sends the
// letter through the list form (TF_CartaCorrecaoEletronica::enviarCCE); an accepted letter closes
// the dialog, any other outcome leaves it open with the log.
#include "frame/bases/detail_grid5.h"
#include "platform/ui/edits.h"
#include "platform/ui/standard_controls.h"

namespace korva::notes {

class TF_CartaCorrecaoEletronica;

class TF_CartaCorrecaoEletronicaDetalhe : public TF_DetailGrid5 {
  KORVA_COMPONENT(TF_CartaCorrecaoEletronicaDetalhe, TF_DetailGrid5)

 public:
  TF_CartaCorrecaoEletronicaDetalhe(TComponent* owner, TF_CartaCorrecaoEletronica& lista);

  TLabel* lblTextoCorrecao;
  TMemo* cxMemoTextoCorrecao;
  TLabel* lblProgresso;
  TRichEdit* logProgresso;

  void habilitarControles(bool habilitar);
  void limparFormulario();

  void B_GravaClick(TObject* Sender) override;
  void B_SairClick(TObject* Sender) override;

 private:
  TF_CartaCorrecaoEletronica& lista_;
};

}  // namespace korva::notes
