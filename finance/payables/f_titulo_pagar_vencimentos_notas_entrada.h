#pragma once
// TF_Titulo_Pagar_Vencimentos_Notas_Entrada ("Vencimentos da Nota de Entrada"): every payable that
// settles one inbound invoice, with its due date and what is still open and settled on it;
// read-only. The payable editor's page "Nota Entrada" opens it for the invoice selected there.
#include "frame/forms/global_form5.h"
#include "platform/data/data_source.h"
#include "platform/data/query.h"
#include "platform/ui/db_grid.h"

namespace korva::finance {

class TF_Titulo_Pagar_Vencimentos_Notas_Entrada : public TF_Single_Form5 {
  KORVA_COMPONENT(TF_Titulo_Pagar_Vencimentos_Notas_Entrada, TF_Single_Form5)

 public:
  explicit TF_Titulo_Pagar_Vencimentos_Notas_Entrada(TComponent* owner);

  // The inbound invoice to show; set before the form is shown.
  double pb_Sequencial_Nota_Entrada = 0;

  data::Query Q_VencimentosNotaEntrada;
  data::DataSource DS_VencimentosNotaEntrada;
  TDBGrid* DBGrid1;

  void FormShow(TObject* Sender) override;
  void Q_VencimentosNotaEntradaBeforeOpen(data::DataSet& DataSet);
  void Q_VencimentosNotaEntradaAfterOpen(data::DataSet& DataSet);
};

}  // namespace korva::finance
