// The order detail's side of saving an item: what the item checks read of the order, the list,
// the configuration and the item form, the price lookup of the item's product and the customer's
// daily order limit.
#include <algorithm>
#include <cmath>

#include "platform/base/format.h"

#include "frame/korva_lookups.h"
#include "sales/item_validation/preco_tabela.h"
#include "sales/order_detail/f_digitacao_pedido_detalhe.h"
#include "sales/order_item/f_digitacao_pedido_detalhe_produto.h"
#include "sales/orders/pedido_consultas.h"

namespace korva {

namespace {

void Foca(TWinControl* controle) {
  if (controle != nullptr && controle->CanFocus()) controle->SetFocus();
}

double NumeroDe(const data::DataSet& ds, const char* nome) {
  const data::Field* f = ds.FindField(nome);
  return f == nullptr || f->IsNull() ? 0.0 : f->AsFloat();
}

std::string TextoConfig(const char* coluna) {
  const Variant v = ValorConfig(coluna);
  return v.IsNullOrEmpty() ? std::string() : v.AsString();
}

}  // namespace

void TF_DigitacaoPedidoDetalhe::PreparaGravacaoItem(bool modifica) {
  data::Query& parametros = Lista.cabecalho.Q_Parametros;
  const bool temParametros = parametros.Active() && !parametros.IsEmpty();

  sales::PedidoDoItem pedido;
  pedido.SEQUENCIAL_PEDIDO = Campo("SEQUENCIAL_PEDIDO").Value();
  pedido.CODIGO_REPRESENTANTE = Campo("CODIGO_REPRESENTANTE").Value();
  pedido.limite_itens_pedido = limite_itens_pedido;
  pedido.Refoca = [this] {
    if (itemForm_ != nullptr && itemForm_->Visible) itemForm_->FocaEditAposMensagem();
  };
  pedido.vExigeInfPedidoCompraXML = vExigeInfPedidoCompraXML == 1;
  pedido.vExigeInfQtdeAuxiliar = vExigeInfQtdeAuxiliar == 1;
  pedido.FocaItemPedidoCliente = [this] {
    if (itemForm_ != nullptr) Foca(itemForm_->edtItemPedidoCliente);
  };
  pedido.FocaCodigoProdutoCliente = [this] {
    if (itemForm_ != nullptr) Foca(itemForm_->edtCodigoProdutoCliente);
  };
  pedido.FocaQuantidadeAuxiliar = [this] {
    if (itemForm_ != nullptr) Foca(itemForm_->DBEdit10);
  };
  pedido.FocaPreco = [this] {
    if (itemForm_ != nullptr && itemForm_->Visible) Foca(itemForm_->DBEdit3);
  };
  pedido.origem = Lista.origem;
  pedido.vExibirQtdeNegociadaMixProduto = Lista.vExibirQtdeNegociadaMixProduto;
  pedido.ProcessoSimplificadoExpedicaoManual = itemForm_ != nullptr && itemForm_->ProcessoSimplificadoExpedicaoManual;
  pedido.v_codigo_pais_empresa = v_codigo_pais_empresa;
  pedido.v_total_itens_nota = v_total_itens_nota;
  pedido.valorUnitarioTabelaDoPreco = TextoConfig("valor_unitario_tabela_preco") == "T";
  pedido.utilizaPedidoPlataforma = TextoConfig("utiliza_pedido_plataforma") == "1";
  pedido.sequencial_linha = itemForm_ != nullptr ? itemForm_->sequencial_linha : sequencial_linha;

  sales::ContextoPrecoItem preco;
  preco.item_pedido_abaixo_tabela =
      temParametros ? static_cast<int>(NumeroDe(parametros, "ITEM_PEDIDO_ABAIXO_TABELA")) : 0;
  preco.ValidaTabelaPreco = ValidaTabelaPreco();
  preco.CONDICAO_DESCONTO_ACRESCER = static_cast<int>(NumeroDe(*MainTable, "CONDICAO_DESCONTO_ACRESCER"));
  Q_Categoria.Close();
  Q_Categoria.ParamByName("SEQUENCIAL_CATEGORIA_PEDIDO").SetValue(Campo("SEQUENCIAL_CATEGORIA_PEDIDO").AsVariant());
  Q_Categoria.Open();
  preco.necessitaAprovacao = !Q_Categoria.IsEmpty() && Q_Categoria.FindField("NECESSITA_APROVACAO") != nullptr &&
                             Q_Categoria.FieldByName("NECESSITA_APROVACAO").AsString() == "S";
  preco.calculoMetodoO = TextoConfig("CALCULO_FATURAMENTO") == "METODO_O";
  preco.Refoca = pedido.Refoca;
  preco.FocaPreco = pedido.FocaPreco;
  preco.FocaProduto = [this] {
    if (itemForm_ != nullptr) Foca(itemForm_->Codigo_Produto);
  };

  sales::ServicosItemPedido servicos;
  servicos.AbrePrecoTabela = [this](const Variant& tabela, double quantidade) {
    return AbrePrecoTabela(tabela, quantidade);
  };
  servicos.UltrapassouLimiteCredito = [this](bool atualizaItem, double valor) {
    return UltrapassouLimiteCredito(atualizaItem, valor);
  };
  servicos.UltrapassouLimitePedido = [this](double valor) { return UltrapassouLimitePedido(valor); };
  servicos.UltrapassouLimiteDia = [this](double valor) { return UltrapassouLimiteDia(valor); };
  servicos.TipoLimitePedido = [this]() -> std::string {
    if (!Q_Cliente.Active() || Q_Cliente.IsEmpty()) return "";
    return Q_Cliente.FieldByName("TIPO_LIMITE_PEDIDO").AsString();
  };
  servicos.ReabreCliente = [this] {
    Q_Credito_Cliente.Close();
    AbreCliente();
  };
  servicos.LimpaAtualizacaoCredito = [this] { vExecutouAtualizacaoLimiteCredCliente = false; };
  servicos.old_sequencial_produto = &old_sequencial_produto;
  servicos.Formulario = [this]() -> std::optional<sales::FormularioItem> {
    if (itemForm_ == nullptr) return std::nullopt;
    TF_DigitacaoPedidoDetalheProduto& f = *itemForm_;
    sales::FormularioItem form;
    form.MediaQuantidade = f.MediaQuantidade;
    form.MediaPeso = f.MediaPeso;
    form.xPeso = f.xPeso;
    form.Quantidade = f.Quantidade;
    form.lbMedia = f.lbMedia->Caption;
    form.LimpaMedia = [&f] {
      // The label is read as a number: the separator that is not the decimal one goes.
      const char milhar = ModuleFormatSettings().DecimalSeparator == ',' ? '.' : ',';
      std::string legenda = f.lbMedia->Caption;
      legenda.erase(std::remove(legenda.begin(), legenda.end(), milhar), legenda.end());
      f.lbMedia->Caption = legenda;
      return legenda;
    };
    form.vUnidadeMedida = f.vUnidadeMedida;
    form.vVisualizaCriterioFat = f.vVisualizaCriterioFat == 1;
    form.VerificaExpedicao = [&f] { f.VerificaExpedicao(); };
    form.validaTabelaPrecoItem = [&f] { f.validaTabelaPrecoItem(&f); };
    form.ValidaPermissaoUsuario = [&f](double comissao) { return f.ValidaPermissaoUsuario(comissao); };
    form.FocaCriterioUnidade = [&f] { Foca(f.DBEdit6); };
    return form;
  };
  servicos.EstoqueDisponivel = [this](bool unidades) -> std::optional<double> {
    if (itemForm_ == nullptr) return std::nullopt;
    data::Query& estoque = itemForm_->Q_Estoque_venda;
    if (!estoque.Active() || estoque.IsEmpty()) return 0.0;
    return estoque.FieldByName(unidades ? "DISPONIVEL_CAIXA" : "DISPONIVEL_PESO").AsFloat();
  };
  servicos.AtualizaPedidoAposItem = [this] {
    ReabrePeso();
    vExecutouAtualizacaoLimiteCredCliente = false;
    HabilitaCondicaoPagamento();
    AbreCreditoCliente();
  };
  servicos.corte_automatico_pedido = temParametros && NumeroDe(parametros, "CORTE_AUTOMATICO_PEDIDO") == 1;
  servicos.modifica_item = modifica;
  gravacaoItem_ = std::make_unique<sales::GravacaoItemPedido>(Q_Item_Pedido, *MainTable, std::move(pedido),
                                                               std::move(preco), std::move(servicos));
}

void TF_DigitacaoPedidoDetalhe::Q_Item_PedidoBeforePost(data::DataSet& DataSet) {
  // A post from outside the item buttons gets the checks too.
  if (gravacaoItem_ == nullptr) PreparaGravacaoItem(DataSet.State() == data::dsEdit);
  gravacaoItem_->Q_Item_PedidoBeforePost();
}

void TF_DigitacaoPedidoDetalhe::Q_Item_PedidoAfterPost(data::DataSet& /*DataSet*/) {
  gravacaoItem_->Q_Item_PedidoAfterPost();
  if (itemForm_ != nullptr) old_sequencial_produto = NumeroDe(Q_Item_Pedido, "SEQUENCIAL_PRODUTO");
}

sales::LinhaPrecoTabela TF_DigitacaoPedidoDetalhe::AbrePrecoTabela(const Variant& tabela, double quantidade) {
  sales::ParametrosPrecoTabela p = sales::ParametrosDoPedido(*MainTable);
  p.tabela = tabela;
  p.produto = Q_Item_Pedido.FieldByName("SEQUENCIAL_PRODUTO").AsVariant();
  p.linha = Variant(itemForm_ != nullptr ? itemForm_->sequencial_linha : sequencial_linha);
  p.quantidadePrevista = quantidade;
  p.item = Q_Item_Pedido.FieldByName("SEQUENCIAL_ITEM_PEDIDO").AsVariant();
  p.campanha = Q_Item_Pedido.FieldByName("ID_CAMPANHA_FIFO").AsVariant();
  return sales::AbrePrecoTabela(Q_PPL_TABELA_PRECO, p);
}

// The day's other orders of the customer (of its branches and head office when it has a network
// limit), each item valued as the order grid values it, against the daily limit.
bool TF_DigitacaoPedidoDetalhe::UltrapassouLimiteDia(double valorPendente) {
  if (!Q_Credito_Cliente.Active()) AbreCreditoCliente();
  double limite = 0, limiteRede = 0;
  try {
    const double doCliente = Q_Credito_Cliente.FieldByName("VALOR_LIMITE_PEDIDO").AsFloat();
    limiteRede = Q_Credito_Cliente.FieldByName("VALOR_LIMITE_PEDIDO_REDE").AsFloat();
    if (doCliente > 0) limite = doCliente;
    else if (doCliente == 0 && limiteRede > 0) limite = limiteRede;
  } catch (const Exception&) {
    limite = 0;  // an unreadable limit counts as none
  }
  const Variant cliente = Q_Cliente.Active() && !Q_Cliente.IsEmpty() ? Q_Cliente.FieldByName("CODIGO_CLIENTE").AsVariant()
                                                                      : Campo("CODIGO_CLIENTE").AsVariant();
  auto dia = sales::AbreConsulta(
      "SELECT /*PRG# 270*/ NVL(SUM(ROUND(IT.VALOR_UNITARIO *\n"
      "         CASE WHEN NVL(IT.EXPEDIDO, 0) = 1 THEN\n"
      "                CASE WHEN IT.TIPO_UNIDADE_MEDIDA = 'U' AND NVL(PR.CODIGO_UNIDADE_PESO, PR.CODIGO_UNIDADE_MEDIDA) = 'KG'\n"
      "                       THEN CASE WHEN NVL(IT.QUANTIDADE_PESO, 0) <> 0 THEN IT.QUANTIDADE_PESO\n"
      "                                 ELSE IT.QUANTIDADE * PR.PESO_LIQUIDO END\n"
      "                     WHEN IT.TIPO_UNIDADE_MEDIDA = 'U'\n"
      "                       THEN CASE WHEN NVL(IT.QUANTIDADE_EXPEDIDO, 0) <> 0 THEN IT.QUANTIDADE_EXPEDIDO\n"
      "                                 ELSE IT.QUANTIDADE END\n"
      "                     ELSE CASE WHEN NVL(IT.QUANTIDADE_PESO, 0) <> 0 THEN IT.QUANTIDADE_PESO ELSE IT.QUANTIDADE END\n"
      "                END\n"
      "              WHEN IT.TIPO_UNIDADE_MEDIDA = 'U' AND NVL(PR.CODIGO_UNIDADE_PESO, PR.CODIGO_UNIDADE_MEDIDA) = 'KG'\n"
      "                THEN IT.QUANTIDADE * PR.PESO_LIQUIDO\n"
      "              ELSE IT.QUANTIDADE END, 2)), 0) VALOR_TOTAL\n"
      "  FROM korva_ven.pedido P, korva_ven.item_pedido IT, korva_ven.produto PR\n"
      " WHERE IT.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO\n"
      "   AND PR.SEQUENCIAL_PRODUTO = IT.SEQUENCIAL_PRODUTO\n"
      "   AND TRUNC(P.DATA_EMISSAO) = :P_DATA_EMISSAO\n"
      "   AND P.SEQUENCIAL_PEDIDO <> :P_SEQUENCIAL_PEDIDO\n"
      "   AND NVL(P.SITUACAO, ' ') <> 'C'\n"
      "   AND ((NVL(:LIMITE_REDE, 0) = 0 AND P.CODIGO_CLIENTE = :P_CODIGO_CLIENTE)\n"
      "        OR (NVL(:LIMITE_REDE, 0) > 0 AND P.CODIGO_CLIENTE IN (\n"
      "              SELECT F.CODIGO_CLIENTE FROM korva_fin.cliente F, korva_fin.cliente C\n"
      "               WHERE C.CODIGO_CLIENTE = :P_CODIGO_CLIENTE\n"
      "                 AND ((F.CGC_MATRIZ = C.CGC_MATRIZ AND F.CGC <> C.CGC_MATRIZ) OR F.CGC = C.CGC_MATRIZ))))",
      {{"P_CODIGO_CLIENTE", cliente},
       {"P_SEQUENCIAL_PEDIDO", Campo("SEQUENCIAL_PEDIDO").AsVariant()},
       {"P_DATA_EMISSAO", Variant(std::floor(Campo("DATA_EMISSAO").AsFloat()))},
       {"LIMITE_REDE", Variant(limiteRede)}});
  const double doDia = dia->FieldByName("VALOR_TOTAL").AsFloat();
  if (limite - doDia <= 0) return false;
  return limite - doDia < Campo("VALOR_TOTAL").AsFloat() + valorPendente;
}

}  // namespace korva
