#include "sales/order_detail/cortes_produto_sql.h"

namespace korva::sales {

// What of a cut is still to be brought back (the cut less what was already rescued, in the cut
// item's own unit), and the cut item's average box weight.
#define KORVA_RESTANTE_CORTE "(NVL(I.QUANTIDADE_CORTE, 0) - NVL(I.QUANTIDADE_RESGATADA, 0))"
#define KORVA_PESO_MEDIO_CORTE "NULLIF(NVL(I.PESO_MEDIO_ESTOQUE, P.PESO_LIQUIDO), 0)"
// The cut as a weight and as boxes (rounded up), and the unit it is shown in.
#define KORVA_CORTE_DERIVADO                                                                              \
  "       CASE WHEN I.TIPO_UNIDADE_MEDIDA = 'P' THEN " KORVA_RESTANTE_CORTE "\n"                          \
  "            ELSE ROUND(" KORVA_RESTANTE_CORTE " * " KORVA_PESO_MEDIO_CORTE ", 3) END PESO_CORTE,\n"       \
  "       CASE WHEN I.TIPO_UNIDADE_MEDIDA = 'U' THEN " KORVA_RESTANTE_CORTE "\n"                          \
  "            ELSE ROUND(" KORVA_RESTANTE_CORTE " / " KORVA_PESO_MEDIO_CORTE " + 0.499) END QTDE_CORTE,\n" \
  "       CASE WHEN I.TIPO_UNIDADE_MEDIDA = 'P' THEN 'KG' ELSE 'UN' END CODIGO_UNIDADE_MEDIDO,\n"

// The cuts of the client's orders (every client for client 0; the current order only when the
// list shows "Meu Pedido").
#define KORVA_CORTES_DO_CLIENTE                                                       \
  "   AND PE.SEQUENCIAL_PEDIDO = I.SEQUENCIAL_PEDIDO\n"                               \
  "   AND P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"                              \
  "   AND NVL(I.QUANTIDADE_CORTE, 0) > 0\n"                                           \
  "   AND (:CODIGO_CLIENTE = 0 OR PE.CODIGO_CLIENTE = :CODIGO_CLIENTE)\n"             \
  "   AND (:LISTA_PEDIDOS = 0 OR PE.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO)\n"

// A statement run in the session's replication mode, switched off again whether it succeeds or
// fails (the error is raised on).
#define KORVA_EM_MODO_REPLICACAO(instrucao)              \
  "  BEGIN\n"                                            \
  "    korva.PKG_RPL.ENABLE_REPLICATION_MODE;\n" instrucao \
  "    korva.PKG_RPL.DISABLE_REPLICATION_MODE;\n"         \
  "  EXCEPTION\n"                                        \
  "    WHEN OTHERS THEN\n"                               \
  "      korva.PKG_RPL.DISABLE_REPLICATION_MODE;\n"       \
  "      RAISE;\n"                                       \
  "  END;\n"

// The stock available to production of the cut's product, for the company of the cut's order.
#define KORVA_ESTOQUE_CORTE                                                                           \
  "       TABLE(korva_mat.PKG_SALDO_ESTOQUE.PPL_SALDO_DISPONIVEL(PE.CODIGO_EMPRESA, 0, P.CODIGO_MATERIAL,\n" \
  "                                                             TRUNC(SYSDATE))) S\n"

const char* const kSqlCortaItem =
    "DECLARE\n"
    "  v_quantidade NUMBER;\n"
    "BEGIN\n"
    "  UPDATE /*PRG# 8960*/ korva_ven.ITEM_PEDIDO\n"
    "     SET QUANTIDADE = GREATEST(0, NVL(QUANTIDADE, 0) - :QTDE_CORTAR)\n"
    "   WHERE SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO;\n"
    "  SELECT QUANTIDADE INTO v_quantidade FROM korva_ven.ITEM_PEDIDO\n"
    "   WHERE SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO;\n"
    KORVA_EM_MODO_REPLICACAO(
    "    UPDATE /*PRG# 8960*/ korva_ven.ITEM_PEDIDO\n"
    "       SET QUANTIDADE_RESGATADA = 0,\n"
    "           DATA_CORTE = SYSDATE,\n"
    "           USUARIO_CORTE = USER,\n"
    "           QUANTIDADE_CORTE = NVL(QUANTIDADE_CORTE, 0) + :QTDE_CORTAR,\n"
    "           JUSTIFICATIVA_CORTE = :JUSTIFICATIVA,\n"
    "           EXPEDIDO = CASE WHEN v_quantidade = 0 THEN 1 ELSE 0 END\n"
    "     WHERE SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO;\n")
    "  COMMIT;\n"
    "END;";

const char* const kSqlCortesPendentes =
    "SELECT /*PRG# 8959*/ X.*,\n"
    "       CASE WHEN X.UNIDADE_MEDIDA_PRODUTO = 'KG' THEN ROUND(X.PESO_CORTE * X.VALOR_UNITARIO, 2)\n"
    "            ELSE ROUND(X.QTDE_CORTE * X.VALOR_UNITARIO, 2) END VALOR_TOTAL_ITEM\n"
    "  FROM (SELECT 0 FLAG, P.CODIGO_PRODUTO, P.DESCRICAO DESCRICAO_PRODUTO,\n"
    "               P.CODIGO_UNIDADE_MEDIDA UNIDADE_MEDIDA_PRODUTO, PE.NUMERO_PEDIDO,\n" KORVA_CORTE_DERIVADO
    "               I.VALOR_UNITARIO, S.QTDE_DISPONIVEL_PRODUCAO DISPONIVEL_CAIXA,\n"
    "               S.PESO_DISPONIVEL_PRODUCAO DISPONIVEL_PESO, I.DATA_CORTE, I.USUARIO_CORTE,\n"
    "               I.JUSTIFICATIVA_CORTE, I.DATA_DESCARTE, I.USUARIO_DESCARTE, I.SEQUENCIAL_ITEM_PEDIDO\n"
    "          FROM korva_ven.ITEM_PEDIDO I, korva_ven.PEDIDO PE, korva_ven.PRODUTO P,\n" KORVA_ESTOQUE_CORTE
    "         WHERE S.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO\n" KORVA_CORTES_DO_CLIENTE
    "           AND I.DATA_DESCARTE IS NULL AND I.USUARIO_DESCARTE IS NULL\n"
    "           AND ABS(" KORVA_RESTANTE_CORTE ") > 0) X\n"
    " ORDER BY TO_NUMBER(X.CODIGO_PRODUTO), X.DATA_CORTE";

const char* const kSqlCortesDescartados =
    "SELECT /*PRG# 8959*/ P.CODIGO_PRODUTO, P.DESCRICAO DESCRICAO_PRODUTO, PE.NUMERO_PEDIDO,\n" KORVA_CORTE_DERIVADO
    "       I.VALOR_UNITARIO, I.DATA_DESCARTE, I.USUARIO_DESCARTE\n"
    "  FROM korva_ven.ITEM_PEDIDO I, korva_ven.PEDIDO PE, korva_ven.PRODUTO P\n"
    " WHERE I.DATA_DESCARTE IS NOT NULL AND I.USUARIO_DESCARTE IS NOT NULL\n" KORVA_CORTES_DO_CLIENTE
    " ORDER BY TO_NUMBER(P.CODIGO_PRODUTO), I.DATA_DESCARTE DESC";

const char* const kSqlDescartaCortes =
    "BEGIN\n"
    "  UPDATE /*PRG# 8959*/ korva_ven.ITEM_PEDIDO\n"
    "     SET DATA_DESCARTE = SYSDATE, USUARIO_DESCARTE = USER\n"
    "   WHERE SEQUENCIAL_ITEM_PEDIDO IN (SELECT NUMERO FROM korva.CLAUSULA_IN WHERE CHAVE = 19);\n"
    "  COMMIT;\n"
    "END;";

// Each selected cut is brought back as far as whole boxes are available: all of what is left of
// it when the boxes cover it, else the share the available boxes make of it. The item of the same
// product in the order receives it (its weight for an item sold by weight, else its boxes); an
// order without that product gets a new item of the cut's unit. What was rescued is kept in the
// cut's own unit, so that a cut rescued whole leaves the pending list.
const char* const kSqlRecuperaCortes =
    "DECLARE\n"
    "  v_parte NUMBER;\n"
    "BEGIN\n"
    "  FOR C IN (SELECT I.SEQUENCIAL_ITEM_PEDIDO, I.SEQUENCIAL_PRODUTO, I.VALOR_UNITARIO, I.MODO_EMBARQUE,\n"
    "                   I.VALOR_UNITARIO_TABELA, I.TIPO_UNIDADE_MEDIDA, NVL(I.QUANTIDADE_RESGATADA, 0) RESGATADA,\n"
    "                   " KORVA_RESTANTE_CORTE " RESTANTE,\n" KORVA_CORTE_DERIVADO
    "                   TRUNC(S.QTDE_DISPONIVEL_PRODUCAO) DISPONIVEL_CAIXA\n"
    "              FROM korva_ven.ITEM_PEDIDO I, korva_ven.PEDIDO PE, korva_ven.PRODUTO P,\n" KORVA_ESTOQUE_CORTE
    "             WHERE S.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO\n"
    "               AND PE.SEQUENCIAL_PEDIDO = I.SEQUENCIAL_PEDIDO\n"
    "               AND P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
    "               AND I.SEQUENCIAL_ITEM_PEDIDO IN (SELECT NUMERO FROM korva.CLAUSULA_IN WHERE CHAVE = 19)\n"
    "             ORDER BY I.SEQUENCIAL_ITEM_PEDIDO) LOOP\n"
    "    IF NVL(C.QTDE_CORTE, 0) <= 0 OR C.DISPONIVEL_CAIXA >= C.QTDE_CORTE THEN\n"
    "      v_parte := 1;\n"
    "    ELSE\n"
    "      v_parte := C.DISPONIVEL_CAIXA / C.QTDE_CORTE;\n"
    "    END IF;\n"
    "    UPDATE /*PRG# 8959*/ korva_ven.ITEM_PEDIDO\n"
    "       SET QUANTIDADE = NVL(QUANTIDADE, 0)\n"
    "                        + CASE WHEN TIPO_UNIDADE_MEDIDA = 'P' THEN ROUND(NVL(C.PESO_CORTE, 0) * v_parte, 3)\n"
    "                               ELSE ROUND(NVL(C.QTDE_CORTE, 0) * v_parte, 3) END,\n"
    "           EXPEDIDO = CASE WHEN NVL(QUANTIDADE, 0)\n"
    "                                + CASE WHEN TIPO_UNIDADE_MEDIDA = 'P' THEN ROUND(NVL(C.PESO_CORTE, 0) * v_parte, 3)\n"
    "                                       ELSE ROUND(NVL(C.QTDE_CORTE, 0) * v_parte, 3) END = 0\n"
    "                           THEN 1 ELSE 0 END\n"
    "     WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO AND SEQUENCIAL_PRODUTO = C.SEQUENCIAL_PRODUTO;\n"
    "    IF SQL%ROWCOUNT = 0 THEN\n"
    "      INSERT /*PRG# 8959*/ INTO korva_ven.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PRODUTO,\n"
    "        SEQUENCIAL_PEDIDO, QUANTIDADE, VALOR_UNITARIO, MODO_EMBARQUE, VALOR_UNITARIO_TABELA, TIPO_UNIDADE_MEDIDA)\n"
    "      VALUES (korva_ven.SQ_ITEM_PEDIDO.NEXTVAL, C.SEQUENCIAL_PRODUTO, :SEQUENCIAL_PEDIDO,\n"
    "        ROUND(C.RESTANTE * v_parte, 3), C.VALOR_UNITARIO, C.MODO_EMBARQUE, C.VALOR_UNITARIO_TABELA,\n"
    "        C.TIPO_UNIDADE_MEDIDA);\n"
    "    END IF;\n"
    KORVA_EM_MODO_REPLICACAO(
    "    UPDATE /*PRG# 8959*/ korva_ven.ITEM_PEDIDO\n"
    "       SET QUANTIDADE_RESGATADA = C.RESGATADA + ROUND(C.RESTANTE * v_parte, 3)\n"
    "     WHERE SEQUENCIAL_ITEM_PEDIDO = C.SEQUENCIAL_ITEM_PEDIDO;\n")
    "  END LOOP;\n"
    "  COMMIT;\n"
    "END;";

const char* const kSqlItemEmExpedicao =
    "SELECT /*PRG# 270*/ IP.EXPEDIDO, P.CODIGO_PRODUTO || ' - ' || P.DESCRICAO PRODUTO,\n"
    "       COUNT(IPL.SEQUENCIAL_ITEM_PEDIDO) LOTES\n"
    "  FROM korva_ven.ITEM_PEDIDO IP\n"
    "  JOIN korva_ven.PRODUTO P ON P.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO\n"
    "  LEFT JOIN korva_ven.ITEM_PEDIDO_LOTE IPL ON IPL.SEQUENCIAL_ITEM_PEDIDO = IP.SEQUENCIAL_ITEM_PEDIDO\n"
    " WHERE IP.SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO\n"
    " GROUP BY P.CODIGO_PRODUTO || ' - ' || P.DESCRICAO, IP.EXPEDIDO";

}  // namespace korva::sales
