// The item's own price table (orders whose configuration lets each item carry one) with its checks
// against the order, and the FIFO campaign an item can be attached to.
#include "frame/korva_lookups.h"
#include "frame/search/pesquisa_global5.h"
#include "platform/base/exceptions.h"
#include "platform/ui/dialogs.h"
#include "sales/order_detail/f_digitacao_pedido_detalhe.h"
#include "sales/order_item/f_digitacao_pedido_detalhe_produto.h"
#include "sales/orders/pedido_consultas.h"

namespace korva {

void TF_DigitacaoPedidoDetalheProduto::ConstroiTabelaCampanha() {
  pnlTabelaPreco = Add<TPanel>("pnlTabelaPreco", Tab_Geral);
  pnlTabelaPreco->Caption = "Tabela Preço";
  pnlTabelaPreco->Visible = false;
  DS_TabelaPreco.SetDataSet(&Q_TabelaPreco);
  cmbTabelaPreco = Add<TDBLookupComboBox>("cmbTabelaPreco", pnlTabelaPreco);
  cmbTabelaPreco->ListSource = &DS_TabelaPreco;
  cmbTabelaPreco->KeyField = "SEQUENCIAL_TABELA_PRECO";
  cmbTabelaPreco->ListField = "DESCRICAO";
  cmbTabelaPreco->OnClick = [this](TObject* s) { cmbTabelaPrecoCloseUp(s); };
  cmbTabelaPreco->OnExit = [this](TObject* s) { cmbTabelaPrecoExit(s); };

  pnlCampanha = Add<TPanel>("pnlCampanha", Tab_Geral);
  pnlCampanha->Caption = "Campanha";
  pnlCampanha->Visible = false;
  edtI_CamanhaFIFO = Add<TDBEdit>("edtI_CamanhaFIFO", pnlCampanha);
  edtI_CamanhaFIFO->SetDataSource(&DS_Item);
  edtI_CamanhaFIFO->SetDataField("ID_CAMPANHA_FIFO");
  edtI_CamanhaFIFO->OnExit = [this](TObject* s) { edtI_CamanhaFIFOExit(s); };
  edtI_CamanhaFIFO->OnKeyDown = [this](TObject*, Word& Key, TShiftState) {
    if (Key == VK_F3 && B_Campanha->Enabled) B_Campanha->Click();
  };
  B_Campanha = Add<TSpeedButton>("B_Campanha", pnlCampanha);
  B_Campanha->OnClick = [this](TObject* s) { B_CampanhaClick(s); };
  DBText_DescricaoCampanha = Add<TDBText>("DBText_DescricaoCampanha", pnlCampanha);
  DBText_DescricaoCampanha->SetDataSource(&DS_Item);
  DBText_DescricaoCampanha->SetDataField("DESCRICAO_CAMPANHA");
}

// The tables the order may use (the customer's, else the agent's) of the order's unit variation
// and, for a varying order, of its negotiated-quantity kind.
void TF_DigitacaoPedidoDetalheProduto::AbreTabelaPreco() {
  const Variant multi = ValorConfig("MULTI_TABELA_APP_PEDIDO");
  vMultiTabelaAppPedido = !multi.IsNullOrEmpty() && multi.AsDouble() == 1;
  pnlTabelaPreco->Visible = vMultiTabelaAppPedido;
  vSequencialTabelaPreco = PedidoNumero("SEQUENCIAL_TABELA_PRECO");
  auto* detalhe = dynamic_cast<TF_DigitacaoPedidoDetalhe*>(Owner());
  if (!vMultiTabelaAppPedido || detalhe == nullptr) return;

  WrappedSearchDialog::ValoresPesquisa valores;
  std::string sql = "SELECT TMP.* FROM (" + detalhe->alimentaSqlTabelaPreco("P", valores) +
                    ") TMP WHERE TMP.VARIACAO_UNIDADE_VENDIDA = :VARIACAO_UNIDADE_VENDIDA";
  if (PedidoNumero("VARIACAO_UNIDADE_VENDIDA") == 1) sql += " AND TMP.TIPO_QTDE_NEGOCIADA = :TIPO_QTDE_NEGOCIADA";
  Q_TabelaPreco.Close();
  Q_TabelaPreco.SQL.SetText(sql);
  for (const auto& [nome, valor] : valores) Q_TabelaPreco.ParamByName(nome).SetValue(valor);
  Q_TabelaPreco.ParamByName("VARIACAO_UNIDADE_VENDIDA").SetAsFloat(PedidoNumero("VARIACAO_UNIDADE_VENDIDA"));
  if (PedidoNumero("VARIACAO_UNIDADE_VENDIDA") == 1)
    Q_TabelaPreco.ParamByName("TIPO_QTDE_NEGOCIADA").SetValue(Pedido("TIPO_QTDE_NEGOCIADA").AsVariant());
  Q_TabelaPreco.Open();

  if (NovoItem()) {
    Habilita(cmbTabelaPreco, true);
    Q_TabelaPreco.Locate("SEQUENCIAL_TABELA_PRECO", Variant(vSequencialTabelaPreco));
    cmbTabelaPreco->SetKeyValue(Variant(vSequencialTabelaPreco));
    if (!Q_TabelaPreco.IsEmpty())
      Item("SEQUENCIAL_TABELA_PRECO").SetValue(Q_TabelaPreco.FieldByName("SEQUENCIAL_TABELA_PRECO").Value());
  } else {
    Habilita(cmbTabelaPreco, false);
    data::Field& doItem = Item("SEQUENCIAL_TABELA_PRECO");
    if (!doItem.IsNull()) Q_TabelaPreco.Locate("SEQUENCIAL_TABELA_PRECO", doItem.Value());
    cmbTabelaPreco->SetKeyValue(doItem.IsNull() ? Variant(vSequencialTabelaPreco) : doItem.Value());
  }
  if (!Q_TabelaPreco.IsEmpty() && !Q_TabelaPreco.FieldByName("SEQUENCIAL_TABELA_PRECO").IsNull())
    vSequencialTabelaPreco = Q_TabelaPreco.FieldByName("SEQUENCIAL_TABELA_PRECO").AsFloat();
}

// A table picked in the combo becomes the item's table: the product is entered again under it
// (after a close-up its confirmation runs on the now empty product).
bool TF_DigitacaoPedidoDetalheProduto::TrocaTabelaItem() {
  const Variant escolhida = cmbTabelaPreco->KeyValue();
  if (escolhida.IsNullOrEmpty() || escolhida.AsDouble() == vSequencialTabelaPreco) return false;
  Q_TabelaPreco.Locate("SEQUENCIAL_TABELA_PRECO", escolhida);
  vSequencialTabelaPreco = escolhida.AsDouble();
  Item("SEQUENCIAL_TABELA_PRECO").SetValue(escolhida);
  Item("CODIGO_PRODUTO").Clear();
  Item("NOME").Clear();
  return true;
}

void TF_DigitacaoPedidoDetalheProduto::cmbTabelaPrecoCloseUp(TObject* Sender) {
  if (!TrocaTabelaItem()) return;
  Codigo_ProdutoExit(Codigo_Produto);
  validaTabelaPrecoItem(Sender);
}

void TF_DigitacaoPedidoDetalheProduto::cmbTabelaPrecoExit(TObject* Sender) {
  if (TrocaTabelaItem()) validaTabelaPrecoItem(Sender);
}

bool TF_DigitacaoPedidoDetalheProduto::validaTabelaPrecoItem(TObject* /*Sender*/) {
  // The number of the item's table: the combo's row, else the item's stored table.
  Variant numero;
  if (Q_TabelaPreco.Active() && !Q_TabelaPreco.IsEmpty()) {
    numero = Q_TabelaPreco.FieldByName("NUMERO_TABELA").Value();
  } else {
    auto tabela = sales::AbreConsulta(
        "SELECT /*PRG# 271*/ NUMERO_TABELA FROM korva_ven.tabela_preco WHERE SEQUENCIAL_TABELA_PRECO = :TABELA",
        {{"TABELA", Variant(vSequencialTabelaPreco)}});
    if (!tabela->IsEmpty()) numero = tabela->FieldByName("NUMERO_TABELA").Value();
  }
  auto recusa = [](const std::string& mensagem) {
    MessageDlg(mensagem, mtWarning, {mbOK});
    Abort();
  };
  if (!sales::ExisteRegistro("SELECT /*PRG# 271*/ 1 FROM korva_ven.condicao_pagamento CP\n"
                             " WHERE CP.SEQUENCIAL_CONDICAO_PAGAMENTO = :CONDICAO\n" +
                                 TF_DigitacaoPedidoDetalhe::SqlCondicoesAdmitidas(),
                             {{"CONDICAO", Pedido("SEQUENCIAL_CONDICAO_PAGAMENTO").AsVariant()},
                              {"NUMERO_TABELA", numero}}))
    recusa("Esta Condição de Pagamento informada no Pedido não está cadastrada para a tabela de preço informada neste "
           "Item !");
  auto ocorrencia = sales::AbreConsulta(
      "SELECT /*PRG# 271*/ O.SITUACAO FROM korva_ven.ocorrencia_tabela_preco O, korva_ven.tabela_preco T\n"
      " WHERE O.SEQUENCIAL_TABELA_PRECO = T.SEQUENCIAL_TABELA_PRECO AND T.NUMERO_TABELA = :NUMERO_TABELA\n"
      " ORDER BY O.DATA DESC",
      {{"NUMERO_TABELA", numero}});
  if (!ocorrencia->IsEmpty() && ocorrencia->FieldByName("SITUACAO").AsString() == "B")
    recusa("Não é possível realizar esta operação com uma Tabela Bloqueada!");
  std::string sql = "SELECT /*PRG# 271*/ 1" + TF_DigitacaoPedidoDetalhe::SqlTabelaClienteOuAgente();
  sales::ParametrosSql parametros{{"NUMERO_TABELA", numero},
                                  {"AGENTE", Pedido("CODIGO_REPRESENTANTE").AsVariant()},
                                  {"CLIENTE", Pedido("CODIGO_CLIENTE").AsVariant()}};
  const data::Query& par = Lista.cabecalho.Q_Parametros;
  if (par.Active() && !par.IsEmpty() && par.FieldByName("TABELA_PRECO_DESCENTRALIZADA").AsInteger() == 1) {
    sql += "\n   AND T.CODIGO_EMPRESA = :EMPRESA";
    parametros.push_back({"EMPRESA", Pedido("CODIGO_EMPRESA").AsVariant()});
  }
  if (!sales::ExisteRegistro(sql, parametros)) recusa("Essa Tabela de Preço não pertence ao Cliente ou ao Representante!");
  return true;
}

namespace {

// Campaigns of the order's company valid on its issue date that hold the product.
constexpr const char* kCampanhasDoProduto =
    "  FROM korva_ven.campanha_fifo C\n"
    " WHERE C.CODIGO_EMPRESA = :EMPRESA\n"
    "   AND TRUNC(:EMISSAO) BETWEEN TRUNC(C.DATA_VIGENCIA_INICIAL) AND TRUNC(C.DATA_VIGENCIA_FINAL)\n"
    "   AND EXISTS (SELECT 1 FROM korva_ven.campanha_fifo_item CI, korva_ven.produto PR\n"
    "                WHERE CI.ID_CAMPANHA_FIFO = C.ID_CAMPANHA_FIFO\n"
    "                  AND CI.SEQUENCIAL_PRODUTO = PR.SEQUENCIAL_PRODUTO\n"
    "                  AND PR.CODIGO_PRODUTO = :CODIGO_PRODUTO)\n";

}  // namespace

bool TF_DigitacaoPedidoDetalheProduto::CampanhaVigente(const std::string& codigo) {
  return sales::ExisteRegistro(std::string("SELECT /*PRG# 271*/ 1\n") + kCampanhasDoProduto +
                                   "   AND C.ID_CAMPANHA_FIFO = :CAMPANHA",
                               {{"EMPRESA", Pedido("CODIGO_EMPRESA").AsVariant()},
                                {"EMISSAO", Pedido("DATA_EMISSAO").AsVariant()},
                                {"CODIGO_PRODUTO", Variant(codigo)},
                                {"CAMPANHA", Item("ID_CAMPANHA_FIFO").AsVariant()}});
}

// The campaigns of the product that also name the order's agent and a table of the order's number.
void TF_DigitacaoPedidoDetalheProduto::OfereceCampanha() {
  const std::string codigo = Item("CODIGO_PRODUTO").AsString();
  if (codigo.empty()) {
    pnlCampanha->Visible = false;
    return;
  }
  const bool oferece = sales::ExisteRegistro(
      std::string("SELECT /*PRG# 271*/ 1\n") + kCampanhasDoProduto +
          "   AND EXISTS (SELECT 1 FROM korva_ven.campanha_fifo_representante CR, korva_fin.representante R,\n"
          "                      korva_ven.entidade E\n"
          "                WHERE CR.ID_CAMPANHA_FIFO = C.ID_CAMPANHA_FIFO\n"
          "                  AND CR.CODIGO_REPRESENTANTE = R.CODIGO_REPRESENTANTE\n"
          "                  AND E.ID_ENTIDADE = R.ID_ENTIDADE\n"
          "                  AND E.CODIGO_ENTIDADE = :ENTIDADE_REPRESENTANTE)\n"
          "   AND EXISTS (SELECT 1 FROM korva_ven.campanha_fifo_tabela_preco CT, korva_ven.tabela_preco T\n"
          "                WHERE CT.ID_CAMPANHA_FIFO = C.ID_CAMPANHA_FIFO\n"
          "                  AND T.SEQUENCIAL_TABELA_PRECO = CT.SEQUENCIAL_TABELA_PRECO\n"
          "                  AND T.NUMERO_TABELA = :NUMERO_TABELA)",
      {{"EMPRESA", Pedido("CODIGO_EMPRESA").AsVariant()},
       {"EMISSAO", Pedido("DATA_EMISSAO").AsVariant()},
       {"CODIGO_PRODUTO", Variant(codigo)},
       {"ENTIDADE_REPRESENTANTE", Pedido("CODIGO_ENTIDADE_REPRESENTANTE").AsVariant()},
       {"NUMERO_TABELA", Pedido("NUMERO_TABELA").AsVariant()}});
  pnlCampanha->Visible = oferece;
  if (oferece) {
    if (edtI_CamanhaFIFO->CanFocus()) edtI_CamanhaFIFO->SetFocus();
  } else {
    Item("ID_CAMPANHA_FIFO").Clear();
  }
}

void TF_DigitacaoPedidoDetalheProduto::B_CampanhaClick(TObject* /*Sender*/) {
  if (edtI_CamanhaFIFO->CanFocus()) edtI_CamanhaFIFO->SetFocus();
  F_PesquisaGlobal5->Caption = "Pesquisa Campanha FIFO";
  Variant codigo;
  try {
    codigo = F_PesquisaGlobal5->Open(
        std::string("SELECT /*PRG# 271*/ C.ID_CAMPANHA_FIFO \"Código\", C.DESCRICAO \"Descrição\",\n"
                    "       C.DATA_VIGENCIA_INICIAL \"Vigência Inicial\", C.DATA_VIGENCIA_FINAL \"Vigência Final\"\n") +
            kCampanhasDoProduto + " ORDER BY C.DATA_VIGENCIA_INICIAL DESC",
        1, 2, 1, pgWordSearch, "",
        {{"EMPRESA", Pedido("CODIGO_EMPRESA").AsVariant()},
         {"EMISSAO", Pedido("DATA_EMISSAO").AsVariant()},
         {"CODIGO_PRODUTO", Variant(Item("CODIGO_PRODUTO").AsString())}});
  } catch (...) {
    F_PesquisaGlobal5->Caption = "Pesquisa";
    throw;
  }
  F_PesquisaGlobal5->Caption = "Pesquisa";
  if (codigo.IsNull()) return;
  Item("ID_CAMPANHA_FIFO").SetValue(codigo);
  edtI_CamanhaFIFOExit(edtI_CamanhaFIFO);
}

void TF_DigitacaoPedidoDetalheProduto::edtI_CamanhaFIFOExit(TObject* /*Sender*/) {
  data::Field& campanha = Item("ID_CAMPANHA_FIFO");
  const std::string codigo = Item("CODIGO_PRODUTO").AsString();
  if (!campanha.IsNull() && campanha.AsFloat() != 0) {
    const Variant descricao = BuscaValor("korva_ven.campanha_fifo", "descricao", "id_campanha_fifo", "", campanha.Value());
    if (!descricao.IsNull()) {
      if (!CampanhaVigente(codigo)) {
        MessageDlg("Data de vigência da campanha " + campanha.AsString() + " está fora da data de emissão deste pedido!",
                   mtWarning, {mbOK});
        if (edtI_CamanhaFIFO->CanFocus()) edtI_CamanhaFIFO->SetFocus();
        Abort();
      }
      Item("DESCRICAO_CAMPANHA").SetValue(descricao);
      Item("VALOR_UNITARIO").SetAsFloat(BuscaPrecoItem(codigo));
    } else if (edtI_CamanhaFIFO->CanFocus()) {
      MessageDlg("Não foi localizado Campanha. Por favor verifique.", mtWarning, {mbOK});
      Item("DESCRICAO_CAMPANHA").Clear();
      edtI_CamanhaFIFO->SetFocus();
      Abort();
    }
  } else {
    Item("DESCRICAO_CAMPANHA").Clear();
  }
  if (!codigo.empty()) AbreDisponibilidade();
}

}  // namespace korva
