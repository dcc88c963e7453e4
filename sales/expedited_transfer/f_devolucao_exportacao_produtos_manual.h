#pragma once
// TF_DevolucaoExportacaoProdutosManual ("Exportação dos Produtos Expedidos - Manual"): the user types
// the expedited quantity and weight of each item of the re-invoicing order a goods return created,
// instead of moving boxes. The order is the first of IN-list set 0 (where the goods-return wizard
// puts every order it posts); the search offers the others. Each row typed is written at once, and
// the quantity to invoice follows the expedited quantity.
//
//   LimpaClausulaIn(0); InsereClausulaIn(0, pedido);
//   ExibeDevolucaoExportacaoProdutosManual();
#include "frame/forms/global_form.h"
#include "platform/data/data_source.h"
#include "platform/data/query.h"
#include "platform/data/update_sql.h"
#include "platform/ui/edits.h"
#include "platform/ui/grid_view.h"
#include "platform/ui/standard_controls.h"

namespace korva::sales {

class TF_DevolucaoExportacaoProdutosManual : public TF_Single_Form {
  KORVA_COMPONENT(TF_DevolucaoExportacaoProdutosManual, TF_Single_Form)

 public:
  explicit TF_DevolucaoExportacaoProdutosManual(TComponent* owner);

  TCurrencyEdit* EditPedido;
  TSpeedButton* b_pedido;
  TLabel* Label4;
  TGridView* cxGrid1DBTableView1;

  data::Query Q_Item_Pedido{"Data_Base"};
  data::UpdateSql Upd_Item;
  data::DataSource DS_Item_Pedido;

  void FormShow(TObject* Sender) override;
  void FormClose(TObject* Sender);
  void EditPedidoExit(TObject* Sender);
  void b_pedidoClick(TObject* Sender);

 private:
  void PostaEdicao();
};

// The screen as the goods-return wizard's manual export opens it: shown modally and released.
void ExibeDevolucaoExportacaoProdutosManual();

}  // namespace korva::sales
