#pragma once
// What the manual invoice's closing package writes into the electronic note of a manual invoice
// (korva_mat.nota_saida typed on the manual-invoice screen, items in korva_mat.item_nota_servico)
// for the NF-e writer and the document service to read: the note's category, model, species,
// series, number and dates; the nature of operation (the first item's CFOP, else the category's
// description); issuer and recipient (nota_eletronica_participantes.h); the freight modality
// (TIPO_FRETE 'C' CIF 0, 'F' FOB 1, a digit that modality, else 9), carrier, vehicle, volumes and
// weights; one electronic item (korva_nfe.item_nota) per line, with the taxes the screen worked
// out on it (ICMS, IPI, PIS and COFINS: situation, base, rate, value; origin the ICMS
// situation's first digit); and the totals of those lines and of the note.
#include "platform/base/variant.h"
#include "platform/sql/connection.h"

namespace korva::server {

// Rewrites header and items of the electronic note `idNota` of the manual invoice `notaSaida`.
// Does not commit.
void PreencheNotaEletronicaAvulsa(sql::Connection& connection, const Variant& notaSaida, const Variant& idNota);

}  // namespace korva::server
