#pragma once
// The payment-link document of a sales order sent to the checkout API: the order's number, the
// list of its products with their weight and value, the pre-authorised amount in cents and the
// order's weight in grams.
#include <nlohmann/json.hpp>

#include <string>

#include "platform/data/database.h"

namespace korva::integrations {

// The products of the order as the link's description: per item the first 20 characters of the
// product's description (padded), its weight in kilograms and its value in money, joined and cut
// to 512 characters.
std::string DescricaoProdutosLink(data::Database& conexao, double sequencial);
// The order's weight in grams as decimal text without separators.
std::string PesoLinkGramas(data::Database& conexao, double sequencial);
// The document of a new link (with "showDescription") or of a changed one (without), its members
// in the order the API documents them.
nlohmann::ordered_json DocumentoLink(data::Database& conexao, double sequencial, const std::string& numeroPedido,
                             bool mostraDescricao);

}  // namespace korva::integrations
