#pragma once
// TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao ("Detalhes Critério Expedição"): the record
// editor of one shipping criterion of an order item, on the item form's criterion rows. The dates
// are asked only for a production- or validity-date criterion; the lot number and the quantity
// always. Created by the item form for one action and released afterwards.
#include "frame/bases/detail_grid5.h"
#include "platform/data/data_source.h"
#include "platform/ui/db_controls.h"
#include "platform/ui/edits.h"
#include "platform/ui/standard_controls.h"

namespace korva {

class TF_DigitacaoPedidoDetalheProduto;

class TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao : public TF_DetailGrid5 {
  KORVA_COMPONENT(TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao, TF_DetailGrid5)

 public:
  explicit TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao(TF_DigitacaoPedidoDetalheProduto& item);

  TPanel* pnlData;
  TDateEdit* edtDataInicial;
  TDateEdit* edtDataFinal;
  TPanel* pnlLote;
  TDBEdit* edtNumeroLote;  // NUMERO_LOTE
  TDBEdit* edtQuantidade;  // QUANTIDADE

  void FormShow(TObject* Sender) override;
  // The dates (or the lot number) must be filled before the row is saved and the dialog closed.
  void B_GravaClick(TObject* Sender) override;

 private:
  TF_DigitacaoPedidoDetalheProduto& item_;
};

}  // namespace korva
