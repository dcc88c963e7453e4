#pragma once
// TF_DigitacaoPedidoCorteProduto ("Cortar Produto do Pedido"): takes a quantity out of the item
// that is current in the order detail's item grid, with a justification, and records the cut on
// the item (who, when, how much in all) at once. The order detail's "Cortar Produto do Pedido"
// shows it modally and reads its items again afterwards.
#include "frame/forms/global_form5.h"
#include "platform/data/data_source.h"
#include "platform/ui/db_controls.h"
#include "platform/ui/edits.h"

namespace korva {

class TF_DigitacaoPedidoDetalhe;

namespace sales {

class TF_DigitacaoPedidoCorteProduto : public TF_Single_Form5 {
  KORVA_COMPONENT(TF_DigitacaoPedidoCorteProduto, TF_Single_Form5)

 public:
  // The owner is the order detail whose current item is cut.
  explicit TF_DigitacaoPedidoCorteProduto(TComponent* owner);
  ~TF_DigitacaoPedidoCorteProduto() override;

  TLabel *lblProduto, *lblQuantidade, *lblValorUnitario, *lblQuantidadeOriginal, *lblQuantidadeCortada;
  TDBText *dbCodigoProduto, *dbNomeProduto, *dbValorUnitario;
  // The quantities, each followed by the item's unit (DESC_UNIDADE).
  TLabel *txtQuantidade, *txtQuantidadeOriginal, *txtQuantidadeCortada;
  TLabel* lblQtdeCortar;
  TCurrencyEdit* nedtQtdeCortar;
  TLabel* lblJustificativa;
  TMemo* mmJustificativa;
  TSpeedButton* btnCortarProduto;
  TMenuItem* CortarProduto1;

  void FormShow(TObject* Sender) override;
  void btnCortarProdutoClick(TObject* Sender);
  void FormKeyUp(TObject* Sender, Word& Key, TShiftState Shift);

 private:
  // The memo's text without the line break that ends it.
  std::string Justificativa() const;
  TF_DigitacaoPedidoDetalhe& detalhe_;
  data::DataSource DS_Item;
  // Decimals of the quantities: 3 for an item sold by weight, else 0.
  int casas_ = 0;
};

extern TF_DigitacaoPedidoCorteProduto* F_DigitacaoPedidoCorteProduto;

}  // namespace sales
}  // namespace korva
