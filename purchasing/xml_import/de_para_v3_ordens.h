#pragma once
// The purchase orders listed on the XML import screen as its statements and its save use them:
// the orders as year/number, the statements restricted to them, the cost of an order material
// split by account and cost object, and the save's steps that distribute a directly applied
// item's cost by the orders and link the invoice to them.
#include <string>
#include <vector>

#include "platform/data/query.h"
#include "purchasing/xml_import/f_nota_entrada_de_para_v3.h"

namespace korva::purchasing {

// The lines of Memo_OrdemCompra (year "/" number), blank lines left out.
std::vector<std::string> OrdensListadas(const TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& tela);

// `sql` with its marker /*ORDENS*/ replaced by one bound parameter per order (NULL when there is
// none, which selects nothing), set on `query`, the orders bound.
void PreparaComOrdens(data::Query& query, const std::string& sql, const std::vector<std::string>& ordens);

// Shares for the current line of RxMemoryData (material `material`) from the listed orders'
// items of that material, one per account and cost object: from the orders' own cost split when
// `custoDaOrdem` (direct orders), else from their purchase requests. Each share is the group's
// part of the line's value, discount, expenses and freight, and with `comImpostos` of its IPI and
// retained ICMS-ST too. `origem`, when given, is the row whose amounts and warehouse are split
// instead of the grid's current line (an item already grouped by the save).
void DistribuiLinhaPelasOrdens(TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& tela, const std::string& material,
                               bool custoDaOrdem, bool comImpostos = true, data::DataSet* origem = nullptr);

// The save's distribution from the orders: every directly applied line gets its shares (called
// when the distribution is empty and orders are listed).
void GeraDistribuicaoOrdemCompra(TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& tela, bool comImpostos = true);

// The links of the invoice `nota` to each listed order; orders delivered before the configured
// start of their update on closing are updated at once.
void GravaOrdensCompra(TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& tela, double nota);

}  // namespace korva::purchasing
