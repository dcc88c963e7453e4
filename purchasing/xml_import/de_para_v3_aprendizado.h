#pragma once
// What an import teaches for the next documents: the supplier's own product code of each own
// material, and per entry category the mapping of the supplier's CFOP and tax situations to the
// entry ones. Both run inside the import's transaction and raise on any database error.
#include "purchasing/xml_import/f_nota_entrada_de_para_v3.h"

namespace korva::purchasing {

// The supplier codes of every grid row whose supplier code has a digit (the save's step that
// receives the new invoice's key; the key itself is not needed).
void GravaCodigosFornecedor(TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& tela, double nota);

// The CFOP, ICMS, IPI and PIS/COFINS mappings of the grid row RxMemoryData stands on, for the
// category in the category edit.
void GravaDeParaImpostos(TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& tela);

// A code left-padded with zeros to three characters ("50" → "050"); longer codes unchanged.
std::string TresDigitos(const std::string& codigo);

}  // namespace korva::purchasing
