// The minimum price of each item of an open order, shown in the item grid's "Preço Mínimo" column:
// the price function of the item's table (the order's when the item has none) for the quantity that
// sets it (the order's planned quantity on a mix table, else the item's units). The value is shown
// only; nothing is written into the item row or the database.
#include "platform/base/format.h"
#include "platform/ui/grid_view.h"
#include "sales/order_detail/f_digitacao_pedido_detalhe.h"

namespace korva {

namespace {

double NumeroDe(const data::DataSet& ds, const char* nome) {
  const data::Field* f = ds.FindField(nome);
  return f == nullptr || f->IsNull() ? 0.0 : f->AsFloat();
}

}  // namespace

void TF_DigitacaoPedidoDetalhe::AtualizaPrecoMinimoItens() {
  if (MainTable == nullptr || NumeroDe(*MainTable, "FECHADO") > 0) return;
  // The grid's drawing shows the note again for an item below its minimum.
  if (pnlMensagemGrid != nullptr && NumeroDe(*MainTable, "VARIACAO_UNIDADE_VENDIDA") > 0) pnlMensagemGrid->Visible = false;
  precoMinimoItens_.clear();
  TGridColumn* coluna = cxGridItens->ColumnByFieldName("PRECO_MINIMO");
  if (coluna != nullptr && !coluna->OnGetDisplayText) {
    coluna->OnGetDisplayText = [this](TGridColumn* Sender, int RecordIndex, std::string& Text) {
      const Variant item = Sender->View()->RecordValue(RecordIndex, "SEQUENCIAL_ITEM_PEDIDO");
      if (item.IsNullOrEmpty()) return;
      auto achado = precoMinimoItens_.find(item.AsDouble());
      if (achado != precoMinimoItens_.end()) Text = achado->second;
    };
  }
  if (!Q_Item_Pedido.Active() || Q_Item_Pedido.IsEmpty()) return;

  const double prevista = NumeroDe(*MainTable, "QUANTIDADE_PREVISTA");
  const Variant atual = Q_Item_Pedido.FieldByName("SEQUENCIAL_ITEM_PEDIDO").AsVariant();
  const double linhaDigitada = sequencial_linha;
  Q_Item_Pedido.DisableControls();
  try {
    for (Q_Item_Pedido.First(); !Q_Item_Pedido.Eof(); Q_Item_Pedido.Next()) {
      const double totalItens = NumeroDe(Q_Item_Pedido, "TOTAL_QUANTIDADE_ITEM");
      const double quantidade = Lista.vExibirQtdeNegociadaMixProduto
                                    ? (prevista >= totalItens ? prevista : totalItens)
                                    : NumeroDe(Q_Item_Pedido, "QUANTIDADE_ITEM_FATOR");
      const Variant tabela = Q_Item_Pedido.FieldByName("SEQUENCIAL_TABELA_PRECO").AsVariant();
      sequencial_linha = NumeroDe(Q_Item_Pedido, "SEQUENCIAL_LINHA");
      const sales::LinhaPrecoTabela linha =
          AbrePrecoTabela(tabela.IsNullOrEmpty() ? Campo("SEQUENCIAL_TABELA_PRECO").AsVariant() : tabela, quantidade);
      precoMinimoItens_[NumeroDe(Q_Item_Pedido, "SEQUENCIAL_ITEM_PEDIDO")] =
          FormatFloat("###,##0.0000", linha.PRECO_MINIMO);
    }
  } catch (...) {
    sequencial_linha = linhaDigitada;
    Q_Item_Pedido.Locate("SEQUENCIAL_ITEM_PEDIDO", atual);
    Q_Item_Pedido.EnableControls();
    throw;
  }
  sequencial_linha = linhaDigitada;
  Q_Item_Pedido.Locate("SEQUENCIAL_ITEM_PEDIDO", atual);
  Q_Item_Pedido.EnableControls();
}

}  // namespace korva
