#pragma once
// Statements of the product cuts of order items: the cut of one item, the pending and discarded
// cuts of a client, their discard and their recovery into an order. The selections pass through
// IN-list 19 of korva.clausula_in.
namespace korva::sales {

// The IN-list key of the cuts selected in the cuts list.
constexpr int kClausulaInCortes = 19;

// Block: cuts :QTDE_CORTAR from the item :SEQUENCIAL_ITEM_PEDIDO with :JUSTIFICATIVA and commits.
extern const char* const kSqlCortaItem;
// The pending cuts (with the stock available to production) and the discarded cuts of the client
// :CODIGO_CLIENTE (0: every client), of the order :SEQUENCIAL_PEDIDO only when :LISTA_PEDIDOS is 1.
extern const char* const kSqlCortesPendentes;
extern const char* const kSqlCortesDescartados;
// Block: the cuts of IN-list 19 are discarded, then committed.
extern const char* const kSqlDescartaCortes;
// Block: the cuts of IN-list 19 are brought into the order :SEQUENCIAL_PEDIDO, then committed.
extern const char* const kSqlRecuperaCortes;
// The shipped state of an item and its shipping lots (:SEQUENCIAL_ITEM_PEDIDO).
extern const char* const kSqlItemEmExpedicao;

}  // namespace korva::sales
