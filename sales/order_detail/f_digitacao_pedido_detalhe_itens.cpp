// The order detail's items: the cached item data set and its write statements, the add and change
// buttons that open the item form, the defaults of a new item and the save checks hung on the
// item data set.
#include <cmath>

#include "frame/korva_lookups.h"
#include "sales/order_detail/f_digitacao_pedido_detalhe.h"
#include "sales/order_item/f_digitacao_pedido_detalhe_produto.h"

namespace korva {

namespace {

constexpr double kSemPrecoMaximo = 1e12;

double Arredonda2(double valor) { return std::nearbyint(valor * 100.0) / 100.0; }

void Foca(TWinControl* controle) {
  if (controle != nullptr && controle->CanFocus()) controle->SetFocus();
}

}  // namespace

void TF_DigitacaoPedidoDetalhe::ConstroiItens() {
  B_Altera->Hint = "Altera Itens Pedido";
  B_Exclui->Hint = "Exclui Itens Pedido";
  B_Adiciona->OnClick = [this](TObject* Sender) { B_AdicionaClick(Sender); };
  B_Altera->OnClick = [this](TObject* Sender) { B_AlteraClick(Sender); };

  Q_Item_Pedido.SQL.SetText(
      "SELECT /*PRG# 270*/ IT.*, PR.CODIGO_PRODUTO, PR.DESCRICAO NOME,\n"
      "       ROUND(NVL(IT.QUANTIDADE, 0) * NVL(IT.VALOR_UNITARIO, 0), 2) VALOR_TOTAL\n"
      "  FROM korva_ven.item_pedido IT, korva_ven.produto PR\n"
      " WHERE PR.SEQUENCIAL_PRODUTO (+) = IT.SEQUENCIAL_PRODUTO\n"
      "   AND IT.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO\n"
      "   AND IT.SEQUENCIAL_ITEM_PEDIDO > 0\n"
      " ORDER BY IT.SEQUENCIAL_ITEM_PEDIDO");
  UpdQ_Item_Pedido.Name = "UpdQ_Item_Pedido";
  UpdQ_Item_Pedido.InsertSQL.SetText(
      "INSERT /*PRG# 270*/ INTO korva_ven.item_pedido\n"
      "  (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PRODUTO, SEQUENCIAL_PEDIDO, QUANTIDADE, VALOR_UNITARIO,\n"
      "   VALOR_UNITARIO_TABELA, DESCONTO, TIPO_UNIDADE_MEDIDA, MODO_EMBARQUE, PESO_MINIMO_NEGOCIADO,\n"
      "   VALOR_UNITARIO_MINIMO, CODIGO_ITEM_PEDIDO_CLIENTE, CODIGO_PRODUTO_CLIENTE, QUANTIDADE_AUXILIAR,\n"
      "   ID_CAMPANHA_FIFO, SEQUENCIAL_TABELA_PRECO, LIMITE_CREDITO_CLIENTE)\n"
      "VALUES\n"
      "  (:SEQUENCIAL_ITEM_PEDIDO, :SEQUENCIAL_PRODUTO, :SEQUENCIAL_PEDIDO, :QUANTIDADE, :VALOR_UNITARIO,\n"
      "   :VALOR_UNITARIO_TABELA, :DESCONTO, :TIPO_UNIDADE_MEDIDA, :MODO_EMBARQUE, :PESO_MINIMO_NEGOCIADO,\n"
      "   :VALOR_UNITARIO_MINIMO, :CODIGO_ITEM_PEDIDO_CLIENTE, :CODIGO_PRODUTO_CLIENTE, :QUANTIDADE_AUXILIAR,\n"
      "   :ID_CAMPANHA_FIFO, :SEQUENCIAL_TABELA_PRECO, :LIMITE_CREDITO_CLIENTE)");
  UpdQ_Item_Pedido.ModifySQL.SetText(
      "UPDATE /*PRG# 270*/ korva_ven.item_pedido\n"
      "   SET SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO,\n"
      "       QUANTIDADE = :QUANTIDADE, VALOR_UNITARIO = :VALOR_UNITARIO,\n"
      "       VALOR_UNITARIO_TABELA = :VALOR_UNITARIO_TABELA, DESCONTO = :DESCONTO,\n"
      "       TIPO_UNIDADE_MEDIDA = :TIPO_UNIDADE_MEDIDA, MODO_EMBARQUE = :MODO_EMBARQUE,\n"
      "       PESO_MINIMO_NEGOCIADO = :PESO_MINIMO_NEGOCIADO, VALOR_UNITARIO_MINIMO = :VALOR_UNITARIO_MINIMO,\n"
      "       CODIGO_ITEM_PEDIDO_CLIENTE = :CODIGO_ITEM_PEDIDO_CLIENTE,\n"
      "       CODIGO_PRODUTO_CLIENTE = :CODIGO_PRODUTO_CLIENTE, QUANTIDADE_AUXILIAR = :QUANTIDADE_AUXILIAR,\n"
      "       SEQUENCIAL_TABELA_PRECO = :SEQUENCIAL_TABELA_PRECO, QUANTIDADE_PESO_BRUTO = :QUANTIDADE_PESO_BRUTO,\n"
      "       QUANTIDADE_EXPEDIDO = :QUANTIDADE_EXPEDIDO, QUANTIDADE_PESO = :QUANTIDADE_PESO,\n"
      "       LIMITE_CREDITO_CLIENTE = :LIMITE_CREDITO_CLIENTE\n"
      " WHERE SEQUENCIAL_ITEM_PEDIDO = :OLD_SEQUENCIAL_ITEM_PEDIDO");
  UpdQ_Item_Pedido.DeleteSQL.SetText(
      "DELETE /*PRG# 270*/ FROM korva_ven.item_pedido WHERE SEQUENCIAL_ITEM_PEDIDO = :OLD_SEQUENCIAL_ITEM_PEDIDO");
  Q_Item_Pedido.SetUpdateObject(&UpdQ_Item_Pedido);
  Q_Item_Pedido.SetCachedUpdates(true);
  Q_Item_Pedido.AfterInsert = [this](data::DataSet& ds) { Q_Item_PedidoAfterInsert(ds); };
  Q_Item_Pedido.BeforePost = [this](data::DataSet& ds) { Q_Item_PedidoBeforePost(ds); };
  Q_Item_Pedido.AfterPost = [this](data::DataSet& ds) { Q_Item_PedidoAfterPost(ds); };
  AbrePrecoTabela = [this](const Variant& tabela) { return PrecoTabelaItem(tabela); };
}

void TF_DigitacaoPedidoDetalhe::B_AdicionaClick(TObject* /*Sender*/) { EditaItem(true); }

void TF_DigitacaoPedidoDetalhe::B_AlteraClick(TObject* /*Sender*/) {
  if (Q_Item_Pedido.Active() && !Q_Item_Pedido.IsEmpty()) EditaItem(false);
}

void TF_DigitacaoPedidoDetalhe::EditaItem(bool novo) {
  modifica_item = !novo;
  PreparaGravacaoItem(modifica_item);
  auto* form = new TF_DigitacaoPedidoDetalheProduto(nullptr, Lista);
  // The form is released and forgotten however the editing ends.
  struct Libera {
    TF_DigitacaoPedidoDetalhe& detalhe;
    TF_DigitacaoPedidoDetalheProduto* form;
    ~Libera() {
      detalhe.itemForm_ = nullptr;
      detalhe.modifica_item = false;
      form->Free();
    }
  } libera{*this, form};
  itemForm_ = form;
  if (novo)
    form->NovoRegistro(Q_Item_Pedido);
  else
    form->AlteraRegistro(Q_Item_Pedido);
  FinalizaEdicaoItem();
}

void TF_DigitacaoPedidoDetalhe::Q_Item_PedidoAfterInsert(data::DataSet& DataSet) {
  DataSet.FieldByName("SEQUENCIAL_ITEM_PEDIDO").SetAsFloat(ProximoValorSequencia("korva_ven.SQ_ITEM_PEDIDO"));
  DataSet.FieldByName("SEQUENCIAL_PEDIDO").SetValue(Campo("SEQUENCIAL_PEDIDO").Value());
  DataSet.FieldByName("TIPO_UNIDADE_MEDIDA").SetAsString("U");
  DataSet.FieldByName("DESCONTO").SetAsFloat(0);
  DataSet.FieldByName("MODO_EMBARQUE").SetAsString(pnlNotaDevolucao->Visible ? "B" : "L");
}

void TF_DigitacaoPedidoDetalhe::PreparaGravacaoItem(bool modifica) {
  sales::PedidoDoItem pedido;
  pedido.SEQUENCIAL_PEDIDO = Campo("SEQUENCIAL_PEDIDO").Value();
  pedido.CODIGO_REPRESENTANTE = Campo("CODIGO_REPRESENTANTE").Value();
  pedido.limite_itens_pedido = limite_itens_pedido;
  pedido.Refoca = [this] {
    if (itemForm_ != nullptr) Foca(itemForm_->ActiveControl());
  };
  // The customer's purchase-order and auxiliary-quantity requirements and the edits they focus
  // are not part of the item form yet: nothing is required.

  sales::ContextoPrecoItem preco;
  preco.ValidaTabelaPreco = ValorConfig("UTILIZA_TABELA_PRECO").AsInteger() == 1;
  if (data::Field* condicao = MainTable != nullptr ? MainTable->FindField("CONDICAO_DESCONTO_ACRESCER") : nullptr)
    preco.CONDICAO_DESCONTO_ACRESCER = condicao->AsInteger();
  preco.Refoca = pedido.Refoca;
  preco.FocaPreco = [this] {
    if (itemForm_ != nullptr) Foca(itemForm_->DBEdit3);
  };
  preco.FocaProduto = [this] {
    if (itemForm_ != nullptr) Foca(itemForm_->Codigo_Produto);
  };

  sales::ServicosItemPedido servicos;
  servicos.AbrePrecoTabela = [this](const Variant& tabela) { return AbrePrecoTabela(tabela); };
  servicos.UltrapassouLimiteCredito = [this](bool atualizaItem, double valor) {
    return UltrapassouLimiteCredito(atualizaItem, valor);
  };
  servicos.UltrapassouLimitePedido = [this](double valor) { return UltrapassouLimitePedido(valor); };
  // Daily limits are kept with the customer's credit position, which this form does not hold yet.
  servicos.UltrapassouLimiteDia = [](double) { return false; };
  servicos.TipoLimitePedido = [this]() -> std::string {
    if (!Q_Cliente.Active() || Q_Cliente.IsEmpty()) return "";
    return Q_Cliente.FieldByName("TIPO_LIMITE_PEDIDO").AsString();
  };
  servicos.modifica_item = modifica;
  gravacaoItem_ = std::make_unique<sales::GravacaoItemPedido>(Q_Item_Pedido, *MainTable, std::move(pedido),
                                                               std::move(preco), std::move(servicos));
}

void TF_DigitacaoPedidoDetalhe::Q_Item_PedidoBeforePost(data::DataSet& DataSet) {
  // A post from outside the item buttons gets the checks too.
  if (gravacaoItem_ == nullptr) PreparaGravacaoItem(DataSet.State() == data::dsEdit);
  DataSet.FieldByName("VALOR_TOTAL")
      .SetAsFloat(Arredonda2(DataSet.FieldByName("QUANTIDADE").AsFloat() *
                             DataSet.FieldByName("VALOR_UNITARIO").AsFloat()));
  gravacaoItem_->Q_Item_PedidoBeforePost();
}

void TF_DigitacaoPedidoDetalhe::Q_Item_PedidoAfterPost(data::DataSet& /*DataSet*/) {
  gravacaoItem_->Q_Item_PedidoAfterPost();
}

sales::LinhaPrecoTabela TF_DigitacaoPedidoDetalhe::PrecoTabelaItem(const Variant& tabela) {
  data::Query q("Data_Base");
  q.SQL.SetText(
      "SELECT /*PRG# 270*/ MAX(PRECO) PRECO, COUNT(*) QTDE\n"
      "  FROM korva_ven.item_preco\n"
      " WHERE SEQUENCIAL_TABELA_PRECO = :SEQUENCIAL_TABELA_PRECO\n"
      "   AND SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO");
  q.ParamByName("SEQUENCIAL_TABELA_PRECO").SetValue(tabela);
  q.ParamByName("SEQUENCIAL_PRODUTO").SetValue(Q_Item_Pedido.FieldByName("SEQUENCIAL_PRODUTO").Value());
  q.Open();
  sales::LinhaPrecoTabela linha;
  if (q.FieldByName("QTDE").AsInteger() > 0) {
    const double preco = q.FieldByName("PRECO").AsFloat();
    linha.VENDA_LIBERADA = 1;
    linha.PRECO_TABELA = preco;
    linha.PRECO_MINIMO = preco;
    linha.PRECO_MINIMO_TABELA = preco;
    // Item prices carry no maximum of their own.
    linha.PRECO_MAXIMO = kSemPrecoMaximo;
  }
  q.Close();
  return linha;
}

}  // namespace korva
