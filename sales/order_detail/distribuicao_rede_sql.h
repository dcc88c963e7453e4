#pragma once
// Statements of an order's store-network distribution (korva_ven.pedido_distribuicao_rede, one
// row per order item, fifty store slots): the stores placed in the slots, the item grid of the
// order detail, and the writes of the store chooser.
#include <string>

namespace korva::sales {

constexpr int kSlotsDistribuicaoRede = 50;

// (CODIGO_CLIENTE, COLUNA) of every filled slot of the order :SEQUENCIAL_PEDIDO's distribution
// rows, one row per row and slot; a store sits in the same slot on every row.
std::string SqlColunasDistribuicaoRede();

// The order's items with their distribution row (Q_ItemDistribuicaoRede).
std::string SqlItemDistribuicaoRede();

// Inserts a distribution row (key from the sequence) for every item of the order
// :SEQUENCIAL_PEDIDO that has none; rows already there are left as they are.
std::string SqlInsereLinhasDistribuicaoRede();

// Writes the fifty quantities of a distribution row (UPD_ItemDistribuicaoRede).
std::string SqlGravaQuantidadesDistribuicaoRede();

}  // namespace korva::sales
