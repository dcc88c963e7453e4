#pragma once
// TF_Nota_Entrada_Detalhe_Item_Novo ("Detalhes Item Entrada"): the record editor of one item of
// an inbound invoice. It has no data set of its own: it edits the detail's Q_Item_Entrada. The
// detail creates it once, without owner, and frees it. It holds the item's material, warehouse,
// CFOP, quantity, prices and discount; the item's discount edits follow the invoice's discount,
// and the invoice takes a discount only while its items have none. Saving posts the detail's row,
// whose events write it and refresh the invoice.
#include "frame/bases/detail_grid2.h"
#include "platform/data/data_source.h"
#include "platform/data/query.h"
#include "platform/ui/db_controls.h"

namespace korva::purchasing {

class TF_Nota_Entrada_Detalhe_Novo;

class TF_Nota_Entrada_Detalhe_Item_Novo : public TF_DetailGrid2 {
  KORVA_COMPONENT(TF_Nota_Entrada_Detalhe_Item_Novo, TF_DetailGrid2)

 public:
  TF_Nota_Entrada_Detalhe_Item_Novo(TComponent* owner, TF_Nota_Entrada_Detalhe_Novo& detalhe);
  ~TF_Nota_Entrada_Detalhe_Item_Novo() override;

  TPanel* pnlItem;
  TDBEdit* CODIGO_MATERIAL;
  TSpeedButton* b_fornecedor;       // material lookup
  TDBEdit* CODIGO_ALMOXARIFADO;
  TSpeedButton* b_almoxarifado;     // warehouse lookup
  TEdit* Edit1;                     // the supplier's code of the material
  TDBEdit* DBEdit18;                // CODIGO_NATUREZA_OPERACAO (CFOP)
  TDBEdit* QUANTIDADE;
  TDBEdit* VALOR_UNITARIO_ITEM;
  TDBEdit* VALOR_MERCADORIA;
  TPanel* pnlDesconto;
  TDBEdit* PERCENTUAL_DESCONTO_ITEM;
  TDBEdit* VALOR_DESCONTO_ITEM;

  // Sums the discounts of the invoice's items other than `item` (all when it is 0) plus
  // `descontoItem`: the detail's discount field is enabled (white) only while that sum is 0, else
  // disabled (grey); with `grava` "S" the sum is written into the invoice's DESCONTOS. True when
  // the invoice's discount field stays enabled.
  bool configurarCampoDesconto(double item, double descontoItem, const std::string& grava);

  // The item's CFOP exit: a CFOP typed must exist and be of entry operations ('E'); otherwise
  // the message, the focus back on the field and a silent abort.
  void DBEdit18Exit(TObject* Sender);

  // --- average unit cost (nota_entrada_item_custo_medio.cpp) ---
  TDBEdit* DBEdit10;  // VALOR_UNITARIO, "Custo Médio Unitário", always disabled
  // The invoices of a complement chain and the items of one material on one of them.
  data::Query Q_NF_Complementar;
  data::Query Q_NF_Origem;
  data::Query Q_NF_Item;
  // The item's VALOR_UNITARIO before and after the last recomputation.
  double Custo_medio_unit_old = 0;
  double Custo_medio_unit_new = 0;
  // Recomputes the edited item's average unit cost VALOR_UNITARIO (the costs of the material over
  // the invoice's complement chain divided by the quantity nearest the chain's origin), after
  // copying the invoice's company and totals into the row. Only while MainTable is open and in
  // edit or insert.
  void Valor_Unitario(TObject* Sender);
  // The cost of one item row: goods and IPI, shares of the invoice's expenses and discount, its
  // freight, ST and DIFAL, less the credited taxes. Recomputes the edited item's DIFAL first.
  double CustoItemNota(data::DataSet& item);
  // The edited item's DIFAL form, base and value, as the server computes them.
  void CalculaDifAliquotaItem();
  // The cost recomputed, then the frame's save and close.
  void B_GravaClick(TObject* Sender) override;

 private:
  void construirCustoMedio();

  TF_Nota_Entrada_Detalhe_Novo& detalhe_;
};

// The item form while the detail exists.
extern TF_Nota_Entrada_Detalhe_Item_Novo* F_Nota_Entrada_Detalhe_Item_Novo;

}  // namespace korva::purchasing
