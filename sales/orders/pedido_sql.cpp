#include "sales/orders/pedido_sql.h"

namespace korva::sales {

namespace {

// The value of one item (rounded to cents), as the order list sums it: a shipped item by what
// was shipped (its weight, or its units shipped), an item not shipped by its quantity; items sold
// by the unit whose product weighs in KG by their weight.
#define KORVA_VALOR_ITEM                                                                                 \
  "ROUND(CASE WHEN IT.EXPEDIDO = 1 THEN "                                                                \
  "  CASE WHEN PR.TIPO_UNIDADE = 'U' AND NVL(PR.CODIGO_UNIDADE_PESO, PR.CODIGO_UNIDADE_MEDIDA) = 'KG' "  \
  "       THEN DECODE(NVL(IT.QUANTIDADE_PESO, 0), 0, "                                                   \
  "                   IT.QUANTIDADE * NVL(PR.PESO_MEDIO_ESTOQUE, NVL(PR.PESO_LIQUIDO, 0)), "             \
  "                   IT.QUANTIDADE_PESO) * IT.VALOR_UNITARIO "                                          \
  "       WHEN PR.TIPO_UNIDADE = 'U' "                                                                   \
  "       THEN DECODE(NVL(IT.QUANTIDADE_EXPEDIDO, 0), 0, IT.QUANTIDADE, IT.QUANTIDADE_EXPEDIDO) "        \
  "            * IT.VALOR_UNITARIO "                                                                     \
  "       ELSE DECODE(NVL(IT.QUANTIDADE_PESO, 0), 0, IT.QUANTIDADE, IT.QUANTIDADE_PESO) "                \
  "            * IT.VALOR_UNITARIO END "                                                                 \
  "ELSE "                                                                                                \
  "  CASE WHEN PR.TIPO_UNIDADE = 'U' AND NVL(PR.CODIGO_UNIDADE_PESO, PR.CODIGO_UNIDADE_MEDIDA) = 'KG' "  \
  "       THEN IT.QUANTIDADE * NVL(PR.PESO_MEDIO_ESTOQUE, NVL(PR.PESO_LIQUIDO, 0)) * IT.VALOR_UNITARIO "  \
  "       WHEN PR.TIPO_UNIDADE = 'U' THEN IT.QUANTIDADE * IT.VALOR_UNITARIO "                            \
  "       ELSE NVL(IT.QUANTIDADE, 0) * IT.VALOR_UNITARIO END "                                           \
  "END, 2)"

}  // namespace

const char* const kSqlPedido =
    "SELECT /*PRG# 0263*/ X.*,\n"
    "       CASE\n"
    "         WHEN X.FECHADO = 1 AND X.SITUACAO = 'E' AND X.QUANTIA_ITENS > 0 AND X.PEDIDO_MIX IN (0, 1)\n"
    "              AND (X.VALOR_TOTAL >= X.PEDIDO_MINIMO OR X.CORTE_AUTOMATICO_PEDIDO = 1) THEN 'Pendente'\n"
    "         WHEN X.SITUACAO NOT IN ('C', 'F', 'R')\n"
    "              AND (X.FECHADO = 0 OR X.QUANTIA_ITENS = 0\n"
    "                   OR (X.ESPCOB_CLIENTE <> 1 AND X.VALOR_TOTAL < X.PEDIDO_MINIMO\n"
    "                       AND X.CORTE_AUTOMATICO_PEDIDO = 0)\n"
    "                   OR X.SITUACAO_SINTEGRA = 'N') THEN 'Incompleto'\n"
    "         WHEN X.SITUACAO = 'A' AND X.QUANTIA_ITENS = X.COUNT_EXPEDIDO THEN 'Expedido'\n"
    "         WHEN X.SITUACAO = 'A' AND (X.QUANTIDADE_EXPEDIDO <> 0 OR X.QUANTIDADE_PESO <> 0) THEN 'Em Expedição'\n"
    "         WHEN X.SITUACAO = 'A' THEN 'Aprovado'\n"
    "         WHEN X.SITUACAO = 'C' THEN 'Cancelado'\n"
    "         WHEN X.SITUACAO = 'F' THEN 'Faturado'\n"
    "         WHEN X.SITUACAO = 'R' THEN 'Reprovado'\n"
    "       END SITUACAO_PED\n"
    "  FROM (SELECT P.*,\n"
    "               ES.CODIGO_REGIAO_UF,\n"
    "               EC.TIPO TIPO_ESPECIE_COBRANCA,\n"
    "               TP.NUMERO_TABELA,\n"
    "               CP.CODIGO_CONDICAO_PAGAMENTO,\n"
    "               ENC.CODIGO_ENTIDADE CODIGO_ENTIDADE_CLIENTE,\n"
    "               ENR.CODIGO_ENTIDADE CODIGO_ENTIDADE_REPRESENTANTE,\n"
    "               EV.CODIGO_EQUIPE_VENDA,\n"
    "               EV.DESCRICAO DESCRICAO_EQUIPE_VENDA,\n"
    "               NVL((SELECT SUM(" KORVA_VALOR_ITEM ")\n"
    "                      FROM korva_ven.item_pedido IT, korva_ven.produto PR\n"
    "                     WHERE PR.SEQUENCIAL_PRODUTO = IT.SEQUENCIAL_PRODUTO\n"
    "                       AND IT.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO), 0) VALOR_TOTAL,\n"
    "               (SELECT COUNT(*) FROM korva_ven.item_pedido IT\n"
    "                 WHERE IT.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO) QUANTIA_ITENS,\n"
    "               (SELECT COUNT(*) FROM korva_ven.item_pedido IT\n"
    "                 WHERE IT.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO AND IT.EXPEDIDO = 1) COUNT_EXPEDIDO,\n"
    "               (SELECT NVL(SUM(IT.QUANTIDADE_PESO), 0) FROM korva_ven.item_pedido IT\n"
    "                 WHERE IT.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO) QUANTIDADE_PESO,\n"
    "               (SELECT NVL(SUM(IT.QUANTIDADE_EXPEDIDO), 0) FROM korva_ven.item_pedido IT\n"
    "                 WHERE IT.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO) QUANTIDADE_EXPEDIDO,\n"
    "               NVL((SELECT MAX(ECR.PEDIDO_MINIMO) FROM korva_fin.especie_cobranca_repres ECR\n"
    "                     WHERE ECR.CODIGO_REPRESENTANTE = P.CODIGO_REPRESENTANTE\n"
    "                       AND ECR.ID_ESPECIE_COBRANCA = P.ID_ESPECIE_COBRANCA), 0) PEDIDO_MINIMO,\n"
    "               (SELECT COUNT(*) FROM korva_fin.especie_cobranca_cliente ECC\n"
    "                 WHERE ECC.CODIGO_CLIENTE = P.CODIGO_CLIENTE) ESPCOB_CLIENTE,\n"
    "               NVL(PA.CORTE_AUTOMATICO_PEDIDO, 0) CORTE_AUTOMATICO_PEDIDO,\n"
    "               CASE WHEN NVL(TP.VARIACAO_UNIDADE_VENDIDA, 0) = 0 THEN 0\n"
    "                    WHEN TP.VARIACAO_UNIDADE_VENDIDA = 1 AND TP.TIPO_QTDE_NEGOCIADA = 'P' THEN 1\n"
    "                    WHEN TP.VARIACAO_UNIDADE_VENDIDA = 1 THEN 0 END PEDIDO_MIX\n"
    "          FROM korva_ven.pedido P\n"
    "          LEFT JOIN korva_fin.cliente CLI ON CLI.CODIGO_CLIENTE = P.CODIGO_CLIENTE\n"
    "          LEFT JOIN korva_ven.entidade ENC ON ENC.ID_ENTIDADE = CLI.ID_ENTIDADE\n"
    "          LEFT JOIN korva_mat.estado ES ON ES.UF = CLI.UF\n"
    "          LEFT JOIN korva_fin.representante REP ON REP.CODIGO_REPRESENTANTE = P.CODIGO_REPRESENTANTE\n"
    "          LEFT JOIN korva_ven.entidade ENR ON ENR.ID_ENTIDADE = REP.ID_ENTIDADE\n"
    "          LEFT JOIN korva_fin.especie_cobranca EC ON EC.ID_ESPECIE_COBRANCA = P.ID_ESPECIE_COBRANCA\n"
    "          LEFT JOIN korva_ven.tabela_preco TP ON TP.SEQUENCIAL_TABELA_PRECO = P.SEQUENCIAL_TABELA_PRECO\n"
    "          LEFT JOIN korva_ven.condicao_pagamento CP\n"
    "                 ON CP.SEQUENCIAL_CONDICAO_PAGAMENTO = P.SEQUENCIAL_CONDICAO_PAGAMENTO\n"
    "          LEFT JOIN korva_ven.equipe_venda EV ON EV.ID_EQUIPE_VENDA = P.ID_EQUIPE_VENDA\n"
    "          LEFT JOIN korva_ven.parametros PA ON PA.CODIGO_EMPRESA = P.CODIGO_EMPRESA\n"
    "         WHERE P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO) X";

#undef KORVA_VALOR_ITEM

const char* const kSqlInserePedido =
    "INSERT INTO korva_ven.pedido /*PRG# 0263*/\n"
    "  (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, CODIGO_EMPRESA, DATA_EMISSAO, SEQUENCIAL_CATEGORIA_PEDIDO, CODIGO_CLIENTE,\n"
    "   SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_CONDICAO_PAGAMENTO, CODIGO_REPRESENTANTE, DATA_CHEGADA,\n"
    "   DESCONTO_PROMOCIONAL, DESCONTO_CONCEDIDO, DESCONTO_DUPLICATA, DESCONTO_ESPECIAL, PEDIDO_CLIENTE,\n"
    "   USUARIO_DIGITACAO, FORMA_PEDIDO, ID_ESPECIE_COBRANCA, SITUACAO, MERCADO, ORDEM_CARREGAMENTO,\n"
    "   SEQUENCIAL_REGIAO_VENDA, DATA_CANCELAMENTO, DATA_ENTREGA, TIPO_FRETE, SEQUENCIAL_LOCAL_ENTREGA,\n"
    "   ID_SECAO_COMERCIAL, PEDIDO_PLATAFORMA, ID_EQUIPE_VENDA, VALOR_FRETE, SITUACAO_SINTEGRA, SEQUENCIAL_PORTO,\n"
    "   CODIGO_CLIENTE_REMESSA, ORIGEM, CONDICAO_DESCONTO_VALOR, CONDICAO_DESCONTO_ACRESCER, DATA_EMBARQUE,\n"
    "   NUMERO_RESERVADO_NOTA, NOTA_DEVOLUCAO, OBS_CONT, SERIE_RESERVADO_NOTA, QUANTIDADE_PREVISTA, FECHADO,\n"
    "   DISTRIBUICAO_REDE, CODIGO_MODALIDADE_FRETE, COBRAR_FRETE_VENDA, REENTREGA, SITUACAO_SEFAZ_REMESSA)\n"
    "VALUES\n"
    "  (:SEQUENCIAL_PEDIDO, :NUMERO_PEDIDO, :CODIGO_EMPRESA, :DATA_EMISSAO, :SEQUENCIAL_CATEGORIA_PEDIDO,\n"
    "   :CODIGO_CLIENTE, :SEQUENCIAL_TABELA_PRECO, :SEQUENCIAL_CONDICAO_PAGAMENTO, :CODIGO_REPRESENTANTE,\n"
    "   :DATA_CHEGADA, NVL(:DESCONTO_PROMOCIONAL, 0), NVL(:DESCONTO_CONCEDIDO, 0), NVL(:DESCONTO_DUPLICATA, 0),\n"
    "   NVL(:DESCONTO_ESPECIAL, 0), NVL(:PEDIDO_CLIENTE, 'S/N'), :USUARIO_DIGITACAO, :FORMA_PEDIDO,\n"
    "   :ID_ESPECIE_COBRANCA, :SITUACAO, :MERCADO, :ORDEM_CARREGAMENTO, :SEQUENCIAL_REGIAO_VENDA,\n"
    "   :DATA_CANCELAMENTO, :DATA_ENTREGA, :TIPO_FRETE, :SEQUENCIAL_LOCAL_ENTREGA, :ID_SECAO_COMERCIAL,\n"
    "   :PEDIDO_PLATAFORMA, :ID_EQUIPE_VENDA, NVL(:VALOR_FRETE, 0), :SITUACAO_SINTEGRA, :SEQUENCIAL_PORTO,\n"
    "   :CODIGO_CLIENTE_REMESSA, :ORIGEM, :CONDICAO_DESCONTO_VALOR, :CONDICAO_DESCONTO_ACRESCER, :DATA_EMBARQUE,\n"
    "   :NUMERO_RESERVADO_NOTA, :NOTA_DEVOLUCAO, :OBS_CONT, :SERIE_RESERVADO_NOTA, :QUANTIDADE_PREVISTA, :FECHADO,\n"
    "   :DISTRIBUICAO_REDE, :CODIGO_MODALIDADE_FRETE, :COBRAR_FRETE_VENDA, NVL(:REENTREGA, 0),\n"
    "   :SITUACAO_SEFAZ_REMESSA)";

const char* const kSqlAlteraPedido =
    "UPDATE korva_ven.pedido /*PRG# 0263*/\n"
    "   SET DATA_EMISSAO = :DATA_EMISSAO,\n"
    "       SEQUENCIAL_CATEGORIA_PEDIDO = :SEQUENCIAL_CATEGORIA_PEDIDO,\n"
    "       CODIGO_CLIENTE = :CODIGO_CLIENTE,\n"
    "       SEQUENCIAL_TABELA_PRECO = :SEQUENCIAL_TABELA_PRECO,\n"
    "       SEQUENCIAL_CONDICAO_PAGAMENTO = :SEQUENCIAL_CONDICAO_PAGAMENTO,\n"
    "       CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE,\n"
    "       DATA_CHEGADA = :DATA_CHEGADA,\n"
    "       DESCONTO_PROMOCIONAL = NVL(:DESCONTO_PROMOCIONAL, 0),\n"
    "       DESCONTO_CONCEDIDO = NVL(:DESCONTO_CONCEDIDO, 0),\n"
    "       DESCONTO_DUPLICATA = NVL(:DESCONTO_DUPLICATA, 0),\n"
    "       DESCONTO_ESPECIAL = NVL(:DESCONTO_ESPECIAL, 0),\n"
    "       PEDIDO_CLIENTE = NVL(:PEDIDO_CLIENTE, 'S/N'),\n"
    "       USUARIO_DIGITACAO = :USUARIO_DIGITACAO,\n"
    "       FORMA_PEDIDO = :FORMA_PEDIDO,\n"
    "       ID_ESPECIE_COBRANCA = :ID_ESPECIE_COBRANCA,\n"
    "       MERCADO = NVL(:MERCADO, 'I'),\n"
    "       ORDEM_CARREGAMENTO = :ORDEM_CARREGAMENTO,\n"
    "       SEQUENCIAL_REGIAO_VENDA = :SEQUENCIAL_REGIAO_VENDA,\n"
    "       DATA_CANCELAMENTO = :DATA_CANCELAMENTO,\n"
    "       DATA_ENTREGA = :DATA_ENTREGA,\n"
    "       TIPO_FRETE = :TIPO_FRETE,\n"
    "       SEQUENCIAL_LOCAL_ENTREGA = :SEQUENCIAL_LOCAL_ENTREGA,\n"
    "       ID_SECAO_COMERCIAL = :ID_SECAO_COMERCIAL,\n"
    "       PEDIDO_PLATAFORMA = NVL(:PEDIDO_PLATAFORMA, 0),\n"
    "       ID_EQUIPE_VENDA = :ID_EQUIPE_VENDA,\n"
    "       VALOR_FRETE = :VALOR_FRETE,\n"
    "       SITUACAO_SINTEGRA = :SITUACAO_SINTEGRA,\n"
    "       SEQUENCIAL_PORTO = :SEQUENCIAL_PORTO,\n"
    "       CODIGO_CLIENTE_REMESSA = :CODIGO_CLIENTE_REMESSA,\n"
    "       CONDICAO_DESCONTO_VALOR = :CONDICAO_DESCONTO_VALOR,\n"
    "       CONDICAO_DESCONTO_ACRESCER = :CONDICAO_DESCONTO_ACRESCER,\n"
    "       DATA_EMBARQUE = :DATA_EMBARQUE,\n"
    "       NUMERO_RESERVADO_NOTA = :NUMERO_RESERVADO_NOTA,\n"
    "       NOTA_DEVOLUCAO = :NOTA_DEVOLUCAO,\n"
    "       OBS_CONT = :OBS_CONT,\n"
    "       SERIE_RESERVADO_NOTA = :SERIE_RESERVADO_NOTA,\n"
    "       QUANTIDADE_PREVISTA = :QUANTIDADE_PREVISTA,\n"
    "       DISTRIBUICAO_REDE = :DISTRIBUICAO_REDE,\n"
    "       CODIGO_MODALIDADE_FRETE = :CODIGO_MODALIDADE_FRETE,\n"
    "       COBRAR_FRETE_VENDA = :COBRAR_FRETE_VENDA,\n"
    "       REENTREGA = NVL(:REENTREGA, 0),\n"
    "       SITUACAO_SEFAZ_REMESSA = :SITUACAO_SEFAZ_REMESSA,\n"
    "       COMISSAO = NVL(:COMISSAO, 0),\n"
    "       SEQUENCIAL_COTA = :SEQUENCIAL_COTA,\n"
    "       SEQUENCIAL_REDESPACHO = :SEQUENCIAL_REDESPACHO,\n"
    "       PREFERENCIA_FATURAMENTO = :PREFERENCIA_FATURAMENTO,\n"
    "       CODIGO_NATUREZA_OPERACAO = :CODIGO_NATUREZA_OPERACAO,\n"
    "       CODIGO_NATUREZA_REMESSA = :CODIGO_NATUREZA_REMESSA\n"
    " WHERE SEQUENCIAL_PEDIDO = :OLD_SEQUENCIAL_PEDIDO";

const char* const kSqlExcluiPedido =
    "DELETE FROM korva_ven.pedido /*PRG# 0263*/\n"
    " WHERE SEQUENCIAL_PEDIDO = :OLD_SEQUENCIAL_PEDIDO";

const char* const kSqlObservacoes =
    "SELECT OBSERVACAO, OBSERVACAO_NOTA, OBSERVACAO_CORPO_NOTA, OBSERVACAO_CERTIFICADO, OBSERVACAO_FRETE,\n"
    "       OBSERVACAO_PEDIDO, OBSERVACAO_NOTA_REMESSA, SEQUENCIAL_PEDIDO\n"
    "  FROM korva_ven.pedido\n"
    " WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO\n"
    "UNION ALL\n"
    "SELECT ' ', ' ', ' ', ' ', ' ', ' ', ' ', :SEQUENCIAL_PEDIDO\n"
    "  FROM DUAL\n"
    " WHERE NOT EXISTS (SELECT 1 FROM korva_ven.pedido WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO)";

const char* const kSqlAlteraObservacoes =
    "UPDATE korva_ven.pedido\n"
    "   SET OBSERVACAO = :OBSERVACAO,\n"
    "       OBSERVACAO_NOTA = :OBSERVACAO_NOTA,\n"
    "       OBSERVACAO_CORPO_NOTA = :OBSERVACAO_CORPO_NOTA,\n"
    "       OBSERVACAO_CERTIFICADO = :OBSERVACAO_CERTIFICADO,\n"
    "       OBSERVACAO_FRETE = :OBSERVACAO_FRETE,\n"
    "       OBSERVACAO_PEDIDO = :OBSERVACAO_PEDIDO,\n"
    "       OBSERVACAO_NOTA_REMESSA = :OBSERVACAO_NOTA_REMESSA\n"
    " WHERE SEQUENCIAL_PEDIDO = :OLD_SEQUENCIAL_PEDIDO";

const char* const kSqlParametros =
    "SELECT utiliza_ordem_carregamento, utiliza_limite_credito_rpl, consulta_sintegra, consulta_sintegra_marchant,\n"
    "       utiliza_frete_pedido, dias_maximo_entrega, tabela_preco_descentralizada, filtro_digitacao_pedido,\n"
    "       validar_tipo_frete_romaneio, altera_comissao_item_pedido, corte_automatico_pedido,\n"
    "       NVL(layout_exportacao_dados, 0) layout_exportacao_dados,\n"
    "       NVL(emitir_alerta_pedido_pendente, 0) emitir_alerta_pedido_pendente,\n"
    "       NVL(emitir_alert_pedido_dt_futura, 0) emitir_alert_pedido_dt_futura,\n"
    "       NVL(cancelar_aut_pedidos, 0) cancelar_aut_pedidos,\n"
    "       NVL(busca_especie_cobranca_venda, 0) busca_especie_cobranca_venda,\n"
    "       id_especie_cobranca_padrao, item_pedido_abaixo_tabela,\n"
    "       NVL(tipo_dias_maximo_entrega, 'C') tipo_dias_maximo_entrega,\n"
    "       NVL(PED_EXIBIR_OBS_CORPO, 0) PED_EXIBIR_OBS_CORPO,\n"
    "       NVL(utiliza_estoque_reservado, 0) utiliza_estoque_reservado,\n"
    "       NVL(PED_EXIBIR_OBS_FATURAMENTO, 0) PED_EXIBIR_OBS_FATURAMENTO\n"
    "  FROM korva_ven.parametros\n"
    " WHERE codigo_empresa = :CODIGO_EMPRESA";

const char* const kSqlVerificaPermissao =
    "SELECT VISUALIZAR_PEDIDOS, VISUALIZA_PEDIDOS_USUARIO, ALTERAR_PEDIDOS, ALTERA_PEDIDO_APROVADO,\n"
    "       CANCELAR_PEDIDO, VISUALIZAR_REGIOES\n"
    "  FROM korva_rh.funcionario\n"
    " WHERE USERNAME LIKE :USUARIO";

}  // namespace korva::sales
