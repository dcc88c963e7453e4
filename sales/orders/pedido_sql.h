#pragma once
// The statements of the order header record: the record of one order with the derived columns
// the save rules read, the three statements that write it back, the remarks data set, the
// company's order parameters and the user's rights.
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
