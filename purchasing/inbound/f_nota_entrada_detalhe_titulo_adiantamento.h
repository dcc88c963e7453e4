#pragma once
// TF_Nota_Entrada_Detalhe_Titulo_Adiantamento ("Titulo Adiantamento"): the advance and contract
// payables of the invoice's supplier family and company group that still have an open value; the
// chosen settled ones are linked to the invoice ("Adiciona no Vencimento"). The payables add
// button of the detail creates it when the invoice's payables do not cover its total, shows it
// only when it lists a payable, and frees it.
#include "frame/forms/global_form.h"
#include "platform/data/data_source.h"
#include "platform/data/query.h"
#include "platform/ui/grid_view.h"
#include "platform/ui/standard_controls.h"

namespace korva::purchasing {

class TF_Nota_Entrada_Detalhe_Novo;

class TF_Nota_Entrada_Detalhe_Titulo_Adiantamento : public TF_Single_Form {
  KORVA_COMPONENT(TF_Nota_Entrada_Detalhe_Titulo_Adiantamento, TF_Single_Form)

 public:
  TF_Nota_Entrada_Detalhe_Titulo_Adiantamento(TComponent* owner, TF_Nota_Entrada_Detalhe_Novo& detalhe);

  // Parameters CGC_FORNECEDOR and CODIGO_EMPRESA.
  data::Query Q_Titulo_Adiantamento;
  data::DataSource DS_Titulo_Adiantamento;
  TGridView* DBGrid1;         // several rows may be selected
  TSpeedButton* SpeedButton1;  // "Adiciona no Vencimento"

  // Opens the list for a supplier CNPJ and a company.
  void Abre(const Variant& cgcFornecedor, const Variant& empresa);
  // Links the selected settled payables to the invoice; an unsettled one stops the run.
  void SpeedButton1Click(TObject* Sender);
  void Q_Titulo_AdiantamentoAfterOpen(data::DataSet& DataSet);
  // A click on a column title sorts the list by that column.
  void DBGrid1TitleClick(TGridColumn* Column);

 private:
  TF_Nota_Entrada_Detalhe_Novo& detalhe_;
  Variant cgc_, empresa_;
};

// The dialog while the payables add button shows it.
extern TF_Nota_Entrada_Detalhe_Titulo_Adiantamento* F_Nota_Entrada_Detalhe_Titulo_Adiantamento;

}  // namespace korva::purchasing
