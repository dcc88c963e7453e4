// Confirmation of the product typed (or chosen) in an order item: price-table membership, the
// item's defaults for a new product, the agent's product line and the material block.
#include "platform/base/exceptions.h"
#include "platform/ui/dialogs.h"
#include "sales/order_item/f_digitacao_pedido_detalhe_produto.h"

namespace korva {

bool TF_DigitacaoPedidoDetalheProduto::LeProduto(const std::string& codigo) {
  Q_Produto.Close();
  Q_Produto.ParamByName("CODIGO_PRODUTO").SetAsString(codigo);
  Q_Produto.Open();
  return !Q_Produto.Eof();
}

bool TF_DigitacaoPedidoDetalheProduto::PertenceTabelaPreco() {
  if (Q_Produto.Eof()) return false;
  Q_ItemPreco.Close();
  Q_ItemPreco.ParamByName("SEQUENCIAL_TABELA_PRECO").SetAsFloat(vSequencialTabelaPreco);
  Q_ItemPreco.ParamByName("SEQUENCIAL_PRODUTO").SetAsFloat(Q_Produto.FieldByName("SEQUENCIAL_PRODUTO").AsFloat());
  Q_ItemPreco.ParamByName("SEQUENCIAL_CONDICAO_PAGAMENTO").SetAsFloat(PedidoNumero("SEQUENCIAL_CONDICAO_PAGAMENTO"));
  Q_ItemPreco.ParamByName("NOTA_DEVOLUCAO").SetAsFloat(PedidoNumero("NOTA_DEVOLUCAO"));
  data::Field& material = Q_Produto.FieldByName("CODIGO_MATERIAL");
  Q_ItemPreco.ParamByName("CODIGO_MATERIAL").SetAsFloat(material.IsNull() ? 0 : material.AsFloat());
  Q_ItemPreco.Open();
  return Q_ItemPreco.FieldByName("QTDE").AsInteger() > 0;
}

// A new product of a new item takes the product's shipping mode and units: services and the
// simplified manual process ship by hand, otherwise the product's default decides.
void TF_DigitacaoPedidoDetalheProduto::AplicaFormaExpedicaoPadrao() {
  std::string modo = "B";
  if (Q_Produto.FieldByName("TIPO_MATERIAL").AsString() == "S" || ProcessoSimplificadoExpedicaoManual)
    Habilita(AdrockDBRadioGroup2, false);
  else if (!(Tab_Exportacao->TabVisible && gbNotaReferenciada->Visible) &&
           Q_Produto.FieldByName("FORMA_EXPEDICAO_PADRAO").AsString() == "L")
    modo = "L";  // goods bought for export are always shipped by hand
  Item("MODO_EMBARQUE").SetAsString(modo);
  Item("TIPO_UNIDADE_MEDIDA").SetAsString(Q_Produto.FieldByName("TIPO_UNIDADE").AsString() == "U" ? "U" : "P");
  if (data::Field* unidade = MainTable->FindField("CODIGO_UNIDADE_MEDIDA"))
    unidade->SetAsString(Q_Produto.FieldByName("CODIGO_UNIDADE_MEDIDA").AsString());
}

bool TF_DigitacaoPedidoDetalheProduto::MaterialBloqueado() {
  data::Field& material = Q_Produto.FieldByName("CODIGO_MATERIAL");
  if (material.IsNull()) return false;
  Q_BloqueioMaterial.Close();
  Q_BloqueioMaterial.ParamByName("CODIGO_MATERIAL").SetAsFloat(material.AsFloat());
  Q_BloqueioMaterial.Open();
  return !Q_BloqueioMaterial.Eof() && Q_BloqueioMaterial.FieldByName("TIPO").AsString() == "B";
}

// The unit price of a confirmed product: always on a table negotiated per item; a new item's
// price unless the seller may change the table's prices; a changed item's when its product
// changed or it has no price while the seller may not change it.
void TF_DigitacaoPedidoDetalheProduto::AtualizaPreco(const std::string& codigo) {
  const bool precoLivre = AlteraPreco && PedidoNumero("CONDICAO_DESCONTO_ACRESCER") != 1;
  bool busca = Lista.vQtdeNegociadaPorItem;
  if (!busca && NovoItem()) {
    if (vExigeInfQtdeAuxiliar)
      if (data::Field* unidade = MainTable->FindField("CODIGO_UNIDADE_MEDIDA"))
        unidade->SetAsString(Q_Produto.FieldByName("CODIGO_UNIDADE_MEDIDA").AsString());
    busca = !precoLivre;
  } else if (!busca) {
    busca = Old_produto != codigo || (!precoLivre && Item("VALOR_UNITARIO").IsNull());
  }
  if (busca) Item("VALOR_UNITARIO").SetAsFloat(BuscaPrecoItem(codigo));
}

void TF_DigitacaoPedidoDetalheProduto::Codigo_ProdutoExit(TObject* /*Sender*/) {
  Q_Disponibilidade.Close();
  const std::string codigo = Item("CODIGO_PRODUTO").AsString();
  if (!codigo.empty()) {
    New_produto = codigo;
    LeProduto(codigo);
    if (!PertenceTabelaPreco()) {
      Item("CODIGO_PRODUTO").Clear();
      Item("NOME").Clear();
      FocaProduto();
      MessageDlg("Este produto não pertence à tabela de preço selecionada ! ", mtWarning, {mbOK});
      Abort();
    }
    if (NovoItem() && codigo != Old_produto && PedidoNumero("NOTA_DEVOLUCAO") <= 0) AplicaFormaExpedicaoPadrao();

    Q_LinhaRepresentante.Close();
    Q_LinhaRepresentante.ParamByName("SEQUENCIAL_LINHA")
        .SetAsFloat(Q_Produto.FieldByName("SEQUENCIAL_LINHA").AsFloat());
    Q_LinhaRepresentante.ParamByName("CODIGO_REPRESENTANTE").SetAsFloat(PedidoNumero("CODIGO_REPRESENTANTE"));
    Q_LinhaRepresentante.Open();
    if (Q_LinhaRepresentante.Eof()) {
      MessageDlg(
          "Este produto pertence a uma linha que não está liberada para o agente.\r"
          "Verifique as preferências do cadastro do agente.",
          mtWarning, {mbOK});
      Item("CODIGO_PRODUTO").Clear();
      FocaProduto();
      return;
    }

    if (codigo != Old_produto) {
      Item("PERMITE_CARREGAR_PRODUCAO_DIA").SetValue(Q_Produto.FieldByName("PERMITE_CARREGAR_PRODUCAO_DIA").Value());
      MostraDestinoAbate(Q_Produto.FieldByName("TIPO_CLASSIFICACAO").AsString() == "CCO");
      for (const char* campo : {"ID_DESTINO_ABATE", "DESCRICAO_DESTINO_ABATE"})
        if (data::Field* f = MainTable->FindField(campo)) f->Clear();
    }
    Item("NOME").SetAsString(Q_Produto.FieldByName("DESCRICAO").AsString());
    if (MaterialBloqueado()) {
      MessageBox("Não é possível realizar esta operação com um material bloqueado", "Material bloqueado",
                 MB_ICONWARNING);
      FocaProduto();
      Abort();
    }
    const bool desconto = Q_LinhaRepresentante.FieldByName("DESCONTO").AsFloat() != 0;
    DBEdit5->Enabled = desconto;
    DBEdit5->Color = desconto ? clWindow : clSilver;
    sequencial_linha = Q_Produto.FieldByName("SEQUENCIAL_LINHA").AsFloat();
    sequencial_produto = Q_Produto.FieldByName("SEQUENCIAL_PRODUTO").AsFloat();
    // The item is stored with the product's key.
    Item("SEQUENCIAL_PRODUTO").SetAsFloat(sequencial_produto);
    AbreDisponibilidade();
    AtualizaPreco(codigo);
  }
  ComissaoPadrao();
  if (!codigo.empty()) Estoque_Vendas(codigo);
  CodigoProdutoClienteAnterior();
  OfereceCampanha();
  if (Codigo_Produto->Enabled) HabilitaFormaExpedicao();
}

}  // namespace korva
