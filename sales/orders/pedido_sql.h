#pragma once
// The statements of the order header record: the record of one order with the derived columns
// the save rules read, the three statements that write it back, the remarks data set, the
// company's order parameters and the user's rights.
// Over item_pedido IT joined with its produto PR.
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

namespace korva::sales {

// One order (:SEQUENCIAL_PEDIDO; no row for a key that does not exist, ready for an insert):
// the stored columns and CODIGO_REGIAO_UF, TIPO_ESPECIE_COBRANCA, NUMERO_TABELA,
// CODIGO_CONDICAO_PAGAMENTO, CODIGO_ENTIDADE_CLIENTE, CODIGO_ENTIDADE_REPRESENTANTE,
// CODIGO_EQUIPE_VENDA, DESCRICAO_EQUIPE_VENDA, VALOR_TOTAL and SITUACAO_PED.
extern const char* const kSqlPedido;

extern const char* const kSqlInserePedido;
extern const char* const kSqlAlteraPedido;
extern const char* const kSqlExcluiPedido;

// Remarks of :SEQUENCIAL_PEDIDO, or one row of single blanks with that key while the order does
// not exist yet; written back by the key read.
extern const char* const kSqlObservacoes;
extern const char* const kSqlAlteraObservacoes;

// The company's row of korva_ven.parametros (:CODIGO_EMPRESA).
extern const char* const kSqlParametros;
// The user's rights row of korva_rh.funcionario (:USUARIO).
extern const char* const kSqlVerificaPermissao;

}  // namespace korva::sales
