#pragma once
// The payables of the import's save: the titles grid checked against the document total before
// anything is written, then, inside the transaction, each row a new payable of the invoice or an
// advance title attached to it, with its cost distribution and, when marked, its approval.
#include "purchasing/xml_import/f_nota_entrada_de_para_v3.h"

namespace korva::purchasing {

// Raises "Valor dos Títulos não confere com os itens da nota." when the titles, to the cent, do
// not add up to the document total; nothing to test without titles.
void TesteTotalTitulos(TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& tela);

// Writes the titles of the invoice `nota`, in due-date order.
void GravaTitulosImportacao(TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& tela, double nota);

}  // namespace korva::purchasing
