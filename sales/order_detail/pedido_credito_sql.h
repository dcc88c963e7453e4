#pragma once
// The two statements of the order detail's credit group (Q_Credito_Cliente takes the text of one
// of them before it opens). Parameters: CODIGO_CLIENTE, DATA_ENTREGA,
// SEQUENCIAL_CONDICAO_PAGAMENTO, CODIGO_EMPRESA, SEQUENCIAL_CATEGORIA_PEDIDO and, in the
// replicated one, SEQUENCIAL_PEDIDO (the order being shown, whose value the history already
// counts among the pending orders).
namespace korva::sales {

// Live figures from the customer's stored functions.
extern const char* const kSqlCreditoCliente;
// The customer's latest replicated history row ("LIMITE DESATUALIZADO!!!" when there is none).
extern const char* const kSqlCreditoClienteRPL;

}  // namespace korva::sales
