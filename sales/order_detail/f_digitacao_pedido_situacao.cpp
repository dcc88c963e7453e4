// The order's derived state as the detail shows it: read again from the database after the order
// was opened, closed or reopened, copied into the row being edited, then the state's colour and
// the edit rules.
#include "sales/order_detail/f_digitacao_pedido_detalhe.h"

namespace korva {

namespace {

// The inner values of one order, then its state text, its state code and its condition; the
// first rule that matches wins. An invoiced or refused order is never "Incompleto", as the order
// list and the header show it.
constexpr const char* kSqlBuscaSituacao =
    "SELECT /*PRG# 270*/ X.*,\n"
    "       CASE\n"
    "         WHEN X.FECHADO = 1 AND X.SITUACAO = 'E' AND X.QUANTIA_ITENS > 0\n"
    "              AND (X.PEDIDO_MIX = 0 OR (X.PEDIDO_MIX = 1 AND X.FECHADO = 1))\n"
    "              AND (X.VALOR_TOTAL >= X.PEDIDO_MINIMO OR X.CORTE_AUTOMATICO_PEDIDO = 1) THEN 'Pendente'\n"
    "         WHEN X.SITUACAO NOT IN ('C', 'F', 'R')\n"
    "              AND (X.FECHADO = 0 OR X.QUANTIA_ITENS = 0\n"
    "                   OR (X.VALOR_TOTAL < X.PEDIDO_MINIMO AND X.CORTE_AUTOMATICO_PEDIDO = 0)\n"
    "                   OR X.SITUACAO_SINTEGRA = 'N') THEN 'Incompleto'\n"
    "         WHEN X.SITUACAO = 'A' AND (X.QUANTIDADE_EXPEDIDO <> 0 OR X.QUANTIDADE_PESO <> 0)\n"
    "              AND X.COUNT_EXPEDIDO = X.QUANTIA_ITENS AND X.VALOR_TOTAL >= X.PEDIDO_MINIMO THEN 'Em Expedição'\n"
    "         WHEN X.SITUACAO = 'A' AND X.COUNT_EXPEDIDO = X.QUANTIA_ITENS\n"
    "              AND X.VALOR_TOTAL >= X.PEDIDO_MINIMO THEN 'Expedido'\n"
    "         WHEN X.SITUACAO = 'A' THEN 'Aprovado'\n"
    "         WHEN X.SITUACAO = 'C' THEN 'Cancelado'\n"
    "         WHEN X.SITUACAO = 'F' THEN 'Faturado'\n"
    "         WHEN X.SITUACAO = 'R' THEN 'Reprovado'\n"
    "       END SITUACAO_PED,\n"
    "       CASE WHEN X.SITUACAO = 'C' THEN 'CA'\n"
    "            WHEN X.QUANTIA_ITENS > 0 AND X.VALOR_TOTAL >= X.PEDIDO_MINIMO THEN 'C'\n"
    "            ELSE 'E' END SITUACAO_PEDIDO,\n"
    "       CASE WHEN X.SITUACAO = 'C' THEN 'CANCELADO'\n"
    "            WHEN X.NOTA_SAIDA > 0 OR X.V_PEDIDO_PLATAFORMA = 1\n"
    "                 OR (NVL(X.DESCONTO_ESPECIAL, 0) = 100 AND X.SITUACAO = 'F') THEN 'FATURADO'\n"
    "            WHEN X.SEQUENCIAL_ROMANEIO IS NULL THEN 'ABERTO'\n"
    "            ELSE 'EXPEDIDO' END CONDICAO_PEDIDO\n"
    "  FROM (SELECT P.SITUACAO, P.SITUACAO_SINTEGRA, P.SEQUENCIAL_ROMANEIO, P.DESCONTO_ESPECIAL,\n"
    "               NVL(P.FECHADO, 0) FECHADO, NVL(PA.CORTE_AUTOMATICO_PEDIDO, 0) CORTE_AUTOMATICO_PEDIDO,\n"
    "               (SELECT COUNT(*) FROM korva_MAT.NOTA_SAIDA NS WHERE NS.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO)\n"
    "                 NOTA_SAIDA,\n"
    "               CASE WHEN NVL(P.PEDIDO_PLATAFORMA, 0) = 1\n"
    "                     AND EXISTS (SELECT 1 FROM korva_VEN.ITEM_DISTRIBUICAO_PEDIDO D\n"
    "                                  WHERE D.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO) THEN 1\n"
    "                    ELSE 0 END V_PEDIDO_PLATAFORMA,\n"
    "               NVL((SELECT SUM(ROUND(NVL(IT.VALOR_UNITARIO, 0) * CASE\n"
    "                      WHEN NVL(IT.EXPEDIDO, 0) = 1 AND IT.TIPO_UNIDADE_MEDIDA = 'U'\n"
    "                           AND NVL(PR.CODIGO_UNIDADE_PESO, PR.CODIGO_UNIDADE_MEDIDA) = 'KG' THEN\n"
    "                        CASE WHEN NVL(IT.QUANTIDADE_PESO, 0) <> 0 THEN IT.QUANTIDADE_PESO\n"
    "                             ELSE NVL(IT.QUANTIDADE, 0) * NVL(PR.PESO_LIQUIDO, 0) END\n"
    "                      WHEN NVL(IT.EXPEDIDO, 0) = 1 AND IT.TIPO_UNIDADE_MEDIDA = 'U' THEN\n"
    "                        CASE WHEN NVL(IT.QUANTIDADE_EXPEDIDO, 0) <> 0 THEN IT.QUANTIDADE_EXPEDIDO\n"
    "                             ELSE NVL(IT.QUANTIDADE, 0) END\n"
    "                      WHEN NVL(IT.EXPEDIDO, 0) = 1 THEN\n"
    "                        CASE WHEN NVL(IT.QUANTIDADE_PESO, 0) <> 0 THEN IT.QUANTIDADE_PESO\n"
    "                             ELSE NVL(IT.QUANTIDADE, 0) END\n"
    "                      WHEN IT.TIPO_UNIDADE_MEDIDA = 'U' AND NVL(PR.CODIGO_UNIDADE_PESO, PR.CODIGO_UNIDADE_MEDIDA) = 'KG'\n"
    "                        THEN NVL(IT.QUANTIDADE, 0) * NVL(NVL(IT.PESO_MEDIO_ESTOQUE, PR.PESO_LIQUIDO), 0)\n"
    "                      ELSE NVL(IT.QUANTIDADE, 0) END, 2))\n"
    "                      FROM korva_VEN.ITEM_PEDIDO IT, korva_VEN.PRODUTO PR\n"
    "                     WHERE PR.SEQUENCIAL_PRODUTO = IT.SEQUENCIAL_PRODUTO\n"
    "                       AND IT.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO), 0) VALOR_TOTAL,\n"
    "               NVL((SELECT MAX(ECR.PEDIDO_MINIMO) FROM korva_FIN.ESPECIE_COBRANCA_REPRES ECR\n"
    "                     WHERE ECR.CODIGO_REPRESENTANTE = P.CODIGO_REPRESENTANTE\n"
    "                       AND ECR.ID_ESPECIE_COBRANCA = P.ID_ESPECIE_COBRANCA), 0) PEDIDO_MINIMO,\n"
    "               (SELECT COUNT(*) FROM korva_VEN.ITEM_PEDIDO IT WHERE IT.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO)\n"
    "                 QUANTIA_ITENS,\n"
    "               (SELECT COUNT(*) FROM korva_VEN.ITEM_PEDIDO IT\n"
    "                 WHERE IT.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO AND IT.EXPEDIDO = 1) COUNT_EXPEDIDO,\n"
    "               (SELECT NVL(SUM(IT.QUANTIDADE_PESO), 0) FROM korva_VEN.ITEM_PEDIDO IT\n"
    "                 WHERE IT.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO) QUANTIDADE_PESO,\n"
    "               (SELECT NVL(SUM(IT.QUANTIDADE_EXPEDIDO), 0) FROM korva_VEN.ITEM_PEDIDO IT\n"
    "                 WHERE IT.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO) QUANTIDADE_EXPEDIDO,\n"
    "               CASE WHEN TP.TIPO_QTDE_NEGOCIADA = 'P' AND TP.VARIACAO_UNIDADE_VENDIDA = 1 THEN 1 ELSE 0 END\n"
    "                 PEDIDO_MIX\n"
    "          FROM korva_VEN.PEDIDO P, korva_VEN.TABELA_PRECO TP, korva_VEN.PARAMETROS PA\n"
    "         WHERE TP.SEQUENCIAL_TABELA_PRECO(+) = P.SEQUENCIAL_TABELA_PRECO\n"
    "           AND PA.CODIGO_EMPRESA(+) = P.CODIGO_EMPRESA\n"
    "           AND P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO) X";

}  // namespace

void TF_DigitacaoPedidoDetalhe::ConstroiSituacao() {
  Q_BuscaSituacao.Name = "Q_BuscaSituacao";
  Q_BuscaSituacao.SQL.SetText(kSqlBuscaSituacao);
}

void TF_DigitacaoPedidoDetalhe::atualizaSituacao() {
  data::Query& pedido = *MainTable;
  Q_BuscaSituacao.Close();
  Q_BuscaSituacao.ParamByName("SEQUENCIAL_PEDIDO").SetValue(pedido.FieldByName("SEQUENCIAL_PEDIDO").AsVariant());
  Q_BuscaSituacao.Open();
  if ((pedido.State() == data::dsEdit || pedido.State() == data::dsInsert) && !Q_BuscaSituacao.IsEmpty()) {
    for (const char* nome : {"SITUACAO_PED", "CONDICAO_PEDIDO"}) {
      data::Field& campo = pedido.FieldByName(nome);
      const Variant valor = Q_BuscaSituacao.FieldByName(nome).AsVariant();
      // Only a changed state is written, so a row the user did not touch stays unchanged.
      if (campo.AsVariant().AsString() != valor.AsString()) campo.SetValue(valor);
    }
  }
  atualizaCorSituacaoPedido();
  configuraEdicaoPedido();
}

// A re-invoicing order can no longer be closed here, yet its delivery date may still change: the
// new date is stored as soon as it is typed.
void TF_DigitacaoPedidoDetalhe::AdrockDBDateTimeEdit1PropertiesChange(TObject* /*Sender*/) {
  data::Query& pedido = *MainTable;
  if (pedido.FieldByName("SEQUENCIAL_PEDIDO_ORIGEM").IsNull() || B_FecharPedido->Enabled) return;
  if (!pedido.Modified()) return;
  Grava();
  pedido.Edit();
}

}  // namespace korva
