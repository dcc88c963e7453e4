#pragma once
// TF_Gera_Nota_Saida_Produto ("Detalhes do Produto"): one item of the note the hand-built notes
// screen is building, bound to that screen's items. The product exit fills the item from the
// product's order items on the load list; the screen's item check (on post) chooses the lots the
// item takes, which the save marks as distributed to it in the same transaction.
#include "frame/bases/detail_grid2.h"
#include "platform/data/query.h"
#include "platform/ui/db_controls.h"

namespace korva::invoicing {

class TF_Gera_Nota_Saida;

class TF_Gera_Nota_Saida_Produto : public TF_DetailGrid2 {
  KORVA_COMPONENT(TF_Gera_Nota_Saida_Produto, TF_DetailGrid2)

 public:
  explicit TF_Gera_Nota_Saida_Produto(TComponent* owner);

  TLabel* Label1;  // "Produto"
  TDBEdit* DBEdit1;
  TSpeedButton* b_produto;
  TDBText* DBText1;  // the product's description
  TLabel* Label2;    // "Quantidade"
  TDBEdit* DBEdit2;
  TLabel* Label3;    // "Valor Unitário"
  TDBEdit* DBEdit3;
  // True once "&Sair" was pressed (the product exit then does nothing).
  bool sair = false;

  // The product's order items on the load list that have lots; the distribution variant; the
  // quantity the load list's notes already hold; the tariff price.
  data::Query Q_Produto;
  data::Query Q_ProdutoDistribuir;
  data::Query Q_Produto_Nota;
  data::Query Q_ValorPauta;

  void DBEdit1Exit(TObject* Sender);
  void b_produtoClick(TObject* Sender);
  void B_SairClick(TObject* Sender) override;
  // The item check of the screen's post (items of the screen's data set).
  void VerificaItem(data::DataSet& item);
  // The line value of the item form.
  static void ValorTotal(data::DataSet& item);

 private:
  TF_Gera_Nota_Saida& tela_;
  // The first order-item row of the product, as the product exit read it.
  data::Query& ProdutoAtual();
  double quantidadeNotas_ = 0;
};

extern TF_Gera_Nota_Saida_Produto* F_Gera_Nota_Saida_Produto;

}  // namespace korva::invoicing
