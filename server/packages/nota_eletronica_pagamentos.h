#pragma once
// How an outbound note is paid, as the ERP's database writes it into the note's electronic
// document for the NF-e writer (the payment group detPag and the billing group cobr):
//
// - one payment (korva_nfe.pagamento_nota) of the note's total in the payment code of its
//   collection species (korva_fin.especie_cobranca.codigo_forma_pgto_sefaz: '14' duplicata, '15'
//   boleto, '03' credit card …; the note's species, else its receivables'), a card code going as
//   a payment not integrated with a terminal; a species without a code pays in "others" ('99')
//   named by its description;
// - when the note has receivables (those related to it, korva_fin.relacionamento_titulo_receber),
//   its invoice (korva_nfe.fatura_nota: the note's number, the receivables' sum, no discount) and
//   one duplicata per receivable (korva_nfe.duplicata_nota, numbered "001", "002" … in due-date
//   order, with its due date and value).
//
// A note that is not a sale (an adjustment or a return), of no value, or with neither species
// nor receivables gets no payment: the writer declares it "without payment" ('90'). Only a note
// whose document is still being typed is rewritten: one sent to the authority keeps what it was
// sent with.
#include "platform/base/variant.h"
#include "platform/sql/connection.h"

namespace korva::server {

// Rewrites the payment, invoice and duplicatas of the electronic note `idNota` of the outbound
// note `notaSaida` from the note's species and receivables and the document's total. Does not
// commit.
void PreenchePagamentosNota(sql::Connection& connection, const Variant& notaSaida, const Variant& idNota);
// The same for the electronic note of `notaSaida`, when it has one (the packages that write a
// note's receivables after its document).
void PreenchePagamentosNotaSaida(sql::Connection& connection, const Variant& notaSaida);

}  // namespace korva::server
