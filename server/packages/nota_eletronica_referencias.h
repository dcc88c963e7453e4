#pragma once
// The documents a manual invoice refers to, as the ERP's database writes them into the references
// of its electronic note (korva_nfe.nota_fiscal_referencia) for the NF-e writer: the note a
// complementary or adjustment note complements or the coupon it is issued against (the manual
// note's id_nota_fiscal_referencia), and the documents the clerk listed
// (korva_mat.nota_saida_documentos: a note of the system, or another issuer's access key). An
// electronic document goes by its access key (an NFC-e as a coupon, 'CP'; any other as an
// outbound document, 'DS'), a paper note of the system by its state, month, issuer, model, series
// and number ('DS'), and a paper coupon of a fiscal printer (the note's point-of-sale equipment
// and coupon number, or a note of the system in a fiscal printer's model) by the printer's number
// and the coupon's ('EC').
#include "platform/base/variant.h"
#include "platform/sql/connection.h"

namespace korva::server {

// Rewrites the references of kinds 'DS', 'CP' and 'EC' of the electronic note `idNota` of the manual
// invoice `notaSaida`. Does not commit.
void PreencheReferenciasAvulsa(sql::Connection& connection, const Variant& notaSaida, const Variant& idNota);

}  // namespace korva::server
