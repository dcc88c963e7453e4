// The item form's unit price: the price function's row for the item's product and the order, and
// which of its prices the item takes.
#include <cmath>

#include "platform/base/format.h"
#include "sales/item_validation/preco_tabela.h"
#include "sales/order_item/f_digitacao_pedido_detalhe_produto.h"
#include "sales/orders/pedido_consultas.h"

namespace korva {

double TF_DigitacaoPedidoDetalheProduto::Arredonda(int casas, double valor) {
  const double fator = std::pow(10.0, casas);
  return std::nearbyint(valor * fator) / fator;
}

bool TF_DigitacaoPedidoDetalheProduto::PermiteAlterarPreco(double tabela) {
  auto tipo = sales::AbreConsulta(
      "SELECT /*PRG# 271*/ NVL(T.PERMITIR_ALTERAR_PRECO, 1) PERMITE\n"
      "  FROM korva_ven.tabela_preco P, korva_ven.tipo_tabela T\n"
      " WHERE T.ID_TIPO_TABELA (+) = P.ID_TIPO_TABELA AND P.SEQUENCIAL_TABELA_PRECO = :TABELA",
      {{"TABELA", Variant(tabela)}});
  return tipo->IsEmpty() || tipo->FieldByName("PERMITE").AsInteger() == 1;
}

double TF_DigitacaoPedidoDetalheProduto::BuscaPrecoItem(const std::string& /*codigo*/) {
  lb_descricao_preco->Caption = "";
  // The average the form shows: the weight per unit of a unit item of a kilo product.
  auto media = [this] { return StrToFloatDef(lbMedia->Caption, 0); };
  if (media() <= 0) CalculaMedias();
  double peso = media();
  if (peso <= 0) peso = 1;

  sales::ParametrosPrecoTabela p = sales::ParametrosDoPedido(Lista.cabecalho.MainTable);
  p.tabela = Variant(vSequencialTabelaPreco);
  p.produto = Variant(sequencial_produto);
  p.linha = Variant(sequencial_linha);
  p.item = Item("SEQUENCIAL_ITEM_PEDIDO").AsVariant();
  p.campanha = Item("ID_CAMPANHA_FIFO").AsVariant();
  const double quantidade = Item("QUANTIDADE").IsNull() ? 0 : Item("QUANTIDADE").AsFloat();
  if (Lista.vExibirQtdeNegociadaMixProduto) {
    const double total = MainTable->FindField("TOTAL_QUANTIDADE_ITEM") != nullptr
                             ? Item("TOTAL_QUANTIDADE_ITEM").AsFloat()
                             : 0;
    p.quantidadePrevista = std::max(total, PedidoNumero("QUANTIDADE_PREVISTA"));
  } else {
    p.peso = Item("TIPO_UNIDADE_MEDIDA").AsString() != "P" ? quantidade * peso : quantidade;
  }
  const sales::LinhaPrecoTabela linha = sales::AbrePrecoTabela(Q_PPL_TABELA_PRECO, p);

  const double minimo = Arredonda(4, linha.PRECO_MINIMO);
  v_preco_tabela = minimo > 0 ? minimo : Arredonda(4, linha.PRECO_TABELA);
  const std::string tabela = " - Valor Tabela: " + FormatFloat("###,###,##0.0000", v_preco_tabela);
  const bool liberado = linha.PRECO_LIBERADO > 0;
  double preco = 0;
  if (liberado) {
    preco = Arredonda(4, linha.PRECO_LIBERADO);
    lb_descricao_preco->Caption = "(*Preço Liberado*)" + tabela;
  } else if (linha.PRECO_PROMOCAO > 0) {
    preco = Arredonda(4, linha.PRECO_PROMOCAO);
    lb_descricao_preco->Caption = "(*Preço Promocional*)" + tabela;
  }
  if (preco == 0) {
    lb_descricao_preco->Caption = "";
    preco = v_preco_tabela;
  }
  if (!liberado && linha.PRECO_ACORDO > 0) {
    lb_descricao_preco->Caption = "(*Acordo Comercial sobre Preço Tabela*)" + tabela;
    return Arredonda(4, linha.PRECO_ACORDO);
  }
  return preco;
}

}  // namespace korva
