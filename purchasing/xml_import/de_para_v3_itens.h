#pragma once
// The items of the import's save: the mapped grid grouped into items (one per material and
// returned shipment note), every row's unit conversion checked and its factor kept, the tax-code
// mappings learned, and each item written with its taxes and credits; after each CT-e item the
// CT-e's line description is learned as a parameter of the category.
#include <string>

#include "platform/data/query.h"
#include "purchasing/xml_import/f_nota_entrada_de_para_v3.h"

namespace korva::purchasing {

// Set once this module has learned a CT-e parameter row; never cleared.
extern bool ParametroCteGravado;

// The step of the save that writes the items of the invoice `nota`.
void GravaItensImportacao(TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& tela, double nota);

// Q_InsereItemNota: every column of an imported item from its parameter, the five released flags
// from IMPOSTO_AUTOMATICO, the credit type and base read from the CFOP, and the IPI-in-ICMS-base
// flag read from the material (`destacaIpiDoMaterial`) or 0.
std::string SqlInsereItemImportacao(bool destacaIpiDoMaterial);

// Which taxes an imported item is credited, by its own situations: IPI and ICMS unless the
// situation is registered and not taxed (codes compared as three digits), ICMS-ST when the ICMS
// situation is a substitution, PIS/COFINS unless the situation is registered and not taxed or
// taxed at rate zero.
struct CreditosItemImportacao {
  bool ipi = false;
  bool icms = false;
  bool icmsSt = false;
  bool pisCofins = false;
};
CreditosItemImportacao CreditosDasSituacoes(const std::string& ipiPara, const std::string& icmsPara,
                                            const std::string& cofinsPara);

// After a CT-e item: the description of the grid's current row learned as a parameter of the
// category from the item `item` just inserted (its parameters), once per module and only when
// the description has none yet. `gravado` is the once-per-module flag of the screen's generation
// (set when the row is written).
void GravaParametroCteImportacao(TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& tela, data::Query& item,
                                 bool& gravado = ParametroCteGravado);

}  // namespace korva::purchasing
