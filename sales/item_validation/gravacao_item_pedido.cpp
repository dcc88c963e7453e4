#include "sales/item_validation/gravacao_item_pedido.h"

#include <cmath>

#include "platform/base/exceptions.h"
#include "platform/data/dataset.h"
#include "platform/data/field.h"
#include "platform/data/query.h"
#include "platform/ui/dialogs.h"

namespace korva::sales {

namespace {

double Arredonda2(double valor) { return std::nearbyint(valor * 100.0) / 100.0; }

bool EmEdicao(const data::DataSet& ds) { return ds.State() == data::DataSetState::dsEdit; }

}  // namespace

GravacaoItemPedido::GravacaoItemPedido(data::DataSet& item, data::DataSet& pedido, PedidoDoItem dadosPedido,
                                       ContextoPrecoItem contextoPreco, ServicosItemPedido servicos)
    : item_(item),
      pedido_(pedido),
      validacao_(dadosPedido),
      validacaoPreco_(std::move(contextoPreco)),
      refoca_(dadosPedido.Refoca),
      servicos_(std::move(servicos)) {}

Variant GravacaoItemPedido::TabelaDoItem() {
  data::Field& doItem = item_.FieldByName("SEQUENCIAL_TABELA_PRECO");
  const Variant doPedido = pedido_.FieldByName("SEQUENCIAL_TABELA_PRECO").Value();
  // An item naming the order's own table follows the order's table.
  if (!doItem.IsNull() && doItem.AsFloat() == pedido_.FieldByName("SEQUENCIAL_TABELA_PRECO").AsFloat()) {
    doItem.Clear();
    return doPedido;
  }
  return doItem.IsNull() ? doPedido : doItem.Value();
}

void GravacaoItemPedido::ValidaPreco(const Variant& tabela) {
  const LinhaPrecoTabela linha = servicos_.AbrePrecoTabela(tabela);
  PrecoItem preco;
  preco.CODIGO_PRODUTO = item_.FieldByName("CODIGO_PRODUTO").AsFloat();
  preco.QUANTIDADE = item_.FieldByName("QUANTIDADE").AsFloat();
  preco.VALOR_UNITARIO = item_.FieldByName("VALOR_UNITARIO").AsFloat();
  preco.ID_CAMPANHA_FIFO = item_.FieldByName("ID_CAMPANHA_FIFO").AsFloat();
  preco.VALOR_UNITARIO_TABELA = item_.FieldByName("VALOR_UNITARIO_TABELA").Value();
  preco.VALOR_UNITARIO_MINIMO = item_.FieldByName("VALOR_UNITARIO_MINIMO").Value();
  preco.PESO_MINIMO_NEGOCIADO = item_.FieldByName("PESO_MINIMO_NEGOCIADO").Value();
  // The rules change the row even when they refuse (the FIFO minimum clears quantity and price),
  // so the row takes their values back either way.
  auto devolve = [&] {
    item_.FieldByName("QUANTIDADE").SetAsFloat(preco.QUANTIDADE);
    item_.FieldByName("VALOR_UNITARIO").SetAsFloat(preco.VALOR_UNITARIO);
    item_.FieldByName("VALOR_UNITARIO_TABELA").SetValue(preco.VALOR_UNITARIO_TABELA);
    item_.FieldByName("VALOR_UNITARIO_MINIMO").SetValue(preco.VALOR_UNITARIO_MINIMO);
    item_.FieldByName("PESO_MINIMO_NEGOCIADO").SetValue(preco.PESO_MINIMO_NEGOCIADO);
  };
  try {
    validacaoPreco_.Valida(preco, linha);
  } catch (const EAbort&) {
    devolve();
    throw;
  }
  devolve();
}

double GravacaoItemPedido::ValidaCredito() {
  const data::Field& total = item_.FieldByName("VALOR_TOTAL");
  double delta = EmEdicao(item_) ? total.AsFloat() - total.OldValue().AsDouble() : total.AsFloat();
  delta = Arredonda2(delta);
  if (EmEdicao(item_) && delta <= 0) return delta;

  auto recusa = [this](const std::string& mensagem) {
    MessageBox(mensagem, ".:: Advertência ::.", MB_OK + MB_ICONWARNING);
    if (refoca_) refoca_();
    Abort();
  };
  if (servicos_.UltrapassouLimiteCredito(true, delta))
    recusa("Valor do Pedido Ultrapassou o limite de Crédito do Cliente !");
  if (servicos_.TipoLimitePedido() == "D") {
    if (servicos_.UltrapassouLimiteDia(delta)) recusa("Valor do Pedido Ultrapassou o limite por Dia do Cliente !");
  } else if (servicos_.UltrapassouLimitePedido(delta)) {
    recusa("Valor do Pedido Ultrapassou o limite por Pedido do Cliente !");
  }
  return delta;
}

void GravacaoItemPedido::SomaTotalPedido(double delta) {
  if (pedido_.State() == data::DataSetState::dsBrowse) pedido_.Edit();
  data::Field& total = pedido_.FieldByName("VALOR_TOTAL");
  total.SetAsFloat(total.AsFloat() + delta);
}

void GravacaoItemPedido::AjustaUnidade() {
  data::Field& unidade = item_.FieldByName("TIPO_UNIDADE_MEDIDA");
  if (unidade.AsString() == "KG") unidade.SetAsString("P");
  else if (unidade.AsString() == "UN") unidade.SetAsString("U");
}

void GravacaoItemPedido::Q_Item_PedidoBeforePost() {
  const data::Field& quantidade = item_.FieldByName("QUANTIDADE");
  quantidadeAnterior_ = EmEdicao(item_) ? quantidade.OldValue().AsDouble() : 0;
  const Variant tabela = TabelaDoItem();
  validacao_.ValidaQuantidadeItens(item_);
  validacao_.ValidaFormaExpedicao(item_);
  validacao_.ValidaQuantidade(item_);
  validacao_.ValidaLinhaAgente(item_);
  validacao_.AtualizaProduto(item_);
  ValidaPreco(tabela);
  SomaTotalPedido(ValidaCredito());
  validacao_.ValidaTabela(item_, tabela);
  validacao_.ValidaPedidoFaturado();
  validacao_.ValidaExigencias(item_);
  AjustaUnidade();
}

void GravacaoItemPedido::Q_Item_PedidoAfterPost() {
  if (auto* consulta = dynamic_cast<data::Query*>(&item_); consulta != nullptr && consulta->CachedUpdates()) {
    consulta->ApplyUpdates();
    // Written rows leave the cache, so the next item's post does not write this one again.
    consulta->CommitUpdates();
  }
  if (servicos_.AtualizaPedidoAposItem) servicos_.AtualizaPedidoAposItem();

  if (!servicos_.corte_automatico_pedido || item_.FieldByName("MODO_EMBARQUE").AsString() != "L" ||
      !servicos_.EstoqueDisponivel)
    return;
  const std::optional<double> estoque =
      servicos_.EstoqueDisponivel(item_.FieldByName("TIPO_UNIDADE_MEDIDA").AsString() == "U");
  if (!estoque) return;
  double disponivel = *estoque;
  if (servicos_.modifica_item) disponivel += quantidadeAnterior_;
  if (item_.FieldByName("QUANTIDADE").AsFloat() > disponivel)
    MessageDlg("Estoque disponível insuficiente, a quantidade remanescente será incluída no corte de pedidos!",
               mtInformation, TMsgDlgButtons{mbOK});
}

}  // namespace korva::sales
