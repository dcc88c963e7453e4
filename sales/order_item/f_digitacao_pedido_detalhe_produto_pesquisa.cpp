// The product search of an order item: the products of the order agent's lines priced in the
// order's table (by the order's payment condition for a table priced by condition, among the
// materials of the return note when the order has one).
#include <string>

#include "frame/search/pesquisa_global5.h"
#include "sales/order_item/f_digitacao_pedido_detalhe_produto.h"

namespace korva {

namespace {

// The order's keys are numbers read from the database, written as whole numbers.
std::string Chave(double valor) { return std::to_string(static_cast<long long>(valor)); }

}  // namespace

void TF_DigitacaoPedidoDetalheProduto::B_ProdutoClick(TObject* /*Sender*/) {
  FocaProduto();
  std::string sql =
      "SELECT /*PRG# 271*/ SUBSTR(PR.DESCRICAO, 1, 70) \"Descrição\", PR.CODIGO_PRODUTO \"Código\"\n"
      "  FROM korva_ven.produto PR, korva_ven.linha_representante LR, korva_ven.item_preco IP,\n"
      "       korva_ven.tabela_preco TP\n"
      " WHERE LR.SEQUENCIAL_LINHA = PR.SEQUENCIAL_LINHA\n"
      "   AND LR.CODIGO_REPRESENTANTE = " +
      Chave(PedidoNumero("CODIGO_REPRESENTANTE")) +
      "\n"
      "   AND IP.SEQUENCIAL_PRODUTO = PR.SEQUENCIAL_PRODUTO\n"
      "   AND IP.SEQUENCIAL_TABELA_PRECO = " +
      Chave(vSequencialTabelaPreco) +
      "\n"
      "   AND TP.SEQUENCIAL_TABELA_PRECO = IP.SEQUENCIAL_TABELA_PRECO\n"
      "   AND (NVL(TP.TIPO_PRECO, ' ') <> 'CO' OR IP.SEQUENCIAL_CONDICAO_PAGAMENTO = " +
      Chave(PedidoNumero("SEQUENCIAL_CONDICAO_PAGAMENTO")) + ")\n";
  const double nota = PedidoNumero("NOTA_DEVOLUCAO");
  if (nota > 0)
    sql +=
        "   AND PR.CODIGO_MATERIAL IN (SELECT IE.CODIGO_MATERIAL FROM korva_mat.item_entrada IE\n"
        "                               WHERE IE.SEQUENCIAL_NOTA_ENTRADA = " +
        Chave(nota) + ")\n";
  sql +=
      " GROUP BY SUBSTR(PR.DESCRICAO, 1, 70), PR.CODIGO_PRODUTO\n"
      " ORDER BY 1";
  const Variant codigo = F_PesquisaGlobal5->Open(sql, 2, 1, 1, pgWordSearch);
  if (codigo.IsNull()) return;
  Item("CODIGO_PRODUTO").SetValue(codigo);
  Codigo_ProdutoExit(Codigo_Produto);
}

void TF_DigitacaoPedidoDetalheProduto::Codigo_ProdutoKeyDown(TObject* /*Sender*/, Word& Key, TShiftState /*Shift*/) {
  if (Key == VK_F3 && B_Produto->Enabled) B_Produto->Click();
  // Enter in an empty product field leaves the form as "&Sair" does.
  if (Key == VK_RETURN && Codigo_Produto->Text().empty()) B_Sair->Click();
}

}  // namespace korva
