#pragma once
// The price row of a product under a price table for one order (the table function
// korva_ven.pkg_tabela_preco.ppl_tabela_preco): what the order items' price checks and the item
// form's price lookup read. Every price reads 0 when the function gives no row.
#include "platform/base/variant.h"
#include "sales/item_validation/validacao_preco_item.h"

namespace korva::data {
class DataSet;
class Query;
}  // namespace korva::data

namespace korva::sales {

struct ParametrosPrecoTabela {
  Variant tabela, produto, empresa, cliente, condicao, data, linha, regiao, representante, especie, secao;
  double peso = 0;
  double quantidadePrevista = 0;
  Variant item, campanha;
};

// The order's columns of the parameters (company, customer, condition, issue date, region, agent,
// billing species, commercial section); the caller adds table, product, line, item and campaign.
ParametrosPrecoTabela ParametrosDoPedido(const data::DataSet& pedido);

// Closes and reopens `consulta` (Q_PPL_TABELA_PRECO) with the parameters and reads its row.
LinhaPrecoTabela AbrePrecoTabela(data::Query& consulta, const ParametrosPrecoTabela& p);

}  // namespace korva::sales
