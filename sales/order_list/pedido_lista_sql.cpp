/*
 * Assembles the order list's SQL at compile time from macros that expand to string literals. In
 * the main statement, layer X reads the orders with their item sums as a UNION ALL of two
 * branches: orders without a sales team, and orders of the connected user's teams. Layer Y derives
 * the status texts, where the first matching CASE branch wins, and Z is sorted by order number.
 * Markers written as SQL comments are the places for search conditions; one left in place has no
 * effect. The item statement reuses the value and weight macros, which are undefined after it
 * because the remaining statements are plain text.
 */
#include "sales/order_list/pedido_lista_sql.h"

namespace korva::sales {

// The companies the user may choose, each with its order defaults. The join to parametros is an
// inner one, so a company without a parameter row doesn't appear, nor does one absent from
// empresas_permitidas. ORDER BY 2 sorts the composed text, and the two-digit code at its front
// makes that an order by company code: 7 is written 07 and comes before 10, where unpadded text
// would put 10 first. Any TIPO_NOME_CLIENTE other than 'R', null included, is described as 'Nome
// Fantasia'. FRETE_PADRAO is delivered under the name CODIGO_MODALIDADE_FRETE.
const char* const kSqlEmpresaPedido =
    "SELECT E.CODIGO_EMPRESA,\n"
    "       '(' || TO_CHAR(E.CODIGO_EMPRESA, '09') || ') ' || E.RAZAO_SOCIAL RAZAO_SOCIAL,\n"
    "       PA.FRETE_PADRAO CODIGO_MODALIDADE_FRETE, PA.TIPO_NOME_CLIENTE,\n"
    "       DECODE(PA.TIPO_NOME_CLIENTE, 'R', 'Razão Social', 'Nome Fantasia') DESC_NOME_CLIENTE,\n"
    "       NVL(PA.EXPEDICAO_MANUAL_SIMPLIFICADA, 0) EXPEDICAO_MANUAL_SIMPLIFICADA\n"
    "  FROM korva_fis.empresa E, korva_ven.parametros PA\n"
    " WHERE PA.CODIGO_EMPRESA = E.CODIGO_EMPRESA\n"
    "   AND E.CODIGO_EMPRESA IN (SELECT CODIGO_EMPRESA FROM korva.empresas_permitidas)\n"
    " ORDER BY 2";

namespace {

// One item's value as the list sums it; `PESO_UNIT` is the unit weight of the branch.
#define KORVA_VALOR_ITEM(PESO_UNIT)                                                                         \
  "CASE WHEN IT.EXPEDIDO = 1 THEN "                                                                         \
  "  CASE WHEN PR.TIPO_UNIDADE = 'U' AND NVL(PR.CODIGO_UNIDADE_PESO, PR.CODIGO_UNIDADE_MEDIDA) = 'KG' "     \
  "       THEN DECODE(NVL(IT.QUANTIDADE_PESO, 0), 0, IT.QUANTIDADE * " PESO_UNIT ", IT.QUANTIDADE_PESO) "   \
  "            * IT.VALOR_UNITARIO "                                                                        \
  "       WHEN PR.TIPO_UNIDADE = 'U' "                                                                      \
  "       THEN DECODE(NVL(IT.QUANTIDADE_EXPEDIDO, 0), 0, IT.QUANTIDADE, IT.QUANTIDADE_EXPEDIDO) "           \
  "            * IT.VALOR_UNITARIO "                                                                        \
  "       ELSE DECODE(NVL(IT.QUANTIDADE_PESO, 0), 0, IT.QUANTIDADE, IT.QUANTIDADE_PESO) * IT.VALOR_UNITARIO " \
  "  END "                                                                                                  \
  "ELSE "                                                                                                   \
  "  CASE WHEN PR.TIPO_UNIDADE = 'U' AND NVL(PR.CODIGO_UNIDADE_PESO, PR.CODIGO_UNIDADE_MEDIDA) = 'KG' "     \
  "       THEN IT.QUANTIDADE * " PESO_UNIT " * IT.VALOR_UNITARIO "                                          \
  "       WHEN PR.TIPO_UNIDADE = 'U' THEN IT.QUANTIDADE * IT.VALOR_UNITARIO "                               \
  "       ELSE NVL(IT.QUANTIDADE, 0) * IT.VALOR_UNITARIO END "                                              \
  "END"

// Unit weight: the stock average, else the net weight, else 0. NVL replaces just nulls, so an
// average stored as 0 stays 0 even when the net weight is 2.5; the branch without a team therefore
// wraps this in a DECODE for its remaining quantity. It must stay a string literal to be pasted
// into other literals, and the query needs the alias PR for the product. In KORVA_VALOR_ITEM, 10
// units not yet dispatched, measured in KG, weighing 2.5 at price 4 give 10 * 2.5 * 4 = 100. The
// team branch passes the net weight there instead, so its values can differ.
#define KORVA_PESO_MEDIO "NVL(PR.PESO_MEDIO_ESTOQUE, NVL(PR.PESO_LIQUIDO, 0))"

// The planned quantity not yet reached by the items, counted in price-table units; `PESO_UNIT` is
// the branch's unit weight of items sold by weight (an item whose weight comes out as 0 counts
// nothing).
#define KORVA_RESTANTE_MIX(PESO_UNIT)                                                                      \
  "NVL(PEDIDO.QUANTIDADE_PREVISTA, 0) - NVL((SELECT SUM(NVL(korva_ven.pkg_item_preco.calcula_fator(\n"     \
  "         PEDIDO.SEQUENCIAL_TABELA_PRECO, IT.SEQUENCIAL_PRODUTO,\n"                                      \
  "         CASE WHEN IT.EXPEDIDO = 1\n"                                                                   \
  "              THEN DECODE(NVL(IT.QUANTIDADE_EXPEDIDO, 0), 0, IT.QUANTIDADE, IT.QUANTIDADE_EXPEDIDO)\n"  \
  "              WHEN PR.TIPO_UNIDADE = 'U' THEN IT.QUANTIDADE\n"                                         \
  "              WHEN NVL(" PESO_UNIT ", 0) = 0 THEN 0\n"                                                 \
  "              ELSE IT.QUANTIDADE / " PESO_UNIT " END), 0))\n"                                           \
  "       FROM korva_ven.item_pedido IT, korva_ven.produto PR\n"                                          \
  "      WHERE PR.SEQUENCIAL_PRODUTO = IT.SEQUENCIAL_PRODUTO\n"                                           \
  "        AND IT.SEQUENCIAL_PEDIDO = PEDIDO.SEQUENCIAL_PEDIDO), 0)"

// The columns both branches share; VALOR_TOTAL, the team columns and the visibility differ.
#define KORVA_COLUNAS_PEDIDO                                                                               \
  "PEDIDO.*,\n"                                                                                            \
  "  NVL(REG.NOME, REG.DESCRICAO) REGIAO_VENDA,\n"                                                         \
  "  ENC.CODIGO_ENTIDADE CODIGO_ENTIDADE_CLIENTE, ENR.CODIGO_ENTIDADE CODIGO_ENTIDADE_REPRESENTANTE,\n"            \
  "  CLI.CGC CGC_CLIENTE, CLI.CGC_MATRIZ, CLI.UF CLIENTE_UF, CLI.UF, CLI.CEP_COBRANCA CLIENTE_CEP,\n"       \
  "  CLI.CIDADE_COBRANCA CLIENTE_CIDADE,\n"                                                                \
  "  CLI.ENDERECO CLIENTE_ENDERECO, CLI.NUMERO CLIENTE_NUMERO, CLI.BAIRRO CLIENTE_BAIRRO,\n"                \
  "  SCL.DESCRICAO DESCRICAO_SITUACAO_CLIENTE,\n"                                                         \
  "  SUBSTR(DECODE(PA.TIPO_NOME_CLIENTE, 'R', CLI.RAZAO_SOCIAL, NVL(CLI.NOME_FANTAZIA, CLI.RAZAO_SOCIAL)),\n" \
  "         1, 60) NOME_CLIENTE,\n"                                                                        \
  "  DECODE(CLI.TIPO_PESSOA, 'F', 'Física', 'Jurídica') TIPO_PESSOA,\n"                                    \
  "  REP.NOME_FANTASIA NOME_FANTASIA_REPRESENTANTE, CLI.NOME_FANTAZIA NOME_FANTASIA_CLIENTE,\n"                                                     \
  "  TP.NUMERO_TABELA, TP.TIPO_PRECO, TP.TIPO_QTDE_NEGOCIADA, TP.VARIACAO_UNIDADE_VENDIDA,\n"              \
  "  TP.DESCRICAO || DECODE(CK.CODIGO_PAIS_EMPRESA, 5860, ' - ' || IND.DESCRICAO, '') DESCRICAO_TABELA_PRECO,\n" \
  "  IND.CIFRA,\n"                                                                                         \
  "  CP.CODIGO_CONDICAO_PAGAMENTO, CP.DESCRICAO DESCRICAO_CONDICAO_PAGAMENTO,\n"                           \
  "  EC.DESCRICAO DESCRICAO_ESPECIE_COBRANCA, EC.TIPO TIPO_ESPECIE_COBRANCA,\n"                            \
  "  CAT.DESCRICAO DESCRICAO_CATEGORIA,\n"                                                                 \
  "  CAT.SEQUENCIAL_CATEGORIA_PEDIDO || ' - ' || CAT.DESCRICAO DESCRICAO_CATEGORIA_GRID,\n"                \
  "  NVL(CAT.GERAR_NOTA_REMESSA, 0) GERAR_NOTA_REMESSA, CAT.NECESSITA_APROVACAO CATG_NECESSITA_APROVACAO,\n" \
  "  CAT.TOLERANCIA, CAT.UTILIZA_COTA_ESTOQUE, CAT.BLOQUEIO_POR_LIMITE,\n"                                  \
  "  DECODE(CK.CALCULO_FATURAMENTO, 'METODO_M', CAT.INFORMAR_QTDE_AUX_MOV_ESTOQUE, 0)\n"                     \
  "    INFORMAR_QTDE_AUX_MOV_ESTOQUE,\n"                                                                     \
  "  EC.VALIDA_MINIMO_PARCELAS, EC.VALOR_MINIMO_PARCELA,\n"                                                 \
  "  DECODE(EC.VALIDA_MINIMO_PARCELAS, '1', TO_CHAR(EC.VALOR_MINIMO_PARCELA, 'FM999G999G990D00'),\n"         \
  "         'Não há') DESCR_VALOR_MIN_PARCELA,\n"                                                          \
  "  PA.MODELO_IMPRESSAO_PEDIDO,\n"                                                                          \
  "  PO.DESCRICAO DESCRICAO_PORTO, SCO.DESCRICAO DESCRICAO_SECAO_COMERCIAL,\n"                          \
  "  RM.RAZAO_SOCIAL RAZAO_CLIENTE_REMESSA, NE.NOTA_ENTRADA NRO_NOTA_DEV,\n"                               \
  "  CASE WHEN NE.SEQUENCIAL_NOTA_ENTRADA IS NOT NULL\n"                                                   \
  "       THEN 'Nota: ' || NE.NOTA_ENTRADA || ' Série: ' || NE.SERIE END DESC_ENTRADA_DEV,\n"               \
  "  CASE WHEN EXISTS (SELECT 1 FROM korva_ven.boletim_pedido_refaturado BR\n"                              \
  "                     WHERE BR.SEQUENCIAL_PEDIDO = PEDIDO.SEQUENCIAL_PEDIDO\n"                           \
  "                       AND NVL(BR.ID_BOLETIM_OCORRENCIA_DEV, 0) <> 0) THEN 1 ELSE 0 END PEDIDO_REFATURADO,\n" \
  "  CASE WHEN PEDIDO.PEDIDO_PLATAFORMA = 1\n"                                                               \
  "        AND EXISTS (SELECT 1 FROM korva_ven.item_distribuicao_pedido IDP\n"                              \
  "                     WHERE IDP.SEQUENCIAL_PEDIDO = PEDIDO.SEQUENCIAL_PEDIDO) THEN 1 ELSE 0 END\n"        \
  "    V_PEDIDO_PLATAFORMA,\n"                                                                               \
  "  NVL(NF.CODIGO_MODELO_DOCUMENTO, MD.CODIGO) MODELO_NF,\n"                                            \
  "  ROM.NUMERO_LACRE, NVL(ROM.EXPEDIDO, 0) ROM_EXPEDIDO,\n"                                               \
  "  ES.CODIGO_REGIAO_UF,\n"                                                                               \
  "  F.PERMITE_LIBERAR_PRECO_VENDA,\n"                                                                     \
  "  NS.NOTA_SAIDA NR_NF, NS.ESPECIE, NS.SERIE,\n"                                                         \
  "  DECODE(NF.SITUACAO, NULL, '', 'G', 'Gerada', 'I', 'Autorizada', 'C', 'Cancelada', 'R', 'Denegada',\n" \
  "         'Divergente') SITUACAO_NF,\n"                                                                  \
  "  (SELECT COUNT(*) FROM korva_ven.item_pedido IT WHERE IT.SEQUENCIAL_PEDIDO = PEDIDO.SEQUENCIAL_PEDIDO)\n" \
  "    QUANTIA_ITENS,\n"                                                                                     \
  "  (SELECT COUNT(*) FROM korva_ven.item_pedido IT\n"                                                     \
  "    WHERE IT.SEQUENCIAL_PEDIDO = PEDIDO.SEQUENCIAL_PEDIDO AND IT.EXPEDIDO = 1) COUNT_EXPEDIDO,\n"           \
  "  (SELECT COUNT(*) FROM korva_ven.item_pedido IT\n"                                                     \
  "    WHERE IT.SEQUENCIAL_PEDIDO = PEDIDO.SEQUENCIAL_PEDIDO AND IT.MODO_EMBARQUE = 'B') MODO_EMBARQUE,\n"         \
  "  (SELECT NVL(SUM(IT.QUANTIDADE_PESO), 0) FROM korva_ven.item_pedido IT\n"                              \
  "    WHERE IT.SEQUENCIAL_PEDIDO = PEDIDO.SEQUENCIAL_PEDIDO) QUANTIDADE_PESO,\n"                           \
  "  (SELECT NVL(SUM(IT.QUANTIDADE_EXPEDIDO), 0) FROM korva_ven.item_pedido IT\n"                          \
  "    WHERE IT.SEQUENCIAL_PEDIDO = PEDIDO.SEQUENCIAL_PEDIDO) QUANTIDADE_EXPEDIDO,\n"                       \
  "  NVL((SELECT SUM(CASE WHEN IT.EXPEDIDO = 1 AND IT.QUANTIDADE_PESO > 0 THEN IT.QUANTIDADE_PESO\n"       \
  "                       WHEN PR.TIPO_UNIDADE = 'U' THEN IT.QUANTIDADE * " KORVA_PESO_MEDIO "\n"         \
  "                       ELSE NVL(IT.QUANTIDADE, 0) END)\n"                                              \
  "         FROM korva_ven.item_pedido IT, korva_ven.produto PR\n"                                         \
  "        WHERE PR.SEQUENCIAL_PRODUTO = IT.SEQUENCIAL_PRODUTO\n"                                          \
  "          AND IT.SEQUENCIAL_PEDIDO = PEDIDO.SEQUENCIAL_PEDIDO), 0) PESO,\n"                              \
  "  NVL((SELECT MAX(ECR.PEDIDO_MINIMO) FROM korva_fin.especie_cobranca_repres ECR\n"                      \
  "        WHERE ECR.CODIGO_REPRESENTANTE = PEDIDO.CODIGO_REPRESENTANTE\n"                                 \
  "          AND ECR.ID_ESPECIE_COBRANCA = PEDIDO.ID_ESPECIE_COBRANCA), 0) PEDIDO_MINIMO,\n"               \
  "  (SELECT COUNT(*) FROM korva_fin.especie_cobranca_cliente ECC\n"                                       \
  "    WHERE ECC.CODIGO_CLIENTE = PEDIDO.CODIGO_CLIENTE) ESPCOB_CLIENTE,\n"                                \
  "  (SELECT COUNT(*) FROM korva_mat.nota_saida N\n"                                                       \
  "    WHERE N.SEQUENCIAL_PEDIDO = PEDIDO.SEQUENCIAL_PEDIDO) NOTA_SAIDA,\n"                                \
  "  NVL(PEDIDO.DESCONTO_PROMOCIONAL, 0) + NVL(PEDIDO.DESCONTO_CONCEDIDO, 0)\n"                            \
  "    + NVL(PEDIDO.DESCONTO_DUPLICATA, 0) + NVL(PEDIDO.DESCONTO_ESPECIAL, 0) TOTAL_DESCONTOS,\n"          \
  "  NVL(PA.CORTE_AUTOMATICO_PEDIDO, 0) CORTE_AUTOMATICO_PEDIDO,\n"                                        \
  "  TO_CHAR(NVL(PEDIDO.DATA_CRIACAO, PEDIDO.DATA_EMISSAO), 'DD/MM/YYYY HH24:mi:ss') CRIACAO,\n"          \
  "  CASE WHEN NVL(TP.VARIACAO_UNIDADE_VENDIDA, 0) = 0 THEN 0\n"                                          \
  "       WHEN TP.VARIACAO_UNIDADE_VENDIDA = 1 AND TP.TIPO_QTDE_NEGOCIADA = 'P' THEN 1\n"                  \
  "       WHEN TP.VARIACAO_UNIDADE_VENDIDA = 1 THEN 0 END PEDIDO_MIX,\n"                                     \
  "  CASE WHEN :SOMENTE_AGUARDANDO_LIBERACAO = 1 AND NVL(F.PERMITE_LIBERAR_PRECO_VENDA, 0) = 1\n"             \
  "       THEN korva_ven.pkg_item_pedido.aguardando_liberacao_preco(PEDIDO.SEQUENCIAL_PEDIDO,\n"               \
  "              PEDIDO.SEQUENCIAL_TABELA_PRECO, PEDIDO.CODIGO_EMPRESA, PEDIDO.CODIGO_CLIENTE,\n"             \
  "              PEDIDO.SEQUENCIAL_CONDICAO_PAGAMENTO, PEDIDO.DATA_EMISSAO, PEDIDO.SEQUENCIAL_REGIAO_VENDA,\n" \
  "              PEDIDO.CODIGO_REPRESENTANTE, PEDIDO.ID_ESPECIE_COBRANCA, PEDIDO.ID_SECAO_COMERCIAL,\n"       \
  "              PEDIDO.QUANTIDADE_PREVISTA)\n"                                                               \
  "       ELSE 0 END QTDE_AGUARDANDO_LIBERACAO,\n"                                                          \
  "  DECODE(PEDIDO.CARTAO_SITUACAO, 'P', 'Aguardando Aprovação Financeira', 'A', 'Financeiro Aprovado',\n" \
  "         'R', 'Financeiro Reprovado', 'C', 'Aprovação Cancelado') DESCRICAO_CARTAO_SITUACAO\n"

// The joins both branches share (the order's outbound notes give one row per note). The inner
// joins are written as CROSS JOINs with their conditions among the branch's (KORVA_CONDICOES_PEDIDO):
// the orders the period and the search choose drive the join, each looking its rows up by key,
// as SQLite keeps the left side of a CROSS JOIN outside (it would otherwise read the period's orders
// again for each combination of the small tables).
#define KORVA_JUNCOES_PEDIDO                                                                              \
  "  CROSS JOIN korva_fin.cliente CLI\n"                                                                   \
  "  LEFT JOIN korva_ven.entidade ENC ON ENC.ID_ENTIDADE = CLI.ID_ENTIDADE\n"                             \
  "  CROSS JOIN korva_fin.representante REP\n"                                                            \
  "  CROSS JOIN korva_ven.entidade ENR\n"                                                                 \
  "  CROSS JOIN korva_ven.tabela_preco TP\n"                                                              \
  "  CROSS JOIN korva_ven.condicao_pagamento CP\n"                                                        \
  "  CROSS JOIN korva_ven.categoria_pedido CAT\n"                                                         \
  "  CROSS JOIN korva_fin.especie_cobranca EC\n"                                                          \
  "  CROSS JOIN korva_fin.regiao_venda REG\n"                                                             \
  "  CROSS JOIN korva_fis.empresa EMP\n"                                                                  \
  "  CROSS JOIN korva.config_korva CK\n"                                                                  \
  "  CROSS JOIN korva_rh.funcionario F\n"                                                                 \
  "  LEFT JOIN korva_ven.romaneio ROM ON ROM.SEQUENCIAL_ROMANEIO = PEDIDO.SEQUENCIAL_ROMANEIO\n"          \
  "  LEFT JOIN korva_fin.indice IND ON IND.CODIGO_INDICE = TP.CODIGO_INDICE\n"                            \
  "  LEFT JOIN korva_ven.parametros PA ON PA.CODIGO_EMPRESA = PEDIDO.CODIGO_EMPRESA\n"                    \
  "  LEFT JOIN korva_mat.estado ES ON ES.UF = CLI.UF\n"                                                   \
  "  LEFT JOIN korva_mat.nota_saida NS ON NS.SEQUENCIAL_PEDIDO = PEDIDO.SEQUENCIAL_PEDIDO\n"              \
  "  LEFT JOIN korva_nfe.nota_fiscal NF ON NF.ID_NOTA_FISCAL = NS.ID_NOTA_FISCAL\n"                       \
  "  LEFT JOIN korva_fin.situacao_cliente SCL ON SCL.SEQUENCIAL_SITUACAO_CLIENTE = CLI.SEQUENCIAL_SITUACAO_CLIENTE\n" \
  "  LEFT JOIN korva_ven.porto PO ON PO.SEQUENCIAL_PORTO = PEDIDO.SEQUENCIAL_PORTO\n"                      \
  "  LEFT JOIN korva_ven.secao_comercial SCO ON SCO.ID_SECAO_COMERCIAL = PEDIDO.ID_SECAO_COMERCIAL\n"       \
  "  LEFT JOIN korva_fin.cliente RM ON RM.CODIGO_CLIENTE = PEDIDO.CODIGO_CLIENTE_REMESSA\n"                \
  "  LEFT JOIN korva_mat.nota_entrada NE ON NE.SEQUENCIAL_NOTA_ENTRADA = PEDIDO.NOTA_DEVOLUCAO\n"          \
  "  LEFT JOIN korva_fis.modelo_documento_efd MD ON MD.ID_MODELO_DOCUMENTO_EFD = CAT.ID_MODELO_DOCUMENTO_EFD\n"

// Starts with AND, so it has to follow a WHERE that already holds a condition, as it does in both
// branches. Dropping one of the join conditions would repeat each order for every row of that
// table. CK has no condition at all and so relies on config_korva holding a single row. Without an
// employee row for the connected user the list is empty. Orders that have a container appear just
// when :CONSULTA is 1. The three markers can use the PEDIDO alias, unlike those in the outer
// query, and occur twice in the finished statement, so a replacement has to reach both branches.
#define KORVA_CONDICOES_PEDIDO                                                                           \
  "   AND CLI.CODIGO_CLIENTE = PEDIDO.CODIGO_CLIENTE\n"                                                   \
  "   AND REP.CODIGO_REPRESENTANTE = PEDIDO.CODIGO_REPRESENTANTE\n"                                       \
  "   AND ENR.ID_ENTIDADE = REP.ID_ENTIDADE\n"                                                            \
  "   AND TP.SEQUENCIAL_TABELA_PRECO = PEDIDO.SEQUENCIAL_TABELA_PRECO\n"                                  \
  "   AND CP.SEQUENCIAL_CONDICAO_PAGAMENTO = PEDIDO.SEQUENCIAL_CONDICAO_PAGAMENTO\n"                      \
  "   AND CAT.SEQUENCIAL_CATEGORIA_PEDIDO = PEDIDO.SEQUENCIAL_CATEGORIA_PEDIDO\n"                         \
  "   AND EC.ID_ESPECIE_COBRANCA = PEDIDO.ID_ESPECIE_COBRANCA\n"                                          \
  "   AND REG.SEQUENCIAL_REGIAO_VENDA = PEDIDO.SEQUENCIAL_REGIAO_VENDA\n"                                 \
  "   AND EMP.CODIGO_EMPRESA = PEDIDO.CODIGO_EMPRESA\n"                                                   \
  "   AND F.USERNAME = USER\n"                                                                            \
  "   AND PEDIDO.SEQUENCIAL_PEDIDO > 0\n"                                                                \
  "   AND PEDIDO.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"                                                     \
  "   AND (:CONSULTA = 1 OR NOT EXISTS (SELECT 1 FROM korva_ven.container C\n"                           \
  "                                      WHERE C.SEQUENCIAL_PEDIDO = PEDIDO.SEQUENCIAL_PEDIDO))\n"      \
  "   /*FILTRO_DATA*/\n"                                                                                 \
  "   /*FILTRO_PEDIDO*/\n"                                                                               \
  "   /*FILTRO_ROMANEIO*/\n"

}  // namespace

// The search's conditions (the markers "/*FILTRO*/" and "/*FILTRO_SITUACAO*/") choose the orders
// before their items are summed, so that the engine looks only at the orders they let through (a
// customer's among a year of all the customers' orders). The list's totals are its grid's
// footers, summed over the rows read: the statement carries no running totals of its own, which
// would make the engine keep every wide row aside once more before the sort.
const char* const kSqlListaPedidos =
    "SELECT /*PRG# 0263*/ Z.*\n"
    "  FROM (\n"
    "SELECT 0 SELECIONA, Y.*, 1 QTD_PEDIDOS, Y.VALOR_TOTAL VALOR_TOTAL_GRID,\n"
    "       :DATA DATA, :DATA_FINAL DATA_FINAL, :REGIAO_VENDA RE, :CODIGO_EQUIPE_VENDA EV\n"
    "  FROM (SELECT X.*,\n"
    "               CASE\n"
    "                 WHEN X.FECHADO = 1 AND X.SITUACAO = 'E' AND X.QUANTIA_ITENS > 0 AND X.PEDIDO_MIX IN (0, 1)\n"
    "                      AND (X.VALOR_TOTAL >= X.PEDIDO_MINIMO OR X.CORTE_AUTOMATICO_PEDIDO = 1) THEN 'Pendente'\n"
    "                 WHEN X.SITUACAO NOT IN ('C', 'F', 'R')\n"
    "                      AND (X.FECHADO = 0 OR X.QUANTIA_ITENS = 0\n"
    "                           OR (X.ESPCOB_CLIENTE <> 1 AND X.VALOR_TOTAL < X.PEDIDO_MINIMO\n"
    "                               AND X.CORTE_AUTOMATICO_PEDIDO = 0)\n"
    "                           OR X.SITUACAO_SINTEGRA = 'N') THEN 'Incompleto'\n"
    "                 WHEN X.SITUACAO = 'A' AND X.QUANTIA_ITENS = X.COUNT_EXPEDIDO THEN 'Expedido'\n"
    "                 WHEN X.SITUACAO = 'A' AND (X.QUANTIDADE_EXPEDIDO <> 0 OR X.QUANTIDADE_PESO <> 0)\n"
    "                      THEN 'Em Expedição'\n"
    "                 WHEN X.SITUACAO = 'A' THEN 'Aprovado'\n"
    "                 WHEN X.SITUACAO = 'C' THEN 'Cancelado'\n"
    "                 WHEN X.SITUACAO = 'F' THEN 'Faturado'\n"
    "                 WHEN X.SITUACAO = 'R' THEN 'Reprovado'\n"
    "               END SITUACAO_PED,\n"
    "               DECODE(X.SITUACAO_SINTEGRA, 'H', 'HABILITADO', 'B', 'NÃO HABILITADO - VENDA BLOQUEADA!',\n"
    "                      'F', 'HABILITADO PELO USUÁRIO', 'Não foi possível consultar...') DESCRICAO_SITUACAO_SINTEGRA,\n"
    "               DECODE(X.SITUACAO_SEFAZ_REMESSA, NULL, '', 'H', 'HABILITADO',\n"
    "                      'B', 'NÃO HABILITADO - VENDA BLOQUEADA!', 'F', 'HABILITADO PELO USUÁRIO',\n"
    "                      'Não foi possível consultar...') DESCR_SITUACAO_SEFAZ_REMESSA,\n"
    "               CASE WHEN X.SITUACAO = 'C' THEN 'CA'\n"
    "                    WHEN X.QUANTIA_ITENS > 0 AND X.VALOR_TOTAL >= X.PEDIDO_MINIMO THEN 'C'\n"
    "                    ELSE 'E' END SITUACAO_PEDIDO,\n"
    "               CASE WHEN X.SITUACAO = 'C' THEN 'CANCELADO'\n"
    "                    WHEN X.NOTA_SAIDA > 0 OR X.V_PEDIDO_PLATAFORMA = 1\n"
    "                         OR (NVL(X.DESCONTO_ESPECIAL, 0) = 100 AND X.SITUACAO = 'F')\n"
    "                         THEN 'FATURADO'\n"
    "                    WHEN X.SEQUENCIAL_ROMANEIO IS NULL THEN 'ABERTO'\n"
    "                    ELSE 'EXPEDIDO' END CONDICAO_PEDIDO,\n"
    "               X.CRIACAO DATA_CRIACAO_TRATADA\n"
    "          FROM (SELECT " KORVA_COLUNAS_PEDIDO ",\n"
    "                       NVL((SELECT SUM(ROUND(" KORVA_VALOR_ITEM(KORVA_PESO_MEDIO) ", 2))\n"
    "                              FROM korva_ven.item_pedido IT, korva_ven.produto PR\n"
    "                             WHERE PR.SEQUENCIAL_PRODUTO = IT.SEQUENCIAL_PRODUTO\n"
    "                               AND IT.SEQUENCIAL_PEDIDO = PEDIDO.SEQUENCIAL_PEDIDO), 0) VALOR_TOTAL,\n"
    "                       " KORVA_RESTANTE_MIX("DECODE(" KORVA_PESO_MEDIO ", 0, PR.PESO_LIQUIDO, " KORVA_PESO_MEDIO ")") " RESTANTE_MIX_PRODUTO,\n"
    "                       CAST(NULL AS VARCHAR2(10)) CODIGO_EQUIPE_VENDA, '' DESCRICAO_EQUIPE_VENDA\n"
    "                  FROM korva_ven.pedido PEDIDO\n" KORVA_JUNCOES_PEDIDO
    "                 WHERE PEDIDO.ID_EQUIPE_VENDA IS NULL\n"
    "                   AND (F.VISUALIZAR_PEDIDOS = 1\n"
    "                        OR PEDIDO.SEQUENCIAL_REGIAO_VENDA IN (SELECT RU.SEQUENCIAL_REGIAO_VENDA\n"
    "                                                                FROM korva_fin.regiao_usuario RU\n"
    "                                                               WHERE RU.USUARIO = USER))\n"
    "                   AND (NVL(F.VISUALIZA_PEDIDOS_USUARIO, 0) = 0 OR PEDIDO.USUARIO_DIGITACAO = USER\n"
    "                        OR REP.ID_ENTIDADE = F.ID_ENTIDADE)\n" KORVA_CONDICOES_PEDIDO
    "                UNION ALL\n"
    "                SELECT " KORVA_COLUNAS_PEDIDO ",\n"
    "                       NVL((SELECT SUM(" KORVA_VALOR_ITEM("NVL(PR.PESO_LIQUIDO, 0)") ")\n"
    "                              FROM korva_ven.item_pedido IT, korva_ven.produto PR\n"
    "                             WHERE PR.SEQUENCIAL_PRODUTO = IT.SEQUENCIAL_PRODUTO\n"
    "                               AND IT.SEQUENCIAL_PEDIDO = PEDIDO.SEQUENCIAL_PEDIDO), 0) VALOR_TOTAL,\n"
    "                       " KORVA_RESTANTE_MIX(KORVA_PESO_MEDIO) " RESTANTE_MIX_PRODUTO,\n"
    "                       EV.CODIGO_EQUIPE_VENDA, EV.DESCRICAO DESCRICAO_EQUIPE_VENDA\n"
    "                  FROM korva_ven.pedido PEDIDO\n"
    "                  JOIN korva_ven.equipe_venda EV ON EV.ID_EQUIPE_VENDA = PEDIDO.ID_EQUIPE_VENDA\n"
    "                  JOIN korva_ven.equipe_venda_usuario EVU\n"
    "                    ON EVU.ID_EQUIPE_VENDA = EV.ID_EQUIPE_VENDA AND EVU.USERNAME = USER\n" KORVA_JUNCOES_PEDIDO
    "                 WHERE (NVL(EVU.VISUALIZA_PEDIDO_EQUIPE, 0) = 1 OR PEDIDO.USUARIO_DIGITACAO = USER)\n"
    KORVA_CONDICOES_PEDIDO
    "               ) X) Y\n"
    " WHERE (:SOMENTE_AGUARDANDO_LIBERACAO = 0 OR Y.QTDE_AGUARDANDO_LIBERACAO > 0)\n"
    "   /*FILTRO*/\n"
    "   /*FILTRO_SITUACAO*/\n"
    ") Z\n"
    " ORDER BY Z.NUMERO_PEDIDO DESC";

// The items of the listed orders. VALOR_TOTAL uses the same weight and rounding as the list's
// branch without a team, so there the items add up to the order's total. PESO depends on the
// order's status first: gross weight when 'F', then the quantity itself for products sold by
// weight, net weight when 'C', otherwise the stock average or net weight; 10 units at an average
// of 2 give 20. QUANTIDADE_UND_PEDIDO turns weight into units, 50 / 2.5 = 20, and gives 0 for a
// missing or zero net weight to avoid dividing by zero. The text put at the marker has to start
// with AND.
const char* const kSqlItemPedidoLista =
    "SELECT IT.SEQUENCIAL_ITEM_PEDIDO, IT.SEQUENCIAL_PEDIDO, IT.SEQUENCIAL_PRODUTO, PR.CODIGO_PRODUTO,\n"
    "       PR.DESCRICAO NOME, DECODE(PR.TIPO_UNIDADE, 'U', 'Und', 'Peso') TIPO_UNIDADE,\n"
    "       DECODE(PR.TIPO_UNIDADE, 'U', 'UN', 'KG') TIPO_UNIDADE_MEDIDA, IT.EXPEDIDO, IT.QUANTIDADE,\n"
    "       NVL(IT.QUANTIDADE_ORIGINAL, 0) QUANTIDADE_ORIGINAL, NVL(IT.QUANTIDADE_CORTE, 0) QUANTIDADE_CORTE,\n"
    "       IT.QUANTIDADE_EXPEDIDO,\n"
    "       NVL(CASE WHEN P.SITUACAO = 'F' THEN NVL(IT.QUANTIDADE_PESO_BRUTO, 0)\n"
    "                WHEN PR.TIPO_UNIDADE = 'P' THEN IT.QUANTIDADE\n"
    "                WHEN P.SITUACAO = 'C' THEN PR.PESO_LIQUIDO * IT.QUANTIDADE\n"
    "                ELSE NVL(PR.PESO_MEDIO_ESTOQUE, PR.PESO_LIQUIDO) * IT.QUANTIDADE END,\n"
    "           IT.QUANTIDADE_PESO) PESO,\n"
    "       IT.VALOR_UNITARIO,\n"
    "       ROUND(" KORVA_VALOR_ITEM(KORVA_PESO_MEDIO) ", 2) VALOR_TOTAL,\n"
    "       CASE WHEN PR.TIPO_UNIDADE = 'U' OR NVL(PR.PERMITE_PESO_PADRAO, 0) = 1 THEN 0 ELSE PR.PESO_BRUTO END\n"
    "         FAIXA_LIMITE,\n"
    "       CASE WHEN PR.TIPO_UNIDADE = 'U' THEN IT.QUANTIDADE\n"
    "            WHEN NVL(PR.PESO_LIQUIDO, 0) = 0 THEN 0\n"
    "            ELSE IT.QUANTIDADE / PR.PESO_LIQUIDO END QUANTIDADE_UND_PEDIDO,\n"
    "       CASE WHEN PR.TIPO_UNIDADE = 'U' THEN IT.QUANTIDADE * NVL(PR.PESO_LIQUIDO, 0)\n"
    "            ELSE IT.QUANTIDADE END QUANTIDADE_PESO_PEDIDO,\n"
    "       NVL(IT.QUANTIDADE_EXPEDIDO, 0) PESADO_UND, NVL(IT.QUANTIDADE_PESO, 0) PESADO_PESO,\n"
    "       CASE WHEN IT.EXPEDIDO = 1 AND IT.QUANTIDADE_PESO > 0 THEN IT.QUANTIDADE_PESO\n"
    "            WHEN PR.TIPO_UNIDADE = 'U' THEN IT.QUANTIDADE * " KORVA_PESO_MEDIO "\n"
    "            ELSE NVL(IT.QUANTIDADE, 0) END PESO_LIQUIDO,\n"
    "       (SELECT COUNT(*) FROM korva_ven.item_pedido_log L\n"
    "         WHERE L.SEQUENCIAL_ITEM_PEDIDO = IT.SEQUENCIAL_ITEM_PEDIDO AND L.LIBERACAO = 1) LIBERADO,\n"
    "       (SELECT COUNT(*) FROM korva_ven.item_pedido_lote LO\n"
    "         WHERE LO.SEQUENCIAL_ITEM_PEDIDO = IT.SEQUENCIAL_ITEM_PEDIDO) TEM_ITEM_LOTE,\n"
    "       PR.ROMANEIO_COMPOSICAO COMPOSICAO,\n"
    "       CASE WHEN NVL(PR.ROMANEIO_COMPOSICAO, 0) = 0\n"
    "             AND EXISTS (SELECT 1 FROM korva_ven.composicao CO, korva_ven.local_estoque LE\n"
    "                          WHERE CO.SEQUENCIAL_PRODUTO = PR.SEQUENCIAL_PRODUTO\n"
    "                            AND LE.SEQUENCIAL_LOCAL_ESTOQUE = CO.SEQUENCIAL_LOCAL_ESTOQUE\n"
    "                            AND LE.CODIGO_EMPRESA = :CODIGO_EMPRESA) THEN 1 ELSE 0 END CAPOTE,\n"
    "       IT.PESO_MINIMO_EXPEDICAO, PR.CODIGO_MATERIAL,\n"
    "       CASE WHEN PR.TIPO_UNIDADE = 'P' THEN IT.QUANTIDADE\n"
    "            WHEN NVL(PR.CODIGO_UNIDADE_PESO, PR.CODIGO_UNIDADE_MEDIDA) = 'KG' THEN IT.QUANTIDADE * PR.PESO_BRUTO\n"
    "            ELSE IT.QUANTIDADE * PR.PESO_BRUTO / PR.QUANTIDADE_EMBALAGEM END PESO_BRUTO\n"
    "  FROM korva_ven.item_pedido IT, korva_ven.produto PR, korva_ven.pedido P\n"
    " WHERE PR.SEQUENCIAL_PRODUTO = IT.SEQUENCIAL_PRODUTO\n"
    "   AND P.SEQUENCIAL_PEDIDO = IT.SEQUENCIAL_PEDIDO\n"
    "   /*FILTRO*/\n"
    " ORDER BY IT.SEQUENCIAL_PEDIDO, IT.SEQUENCIAL_ITEM_PEDIDO";

#undef KORVA_CONDICOES_PEDIDO
#undef KORVA_JUNCOES_PEDIDO
#undef KORVA_COLUNAS_PEDIDO
#undef KORVA_RESTANTE_MIX
#undef KORVA_PESO_MEDIO
#undef KORVA_VALOR_ITEM

// Counts the order's outbound notes that are not cancelled. The NVL matters because comparing null
// with 'C' is neither true nor false, so a note without a status would drop out of the count;
// notes with 'C', null and 'I' give 2. The list's own NOTA_SAIDA column counts cancelled notes as
// well, so the two numbers can differ for the same order. As an aggregate without GROUP BY it
// returns one row even when there is no note, with QUANTIDADE 0.
const char* const kSqlNotaSaidaPedido =
    "SELECT COUNT(*) QUANTIDADE FROM korva_mat.nota_saida\n"
    " WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO AND NVL(SITUACAO, 'X') <> 'C'";

// Returns the order's rows whatever their ID_BOLETIM_OCORRENCIA_DEV holds, null and 0 included.
// The list's PEDIDO_REFATURADO flag asks for a value other than 0, so finding a row here doesn't
// by itself mean that the flag is set; the column has to be looked at too. Nothing limits the
// result to one row or sorts it.
const char* const kSqlBoletimOcorrenciaPedido =
    "SELECT ID_BOLETIM_OCORRENCIA_DEV, SEQUENCIAL_PEDIDO FROM korva_ven.boletim_pedido_refaturado\n"
    " WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO";

// Needs both parameters bound: a row recorded for the order under another company is not found. An
// empty result means that no return is stored for this order and company, and with several rows
// their order is not defined, as the statement has no ORDER BY.
const char* const kSqlRetornoRoteirizadorPedido =
    "SELECT ID_RETORNO_ROTEIRIZADOR, ID_RETORNO_ROTEIRIZADOR_PEDIDO FROM korva_ven.retorno_roteirizador_pedido\n"
    " WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO AND CODIGO_EMPRESA = :CODIGO_EMPRESA";

}  // namespace korva::sales
