#pragma once
// TF_Titulo_Receber_Inconsistencias ("Detalhes Inconsistência"): why the batch boleto action could
// not produce the boleto of the receivables list's current receivable, one recorded message a
// row, oldest first. Look only: nothing is typed, added or deleted.
#include "frame/forms/global_form7.h"
#include "platform/data/data_source.h"
#include "platform/data/query.h"
#include "platform/ui/grid_view.h"

namespace korva::finance {

class TF_Titulo_Receber_Novo;

class TF_Titulo_Receber_Inconsistencias : public TCF_DetailGrid7 {
  KORVA_COMPONENT(TF_Titulo_Receber_Inconsistencias, TCF_DetailGrid7)

 public:
  TF_Titulo_Receber_Inconsistencias(TComponent* owner, TF_Titulo_Receber_Novo& lista);

  data::Query Q_Inconsistencias{"Data_Base"};
  data::DataSource DS_Inconsistencias;
  TGridView* cxGridInconsistenciasDBBandedTableView1;
  TGridColumn* colIdInconsistencia;
  TGridColumn* colSequencialTituloReceber;
  TGridColumn* colMensagem;  // "Inconsistência"

  // Opens the messages of the list's current receivable.
  void FormShow(TObject* Sender);

 private:
  TF_Titulo_Receber_Novo& lista_;
};

}  // namespace korva::finance
