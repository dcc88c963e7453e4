// The purchase-order history of an invoice's item: the "Histórico OC" button shown for an item
// whose material a delivered purchase order holds, and the invoices that delivered that order item.
#include "frame/korva_queries.h"
#include "platform/base/exceptions.h"
#include "purchasing/inbound/f_nota_entrada_detalhe_novo.h"
#include "purchasing/inbound/f_nota_entrada_detalhe_oc_novo.h"

namespace korva::purchasing {

namespace {

constexpr const char* kSqlItensOrdemCompra = R"(SELECT C.ANO_ORDEM_COMPRA, C.NUMERO_ORDEM_COMPRA, C.ID_ITEM_COMPRA,
       C.CODIGO_MATERIAL, M.NOME DESCR_MATERIAL, C.QUANTIDADE, C.QUANTIDADE_RECEBIDA, C.CODIGO_UNIDADE_MEDIDA,
       C.VALOR_UNITARIO, C.FRETE, NVL(C.VALOR_ICMS_ST, 0) + NVL(C.VALOR_IPI, 0) VALOR_IMPOSTOS, C.DESCONTO_VALOR,
       C.ACRESCIMO_VALOR, C.VALOR_TOTAL, C.ANO_ORDEM_COMPRA || '/' || C.NUMERO_ORDEM_COMPRA ANO_NUMERO_ORDEM_COMPRA,
       NVL(C.QUANTIDADE, 0) - NVL(C.QUANTIDADE_RECEBIDA, 0) QUANTIDADE_SALDO,
       C.CODIGO_MATERIAL || ' - ' || M.NOME CODIGO_DESCRICAO_MATERIAL
  FROM korva_mat.ITEM_COMPRA C
       INNER JOIN korva_mat.ORDEM_COMPRA_ENTREGUE E ON E.ANO_ORDEM_COMPRA = C.ANO_ORDEM_COMPRA
                                                  AND E.NUMERO_ORDEM_COMPRA = C.NUMERO_ORDEM_COMPRA
       LEFT JOIN korva_mat.MATERIAL M ON M.CODIGO_MATERIAL = C.CODIGO_MATERIAL
 WHERE E.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
   AND C.CODIGO_MATERIAL = :CODIGO_MATERIAL
 ORDER BY C.ANO_ORDEM_COMPRA, C.NUMERO_ORDEM_COMPRA, C.ID_ITEM_COMPRA)";

constexpr const char* kSqlOrdensEntreguesDaNota =
    "SELECT COUNT(*) FROM korva_mat.ORDEM_COMPRA_ENTREGUE WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA";

constexpr const char* kSqlMaterialNasOrdens = R"(SELECT COUNT(*)
  FROM korva_mat.ITEM_COMPRA C
       INNER JOIN korva_mat.ORDEM_COMPRA_ENTREGUE E ON E.ANO_ORDEM_COMPRA = C.ANO_ORDEM_COMPRA
                                                  AND E.NUMERO_ORDEM_COMPRA = C.NUMERO_ORDEM_COMPRA
 WHERE E.SEQUENCIAL_NOTA_ENTRADA = :NOTA
   AND C.CODIGO_MATERIAL = :MATERIAL)";

}  // namespace

void TF_Nota_Entrada_Detalhe_Novo::construirOrdens() {
  Q_ItensOrdemCompra.Name = "Q_ItensOrdemCompra";
  Q_ItensOrdemCompra.SQL.SetText(kSqlItensOrdemCompra);
  DS_ItensOrdemCompra.SetDataSet(&Q_ItensOrdemCompra);
  Q_ItensOrdemCompra.AfterScroll = [this](data::DataSet&) { ControlaHistoricoOC(); };
  // Linking purchase and animal orders to the invoice is not built yet: the buttons say so.
  const auto indisponivel = [](const char* texto) { return [texto](TObject*) { throw Exception(texto); }; };
  b_AdicionaOrdem->OnClick = indisponivel("Vínculo de ordens de compra à nota de entrada não disponível.");
  b_ExcluiOrdem->OnClick = indisponivel("Vínculo de ordens de compra à nota de entrada não disponível.");
  b_AdicionaOrdemAnimal->OnClick =
      indisponivel("Vínculo de ordens de compra de animais à nota de entrada não disponível.");
  b_ExcluiOrdemAnimal->OnClick =
      indisponivel("Vínculo de ordens de compra de animais à nota de entrada não disponível.");
  // Moving in the item list shows the history button for the item's material.
  Q_Item_Entrada.AfterScroll = [this](data::DataSet&) {
    if (!vSelecao) ControlaHistoricoOC();
  };
}

void TF_Nota_Entrada_Detalhe_Novo::ControlaHistoricoOC() {
  const Variant nota(SequencialNota());
  if (ValorSQL(kSqlOrdensEntreguesDaNota, {{"NOTA", nota}}).AsInteger() == 0) {
    b_Historico_OC->Visible = false;
    return;
  }
  const bool comItem = Q_Item_Entrada.Active() && !Q_Item_Entrada.IsEmpty();
  b_Historico_OC->Visible =
      comItem && ValorSQL(kSqlMaterialNasOrdens,
                          {{"NOTA", nota}, {"MATERIAL", Q_Item_Entrada.FieldByName("CODIGO_MATERIAL").Value()}})
                         .AsInteger() > 0;
}

void TF_Nota_Entrada_Detalhe_Novo::b_Historico_OCClick(TObject* /*Sender*/) {
  if (!Q_Item_Entrada.Active() || Q_Item_Entrada.IsEmpty()) return;
  Q_ItensOrdemCompra.Close();
  Q_ItensOrdemCompra.ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(SequencialNota());
  Q_ItensOrdemCompra.ParamByName("CODIGO_MATERIAL").SetValue(Q_Item_Entrada.FieldByName("CODIGO_MATERIAL").Value());
  Q_ItensOrdemCompra.Open();
  if (Q_ItensOrdemCompra.IsEmpty()) return;
  for (const char* campo : {"VALOR_UNITARIO", "FRETE", "VALOR_IMPOSTOS", "ACRESCIMO_VALOR", "DESCONTO_VALOR", "VALOR_TOTAL"})
    Q_ItensOrdemCompra.FieldByName(campo).DisplayFormat = "#,###,###,##0.00";
  for (const char* campo : {"QUANTIDADE", "QUANTIDADE_RECEBIDA", "QUANTIDADE_SALDO"})
    Q_ItensOrdemCompra.FieldByName(campo).DisplayFormat = "#,###,###,##0.0000 UN";
  auto dialogo = CreateForm<TF_Nota_Entrada_Detalhe_OC_Novo>(DS_ItensOrdemCompra);
  dialogo->AbreNotas(Q_ItensOrdemCompra);
  dialogo->ShowModal();
}

}  // namespace korva::purchasing
