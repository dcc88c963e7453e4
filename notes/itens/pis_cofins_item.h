#pragma once
// PIS and COFINS of an item row as the item editors keep them when a base, a rate or the revenue
// nature is left.
#include <string>

#include "platform/data/dataset.h"

namespace korva::notes {

// The taxation type of a PIS/COFINS situation (the outgoing row first); 0 without one. Types 1
// and 3 carry rates.
int TipoTributacaoPisCofins(const std::string& situacao);

// Leaving a base: value := base × rate / 100 when both are above zero.
void ValorPelaBase(data::DataSet& item, const char* base, const char* aliquota, const char* valor);
// Leaving a rate: value := base × rate / 100.
void ValorPelaAliquota(data::DataSet& item, const char* base, const char* aliquota, const char* valor);
// Leaving the revenue-nature code: the nature of the item's PIS situation with that code gives
// ID_NATUREZA_RECEITA_PIS_COFINS and DESCRICAO_NATUREZA_RECEITA_PC; an empty code or none found
// clears the three columns.
void BuscaNaturezaReceita(data::DataSet& item);

}  // namespace korva::notes
