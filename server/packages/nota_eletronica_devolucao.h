#pragma once
// What the ERP's database writes into the electronic note (korva_nfe.nota_fiscal, origin 'DE',
// outbound: tipo_documento 1, purpose 4) of a return note the company issues to give goods back
// to whom it had them from: an outbound note (korva_mat.nota_saida) with its return
// (korva_mat.nota_devolucao), the inbound notes the return gives back (korva_mat.entrada_nota_devolucao)
// and the returned items, as the issued-notes screen lists and corrects them: the material items
// (korva_mat.item_nota_devolucao of its entries) and the cattle items (korva_pec.item_nota_devolucao
// of the return):
// - the header from the outbound note: its series (digits, 1 when none), number (given when the note
//   enters processing when it has none), species, dates, freight, carrier, vehicle, volumes,
//   weights and observations, the nature of operation of its first item's CFOP;
// - the parties (nota_eletronica_participantes.h): the company as issuer, the return's supplier
//   (the outbound note's, else the return's) on the other side, else the note's customer;
// - one electronic item per returned material item, with its material, NCM, CFOP, the material's
//   unit, quantity, value and the taxes the return carries (ICMS, ICMS-ST, IPI, PIS, COFINS); after
//   them one per cattle item, with its description, unit, quantity, unit value, total and ICMS and
//   IPI situations, and the CFOP, material, NCM and taxes of the note's item of the same
//   description (korva_mat.item_nota_servico), which the issued-notes screen keeps in step with it;
// - as references (origin 'DV', by access key) the notes it gives back: the keys of the inbound
//   notes its entries name (korva_mat.nota_entrada.chave_acesso_nfe: a supplier's note as typed or
//   imported, or the company's own once authorised). An inbound note of the company's own issue has
//   its key only once authorised, so the references are written again as the return enters
//   processing (a trigger on korva_nfe.nota_fiscal): the manager sends the inbound note first.
#include <vector>

#include "platform/base/variant.h"
#include "platform/sql/connection.h"

namespace korva::server {

// The electronic note of the return note `notaSaida`: created (situation 'D', in typing) and linked
// to the note (korva_mat.nota_saida.id_nota_fiscal) when it has none, written again from the note
// while it is still in typing; one that has left typing keeps what it was sent with. Refuses
// (ORA-20001) an outbound note that is no return and a return without items of either kind.
// Returns the electronic note's id. Does not commit.
Variant NotaEletronicaDevolucao(sql::Connection& connection, const Variant& notaSaida);

// The header, parties, material items and references of the return's electronic note `idNota`
// written again from the return note `notaSaida`, its cattle items removed (to be written again one
// by one by EscreveItemGado). Does not commit.
void ReescreveNotaDevolucao(sql::Connection& connection, const Variant& notaSaida, const Variant& idNota);

// The cattle items of the return note `notaSaida`, in the order they were recorded.
std::vector<Variant> ItensGadoDevolucao(sql::Connection& connection, const Variant& notaSaida);

// The return note (korva_mat.nota_saida) a cattle item belongs to; Null when none.
Variant NotaSaidaDoItemGado(sql::Connection& connection, const Variant& itemGado);

// One electronic item of the note `idNota` from the cattle item `itemGado`, numbered after the
// note's last item; the note's totals are summed again. Refuses (ORA-20001) a cattle item no item
// of the note carries the description of (it has no CFOP). Does not commit.
void EscreveItemGado(sql::Connection& connection, const Variant& itemGado, const Variant& idNota);

// The references of the return's electronic note `idNota` written again from the inbound notes it
// gives back; returns how many it has. Does not commit.
int ReferenciasNotaDevolucao(sql::Connection& connection, const Variant& idNota);

}  // namespace korva::server
