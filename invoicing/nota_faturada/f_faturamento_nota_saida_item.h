#pragma once
// TF_Faturamento_Nota_Saida_Item ("Detalhes Item"): one item of the outbound note being edited,
// bound to the note editor's items (its main table), with the item's weighing lots ("Pesagens"),
// written as each lot is posted, and the check that the lots agree with the item quantity.
#include "frame/bases/detail_grid2.h"
#include "platform/data/data_source.h"
#include "platform/data/query.h"
#include "platform/data/update_sql.h"
#include "platform/ui/db_controls.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/lists.h"
#include "platform/ui/standard_controls.h"

namespace korva::invoicing {

class TF_Faturamento_Nota_Saida;

class TF_Faturamento_Nota_Saida_Item : public TF_DetailGrid2 {
  KORVA_COMPONENT(TF_Faturamento_Nota_Saida_Item, TF_DetailGrid2)

 public:
  // Owned by the note editor.
  explicit TF_Faturamento_Nota_Saida_Item(TComponent* owner);

  TDBEdit* DBEdit1;  // "Produto"
  TSpeedButton* b_produto;
  TDBEdit* DBEditDescricao;
  TDBEdit* DBEdit2;  // "Quantidade"
  TDBEdit* DBEdit3;  // "Peso"
  TDBEdit* DBEdit4;  // "Valor Unitário"
  TLabel* LabelDesconto;
  TLabel* LabelPercentual;
  TDBEdit* DBEdit5;  // "Desconto"
  TDBEdit* DBEditPauta;
  TDBEdit* DBEditTotal;
  TDBRadioGroup* DBRadioGroup1;  // "Peso" 'P' / "Unidade" 'U'
  TGroupBox* GroupBoxPesagens;   // "Pesagens"
  TDBGrid* DBGridLotes;
  TButton* b_adiciona_lote;  // "Adiciona"
  TButton* b_modifica_lote;  // "Modifica"
  TButton* b_exclui_lote;    // "Exclui"
  TPopupMenu* PopupMenuLotes;

  data::Query Q_Item_Lote;
  data::UpdateSql Upd_Item_Lote;
  data::DataSource DS_Item_Lote;

  void FormShow(TObject* Sender) override;
  void FormClose(TObject* Sender, TCloseAction& Action) override;
  void B_NovoClick(TObject* Sender) override;
  // Saves the item, then (under "METODO_B") has the server recompute the note's weights with
  // the item in the database.
  void Grava() override;
  void b_produtoClick(TObject* Sender);
  void DBEdit1Exit(TObject* Sender);
  // The line value of the item (quantity or weight by the net unit price).
  void Valor_Total();
  // The lots must add up to the item quantity (count for unit items, weight otherwise).
  void Verifica_Pesagens();
  void b_adiciona_loteClick(TObject* Sender);
  void b_modifica_loteClick(TObject* Sender);
  void b_exclui_loteClick(TObject* Sender);
  void Q_Item_LoteNewRecord(data::DataSet& DataSet);
  void Q_Item_LoteBeforePost(data::DataSet& DataSet);
  void Q_Item_LoteAfterPost(data::DataSet& DataSet);

 private:
  data::DataSet& Item() const;
  void PostaLotePendente();
  TF_Faturamento_Nota_Saida& nota_;
};

extern TF_Faturamento_Nota_Saida_Item* F_Faturamento_Nota_Saida_Item;

}  // namespace korva::invoicing
