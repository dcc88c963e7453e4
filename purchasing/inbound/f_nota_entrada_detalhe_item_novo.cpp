#include "purchasing/inbound/f_nota_entrada_detalhe_item_novo.h"

#include "purchasing/inbound/f_nota_entrada_detalhe_novo.h"
#include "purchasing/inbound/f_nota_entrada_novo.h"
#include "purchasing/inbound/nota_entrada_detalhe_queries.h"

namespace korva::purchasing {

TF_Nota_Entrada_Detalhe_Item_Novo* F_Nota_Entrada_Detalhe_Item_Novo = nullptr;

TF_Nota_Entrada_Detalhe_Item_Novo::TF_Nota_Entrada_Detalhe_Item_Novo(TComponent* owner,
                                                                     TF_Nota_Entrada_Detalhe_Novo& detalhe)
    : TF_DetailGrid2(owner), detalhe_(detalhe) {
  Caption = "Detalhes Item Entrada";
  pnlDesconto = Add<TPanel>("pnlDesconto");
  PERCENTUAL_DESCONTO_ITEM = Add<TDBEdit>("PERCENTUAL_DESCONTO_ITEM", pnlDesconto);
  PERCENTUAL_DESCONTO_ITEM->SetDataSource(&detalhe.DS_Item_Entrada);
  PERCENTUAL_DESCONTO_ITEM->SetDataField("PERCENTUAL_DESCONTO_ITEM");
  VALOR_DESCONTO_ITEM = Add<TDBEdit>("VALOR_DESCONTO_ITEM", pnlDesconto);
  VALOR_DESCONTO_ITEM->SetDataSource(&detalhe.DS_Item_Entrada);
  VALOR_DESCONTO_ITEM->SetDataField("VALOR_DESCONTO_ITEM");
  F_Nota_Entrada_Detalhe_Item_Novo = this;
}

TF_Nota_Entrada_Detalhe_Item_Novo::~TF_Nota_Entrada_Detalhe_Item_Novo() {
  if (F_Nota_Entrada_Detalhe_Item_Novo == this) F_Nota_Entrada_Detalhe_Item_Novo = nullptr;
}

bool TF_Nota_Entrada_Detalhe_Item_Novo::configurarCampoDesconto(double item, double descontoItem,
                                                                const std::string& grava) {
  data::Query soma;
  soma.SQL.SetText(kSqlDescontoItens);
  soma.ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetValue(detalhe_.Lista().Q_Nota_Entrada.FieldByName("SEQUENCIAL_NOTA_ENTRADA").Value());
  soma.ParamByName("SEQUENCIAL_ITEM_ENTRADA").SetAsFloat(item);
  soma.Open();
  const double total = soma.Fields(0).AsFloat() + descontoItem;
  const bool livre = total == 0;
  detalhe_.DBEdit8->Enabled = livre;
  detalhe_.DBEdit8->Color = livre ? clWhite : clSilver;
  if (grava == "S") {
    data::Query& nota = detalhe_.Lista().Q_Nota_Entrada;
    if (nota.State() == data::dsBrowse) nota.Edit();
    nota.FieldByName("DESCONTOS").SetAsFloat(total);
  }
  return livre;
}

}  // namespace korva::purchasing
