#pragma once
// TF_DigitacaoPedidoDetalheProdutoExportacao ("Detalhe Itens Exportação"): the record editor of
// one inbound note an indirect-export order item exports from, on the item form's export rows:
// the note's key (searched among the notes of goods bought for export that still have balance
// for the item's material), its number, series, entry date and supplier, the export
// registration (R.E.) and the quantity exported. Created with the item form and released with it.
#include "frame/bases/detail_grid5.h"
#include "platform/ui/db_controls.h"
#include "platform/ui/standard_controls.h"

namespace korva {

class TF_DigitacaoPedidoDetalheProduto;

class TF_DigitacaoPedidoDetalheProdutoExportacao : public TF_DetailGrid5 {
  KORVA_COMPONENT(TF_DigitacaoPedidoDetalheProdutoExportacao, TF_DetailGrid5)

 public:
  explicit TF_DigitacaoPedidoDetalheProdutoExportacao(TF_DigitacaoPedidoDetalheProduto& item);

  TDBEdit* edtSequencialNotaEntrada;  // SEQUENCIAL_NOTA_ENTRADA
  TSpeedButton* btnNotaEntrada;
  TDBText* DBTextNotaEntrada;
  TDBText* DBTextSerie;
  TDBText* DBTextDataEntrada;
  TDBText* DBTextFornecedor;
  TDBEdit* edtNumeroRE;              // NUMERO_RE
  TDBEdit* edtQuantidadeExportada;   // QUANTIDADE_EXPORTADA

  void btnNotaEntradaClick(TObject* Sender);
  // A note key must name a note of goods bought for export; its number, date, series and
  // supplier are copied into the row.
  void edtSequencialNotaEntradaExit(TObject* Sender);

 private:
  TF_DigitacaoPedidoDetalheProduto& item_;
};

}  // namespace korva
