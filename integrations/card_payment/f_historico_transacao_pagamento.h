#pragma once
// TF_HistoricoTransacaoPagamento ("Histórico Transação Pagamento"): the card-transaction history
// of one order, read-only, ordered by when the ERP recorded each event. The order detail screen
// creates it, sets the order's key with SetSequencialPedido and shows it modally.
#include "frame/forms/global_form5.h"
#include "platform/data/data_source.h"
#include "platform/data/query.h"
#include "platform/ui/db_controls.h"
#include "platform/ui/grid_view.h"

namespace korva::integrations {

class TF_HistoricoTransacaoPagamento : public TF_Single_Form5 {
  KORVA_COMPONENT(TF_HistoricoTransacaoPagamento, TF_Single_Form5)

 public:
  explicit TF_HistoricoTransacaoPagamento(TComponent* owner);

  void SetSequencialPedido(double ASequencialPedido) { VSequencialPedido = ASequencialPedido; }
  void FormShow(TObject* Sender) override;

  double VSequencialPedido = 0;
  data::Query Q_HistoricoTransacaoPagamento;
  data::DataSource DS_HistoricoTransacaoPagamento;
  TGridView* cxGridHistorico;
  TDBMemo* DBMemoMotivo;

 private:
  void Q_HistoricoTransacaoPagamentoAfterOpen(data::DataSet& DataSet);
};

}  // namespace korva::integrations
