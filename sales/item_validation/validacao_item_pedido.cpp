/*
 * Decides whether an order item may be posted by comparing its row with what the database holds at
 * that moment. Each check either returns, and the post goes on, or leaves by an exception, so a
 * caller can run them one after another without testing results. They share only the order values
 * copied at construction and keep nothing between calls. AtualizaProduto is the one that writes to
 * the item, and it has to run before ValidaTabela, which searches by the product key it stores.
 */
#include "sales/item_validation/validacao_item_pedido.h"

#include <string>

#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/data/dataset.h"
#include "platform/data/field.h"
#include "platform/ui/dialogs.h"
#include "sales/orders/pedido_consultas.h"

namespace korva::sales {

// Abort raises, so nothing after a call to this runs; the focus is therefore moved before it, and
// callers need no return of their own.
void ValidacaoItemPedido::Recusa(const std::string& mensagem) const {
  MessageDlg(mensagem, mtWarning, TMsgDlgButtons{mbOK});
  if (pedido_.Refoca) pedido_.Refoca();
  Abort();
}

// COUNT(*) gives one row even for an order without items, so the result is read without an empty
// test.
int ValidacaoItemPedido::QuantidadeItensPedido() const {
  auto consulta = AbreConsulta("SELECT COUNT(*) QUANTIDADE FROM korva_ven.item_pedido WHERE sequencial_pedido = :pedido",
                               {{"pedido", pedido_.SEQUENCIAL_PEDIDO}});
  return consulta->FieldByName("QUANTIDADE").AsInteger();
}

// Only an insert adds to the count, so edits pass whatever the order holds. The comparison is >=
// because the new row comes on top of the stored ones: with a limit of 10, 9 stored items let the
// tenth in and 10 stored items refuse the eleventh.
void ValidacaoItemPedido::ValidaQuantidadeItens(const data::DataSet& item) const {
  if (pedido_.limite_itens_pedido <= 0 || item.State() != data::DataSetState::dsInsert) return;
  if (QuantidadeItensPedido() >= pedido_.limite_itens_pedido)
    Recusa("Quantidade de itens maior que a quantidade permitida.");
}

// The state and the old value are compared first, so an edit that leaves the shipping mode alone
// makes no query.
void ValidacaoItemPedido::ValidaFormaExpedicao(const data::DataSet& item) const {
  if (item.State() != data::DataSetState::dsEdit) return;
  const data::Field& modo = item.FieldByName("MODO_EMBARQUE");
  if (modo.AsString() == modo.OldValue().AsString()) return;
  if (!ExisteRegistro("SELECT id_item_pedido_lote FROM korva_ven.item_pedido_lote WHERE sequencial_item_pedido = :item",
                      {{"item", item.FieldByName("SEQUENCIAL_ITEM_PEDIDO").Value()}}))
    return;
  if (pedido_.Refoca) pedido_.Refoca();
  // The text travels in the exception instead of a dialog shown here, which is why this does not
  // go through Recusa.
  throw Exception(
      "Existe Expedição efetuada para este item!\rFaça o estorno para poder alterar a \"Forma de Expedição\"!");
}

void ValidacaoItemPedido::ValidaQuantidade(const data::DataSet& item) const {
  const data::Field& quantidade = item.FieldByName("QUANTIDADE");
  if (quantidade.AsFloat() <= 0)
    Recusa("Valor inválido para o campo quantidade.\rValor informado: " + FloatToStr(quantidade.AsFloat()));
}

// The search goes from the product code to its line and on to the agent's lines. A code that
// matches no product finds no row either and gets this same refusal.
void ValidacaoItemPedido::ValidaLinhaAgente(const data::DataSet& item) const {
  if (!ExisteRegistro("SELECT p.sequencial_produto FROM korva_ven.produto p, korva_ven.linha_representante l\n"
                      " WHERE p.sequencial_linha = l.sequencial_linha\n"
                      "   AND l.codigo_representante = :representante\n"
                      "   AND p.codigo_produto = :produto",
                      {{"representante", pedido_.CODIGO_REPRESENTANTE},
                       {"produto", Variant(item.FieldByName("CODIGO_PRODUTO").AsString())}}))
    Recusa(
        "Este produto pertence a uma linha que não está liberada para o agente.\rVerifique as preferências do "
        "cadastro do agente.");
}

// The key is stored before the weight is judged, so a refusal leaves the newly found key in the
// row still being edited.
void ValidacaoItemPedido::AtualizaProduto(data::DataSet& item) const {
  auto produto = AbreConsulta(
      "SELECT P.sequencial_produto SEQUENCIAL, P.PESO_LIQUIDO, M.TIPO_MATERIAL\n"
      "  FROM korva_ven.produto P, korva_mat.material M\n"
      " WHERE m.codigo_material = p.codigo_material AND p.Codigo_Produto = :produto",
      {{"produto", Variant(item.FieldByName("CODIGO_PRODUTO").AsString())}});
  item.FieldByName("SEQUENCIAL_PRODUTO").SetValue(produto->FieldByName("SEQUENCIAL").Value());
  // A material of type S passes with a weight of 0; the other types need a weight above 0.
  if (produto->FieldByName("PESO_LIQUIDO").AsFloat() <= 0 && produto->FieldByName("TIPO_MATERIAL").AsString() != "S")
    Recusa("Produto sem Peso Líquido Cadastrado!");
}

// Relies on SEQUENCIAL_PRODUTO matching the typed code. A null table equals no row in SQL, so it
// is refused as well.
void ValidacaoItemPedido::ValidaTabela(const data::DataSet& item, const Variant& tabela) const {
  if (!ExisteRegistro("SELECT sequencial_produto FROM korva_ven.item_preco\n"
                      " WHERE sequencial_produto = :produto AND sequencial_tabela_preco = :tabela",
                      {{"produto", item.FieldByName("SEQUENCIAL_PRODUTO").Value()}, {"tabela", tabela}}))
    Recusa("Este produto não pertence à esta tabela! ");
}

// Reads SITUACAO from the stored order rather than from an open data set, so an order invoiced
// since it was opened on screen is still caught.
void ValidacaoItemPedido::ValidaPedidoFaturado() const {
  auto pedido = AbreConsulta("SELECT SITUACAO FROM korva_ven.pedido WHERE sequencial_pedido = :pedido",
                             {{"pedido", pedido_.SEQUENCIAL_PEDIDO}});
  if (pedido->FieldByName("SITUACAO").AsString() == "F") {
    MessageDlg("Alteração não permitida! O Pedido já foi faturado!", mtError, TMsgDlgButtons{mbOK});
    Abort();
  }
}

// The first requirement not met ends the check, so the user sees one message at a time, with the
// focus on the edit it concerns.
void ValidacaoItemPedido::ValidaExigencias(const data::DataSet& item) const {
  // Differs from Recusa in taking the edit to focus from the caller; an empty callback is skipped.
  const auto recusa = [](const std::string& mensagem, const std::function<void()>& foco) {
    MessageDlg(mensagem, mtWarning, TMsgDlgButtons{mbOK});
    if (foco) foco();
    Abort();
  };
  if (pedido_.vExigeInfPedidoCompraXML) {
    // The item reference is read as a number, so 0 and negative values count as not given, while
    // the product reference below only has to be non-empty text.
    if (item.FieldByName("CODIGO_ITEM_PEDIDO_CLIENTE").AsFloat() <= 0)
      recusa("ATENÇÃO! É obrigatório informar o Item Pedido Cliente. Por favor verifique!",
             pedido_.FocaItemPedidoCliente);
    if (item.FieldByName("CODIGO_PRODUTO_CLIENTE").AsString().empty())
      recusa("ATENÇÃO! É obrigatório informar o Código Produto Cliente. Por favor verifique!",
             pedido_.FocaCodigoProdutoCliente);
  }
  if (pedido_.vExigeInfQtdeAuxiliar && item.FieldByName("MODO_EMBARQUE").AsString() == "B" &&
      item.FieldByName("QUANTIDADE_AUXILIAR").AsFloat() <= 0)
    recusa("ATENÇÃO! É obrigatório informar a Quantidade Auxiliar. Por favor verifique!",
           pedido_.FocaQuantidadeAuxiliar);
}

}  // namespace korva::sales

namespace korva::sales {

namespace {

// Compares with the value before the edit. A column the data set lacks counts as unchanged, so
// callers may name columns that are not always present.
bool Mudou(const data::DataSet& item, const char* nome) {
  const data::Field* campo = item.FindField(nome);
  return campo != nullptr && campo->AsVariant() != campo->OldValue();
}

void Erro(const std::string& mensagem) {
  MessageDlg(mensagem, mtError, TMsgDlgButtons{mbOK});
  Abort();
}

}  // namespace

// Stops changes to what a grouping of orders was built from. Only an edit that touches one of the
// listed columns leads to a query: changing QUANTIDADE from 10 to 12 does, changing a column
// outside the list does not.
void ValidacaoItemPedido::ValidaAgrupamento(const data::DataSet& item, bool pedidoPlataforma,
                                            bool criterioVisivel) const {
  if (item.State() != data::DataSetState::dsEdit || !pedido_.utilizaPedidoPlataforma) return;
  // The unit price counts as a change only while the billing criterion is visible; the columns in
  // the loop count in both cases.
  bool alterou = criterioVisivel && Mudou(item, "VALOR_UNITARIO");
  for (const char* nome : {"SEQUENCIAL_PRODUTO_FATURAMENTO", "UNIDADE_MEDIDA_FATURAMENTO", "QUANTIDADE_FATURAMENTO",
                           "VALOR_UNITARIO_FATURAMENTO", "SEQUENCIAL_PRODUTO", "QUANTIDADE"})
    alterou = alterou || Mudou(item, nome);
  if (!alterou) return;
  // A platform order is looked up as a member of a distribution, through its item rows. The branch
  // returns on its own, so the lookup for generated orders below is not made for it.
  if (pedidoPlataforma) {
    if (ExisteRegistro(
            "SELECT /*PRG# 270*/ * FROM (\n"
            "  SELECT NVL(COUNT(D.ID_DISTRIBUICAO_PEDIDO), 0) TEM_DISTRIBUICAO,\n"
            "         NVL(SUM(CASE WHEN N.SEQUENCIAL_NOTA_SAIDA IS NOT NULL AND NVL(N.SITUACAO, 'X') <> 'C'\n"
            "                      THEN 1 ELSE 0 END), 0) TEM_NOTA\n"
            "    FROM korva_ven.distribuicao_pedido D, korva_ven.item_distribuicao_pedido I, korva_mat.nota_saida N\n"
            "   WHERE I.ID_DISTRIBUICAO_PEDIDO = D.ID_DISTRIBUICAO_PEDIDO\n"
            "     AND I.SEQUENCIAL_PEDIDO = :pedido\n"
            "     AND N.SEQUENCIAL_PEDIDO (+) = D.SEQUENCIAL_PEDIDO)\n"
            " WHERE TEM_DISTRIBUICAO <> 0 AND TEM_NOTA = 1",
            {{"pedido", pedido_.SEQUENCIAL_PEDIDO}}))
      Erro("Alteração não permitida! O Pedido já foi agrupado pelo programa de Agrupamento de Pedidos!");
    return;
  }
  // Here the order is looked up as the result of a grouping, by its own key in
  // distribuicao_pedido; one row is enough to refuse.
  if (ExisteRegistro("SELECT /*PRG# 270*/ ID_DISTRIBUICAO_PEDIDO FROM korva_ven.distribuicao_pedido\n"
                     " WHERE SEQUENCIAL_PEDIDO = :pedido",
                     {{"pedido", pedido_.SEQUENCIAL_PEDIDO}}))
    Erro("Alteração não permitida! Este Pedido foi gerado pelo Agrupamento de Pedidos. É necessário Desfazer o "
         "Agrupamento para efetuar a alteração!");
}

// Applies only under the one company country code tested here and with a positive limit; otherwise
// no query is made.
void ValidacaoItemPedido::ValidaItensNota(const data::DataSet& item) const {
  if (pedido_.v_codigo_pais_empresa != 5860 || pedido_.v_total_itens_nota <= 0) return;
  auto outros = AbreConsulta(
      "SELECT /*PRG# 270*/ COUNT(*) QUANTIDADE FROM korva_ven.item_pedido\n"
      " WHERE SEQUENCIAL_PEDIDO = :pedido AND SEQUENCIAL_ITEM_PEDIDO <> :item",
      {{"pedido", pedido_.SEQUENCIAL_PEDIDO}, {"item", item.FieldByName("SEQUENCIAL_ITEM_PEDIDO").AsVariant()}});
  // The row being posted is left out of the count by its key and added back as 1, so editing a
  // stored item does not count it twice. With a limit of 20, editing one of 20 items gives 1 + 19
  // and passes, while 20 others give 21 and are refused.
  if (1 + outros->FieldByName("QUANTIDADE").AsInteger() > pedido_.v_total_itens_nota) {
    MessageDlg("Este pedido excedeu o total de " + FloatToStr(pedido_.v_total_itens_nota) +
                   " itens! Por favor, gere um novo pedido! ",
               mtError, TMsgDlgButtons{mbOK});
    if (pedido_.Refoca) pedido_.Refoca();
    Abort();
  }
}

}  // namespace korva::sales
