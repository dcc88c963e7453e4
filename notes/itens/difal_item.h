#pragma once
// The DIFAL of an interstate sale to a final consumer as the sales and service item editors
// compute it on their item row (the columns BASE_CALCULO_ICMS_UF_DESTINO,
// ALIQ_ICMS_INTERNA_UF_DESTINO, ALIQ_INT_REDUCAO_DEST_DIFAL, ALIQUOTA_ICMS_INTER,
// PERCENTUAL_ICMS_INTER_PART, PERCENTUAL_COMBATE_POBREZA, VALOR_ICMS_INTER_UF_REM,
// VALOR_ICMS_INTER_UF_DESTINO, VALOR_COMBATE_POBREZA and FORMA_CALCULO_DIFAL), and the benefit
// and DIFAL form of the product's ICMS group.
#include <string>

#include "platform/base/variant.h"
#include "platform/data/query.h"

namespace korva::notes {

// The DIFAL form the product's ICMS group gives a contributor final consumer for the client's
// region and the note's category; 'N' without a group row.
std::string FormaDifalConsumidorFinal(const Variant& codigoProduto, double codigoCliente,
                                      const Variant& sequencialCategoriaPedido);

// Computes the DIFAL into the row: the single or double base by the recipient's classification
// (`entidade`, opened when closed) and the group's `forma`; without an internal rate, ICMS rate or
// share the values are zeroed and the form becomes 'N'; a contributor final consumer whose group
// computes nothing gets the information message. FORMA_CALCULO_DIFAL is written last.
void CalculaDifalItem(data::DataSet& item, data::Query& entidade, std::string forma);

// True when the DIFAL may be computed: at once when none of its values is above zero, otherwise
// after the user's Yes to "Deseja recalcular o DIFAL? …".
bool ConfirmaCalculoDifal(const data::DataSet& item);

// The fiscal benefit of the product's ICMS group for the region and category: the SEFAZ
// resolution flag and, with it, the adjustment code. False, leaving both as they were, without one.
bool LeBeneficioFiscal(const Variant& sequencialProduto, const std::string& regiao,
                       const Variant& sequencialCategoriaPedido, int& resolucaoSefaz33, std::string& codigoAjuste);

}  // namespace korva::notes
