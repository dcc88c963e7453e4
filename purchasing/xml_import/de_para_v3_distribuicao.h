#pragma once
// The import save's steps that complete and test the invoice's cost distribution, write it with
// the links to purchase orders, animal purchase orders and return bulletins, and record the
// documents the imported document refers to. Each raises inside the save's transaction.
#include "purchasing/xml_import/f_nota_entrada_de_para_v3.h"

namespace korva::purchasing {

// The shares the save adds (unattended CT-e, freight category; purchase orders when the grid is
// empty) and the test of every direct-application material's shares against its items.
void GeraETestaDistribuicao(TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& tela);
// ordemCompraDireta from the purchase orders listed in Memo_OrdemCompra.
void VerificaOrdemCompraDireta(TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& tela);
// The animal purchase orders and the return bulletins of the invoice `nota`.
void VinculaAnimaisBoletins(TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& tela, double nota);
// The distribution shares and the purchase-order links of the invoice `nota`.
void GravaDistribuicaoOrdens(TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& tela, double nota);
// The related documents of the invoice `nota` (categories that relate documents).
void GravaDocumentosReferenciados(TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& tela, double nota);

}  // namespace korva::purchasing
