#pragma once
// Statements of the expedited box transfer. Each one that reads orders, items or boxes has a twin
// on the master database (`remoto`), reached through the database link MASTER.
#include <string>

namespace korva::sales::exportacao_sql {

// The boxes of order :sequencial_pedido whose item's product code is :codigo_produto (0 all).
std::string Caixas(bool remoto);
// The order's customer name and company; orders invoiced ('F') only when :cancelamento is 1
// (origin) or never (destination, also never cancelled ones).
std::string PedidoOrigem(bool remoto);
std::string PedidoDestino(bool remoto);
// The order's items of product code :codigo_produto (0 all): description and item key. The
// destination's local lookup keeps an order without items.
std::string ItemOrigem(bool remoto);
std::string ItemDestino(bool remoto);
// Composite (ROMANEIO_COMPOSICAO, COMPOSICAO_VIRTUAL) and similar products of the order.
std::string VerificaComposto(bool remoto);
std::string VerificaSimilar(bool remoto);
// The destination order's item matching box product :sequencial_produto_expedido, as the item,
// a composition child or a grandchild of its product (item :sequencial_item_pedido, 0 any).
std::string ItemPedidoDestino(bool remoto);
// The move of one box (:id_item_pedido_lote) to item :seq_item_pedido_destino, by the kinds of the
// source and destination orders ("LOCAL" or "REMOTO"): re-attached within one database, or copied
// into the other (a new key of its sequence) and removed where it was, with the replication mode
// on in both while it moves.
std::string Movimenta(const std::string& tipoOrigem, const std::string& tipoDestino);
// The block lines that recompute the items of IN-list set `chave` from their boxes (at the master
// when `remoto`), marking them expedited first when asked.
std::string AtualizaItens(int chave, bool marcaExpedido, bool remoto);

extern const char* const kSituacaoPedido;
extern const char* const kGeraConsistencia;
extern const char* const kExcluiConsistencia;
extern const char* const kControle;
extern const char* const kInsereControle;
extern const char* const kExcluiControle;
extern const char* const kPesquisaOrigem;
extern const char* const kPesquisaOrigemFaturados;
extern const char* const kPesquisaDestino;
extern const char* const kPesquisaItens;
extern const char* const kCaixasRestantes;
extern const char* const kProdutosOrigem;

}  // namespace korva::sales::exportacao_sql
