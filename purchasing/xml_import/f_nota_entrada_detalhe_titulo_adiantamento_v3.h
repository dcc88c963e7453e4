#pragma once
// TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3 ("Titulo Adiantamento"): the supplier's open
// advance and contract payables that the XML import screen listed (its Q_Titulo_Adiantamento);
// "Adiciona no Vencimento" adds the selected settled ones to the screen's titles as advance rows,
// within the document's total, and leaves them out of the list. The screen's load creates it with
// the document total, shows it modally and frees it.
#include "frame/forms/global_form.h"
#include "platform/data/data_source.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/standard_controls.h"

namespace korva::purchasing {

class TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo;

class TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3 : public TF_Single_Form {
  KORVA_COMPONENT(TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3, TF_Single_Form)

 public:
  TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3(TComponent* owner, TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& tela);

  // The document total: the most the added advances may come to.
  double rVALOR_TOTAL = 0;

  data::DataSource DS_Titulo_Adiantamento;
  TDBGrid* DBGrid1;  // several rows may be selected; a title click sorts the list
  TSpeedButton* btnAdicionaVencimento;

  void btnAdicionaVencimentoClick(TObject* Sender);

 private:
  // The sum of VALOR_ABERTO over the selected rows.
  double somaValorAbertoSelecionados();
  // True when the payable is already a row of the screen's titles.
  bool JaAdicionado(double sequencialTitulo);

  TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& tela_;
};

// Attaches the dialog to the screen's load: several advances of the supplier open it.
void AnexaSelecaoAdiantamentosV3(TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& tela);

}  // namespace korva::purchasing
