#pragma once
// What the invoicing package does for each outbound note it creates, besides the note rows
// themselves: it fills the note's electronic document (korva_nfe.nota_fiscal) with the issuer
// (the company), the recipient (the note's customer, the order's), the nature of operation (the order's
// CFOP in korva_mat.natureza_operacao, else its category's description), the model and series of
// the order's category, the carrier and vehicle of the load list; writes one electronic item
// (korva_nfe.item_nota) and one outbound item (korva_ven.item_saida_produto) per order item to
// invoice, with the product's NCM and the ICMS of its
// group's rule for the customer's region and the order's category (korva_ven.item_grupo_icms:
// CST and rate, written on the outbound item also as its NF-e base, rate and value with modality
// 3; meat is zero-rated for PIS and COFINS, CST 06); and sums the totals into the
// electronic note, the outbound note (korva_mat.nota_saida) and its ICMS tax line
// (korva_fis.tributacao_saida). The NF-e writer and the print layouts read these rows.
#include "platform/base/variant.h"
#include "platform/sql/connection.h"

namespace korva::server {

// `notaSaida`: the sequencial_nota_saida of a note the invoicing package has just inserted, with
// its order, customer, load list and electronic note id. With `distribuicao` (a butcher
// distribution's head, korva_ven.distribuicao_marchant) the note is its customer's: it carries
// the head's items, paid by the head's condition and species. Does not commit.
void PreencheNotaEletronica(sql::Connection& connection, const Variant& notaSaida,
                            const Variant& distribuicao = Variant::Null());

}  // namespace korva::server
