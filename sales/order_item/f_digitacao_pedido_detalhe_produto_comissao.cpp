// The item form's commission (the product's default and the user's right to change it), the
// automatic save after the last value field, the unit-type radio, and the stock shown beside the
// quantity: the commercial stock or the sales quota of the product.
#include "frame/korva_lookups.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/ui/dialogs.h"
#include "sales/order_detail/f_digitacao_pedido_detalhe.h"
#include "sales/order_item/f_digitacao_pedido_detalhe_produto.h"
#include "sales/orders/pedido_consultas.h"

namespace korva {

namespace {

// The commercial stock of a product's material by the configured stock version: production
// balance (1) or commercial balance (2), per box and weight, with the product's weight unit.
std::string SqlEstoqueVenda(int versao) {
  const std::string saldo =
      versao == 2 ? "S.QUANTIDADE_DISPONIVEL DISPONIVEL_CAIXA, S.PESO_DISPONIVEL DISPONIVEL_PESO,\n"
                    "       NVL(PR.CODIGO_UNIDADE_PESO, PR.CODIGO_UNIDADE_MEDIDA) UNIDADE_MEDIDA\n"
                    "  FROM TABLE(korva_mat.pkg_saldo_estoque.ppl_saldo_comercial_disponivel(:ALMOXARIFADO,\n"
                    "         :CODIGO_MATERIAL, TRUNC(SYSDATE), :DATA_EMBARQUE)) S, korva_ven.produto PR\n"
                  : "S.QTDE_DISPONIVEL_PRODUCAO DISPONIVEL_CAIXA, S.PESO_DISPONIVEL_PRODUCAO DISPONIVEL_PESO,\n"
                    "       NVL(PR.CODIGO_UNIDADE_PESO, PR.CODIGO_UNIDADE_MEDIDA) UNIDADE_MEDIDA\n"
                    "  FROM TABLE(korva_mat.pkg_saldo_estoque.ppl_saldo_disponivel(:EMPRESA, :ALMOXARIFADO,\n"
                    "         :CODIGO_MATERIAL, TRUNC(SYSDATE), :DATA_EMBARQUE)) S, korva_ven.produto PR\n";
  return "SELECT /*PRG# 271*/ " + saldo + " WHERE PR.CODIGO_PRODUTO = :CODIGO_PRODUTO";
}

bool Numerico(const data::Field* campo) { return campo != nullptr && !campo->IsNull(); }

}  // namespace

void TF_DigitacaoPedidoDetalheProduto::ConstroiComissaoEstoque() {
  lbComissao = Add<TLabel>("lbComissao", Tab_Geral);
  lbComissao->Caption = "Comissão";
  lbComissao->Visible = false;
  lbPercentualComissao = Add<TLabel>("lbPercentualComissao", Tab_Geral);
  lbPercentualComissao->Caption = "%";
  lbPercentualComissao->Visible = false;
  DBEdit1 = Add<TDBEdit>("DBEdit1", Tab_Geral);
  DBEdit1->SetDataSource(&DS_Item);
  DBEdit1->SetDataField("COMISSAO");
  DBEdit1->Visible = false;
  DBEdit1->OnExit = [this](TObject* s) { DBEdit1Exit(s); };
  DBEdit5->OnExit = [this](TObject* s) { DBEdit5Exit(s); };
  DBEdit5->OnKeyDown = [this](TObject*, Word& Key, TShiftState) {
    if (Key == VK_RETURN) AvancaParaNovoItem(true);
  };
  dbRgTipoUnidadeMedida->OnClick = [this](TObject* s) { dbRgTipoUnidadeMedidaClick(s); };
  dbRgTipoUnidadeMedida->OnExit = [this](TObject* s) { dbRgTipoUnidadeMedidaExit(s); };

  gbEstoqueComercial = Add<TGroupBox>("gbEstoqueComercial", Tab_Geral);
  gbEstoqueComercial->Caption = "Estoque Comercial";
  DS_Estoque_venda.SetDataSet(&Q_Estoque_venda);
  DBText_EstoqueCaixa = Add<TDBText>("DBText_EstoqueCaixa", gbEstoqueComercial);
  DBText_EstoqueCaixa->SetDataSource(&DS_Estoque_venda);
  DBText_EstoqueCaixa->SetDataField("DISPONIVEL_CAIXA");
  DBText_EstoquePeso = Add<TDBText>("DBText_EstoquePeso", gbEstoqueComercial);
  DBText_EstoquePeso->SetDataSource(&DS_Estoque_venda);
  DBText_EstoquePeso->SetDataField("DISPONIVEL_PESO");
  DBText_EstoqueUnidade = Add<TDBText>("DBText_EstoqueUnidade", gbEstoqueComercial);
  DBText_EstoqueUnidade->SetDataSource(&DS_Estoque_venda);
  DBText_EstoqueUnidade->SetDataField("UNIDADE_MEDIDA");
  B_AtualizaEstoque = Add<TSpeedButton>("B_AtualizaEstoque", gbEstoqueComercial);
  B_AtualizaEstoque->OnClick = [this](TObject*) {
    Q_Estoque_venda.Close();
    Estoque_Vendas(Codigo_Produto->Text());
  };
  Q_Estoque_venda.AfterOpen = [this](data::DataSet&) {
    for (const char* campo : {"DISPONIVEL_CAIXA", "DISPONIVEL_PESO"})
      if (data::Field* f = Q_Estoque_venda.FindField(campo)) f->DisplayFormat = ",0.000";
  };

  gbEstoqueCota = Add<TGroupBox>("gbEstoqueCota", Tab_Geral);
  gbEstoqueCota->Caption = "Estoque Vendas (Cota)";
  gbEstoqueCota->Visible = false;
  DS_Disponibilidade.SetDataSet(&Q_Disponibilidade);
  DBText_CotaDisponivel = Add<TDBText>("DBText_CotaDisponivel", gbEstoqueCota);
  DBText_CotaDisponivel->SetDataSource(&DS_Disponibilidade);
  DBText_CotaDisponivel->SetDataField("DISPONIVEL");
  DBText_CotaPeso = Add<TDBText>("DBText_CotaPeso", gbEstoqueCota);
  DBText_CotaPeso->SetDataSource(&DS_Disponibilidade);
  DBText_CotaPeso->SetDataField("DISPONIVEL_PESO");
  DBText_CotaUnidade = Add<TDBText>("DBText_CotaUnidade", gbEstoqueCota);
  DBText_CotaUnidade->SetDataSource(&DS_Disponibilidade);
  DBText_CotaUnidade->SetDataField("UNIDADE_MEDIDA");
  B_AtualizaCota = Add<TSpeedButton>("B_AtualizaCota", gbEstoqueCota);
  B_AtualizaCota->OnClick = [this](TObject*) { AbreDisponibilidade(); };
  Q_Disponibilidade.SQL.SetText(
      "SELECT /*PRG# 271*/ D.DISPONIVEL, D.DISPONIVEL * NVL(PR.PESO_LIQUIDO, 0) DISPONIVEL_PESO,\n"
      "       NVL(PR.CODIGO_UNIDADE_PESO, PR.CODIGO_UNIDADE_MEDIDA) UNIDADE_MEDIDA\n"
      "  FROM (SELECT korva_ven.pkg_disponibilidade_produto.estoque_disponivel_cota(:EMPRESA, :PRODUTO, :REGIAO,\n"
      "                 :SETOR, :EMISSAO, :CAMPANHA) DISPONIVEL FROM dual) D, korva_ven.produto PR\n"
      " WHERE PR.SEQUENCIAL_PRODUTO = :PRODUTO");
  Q_Disponibilidade.AfterOpen = [this](data::DataSet&) {
    for (const char* campo : {"DISPONIVEL", "DISPONIVEL_PESO"})
      if (data::Field* f = Q_Disponibilidade.FindField(campo)) f->DisplayFormat = ",0.000";
  };

  Q_Comissao.SQL.SetText(
      "SELECT /*PRG# 271*/ (SELECT NVL(MAX(C.UTILIZA_COMISSAO_PEDIDO), 0) FROM korva.config_korva C)\n"
      "         UTILIZA_COMISSAO_PEDIDO,\n"
      "       R.ID_TIPO_COMISSAO, TC.COMPOSICAO, NVL(PAR.ALTERA_COMISSAO_ITEM_PEDIDO, 0) ALTERA_COMISSAO_ITEM_PEDIDO\n"
      "  FROM korva_ven.pedido P, korva_fin.representante R, korva_fin.tipo_comissao TC, korva_ven.parametros PAR\n"
      " WHERE P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO\n"
      "   AND R.CODIGO_REPRESENTANTE = P.CODIGO_REPRESENTANTE\n"
      "   AND TC.ID_TIPO_COMISSAO (+) = R.ID_TIPO_COMISSAO\n"
      "   AND PAR.CODIGO_EMPRESA (+) = P.CODIGO_EMPRESA");
  Q_Parametro_Funcionario.SQL.SetText(
      "SELECT /*PRG# 271*/ NVL(PERMITE_VISUALIZAR_COMISSAO, 0) PERMITE_VISUALIZAR_COMISSAO,\n"
      "       NVL(MODO_ALTERACAO_COMISSAO, -1) MODO_ALTERACAO_COMISSAO,\n"
      "       NVL(PERMITE_DESATIVAR_VALIDACAO, 0) PERMITE_DESATIVAR_VALIDACAO,\n"
      "       NVL(VISUALIZA_CRITERIO_EXPEDICAO, 0) VISUALIZA_CRITERIO_EXPEDICAO\n"
      "  FROM korva_rh.funcionario WHERE UPPER(USERNAME) = USER");
  Q_CodigoProdutoClienteAnterior.SQL.SetText(
      "SELECT /*PRG# 271*/ IT.CODIGO_PRODUTO_CLIENTE\n"
      "  FROM korva_ven.item_pedido IT, korva_ven.pedido P, korva_ven.produto PR\n"
      " WHERE P.SEQUENCIAL_PEDIDO = IT.SEQUENCIAL_PEDIDO\n"
      "   AND PR.SEQUENCIAL_PRODUTO = IT.SEQUENCIAL_PRODUTO\n"
      "   AND PR.CODIGO_PRODUTO = :CODIGO_PRODUTO\n"
      "   AND P.CODIGO_CLIENTE = :CODIGO_CLIENTE AND P.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
      "   AND P.SEQUENCIAL_PEDIDO <> :SEQUENCIAL_PEDIDO\n"
      "   AND IT.CODIGO_PRODUTO_CLIENTE IS NOT NULL\n"
      " ORDER BY P.SEQUENCIAL_PEDIDO DESC, IT.SEQUENCIAL_ITEM_PEDIDO DESC");
}

int TF_DigitacaoPedidoDetalheProduto::ParametroFuncionario(const char* coluna) {
  if (!Q_Parametro_Funcionario.Active() || Q_Parametro_Funcionario.IsEmpty()) return 0;
  return Q_Parametro_Funcionario.FieldByName(coluna).AsInteger();
}

void TF_DigitacaoPedidoDetalheProduto::PosicionaComissao() {
  const bool descontoVisivel = DBEdit5->Visible;
  DBEdit1->Top = descontoVisivel ? 199 : 174;
  lbComissao->Top = lbPercentualComissao->Top = descontoVisivel ? 203 : 178;
  DBEdit1->Visible = lbComissao->Visible = lbPercentualComissao->Visible = true;
}

// Opening: the default warehouse, the user's parameters and the commission shown for an existing
// item, the billing-criterion tab and the stock boxes.
void TF_DigitacaoPedidoDetalheProduto::AbreComissaoEstoque() {
  auto almoxarifado = sales::AbreConsulta(
      "SELECT /*PRG# 271*/ P.ALMOXARIFADO_PADRAO FROM korva_ven.parametros P, korva_mat.v_almoxarifado A\n"
      " WHERE A.CODIGO_ALMOXARIFADO = P.ALMOXARIFADO_PADRAO AND A.CODIGO_EMPRESA = :EMPRESA",
      {{"EMPRESA", Pedido("CODIGO_EMPRESA").AsVariant()}});
  Codigo_Almoxarifado = almoxarifado->IsEmpty() || almoxarifado->FieldByName("ALMOXARIFADO_PADRAO").IsNull()
                            ? 0
                            : almoxarifado->FieldByName("ALMOXARIFADO_PADRAO").AsFloat();
  if (!NovoItem()) AbreDisponibilidade();

  DBEdit1->Visible = lbComissao->Visible = lbPercentualComissao->Visible = false;
  Q_Parametro_Funcionario.Close();
  Q_Parametro_Funcionario.Open();
  if (!NovoItem()) {
    Q_Comissao.Close();
    Q_Comissao.ParamByName("SEQUENCIAL_PEDIDO").SetValue(Pedido("SEQUENCIAL_PEDIDO").AsVariant());
    Q_Comissao.Open();
    if (!Q_Comissao.IsEmpty() && Q_Comissao.FieldByName("ALTERA_COMISSAO_ITEM_PEDIDO").AsInteger() == 1 &&
        ParametroFuncionario("PERMITE_VISUALIZAR_COMISSAO") == 1) {
      // A changed item's commission is checked against the product's default commission too.
      const Variant padrao = ComissaoDoProduto();
      OldComissao = padrao.IsNullOrEmpty() ? 0 : padrao.AsDouble();
      PosicionaComissao();
    }
  }
  chkDesativarContrato->Visible = ParametroFuncionario("PERMITE_DESATIVAR_VALIDACAO") == 1;
}

void TF_DigitacaoPedidoDetalheProduto::AbreDisponibilidade() {
  Q_Disponibilidade.Close();
  if (sequencial_produto == 0) return;
  Q_Disponibilidade.ParamByName("EMPRESA").SetValue(Pedido("CODIGO_EMPRESA").AsVariant());
  Q_Disponibilidade.ParamByName("PRODUTO").SetAsFloat(sequencial_produto);
  Q_Disponibilidade.ParamByName("REGIAO").SetValue(Pedido("SEQUENCIAL_REGIAO_VENDA").AsVariant());
  Q_Disponibilidade.ParamByName("SETOR").SetValue(Pedido("SEQUENCIAL_SETOR_VENDA").AsVariant());
  Q_Disponibilidade.ParamByName("EMISSAO").SetValue(Pedido("DATA_EMISSAO").AsVariant());
  Q_Disponibilidade.ParamByName("CAMPANHA").SetValue(Item("ID_CAMPANHA_FIFO").AsVariant());
  Q_Disponibilidade.Open();
}

void TF_DigitacaoPedidoDetalheProduto::Estoque_Vendas(const std::string& codigo) {
  if (!gbEstoqueComercial->Visible) return;
  const Variant versao = ValorConfig("VERSAO_ESTOQUE_COMERCIAL");
  Q_Estoque_venda.Close();
  Q_Estoque_venda.SQL.SetText(SqlEstoqueVenda(versao.IsNullOrEmpty() ? 1 : static_cast<int>(versao.AsDouble())));
  if (data::Param* empresa = Q_Estoque_venda.GetParams().FindParam("EMPRESA"))
    empresa->SetValue(Pedido("CODIGO_EMPRESA").AsVariant());
  Q_Estoque_venda.ParamByName("ALMOXARIFADO").SetAsFloat(Codigo_Almoxarifado);
  Q_Estoque_venda.ParamByName("CODIGO_PRODUTO").SetAsString(codigo);
  Q_Estoque_venda.ParamByName("CODIGO_MATERIAL")
      .SetValue(BuscaValor("korva_ven.produto", "codigo_material", "codigo_produto", "", Variant(codigo)));
  // The stock up to the order's shipping date, else its delivery date, else today.
  Variant data = Pedido("DATA_EMBARQUE").AsVariant();
  if (data.IsNullOrEmpty()) data = Pedido("DATA_ENTREGA").AsVariant();
  if (data.IsNullOrEmpty()) data = Variant(static_cast<double>(static_cast<long long>(DataServidor())));
  Q_Estoque_venda.ParamByName("DATA_EMBARQUE").SetValue(data);
  Q_Estoque_venda.Open();
}

Variant TF_DigitacaoPedidoDetalheProduto::ComissaoDoProduto() {
  auto pacote = sales::AbreConsulta(
      "SELECT /*PRG# 271*/ korva_ven.pkg_pedido.comissao(:PEDIDO, :PRODUTO, :TABELA) COMISSAO FROM dual",
      {{"PEDIDO", Pedido("SEQUENCIAL_PEDIDO").AsVariant()},
       {"PRODUTO", Variant(sequencial_produto)},
       {"TABELA", Variant(vSequencialTabelaPreco)}});
  return pacote->FieldByName("COMISSAO").Value();
}

void TF_DigitacaoPedidoDetalheProduto::ComissaoPadrao() {
  Q_Comissao.Close();
  Q_Comissao.ParamByName("SEQUENCIAL_PEDIDO").SetValue(Pedido("SEQUENCIAL_PEDIDO").AsVariant());
  Q_Comissao.Open();
  if (Q_Comissao.IsEmpty() || Q_Comissao.FieldByName("ALTERA_COMISSAO_ITEM_PEDIDO").AsInteger() != 1 ||
      ParametroFuncionario("PERMITE_VISUALIZAR_COMISSAO") != 1)
    return;
  const Variant comissao = ComissaoDoProduto();
  if (Q_Comissao.FieldByName("UTILIZA_COMISSAO_PEDIDO").AsInteger() == 0 &&
      !Q_Comissao.FieldByName("ID_TIPO_COMISSAO").IsNull() && Q_Comissao.FieldByName("COMPOSICAO").AsString() != "R" &&
      comissao.IsNullOrEmpty()) {
    MessageDlg("Verifique a configuração do Tipo de Comissão do Agente: !", mtWarning, {mbOK});
    Abort();
  }
  if (MainTable->State() != data::dsEdit && MainTable->State() != data::dsInsert) MainTable->Edit();
  const double valor = comissao.IsNullOrEmpty() ? 0 : comissao.AsDouble();
  if (NovoItem() || Item("COMISSAO").IsNull()) Item("COMISSAO").SetValue(comissao);
  OldComissao = valor;
  PosicionaComissao();
}

bool TF_DigitacaoPedidoDetalheProduto::ValidaPermissaoUsuario(double comissao) {
  if (ParametroFuncionario("PERMITE_VISUALIZAR_COMISSAO") != 1) return true;
  const int modo = ParametroFuncionario("MODO_ALTERACAO_COMISSAO");
  if (modo == 0 && comissao < OldComissao) {
    MessageDlg("Usuário não possui permissão para reduzir o percentual de comissão!", mtInformation, {mbOK});
    return false;
  }
  if (modo == 1 && comissao > OldComissao) {
    MessageDlg("Usuário não possui permissão para aumentar o percentual de comissão!", mtInformation, {mbOK});
    return false;
  }
  return true;
}

void TF_DigitacaoPedidoDetalheProduto::CodigoProdutoClienteAnterior() {
  const std::string codigo = Item("CODIGO_PRODUTO").AsString();
  if (!vExigeInfPedidoCompraXML || codigo.empty() || !Item("CODIGO_PRODUTO_CLIENTE").AsString().empty()) return;
  Q_CodigoProdutoClienteAnterior.Close();
  Q_CodigoProdutoClienteAnterior.ParamByName("CODIGO_PRODUTO").SetAsString(codigo);
  Q_CodigoProdutoClienteAnterior.ParamByName("CODIGO_CLIENTE").SetValue(Pedido("CODIGO_CLIENTE").AsVariant());
  Q_CodigoProdutoClienteAnterior.ParamByName("CODIGO_EMPRESA").SetValue(Pedido("CODIGO_EMPRESA").AsVariant());
  Q_CodigoProdutoClienteAnterior.ParamByName("SEQUENCIAL_PEDIDO").SetValue(Pedido("SEQUENCIAL_PEDIDO").AsVariant());
  Q_CodigoProdutoClienteAnterior.Open();
  if (!Q_CodigoProdutoClienteAnterior.IsEmpty())
    Item("CODIGO_PRODUTO_CLIENTE").SetValue(Q_CodigoProdutoClienteAnterior.FieldByName("CODIGO_PRODUTO_CLIENTE").Value());
}

// Leaving the unit price saves the item when no further value field follows: a new item goes on
// to the next one, a changed item is saved and the form closed.
void TF_DigitacaoPedidoDetalheProduto::DBEdit3Exit(TObject* Sender) {
  Valor_Total();
  if (avancando_ || Lista.origem == "BO" || DBEdit5->Visible || DBEdit1->Visible) return;
  if (!Numerico(MainTable->FindField("VALOR_UNITARIO")) || Item("VALOR_UNITARIO").AsFloat() <= 0 ||
      Item("QUANTIDADE").AsFloat() <= 0 || Tab_Exportacao->TabVisible)
    return;
  Codigo_Produto->Enabled = B_Produto->Enabled;
  if (NovoItem())
    AvancaParaNovoItem(true);
  else
    B_GravaClick(Sender);
}

void TF_DigitacaoPedidoDetalheProduto::DBEdit5Exit(TObject* /*Sender*/) {
  Valor_Total();
  if (avancando_ || DBEdit1->Visible || Item("VALOR_UNITARIO").AsFloat() <= 0) return;
  Codigo_Produto->Enabled = true;
  AvancaParaNovoItem(true);
}

void TF_DigitacaoPedidoDetalheProduto::DBEdit1Exit(TObject* /*Sender*/) {
  Valor_Total();
  if (avancando_) return;
  Codigo_Produto->Enabled = true;
  AvancaParaNovoItem(true);
}

void TF_DigitacaoPedidoDetalheProduto::AvancaParaNovoItem(bool avanca) {
  if (!avanca || avancando_) return;
  if (Item("CODIGO_PRODUTO").AsString().empty() || !Codigo_Produto->Enabled || !NovoItem()) return;
  avancando_ = true;
  try {
    B_Novo->Click();
  } catch (...) {
    avancando_ = false;
    throw;
  }
  avancando_ = false;
}

void TF_DigitacaoPedidoDetalheProduto::dbRgTipoUnidadeMedidaClick(TObject* /*Sender*/) { Item("QUANTIDADE").Clear(); }

void TF_DigitacaoPedidoDetalheProduto::dbRgTipoUnidadeMedidaExit(TObject* /*Sender*/) {
  if (MainTable->State() == data::dsEdit || MainTable->State() == data::dsInsert) {
    Item("QUANTIDADE").DisplayFormat = "###,###,##0.000";
    if (data::Field* descricao = MainTable->FindField("DESC_UNIDADE"))
      descricao->SetAsString(Item("TIPO_UNIDADE_MEDIDA").AsString() != "U" ? "QUILOS" : "UNIDADE");
    CalculaMedias();
  }
  const Variant nome =
      BuscaValor("korva_ven.produto", "descricao", "codigo_produto", "", Variant(Codigo_Produto->Text()));
  Item("NOME").SetValue(nome);
}

}  // namespace korva
