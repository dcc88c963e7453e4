#include "sales/order_detail/distribuicao_rede_sql.h"

namespace korva::sales {

namespace {

std::string Slot(int n) { return std::to_string(n); }

}  // namespace

std::string SqlColunasDistribuicaoRede() {
  std::string sql;
  for (int n = 1; n <= kSlotsDistribuicaoRede; ++n) {
    if (n > 1) sql += "  UNION ALL\n";
    sql += "  SELECT D.CODIGO_CLIENTE_" + Slot(n) + " CODIGO_CLIENTE, " + Slot(n) +
           " COLUNA FROM korva_VEN.PEDIDO_DISTRIBUICAO_REDE D, korva_VEN.ITEM_PEDIDO I\n"
           "   WHERE D.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO AND I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO\n"
           "     AND D.CODIGO_CLIENTE_" + Slot(n) + " IS NOT NULL\n";
  }
  return sql;
}

std::string SqlItemDistribuicaoRede() {
  std::string colunas, juncoes, total;
  for (int n = 1; n <= kSlotsDistribuicaoRede; ++n) {
    const std::string s = Slot(n);
    colunas += "       D.CODIGO_CLIENTE_" + s + ", D.QUANTIDADE_" + s + ", C" + s + ".NOME_FANTAZIA NOME_FANTASIA_" + s;
    if (n <= 15) colunas += ", C" + s + ".RAZAO_SOCIAL RAZAO_SOCIAL_" + s;
    colunas += ",\n";
    juncoes += "  LEFT JOIN korva_FIN.CLIENTE C" + s + " ON C" + s + ".CODIGO_CLIENTE = D.CODIGO_CLIENTE_" + s + "\n";
    // Summed in groups of ten, which keeps the translated expression shallow.
    total += std::string(n == 1 ? "(" : n % 10 == 1 ? ") + (" : " + ") + "NVL(D.QUANTIDADE_" + s + ", 0)";
  }
  return "SELECT /*PRG# 270*/ D.ID_PEDIDO_DISTRIBUICAO_REDE,\n" + colunas + "       " + total +
         ") TOTAL_DISTRIBUIDO,\n"
         "       P.CODIGO_PRODUTO, P.DESCRICAO, I.SEQUENCIAL_ITEM_PEDIDO,\n"
         "       CASE WHEN NVL(I.EXPEDIDO, 0) = 1 THEN NVL(I.QUANTIDADE_PESO, I.QUANTIDADE)\n"
         "            WHEN I.TIPO_UNIDADE_MEDIDA = 'U' THEN I.QUANTIDADE * NVL(P.PESO_MEDIO_ESTOQUE, P.PESO_LIQUIDO)\n"
         "            ELSE I.QUANTIDADE END PESO_ITEM,\n"
         "       CASE WHEN NVL(I.EXPEDIDO, 0) = 1 THEN NVL(I.QUANTIDADE_EXPEDIDO, I.QUANTIDADE)\n"
         "            WHEN I.TIPO_UNIDADE_MEDIDA = 'U' THEN NVL(I.QUANTIDADE, 1)\n"
         "            WHEN NVL(P.PESO_MEDIO_ESTOQUE, P.PESO_LIQUIDO) >= 1\n"
         "              THEN I.QUANTIDADE / NVL(P.PESO_MEDIO_ESTOQUE, P.PESO_LIQUIDO)\n"
         "            ELSE 1 END QUANTIDADE_ITEM,\n"
         "       I.QUANTIDADE,\n"
         "       CASE I.TIPO_UNIDADE_MEDIDA WHEN 'U' THEN 'UN' WHEN 'P' THEN 'KG' END TIPO_UNIDADE_MEDIDA\n"
         "  FROM korva_VEN.ITEM_PEDIDO I\n"
         "  JOIN korva_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
         "  LEFT JOIN korva_VEN.PEDIDO_DISTRIBUICAO_REDE D ON D.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO\n" +
         juncoes + " WHERE I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO\n ORDER BY I.SEQUENCIAL_ITEM_PEDIDO";
}

std::string SqlInsereLinhasDistribuicaoRede() {
  return "  INSERT INTO korva_VEN.PEDIDO_DISTRIBUICAO_REDE (ID_PEDIDO_DISTRIBUICAO_REDE, SEQUENCIAL_ITEM_PEDIDO)\n"
         "  SELECT korva_VEN.SQ_PEDIDO_DISTRIBUICAO_REDE.NEXTVAL, I.SEQUENCIAL_ITEM_PEDIDO\n"
         "    FROM korva_VEN.ITEM_PEDIDO I\n"
         "   WHERE I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO\n"
         "     AND NOT EXISTS (SELECT 1 FROM korva_VEN.PEDIDO_DISTRIBUICAO_REDE D\n"
         "                      WHERE D.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO);";
}

std::string SqlGravaQuantidadesDistribuicaoRede() {
  std::string sql = "UPDATE korva_VEN.PEDIDO_DISTRIBUICAO_REDE SET\n";
  for (int n = 1; n <= kSlotsDistribuicaoRede; ++n)
    sql += "  QUANTIDADE_" + Slot(n) + " = :QUANTIDADE_" + Slot(n) + (n < kSlotsDistribuicaoRede ? ",\n" : "\n");
  return sql + " WHERE ID_PEDIDO_DISTRIBUICAO_REDE = :OLD_ID_PEDIDO_DISTRIBUICAO_REDE";
}

}  // namespace korva::sales
