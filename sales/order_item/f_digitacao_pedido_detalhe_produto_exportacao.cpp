#include "sales/order_item/f_digitacao_pedido_detalhe_produto_exportacao.h"

#include <string>

#include "frame/search/pesquisa_global5.h"
#include "platform/base/exceptions.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form_classes.h"
#include "sales/order_item/f_digitacao_pedido_detalhe_produto.h"
#include "sales/orders/pedido_consultas.h"

namespace korva {

namespace {

// What was already exported from the inbound note `nota` of the material `material`: by issued
// service notes and by the export rows of orders not cancelled.
std::string Exportado(const std::string& nota, const std::string& material) {
  return "(SELECT NVL(SUM(X.QUANTIDADE_EXPORTADA), 0) FROM korva_mat.item_nota_exportacao X,\n"
         "        korva_mat.item_nota_servico INS, korva_mat.nota_saida NS\n"
         "  WHERE X.SEQUENCIAL_NOTA_ENTRADA = " + nota + " AND X.CODIGO_MATERIAL = " + material + "\n"
         "    AND INS.SEQUENCIAL_ITEM_NOTA_SERVICO = X.SEQUENCIAL_ITEM_NOTA_SERVICO\n"
         "    AND NS.SEQUENCIAL_NOTA_SAIDA = INS.SEQUENCIAL_NOTA_SAIDA AND NS.SITUACAO = 'I')\n"
         " + (SELECT NVL(SUM(E.QUANTIDADE_EXPORTADA), 0) FROM korva_ven.item_pedido_exportacao E,\n"
         "        korva_ven.item_pedido I, korva_ven.pedido P\n"
         "  WHERE E.SEQUENCIAL_NOTA_ENTRADA = " + nota + " AND E.CODIGO_MATERIAL = " + material + "\n"
         "    AND I.SEQUENCIAL_ITEM_PEDIDO = E.SEQUENCIAL_ITEM_PEDIDO\n"
         "    AND P.SEQUENCIAL_PEDIDO = I.SEQUENCIAL_PEDIDO AND NVL(P.SITUACAO, ' ') <> 'C')";
}

}  // namespace

KORVA_REGISTER_FORM_WITH(TF_DigitacaoPedidoDetalheProdutoExportacao, TF_DigitacaoPedidoDetalheProduto);

TF_DigitacaoPedidoDetalheProdutoExportacao::TF_DigitacaoPedidoDetalheProdutoExportacao(
    TF_DigitacaoPedidoDetalheProduto& item)
    : TF_DetailGrid5(&item), item_(item) {
  Caption = "Detalhe Itens Exportação";
  SetName("F_DigitacaoPedidoDetalheProdutoExportacao");
  data::DataSource* linhas = &item.DS_ItemPedidoExportacao;
  auto rotulo = [this](const char* nome, const char* titulo) { Add<TLabel>(nome)->Caption = titulo; };
  auto edit = [this, linhas](const char* nome, const char* campo) {
    TDBEdit* e = Add<TDBEdit>(nome);
    e->SetDataSource(linhas);
    e->SetDataField(campo);
    return e;
  };
  auto texto = [this, linhas](const char* nome, const char* campo) {
    TDBText* t = Add<TDBText>(nome);
    t->SetDataSource(linhas);
    t->SetDataField(campo);
    return t;
  };
  rotulo("lbChaveNota", "Chave Nota de Entrada");
  edtSequencialNotaEntrada = edit("edtSequencialNotaEntrada", "SEQUENCIAL_NOTA_ENTRADA");
  btnNotaEntrada = Add<TSpeedButton>("btnNotaEntrada");
  rotulo("lbNotaEntrada", "Nota de Entrada");
  DBTextNotaEntrada = texto("DBTextNotaEntrada", "NOTA_ENTRADA");
  rotulo("lbSerie", "Série");
  DBTextSerie = texto("DBTextSerie", "SERIE");
  rotulo("lbDataEntrada", "Data de Entrada");
  DBTextDataEntrada = texto("DBTextDataEntrada", "DATA_ENTRADA");
  rotulo("lbFornecedor", "Fornecedor");
  DBTextFornecedor = texto("DBTextFornecedor", "FORNECEDOR");
  rotulo("lbNumeroRE", "Número R.E.");
  edtNumeroRE = edit("edtNumeroRE", "NUMERO_RE");
  rotulo("lbQuantidadeExportada", "Quantidade Exportada");
  edtQuantidadeExportada = edit("edtQuantidadeExportada", "QUANTIDADE_EXPORTADA");
  FirstTabField = edtSequencialNotaEntrada;

  btnNotaEntrada->OnClick = [this](TObject* s) { btnNotaEntradaClick(s); };
  edtSequencialNotaEntrada->OnKeyDown = [this](TObject*, Word& Key, TShiftState) {
    if (Key == VK_F3) btnNotaEntrada->Click();
  };
  edtSequencialNotaEntrada->OnExit = [this](TObject* s) { edtSequencialNotaEntradaExit(s); };
}

void TF_DigitacaoPedidoDetalheProdutoExportacao::btnNotaEntradaClick(TObject* /*Sender*/) {
  if (edtSequencialNotaEntrada->CanFocus()) edtSequencialNotaEntrada->SetFocus();
  const std::string saldo = "IE.QUANTIDADE - " + Exportado("NE.SEQUENCIAL_NOTA_ENTRADA", "IE.CODIGO_MATERIAL");
  const Variant chave = F_PesquisaGlobal5->Open(
      "SELECT /*PRG# 271*/ NE.SEQUENCIAL_NOTA_ENTRADA \"Código\", NE.DATA_ENTRADA \"Data Entrada\",\n"
      "       NE.ESPECIE \"Espécie\", NE.SERIE \"Série\", NE.NOTA_ENTRADA \"Documento\",\n"
      "       F.CODIGO_FORNECEDOR || '-' || F.RAZAO_SOCIAL \"Fornecedor\", IE.QUANTIDADE \"Quantidade Compra\",\n"
      "       M.CODIGO_UNIDADE_MEDIDA \"Unidade Medida\", " + saldo + " \"Saldo\"\n"
      "  FROM korva_mat.nota_entrada NE\n"
      " INNER JOIN korva_nfe.nota_fiscal NF ON NF.ID_NOTA_FISCAL = NE.ID_NOTA_FISCAL\n"
      " INNER JOIN korva_mat.item_entrada IE ON IE.SEQUENCIAL_NOTA_ENTRADA = NE.SEQUENCIAL_NOTA_ENTRADA\n"
      " INNER JOIN korva_mat.material M ON M.CODIGO_MATERIAL = IE.CODIGO_MATERIAL\n"
      "  LEFT JOIN korva_mat.fornecedor F ON F.CODIGO_FORNECEDOR = NE.CODIGO_FORNECEDOR\n"
      " WHERE TRUNC(IE.CODIGO_NATUREZA_OPERACAO) IN (1501, 2501)\n"
      "   AND IE.CODIGO_MATERIAL = (SELECT P.CODIGO_MATERIAL FROM korva_ven.produto P\n"
      "                              WHERE P.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO)\n"
      "   AND " + saldo + " > 0\n"
      "   AND NOT EXISTS (SELECT 1 FROM korva_ven.item_pedido_exportacao R\n"
      "                    WHERE R.SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO\n"
      "                      AND R.SEQUENCIAL_NOTA_ENTRADA = NE.SEQUENCIAL_NOTA_ENTRADA\n"
      "                      AND R.CODIGO_MATERIAL = IE.CODIGO_MATERIAL)",
      1, 2, 1, pgSingle, "",
      {{"SEQUENCIAL_PRODUTO", item_.MainTable->FieldByName("SEQUENCIAL_PRODUTO").AsVariant()},
       {"SEQUENCIAL_ITEM_PEDIDO", item_.MainTable->FieldByName("SEQUENCIAL_ITEM_PEDIDO").AsVariant()}});
  if (chave.IsNull()) return;
  MainTable->FieldByName("SEQUENCIAL_NOTA_ENTRADA").SetValue(chave);
  edtSequencialNotaEntradaExit(edtSequencialNotaEntrada);
}

void TF_DigitacaoPedidoDetalheProdutoExportacao::edtSequencialNotaEntradaExit(TObject* /*Sender*/) {
  data::DataSet& linha = *MainTable;
  const data::Field& chave = linha.FieldByName("SEQUENCIAL_NOTA_ENTRADA");
  if (chave.IsNull() || chave.AsString().empty()) return;
  const auto nota = sales::AbreConsulta(
      "SELECT /*PRG# 271*/ NE.NOTA_ENTRADA, NE.DATA_ENTRADA, NE.SERIE,\n"
      "       F.CODIGO_FORNECEDOR || '-' || F.RAZAO_SOCIAL FORNECEDOR\n"
      "  FROM korva_mat.nota_entrada NE\n"
      "  LEFT JOIN korva_mat.fornecedor F ON F.CODIGO_FORNECEDOR = NE.CODIGO_FORNECEDOR\n"
      " WHERE NE.SEQUENCIAL_NOTA_ENTRADA = :NOTA\n"
      "   AND EXISTS (SELECT 1 FROM korva_mat.item_entrada IE\n"
      "                WHERE IE.SEQUENCIAL_NOTA_ENTRADA = NE.SEQUENCIAL_NOTA_ENTRADA\n"
      "                  AND TRUNC(IE.CODIGO_NATUREZA_OPERACAO) IN (1501, 2501))",
      {{"NOTA", chave.AsVariant()}});
  if (nota->IsEmpty()) {
    MessageDlg("Atenção, nota não encontrada no sistema ou já foi exportado todo o saldo deste item! Por favor verifique!",
               mtWarning, {mbOK});
    Abort();
  }
  for (const char* campo : {"NOTA_ENTRADA", "DATA_ENTRADA", "SERIE", "FORNECEDOR"})
    linha.FieldByName(campo).SetValue(nota->FieldByName(campo).AsVariant());
}

}  // namespace korva
