#pragma once
// The items of the import's save: the mapped grid grouped into items (one per material and
// returned shipment note), every row's unit conversion checked and its factor kept, the tax-code
// mappings learned, and each item written with its taxes and credits; after each CT-e item the
// CT-e's line description is learned as a parameter of the category.
#include "purchasing/xml_import/f_nota_entrada_de_para_v3.h"

namespace korva::purchasing {

// Set once this module has learned a CT-e parameter row; never cleared.
extern bool ParametroCteGravado;

// The step of the save that writes the items of the invoice `nota`.
void GravaItensImportacao(TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& tela, double nota);

}  // namespace korva::purchasing
