#pragma once
// What the manual invoice's closing package writes into the electronic note of a manual invoice
// (korva_mat.nota_saida typed on the manual-invoice screen, items in korva_mat.item_nota_servico)
// for the NF-e writer and the document service to read: the note's category, model, species,
// series, number and dates; the nature of operation (the first item's CFOP, else the category's
// description); issuer and recipient (nota_eletronica_participantes.h); the freight modality
// (TIPO_FRETE 'C' CIF 0, 'F' FOB 1, a digit that modality, else 9), carrier, vehicle, volumes and
// weights; one electronic item (korva_nfe.item_nota) per line, with the taxes the screen worked
// out on it (ICMS with its reduction and substitution, IPI with its situation's legal framework
// code, PIS and COFINS: situation, base, rate, value; origin the ICMS situation's first digit);
// a line's quantity is in its unit of sale (the weight of an item sold by the kilogram) and its
// products value that quantity times its unit value to the cent, as the note's total adds it
// (the typed total of a complementary note entered by totals), its unit value the one that gives
// it; the note's totals are its lines' sums, its total their sum rule (products less discounts,
// with substitution, freight, other expenses and IPI); the documents it refers to
// (nota_eletronica_referencias.h); and how it is paid (nota_eletronica_pagamentos.h).
#include "platform/base/variant.h"
#include "platform/sql/connection.h"

namespace korva::server {

// The products value of the manual invoice's lines as its NF-e states them (and its total adds
// them): each line's quantity in its unit of sale times its unit value, to the cent.
double ProdutosNotaAvulsa(sql::Connection& connection, const Variant& notaSaida);

// Rewrites header and items of the electronic note `idNota` of the manual invoice `notaSaida`.
// Does not commit.
void PreencheNotaEletronicaAvulsa(sql::Connection& connection, const Variant& notaSaida, const Variant& idNota);

}  // namespace korva::server
