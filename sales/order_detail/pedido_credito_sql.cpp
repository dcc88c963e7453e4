#include "sales/order_detail/pedido_credito_sql.h"

#include "sales/orders/pedido_sql.h"

namespace korva::sales {

namespace {

// The customer's registration columns both statements show, over korva_fin.cliente C and its
// situation S.
#define KORVA_CREDITO_CADASTRO                                                                         \
  "UPPER(REPLACE(REPLACE(REPLACE(C.INSCRICAO_ESTADUAL, '.', ''), '-', ''), '/', '')) INSCRICAO_ESTADUAL,\n" \
  "       C.UF, C.TIPO_PESSOA, S.DESCRICAO DESCRICAO_SITUACAO,\n"                                     \
  "       C.BLOQUEIO_LIMITE BLOQUEIO_LIMITE_CLIENTE, NVL(C.LIMITE_PEDIDO, 0) VALOR_LIMITE_PEDIDO,\n"    \
  "       NVL((SELECT M.LIMITE_PEDIDO FROM korva_fin.cliente M\n"                                      \
  "             WHERE M.CGC = C.CGC_MATRIZ AND ROWNUM = 1), 0) VALOR_LIMITE_PEDIDO_REDE,\n"           \
  "       C.FORMA_ANALISE_CREDITO, C.CODIGO_CLIENTE,\n"                                                \
  "       NVL((SELECT CP.TOLERANCIA / 100 FROM korva_ven.categoria_pedido CP\n"                        \
  "             WHERE CP.SEQUENCIAL_CATEGORIA_PEDIDO = :SEQUENCIAL_CATEGORIA_PEDIDO), 0) FATOR_TOLERANCIA,\n"

#define KORVA_CREDITO_VENCIMENTOS                                                                      \
  "       SUBSTR(korva_ven.pkg_pedido.vencimento_titulos(:DATA_ENTREGA, :SEQUENCIAL_CONDICAO_PAGAMENTO,\n" \
  "                                                      :CODIGO_EMPRESA), 1, 100) VENCIMENTOS\n"

}  // namespace

const char* const kSqlCreditoCliente =
    "SELECT /*PRG# 270*/ X.*,\n"
    "       X.VALOR_DEBITO_FINANCEIRO + X.VALOR_DEBITO_PEDIDOS_PENDENTES VALOR_DEBITO_TOTAL,\n"
    "       X.VALOR_CREDITO_TOTAL + X.VALOR_TOLERANCIA_CTG - X.VALOR_DEBITO_FINANCEIRO\n"
    "         - X.VALOR_DEBITO_PEDIDOS_PENDENTES VALOR_DISPONIVEL,\n"
    "       X.VALOR_CREDITO_TOTAL + X.VALOR_TOLERANCIA_CTG - X.VALOR_DEBITO_FINANCEIRO\n"
    "         - X.VALOR_DEBITO_PED_EXIBICAO VALOR_DISPONIVEL_EXIBICAO,\n"
    "       ' ' OBSERVACAO_ATUALIZACAO, 1 SITUACAO_ATUALIZACAO\n"
    "  FROM (SELECT " KORVA_CREDITO_CADASTRO
    "               NVL(korva_fin.pkg_cliente.limite_credito(C.CODIGO_CLIENTE), 0)\n"
    "                 * NVL((SELECT CP.TOLERANCIA / 100 FROM korva_ven.categoria_pedido CP\n"
    "                         WHERE CP.SEQUENCIAL_CATEGORIA_PEDIDO = :SEQUENCIAL_CATEGORIA_PEDIDO), 0)\n"
    "                 VALOR_TOLERANCIA_CTG,\n"
    "               NVL(korva_fin.pkg_cliente.limite_credito(C.CODIGO_CLIENTE), 0) VALOR_CREDITO_TOTAL,\n"
    "               NVL(korva_fin.pkg_cliente.valor_debito(C.CODIGO_CLIENTE), 0) VALOR_DEBITO_FINANCEIRO,\n"
    "               NVL(korva_fin.pkg_cliente.pedidos_pendentes(C.CODIGO_CLIENTE, 0, 0), 0)\n"
    "                 VALOR_DEBITO_PEDIDOS_PENDENTES,\n"
    "               NVL(korva_fin.pkg_cliente.pedidos_pendentes(C.CODIGO_CLIENTE, 0, 0), 0)\n"
    "                 VALOR_DEBITO_PED_EXIBICAO,\n"
    "       " KORVA_CREDITO_VENCIMENTOS
    "          FROM korva_fin.cliente C\n"
    "          LEFT JOIN korva_fin.situacao_cliente S\n"
    "            ON S.SEQUENCIAL_SITUACAO_CLIENTE = C.SEQUENCIAL_SITUACAO_CLIENTE\n"
    "         WHERE C.CODIGO_CLIENTE = :CODIGO_CLIENTE) X";

const char* const kSqlCreditoClienteRPL =
    "SELECT /*PRG# 270*/ X.*,\n"
    "       X.VALOR_CREDITO_TOTAL * X.FATOR_TOLERANCIA VALOR_TOLERANCIA_CTG,\n"
    "       X.VALOR_DEBITO_TOTAL_HISTORICO - X.VALOR_PEDIDO VALOR_DEBITO_TOTAL,\n"
    "       X.VALOR_DISPONIVEL_HISTORICO + X.VALOR_CREDITO_TOTAL * X.FATOR_TOLERANCIA VALOR_DISPONIVEL,\n"
    "       X.VALOR_DISPONIVEL_HISTORICO + X.VALOR_CREDITO_TOTAL * X.FATOR_TOLERANCIA VALOR_DISPONIVEL_EXIBICAO\n"
    "  FROM (SELECT " KORVA_CREDITO_CADASTRO
    "               NVL(H.VALOR_CREDITO_TOTAL, 0) VALOR_CREDITO_TOTAL,\n"
    "               NVL(H.VALOR_DEBITO_FINANCEIRO, 0) VALOR_DEBITO_FINANCEIRO,\n"
    "               NVL(H.VALOR_DEBITO_PEDIDOS_PENDENTES, 0) VALOR_DEBITO_PEDIDOS_PENDENTES,\n"
    "               NVL(H.VALOR_DEBITO_PEDIDOS_PENDENTES, 0) VALOR_DEBITO_PED_EXIBICAO,\n"
    "               NVL(H.VALOR_DEBITO_TOTAL, 0) VALOR_DEBITO_TOTAL_HISTORICO,\n"
    "               NVL(H.VALOR_DISPONIVEL, 0) VALOR_DISPONIVEL_HISTORICO,\n"
    "               NVL((SELECT SUM(" KORVA_VALOR_ITEM ")\n"
    "                      FROM korva_ven.item_pedido IT, korva_ven.produto PR\n"
    "                     WHERE PR.SEQUENCIAL_PRODUTO = IT.SEQUENCIAL_PRODUTO\n"
    "                       AND IT.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO), 0) VALOR_PEDIDO,\n"
    "               CASE WHEN H.ID_HISTORICO_LIMITE_CREDITO IS NULL THEN 'LIMITE DESATUALIZADO!!!' ELSE ' ' END\n"
    "                 OBSERVACAO_ATUALIZACAO,\n"
    "               CASE WHEN H.ID_HISTORICO_LIMITE_CREDITO IS NULL THEN 0 ELSE 1 END SITUACAO_ATUALIZACAO,\n"
    "       " KORVA_CREDITO_VENCIMENTOS
    "          FROM korva_fin.cliente C\n"
    "          LEFT JOIN korva_fin.situacao_cliente S\n"
    "            ON S.SEQUENCIAL_SITUACAO_CLIENTE = C.SEQUENCIAL_SITUACAO_CLIENTE\n"
    "          LEFT JOIN korva_ven.historico_limite_credito_rpl H\n"
    "            ON H.ID_HISTORICO_LIMITE_CREDITO =\n"
    "               (SELECT MAX(H2.ID_HISTORICO_LIMITE_CREDITO) FROM korva_ven.historico_limite_credito_rpl H2\n"
    "                 WHERE H2.CODIGO_CLIENTE = C.CODIGO_CLIENTE\n"
    "                   AND H2.DATA_ATUALIZACAO = (SELECT MAX(H3.DATA_ATUALIZACAO)\n"
    "                                                FROM korva_ven.historico_limite_credito_rpl H3\n"
    "                                               WHERE H3.CODIGO_CLIENTE = C.CODIGO_CLIENTE))\n"
    "         WHERE C.CODIGO_CLIENTE = :CODIGO_CLIENTE) X";

}  // namespace korva::sales
