// The value side of the order item form: the averages of the item (weight per unit, units of a
// kilo-sold item, the item's weight), the item total, the expedited-quantity check and the focus
// after a refused save, and which toolbar buttons the order's state leaves.
#include <cmath>

#include "platform/base/exceptions.h"
#include "frame/forms/habilita_controles.h"
#include "platform/base/format.h"
#include "sales/order_detail/f_digitacao_pedido_detalhe.h"
#include "sales/order_item/f_digitacao_pedido_detalhe_produto.h"
#include "sales/orders/pedido_consultas.h"

namespace korva {

void TF_DigitacaoPedidoDetalheProduto::ConstroiValores() {
  lbTituloMedia = Add<TLabel>("lbTituloMedia", Tab_Geral);
  // The average's caption follows the item's unit type (CalculaMedias).
  lbTituloMedia->OtherCaptions = {"Peso Médio :", "Unidade Média :"};
  lbMedia = Add<TLabel>("lbMedia", Tab_Geral);
  DBText_ValorTotal = Add<TDBText>("DBText_ValorTotal", Tab_Geral);
  DBText_ValorTotal->SetDataSource(&DS_Item);
  DBText_ValorTotal->SetDataField("VALOR_TOTAL");
  lb_descricao_preco = Add<TLabel>("lb_descricao_preco", Tab_Geral);
  DBEdit2->OnEnter = [this](TObject*) {
    vUnidadeMedida = Item("TIPO_UNIDADE_MEDIDA").AsString() != "U" ? "KG" : "UN";
    Old_quantidade = Item("QUANTIDADE").IsNull() ? 0 : Item("QUANTIDADE").AsFloat();
  };
  DBEdit2->OnExit = [this](TObject* s) { DBEdit2Exit(s); };
  DBEdit3->OnExit = [this](TObject* s) { DBEdit3Exit(s); };
}

std::string TF_DigitacaoPedidoDetalheProduto::UnidadeProduto() {
  auto produto = sales::AbreConsulta(
      "SELECT /*PRG# 271*/ NVL(CODIGO_UNIDADE_PESO, CODIGO_UNIDADE_MEDIDA) UNIDADE FROM korva_ven.produto\n"
      " WHERE CODIGO_PRODUTO = :CODIGO_PRODUTO",
      {{"CODIGO_PRODUTO", Variant(Item("CODIGO_PRODUTO").AsString())}});
  return produto->IsEmpty() ? "" : produto->FieldByName("UNIDADE").AsString();
}

void TF_DigitacaoPedidoDetalheProduto::CalculaMedias() {
  xPeso = MediaQuantidade = MediaPeso = 0;
  const bool unidades = Item("TIPO_UNIDADE_MEDIDA").AsString() == "U";
  const bool produtoKg = UnidadeProduto() == "KG";
  auto expedido = sales::AbreConsulta(
      "SELECT /*PRG# 271*/ NVL(SUM(NVL(QUANTIDADE_PESO, 0)), 0) PESO, NVL(SUM(NVL(QUANTIDADE_EXPEDIDO, 0)), 0) QTDE\n"
      "  FROM korva_ven.item_pedido WHERE SEQUENCIAL_ITEM_PEDIDO = :ITEM",
      {{"ITEM", Item("SEQUENCIAL_ITEM_PEDIDO").AsVariant()}});
  const double pesoExpedido = expedido->FieldByName("PESO").AsFloat();
  const double qtdeExpedida = expedido->FieldByName("QTDE").AsFloat();
  xPeso = MediaPeso = pesoExpedido;
  lbTituloMedia->Caption = unidades ? "Peso Médio :" : "Unidade Média :";

  data::Field* expedidoItem = MainTable->FindField("EXPEDIDO_ITEM");
  if (expedidoItem != nullptr && expedidoItem->AsFloat() == 1 && pesoExpedido != 0 && qtdeExpedida != 0) {
    if (!unidades) {
      MediaQuantidade = std::trunc(qtdeExpedida);
      lbMedia->Caption = FormatFloat(",0", MediaQuantidade);
    } else if (produtoKg) {
      xPeso = pesoExpedido / qtdeExpedida;
      lbMedia->Caption = FormatFloat(",0.000", xPeso);
    } else {
      lbMedia->Caption = "0,000";
    }
    return;
  }
  const double quantidade = Item("QUANTIDADE").IsNull() ? 0 : Item("QUANTIDADE").AsFloat();
  // With reserved stock the weight per unit is the stock's average, else (or when it has none)
  // the product's net weight.
  const data::Query& parametros = Lista.cabecalho.Q_Parametros;
  const bool estoqueReservado = parametros.Active() && !parametros.IsEmpty() &&
                                parametros.FieldByName("UTILIZA_ESTOQUE_RESERVADO").AsInteger() == 1;
  if (estoqueReservado) {
    auto medio = sales::AbreConsulta(
        "SELECT /*PRG# 271*/ korva_ven.pkg_item_pedido.peso_medio(:PRODUTO, :EMPRESA, SYSDATE, :ALMOXARIFADO) PESO\n"
        "  FROM dual",
        {{"PRODUTO", Variant(sequencial_produto)},
         {"EMPRESA", Pedido("CODIGO_EMPRESA").AsVariant()},
         {"ALMOXARIFADO", Variant(Codigo_Almoxarifado)}});
    if (!medio->IsEmpty()) {
      xPeso = medio->FieldByName("PESO").AsFloat();
      MediaPeso = xPeso * quantidade;
    }
  }
  if (!estoqueReservado || xPeso == 0) {
    auto produto = sales::AbreConsulta(
        "SELECT /*PRG# 271*/ PESO_LIQUIDO FROM korva_ven.produto WHERE CODIGO_PRODUTO = :CODIGO_PRODUTO",
        {{"CODIGO_PRODUTO", Variant(Item("CODIGO_PRODUTO").AsString())}});
    if (!produto->IsEmpty()) {
      xPeso = produto->FieldByName("PESO_LIQUIDO").AsFloat();
      MediaPeso = xPeso * quantidade;
    }
  }
  if (!unidades) {
    // Halves go up, and an item of any weight counts at least one unit.
    MediaQuantidade = xPeso <= 0 || quantidade <= 0 ? 0 : std::max(1.0, std::floor(quantidade / xPeso + 0.5));
    lbMedia->Caption = FormatFloat(",0", MediaQuantidade);
  } else {
    lbMedia->Caption = produtoKg ? FormatFloat(",0.000", xPeso) : "0,000";
  }
}

void TF_DigitacaoPedidoDetalheProduto::Valor_Total() {
  CalculaMedias();
  double bruto = Item("VALOR_UNITARIO").AsFloat() * Item("QUANTIDADE").AsFloat();
  if (Item("TIPO_UNIDADE_MEDIDA").AsString() == "U" && UnidadeProduto() == "KG") bruto *= xPeso;
  const double total = bruto - Item("DESCONTO").AsFloat() / 100 * bruto;
  if (MainTable->State() != data::dsEdit && MainTable->State() != data::dsInsert) MainTable->Edit();
  Item("VALOR_TOTAL").SetAsFloat(ValorSemArredondamento ? total : std::nearbyint(total * 100) / 100);
}

void TF_DigitacaoPedidoDetalheProduto::VerificaExpedicao() {
  const bool unidades = Item("TIPO_UNIDADE_MEDIDA").AsString() == "U";
  auto expedido = sales::AbreConsulta(
      std::string("SELECT /*PRG# 271*/ SUM(NVL(") + (unidades ? "QUANTIDADE_EXPEDIDO" : "QUANTIDADE_PESO") +
          ", 0)) QTDE\n  FROM korva_ven.item_pedido WHERE SEQUENCIAL_ITEM_PEDIDO = :ITEM",
      {{"ITEM", Item("SEQUENCIAL_ITEM_PEDIDO").AsVariant()}});
  const double quantidade = expedido->FieldByName("QTDE").AsFloat();
  if (quantidade > 0 && Lista.origem != "BO" && Item("QUANTIDADE").AsFloat() < quantidade)
    throw Exception("Este Item está Expedido. Somente quantidades maiores do que a expedida (" +
                    FormatFloat("###,###,##0.000", quantidade) + ") serão aceitas.");
}

void TF_DigitacaoPedidoDetalheProduto::FocaEditAposMensagem() {
  if (NovoItem()) {
    if (Codigo_Produto->CanFocus()) Codigo_Produto->SetFocus();
  } else if (MainTable->State() == data::dsEdit && DBEdit2->CanFocus()) {
    DBEdit2->SetFocus();
  }
}

void TF_DigitacaoPedidoDetalheProduto::DBEdit2Exit(TObject* /*Sender*/) {
  if (ActiveControl() != nullptr) VerificaExpedicao();
  const double nova = Item("QUANTIDADE").IsNull() ? 0 : Item("QUANTIDADE").AsFloat();
  if ((MainTable->State() != data::dsEdit && MainTable->State() != data::dsInsert) || nova == Old_quantidade) return;
  // A table whose prices the seller may change keeps the typed price, unless the order adds its
  // discount condition to the price.
  const bool precoLivre = AlteraPreco && PedidoNumero("CONDICAO_DESCONTO_ACRESCER") != 1;
  const std::string codigo = Item("CODIGO_PRODUTO").AsString();
  if (Lista.vQtdeNegociadaPorItem || (NovoItem() && vExigeInfQtdeAuxiliar && !precoLivre) ||
      (!NovoItem() && !precoLivre && Item("VALOR_UNITARIO").IsNull()))
    Item("VALOR_UNITARIO").SetAsFloat(BuscaPrecoItem(codigo));
  if (data::Field* campanha = MainTable->FindField("ID_CAMPANHA_FIFO"); campanha != nullptr && campanha->AsFloat() != 0)
    Item("VALOR_UNITARIO").SetAsFloat(BuscaPrecoItem(codigo));
  Valor_Total();
}

}  // namespace korva

namespace korva {

// An order that may no longer change keeps the item form for looking only: the toolbar's save
// buttons are switched off (leaving stays possible). A re-invoicing order not yet invoiced saves
// but starts no further item.
void TF_DigitacaoPedidoDetalheProduto::HabilitaPorSituacaoPedido() {
  data::Field* situacao = Lista.cabecalho.MainTable.FindField("SITUACAO_PED");
  const bool faturado = situacao != nullptr && situacao->AsString() == "Faturado";
  auto* detalhe = dynamic_cast<TF_DigitacaoPedidoDetalhe*>(Owner());
  if (Lista.origem == "BO" && !faturado) {
    B_Novo->Enabled = false;
    B_Grava->Enabled = true;
  } else if (detalhe != nullptr) {
    HabilitaControles(*ToolBar1, detalhe->alterarPedido());
  }
  B_Sair->Enabled = true;
  if (detalhe != nullptr && detalhe->pnlNotaDevolucao->Visible) Habilita(AdrockDBRadioGroup2, false);
}

}  // namespace korva
