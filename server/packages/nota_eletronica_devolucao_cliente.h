#pragma once
// What the ERP's database writes into the electronic note of an inbound note the company issues
// for a customer's return recorded as a client return (korva_ven.devolucao_cliente, tied to the
// inbound note through korva_ven.devolucao_cliente_nota): the note is of origin 'DS' and each of
// its items is a returned item (korva_ven.devolucao_cliente_item), as the return invoices print
// it:
// - the product's code, billing description (else its description) and NCM (else the inbound
//   item's);
// - in the product's unit, its weight for a product sold by the kilogram (the unit 'KG'), else
//   its quantity (in the unit it was returned in), at the returned unit value; the value that
//   quantity times the unit value, to the cent;
// - the CFOP and the taxes the inbound screen worked out on the inbound item of the product's
//   material (korva_mat.item_entrada of the note): its situations and rates; its bases, freight,
//   discount, expenses and substitution tax in the share of the returned value in the inbound
//   item's value; each other tax its base times its rate (the inbound item's tax in that share
//   where it has no rate).
// An inbound note without such a client return keeps its inbound items (origin 'ES',
// nota_eletronica_entrada.h).
#include <vector>

#include "platform/base/variant.h"
#include "platform/sql/connection.h"

namespace korva::server {

// The returned items of the client returns tied to the inbound note `notaEntrada`, in the order
// they were recorded: the items its NF-e of origin 'DS' carries. None: the note has no client
// return (or one without items), and its NF-e is of origin 'ES'.
std::vector<Variant> ItensDevolucaoCliente(sql::Connection& connection, const Variant& notaEntrada);

// The inbound note a returned item's client return is tied to; Null when none.
Variant NotaEntradaDoItemDevolvido(sql::Connection& connection, const Variant& itemDevolvido);

// One electronic item of the note `idNota` of the inbound note `notaEntrada` from the returned
// item `itemDevolvido`, numbered after the note's last item; the note's totals are summed again.
// Refuses (ORA-20001) a returned product whose material the inbound note does not carry. Does not
// commit.
void EscreveItemDevolvido(sql::Connection& connection, const Variant& itemDevolvido, const Variant& notaEntrada,
                          const Variant& idNota);

}  // namespace korva::server
