// The order item's boxes as a clerk types them: the product and its name, then the quantity, the
// unit price and what follows from them on one row, so that Tab goes from the quantity to the
// price; the panels shown for some orders, the unit type and the shipping mode after them, and
// the stock figures each with its caption. The boxes are built where their handlers are; this
// places them and names them.
#include "frame/forms/disposicao_campos.h"
#include "sales/order_item/f_digitacao_pedido_detalhe_produto.h"

namespace korva {

void TF_DigitacaoPedidoDetalheProduto::DispoeCampos() {
  auto* produto = Add<TPanel>("pnlProdutoItem", Tab_Geral);
  korva::DispoeCampos(*this, *produto, {{"Produto", {Codigo_Produto, B_Produto, DBText_Nome}}});
  auto* valores = Add<TPanel>("pnlValoresItem", Tab_Geral);
  korva::DispoeCampos(*this, *valores,
                      {{"Quantidade", {DBEdit2}},
                       {"Valor Unitário", {DBEdit3}},
                       {"Desconto (%)", {DBEdit5}},
                       {"", {lbComissao, DBEdit1, lbPercentualComissao}},
                       {"Valor Total", {DBText_ValorTotal}},
                       {"", {lb_descricao_preco}},
                       {"", {lbTituloMedia, lbMedia}}});
  korva::DispoeCampos(*this, *pnlQuantidadeAuxiliar, {{"Quantidade Auxiliar", {DBEdit10}}});
  korva::DispoeCampos(*this, *pnlRefaturamento, {{"Quantidade Expedida", {edtQtdeExpedido}}});
  korva::DispoeCampos(*this, *pnlPedidoCliente,
                      {{"Item Pedido Cliente", {edtItemPedidoCliente}}, {"Código Produto Cliente", {edtCodigoProdutoCliente}}});
  korva::DispoeCampos(*this, *pnlTabelaPreco, {{"Tabela Preço", {cmbTabelaPreco}}});
  korva::DispoeCampos(*this, *pnlCampanha, {{"Campanha", {edtI_CamanhaFIFO, B_Campanha, DBText_DescricaoCampanha}}});
  korva::DispoeCampos(*this, *gbEstoqueComercial,
                      {{"Caixas", {DBText_EstoqueCaixa}},
                       {"Peso", {DBText_EstoquePeso}},
                       {"Unidade", {DBText_EstoqueUnidade}},
                       {"", {B_AtualizaEstoque}}});
  korva::DispoeCampos(*this, *gbEstoqueCota,
                      {{"Disponível", {DBText_CotaDisponivel}},
                       {"Peso", {DBText_CotaPeso}},
                       {"Unidade", {DBText_CotaUnidade}},
                       {"", {B_AtualizaCota}}});
  // The panels some orders show, the unit type and the shipping mode, then the stock, in that
  // order after the values.
  for (TControl* controle : std::initializer_list<TControl*>{pnlQuantidadeAuxiliar, pnlRefaturamento, pnlPedidoCliente,
                                                            pnlTabelaPreco, pnlCampanha, dbRgTipoUnidadeMedida,
                                                            AdrockDBRadioGroup2, gbEstoqueComercial, gbEstoqueCota}) {
    controle->SetParent(nullptr);
    controle->SetParent(Tab_Geral);
  }

  korva::DispoeCampos(*this, *Tab_CriterioExpedicao,
                      {{"Ordem de Venda", {DBEdit9, B_OrdemVenda, DBText_OrdemVenda}},
                       {"", {lbDestinoAbate, dbedtDestinoAbate, B_DestinoAbate, DBText_DestinoAbate}},
                       {"", {gbFifoFefo, gbReservas}}});
  korva::DispoeCampos(*this, *Tab_CriterioFaturamento,
                      {{"Produto Faturamento", {DBEdit4, B_ProdutoFaturamento, DBText_NomeProdutoFaturamento}},
                       {"Unidade Faturamento", {DBEdit6, B_UnidadeFaturamento, DBText_DescUnidadeFaturamento}},
                       {"Quantidade", {DBEdit7}},
                       {"Valor Unitário", {DBEdit8}},
                       {"Valor Total", {DBText_ValorTotalFaturamento}}});
  korva::DispoeCampos(*this, *Tab_Exportacao, {{"Número Drawback", {edtNumeroDrawnback}}});
}

}  // namespace korva
