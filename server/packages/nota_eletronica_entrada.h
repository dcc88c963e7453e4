#pragma once
// What the ERP's database writes into the electronic note (korva_nfe.nota_fiscal, inbound:
// tipo_documento 0) of an inbound note the company issues itself (korva_mat.nota_entrada of
// origin 'D' whose entry category prints its own note: a customer's return, a purchase from a rural
// producer, an entry of the company's own issue), for the NF-e writer and the document service to
// read:
// - the header: the entry category (categoria), its document model (55 when none), the note's
//   species, series (its digits, 1 when none) and own number, issue and entry dates, the nature of
//   operation (the first item's CFOP, else the category's description), the purpose (4, a return,
//   for a category of returns, else 1), freight modality ('C' 0, 'F' 1, else 9), carrier, vehicle,
//   volumes, weights and the note's observations;
// - the parties (nota_eletronica_participantes.h): the company as issuer, the note's customer or
//   supplier on the other side;
// - its items and their totals, by the origin its sources give: a customer's return recorded as a
//   client return is of origin 'DS', one electronic item per returned item
//   (nota_eletronica_devolucao_cliente.h); any other note of origin 'ES', one electronic item
//   (korva_nfe.item_nota) per inbound item (korva_mat.item_entrada), with the material, NCM, CFOP,
//   entry unit, quantities, values and the taxes the inbound screen worked out on it (ICMS, IPI,
//   PIS, COFINS: situation, base, rate, value);
// - for a return, the notes it returns as references (korva_nfe.nota_fiscal_referencia, origin
//   'DV', by access key): the outbound notes of the customer return recorded for the inbound note
//   (korva_ven.devolucao_cliente_nota), its related outbound notes (korva_mat.nota_entrada_documentos
//   of type 'S') and the notes of the orders of its return bulletins (korva_ven.boletim_ocorrencia_dev).
#include <string>

#include "platform/base/variant.h"
#include "platform/sql/connection.h"
#include "server/packages/nota_eletronica_participantes.h"

namespace korva::server {

// The origin of the electronic note of the inbound note `notaEntrada` as its sources give it:
// 'DS' when a client return with items is tied to it, else 'ES'.
std::string OrigemNotaEntrada(sql::Connection& connection, const Variant& notaEntrada);

// The electronic note of the inbound note `notaEntrada`, of the origin its sources give: created
// (situation 'D', in typing) and linked to the note (korva_mat.nota_entrada.id_nota_fiscal) when it
// has none, written again from the note while it is still in typing (its origin too, should a
// client return have been tied to the note meanwhile); one that has left typing keeps what it was
// sent with.
// Refuses (ORA-20001) a note the company does not issue, one not closed, and a return that names
// no note it returns. Returns the electronic note's id. Does not commit.
Variant NotaEletronicaEntrada(sql::Connection& connection, const Variant& notaEntrada);

// The header, parties and references of the electronic note `idNota` of origin `origem` ('ES' or
// 'DS') written again from the inbound note `notaEntrada`, its items removed (to be written again
// one by one from the origin's items). Does not commit.
void ReescreveCabecalhoNotaEntrada(sql::Connection& connection, const Variant& notaEntrada, const Variant& idNota,
                                   const std::string& origem);

// One electronic item of the note `idNota` from the inbound item `itemEntrada`, numbered after the
// note's last item; its taxes are added to the note's totals. Does not commit.
void EscreveItemNotaEntrada(sql::Connection& connection, const Variant& itemEntrada, const Variant& idNota);

// The inbound item `itemEntrada` under the names of EscreveItemNotaFiscal; empty when none.
LinhaNota ItemEntradaNFe(sql::Connection& connection, const Variant& itemEntrada);

// The inbound note as a clerk names it: "<number> série <series>".
std::string IdentificacaoNotaEntrada(sql::Connection& connection, const Variant& notaEntrada);

}  // namespace korva::server
